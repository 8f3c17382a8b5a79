# hexaloo_add_bench(...) calls for this topic.
