# settings.json: append to ZOLP_SOURCES / ZOLP_TESTS / ZOLP_LIBS.
list(APPEND ZOLP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/settings.cpp
)
list(APPEND ZOLP_TESTS
  ${CMAKE_CURRENT_LIST_DIR}/settings_test.cpp
)
# scores.json, kept the same way: append to ZOLP_SOURCES / ZOLP_TESTS.
list(APPEND ZOLP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/best_scores.cpp
)
list(APPEND ZOLP_TESTS
  ${CMAKE_CURRENT_LIST_DIR}/best_scores_test.cpp
)
