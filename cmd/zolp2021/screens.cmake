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
)
list(APPEND HEXALOO_APP_LIBS zolp2021 ulmix_play ulmix_ui PkgConfig::SDL2)  # SDL_OpenURL opens links
