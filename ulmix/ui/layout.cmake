# Main loop, context, refresh ticker, layout and text controls, overlays.
list(APPEND ULMIX_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/context_impl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/debug_overlay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/label.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_loop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/orientation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/overlays.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paragraph.cpp
  ${CMAKE_CURRENT_LIST_DIR}/quit_signal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/renderer_factory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stack_panel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_fit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_measure_key.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ticker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tooltip.cpp
)
list(APPEND ULMIX_UI_TESTS
  ${CMAKE_CURRENT_LIST_DIR}/context_impl_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/debug_overlay_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/handler_lifetime_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/label_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_loop_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/orientation_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/overlays_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paragraph_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/renderer_factory_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stack_panel_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_fit_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ticker_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tooltip_test.cpp
)
list(APPEND ULMIX_UI_LIBS Threads::Threads)
