# hexaloo_add_bench(...) calls for this topic.
# Level screen frames: the game's own work on the recording renderer, and whole frames on
# SDL's software renderer beside empty ones.
hexaloo_add_bench(game_level_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/game_level_bench.cpp
  LIBS hexaloo_app hexaloo_box ulmix_ui_testing)
target_compile_definitions(game_level_bench PRIVATE
  HEXALOO_RESOURCES_DIR="${CMAKE_SOURCE_DIR}/cmd/zolp2021/resources")
# Credits frames (recording renderer, SDL's software renderer beside empty frames) and the
# start-up up to the main menu's first frame beside a minimal SDL program.
hexaloo_add_bench(game_credits_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/game_credits_bench.cpp
  LIBS hexaloo_app hexaloo_box ulmix_ui_testing)
