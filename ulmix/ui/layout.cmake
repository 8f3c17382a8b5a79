# Main loop, context, refresh ticker, layout and text controls, overlays.
list(APPEND ULMIX_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/quit_signal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ticker.cpp
)
list(APPEND ULMIX_UI_LIBS Threads::Threads)
