# Append to ULMIX_UI_SOURCES / ULMIX_UI_TESTS / ULMIX_UI_LIBS.
# The texture registry with its scale cache, and the two image sources.
list(APPEND ULMIX_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/image_source_resource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/textures.cpp)
list(APPEND ULMIX_UI_TESTS
  ${CMAKE_CURRENT_LIST_DIR}/image_source_resource_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/textures_test.cpp)
