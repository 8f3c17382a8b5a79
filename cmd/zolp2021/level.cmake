# Level controller and level view: append to HEXALOO_APP_SOURCES / HEXALOO_APP_TESTS / HEXALOO_APP_LIBS.
list(APPEND HEXALOO_APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/field_picture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_sounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/score_book.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_cache.cpp
)
list(APPEND HEXALOO_APP_TESTS
  ${CMAKE_CURRENT_LIST_DIR}/level_controller_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_layout_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_sounds_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_view_pixels_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_view_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/score_book_test.cpp
)

# Like the screens, tested against the recording renderer, which screens.cmake links into
# hexaloo_test.
