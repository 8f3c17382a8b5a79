# Hex field, generation, paths, moves: append to ZOLP_SOURCES / ZOLP_TESTS / ZOLP_LIBS.
list(APPEND ZOLP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/random.cpp
  ${CMAKE_CURRENT_LIST_DIR}/direction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paths.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level.cpp
  ${CMAKE_CURRENT_LIST_DIR}/moves.cpp
  ${CMAKE_CURRENT_LIST_DIR}/monster.cpp
  ${CMAKE_CURRENT_LIST_DIR}/generate.cpp
)
list(APPEND ZOLP_TESTS
  ${CMAKE_CURRENT_LIST_DIR}/random_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/direction_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tiles_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paths_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/moves_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/monster_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/generate_test.cpp
)
