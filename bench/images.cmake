# hexaloo_add_bench(...) calls for this topic.
hexaloo_add_bench(images_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/images_bench.cpp LIBS ulmix)
