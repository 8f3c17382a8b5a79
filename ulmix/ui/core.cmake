# Append to ULMIX_UI_SOURCES / ULMIX_UI_TESTS / ULMIX_UI_LIBS.
# Controls and events, notification lists, paddings, style and the font registry.
list(APPEND ULMIX_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/control.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fonts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mixer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/notifications.cpp
  ${CMAKE_CURRENT_LIST_DIR}/side_lengths.cpp
  ${CMAKE_CURRENT_LIST_DIR}/style.cpp
)
list(APPEND ULMIX_UI_TESTS
  ${CMAKE_CURRENT_LIST_DIR}/control_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fonts_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mixer_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pad_direction_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/style_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/testing/recording_renderer_test.cpp
)
