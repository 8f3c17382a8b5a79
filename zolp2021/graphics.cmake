# Tile art, shapes, meshes, the rasterizer, animations, the bitmap font and the texture list:
# append to ZOLP_SOURCES / ZOLP_TESTS / ZOLP_LIBS.
list(APPEND ZOLP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tile_color.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lab_color.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mesh.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rasterizer.cpp
)
list(APPEND ZOLP_TESTS
  ${CMAKE_CURRENT_LIST_DIR}/tile_color_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lab_color_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mesh_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rasterizer_test.cpp
)
list(APPEND ZOLP_LIBS ulmix_ui PkgConfig::CAIRO glm::glm)
