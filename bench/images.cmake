# hexaloo_add_bench(...) calls for this topic.
hexaloo_add_bench(images_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/images_bench.cpp LIBS ulmix)
# What hostile image, JSON and texture-list files cost in time and peak memory.
find_package(ZLIB REQUIRED)
hexaloo_add_bench(hostile_files_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/hostile_files_bench.cpp
  LIBS zolp2021 ZLIB::ZLIB)
