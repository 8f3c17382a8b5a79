# Tile art, shapes, meshes, the rasterizer, animations, the bitmap font and the texture list:
# append to ZOLP_SOURCES / ZOLP_TESTS / ZOLP_LIBS.
list(APPEND ZOLP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tile_color.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lab_color.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tile_art.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mesh.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rasterizer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shapes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shape_animation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/animation_strips.cpp
  ${CMAKE_CURRENT_LIST_DIR}/animations.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cube_texture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/animated_texture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/strip_cache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bitmap_font.cpp
  ${CMAKE_CURRENT_LIST_DIR}/texture_list.cpp
)
list(APPEND ZOLP_TESTS
  ${CMAKE_CURRENT_LIST_DIR}/tile_color_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lab_color_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tile_art_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mesh_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rasterizer_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shapes_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shape_animation_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/animation_strips_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/animations_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cube_texture_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/animated_texture_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/strip_cache_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bitmap_font_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/texture_list_test.cpp
)
list(APPEND ZOLP_LIBS ulmix_ui PkgConfig::CAIRO glm::glm Threads::Threads)

# The strip test compares fresh renderings with the strips committed to the built-in files.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/animation_strips_test.cpp PROPERTIES
  COMPILE_DEFINITIONS "HEXALOO_RESOURCES_DIR=\"${PROJECT_SOURCE_DIR}/cmd/zolp2021/resources\"")

