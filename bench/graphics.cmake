# Tile art, meshes and strips: hexaloo_add_bench(...) calls for this topic.
hexaloo_add_bench(graphics_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/graphics_bench.cpp LIBS zolp2021)
