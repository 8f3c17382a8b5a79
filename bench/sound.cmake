# hexaloo_add_bench(...) calls for this topic.
hexaloo_add_bench(sound_bench SOURCES sound_bench.cpp LIBS zolp2021 ulmix_sdlui)
