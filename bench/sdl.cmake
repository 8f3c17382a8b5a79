# Frames and start-up on SDL's software renderer: our renderer against the same SDL calls.
if(TARGET ulmix_sdlui)
  hexaloo_add_bench(sdl_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/sdl_bench.cpp LIBS ulmix_sdlui)
  target_compile_definitions(sdl_bench PRIVATE
    HEXALOO_BENCH_FONT="${CMAKE_SOURCE_DIR}/cmd/zolp2021/resources/fonts/FiraMono-Regular.ttf")
endif()
# Not a benchmark: the bare window bench/screen-cpu measures the game's screens against.
if(TARGET ulmix_sdlui)
  add_executable(bare_window ${CMAKE_CURRENT_LIST_DIR}/bare_window.cpp)
  target_link_libraries(bare_window PRIVATE PkgConfig::SDL2)
endif()
