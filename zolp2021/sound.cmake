# The synthesiser and the game's sound effects: append to ZOLP_SOURCES / ZOLP_TESTS.
list(APPEND ZOLP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/synth.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_effects.cpp
)
list(APPEND ZOLP_TESTS
  ${CMAKE_CURRENT_LIST_DIR}/synth_test.cpp
)
