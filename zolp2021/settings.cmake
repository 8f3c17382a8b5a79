# settings.json: append to ZOLP_SOURCES / ZOLP_TESTS / ZOLP_LIBS.
list(APPEND ZOLP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/settings.cpp
)
list(APPEND ZOLP_TESTS
  ${CMAKE_CURRENT_LIST_DIR}/settings_test.cpp
)
