# Arrange and render of a control tree against the recording renderer.
hexaloo_add_bench(ui_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/ui_bench.cpp
  LIBS ulmix_ui ulmix_ui_testing)
