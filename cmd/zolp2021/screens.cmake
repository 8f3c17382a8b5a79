# Application shell, menus, info and credits screens.
list(APPEND HEXALOO_APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/app.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app_context.cpp
  ${CMAKE_CURRENT_LIST_DIR}/browser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/center.cpp
  ${CMAKE_CURRENT_LIST_DIR}/credit_lines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/credits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/info.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_board.cpp
)
list(APPEND HEXALOO_APP_LIBS zolp2021 ulmix_play ulmix_ui PkgConfig::SDL2)  # SDL_OpenURL opens links
list(APPEND HEXALOO_APP_TESTS
  ${CMAKE_CURRENT_LIST_DIR}/app_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/browser_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/center_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/credit_lines_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/credits_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/info_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_menu_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menu_test.cpp
)
# The screens are tested against the recording renderer.
list(APPEND HEXALOO_APP_TEST_LIBS ulmix_ui_testing)
