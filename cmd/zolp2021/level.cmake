# Level controller and level view: append to HEXALOO_APP_SOURCES / HEXALOO_APP_TESTS / HEXALOO_APP_LIBS.
list(APPEND HEXALOO_APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/level_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_view.cpp
)
