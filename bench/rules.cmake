# hexaloo_add_bench(...) calls for this topic.
hexaloo_add_bench(rules_bench SOURCES rules_bench.cpp LIBS zolp2021)
