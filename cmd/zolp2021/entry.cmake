# Start-up, command line, palette and the built-in files.
list(APPEND HEXALOO_APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/entry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/flags.cpp
  ${CMAKE_CURRENT_LIST_DIR}/palette.cpp
  ${CMAKE_CURRENT_LIST_DIR}/resource_box.cpp
)
list(APPEND HEXALOO_APP_LIBS zolp2021 ulmix_addons ulmix_sdlui ulmix_ui)
list(APPEND HEXALOO_APP_TESTS
  ${CMAKE_CURRENT_LIST_DIR}/flags_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/monospaced_text_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/resource_box_test.cpp
)

# The built-in box "resources": every file below resources/ (but its README) compiled in
# as a byte array. An object library, so that its self-registration is always linked.
file(GLOB_RECURSE HEXALOO_RESOURCE_FILES CONFIGURE_DEPENDS
  RELATIVE ${CMAKE_CURRENT_LIST_DIR}/resources
  ${CMAKE_CURRENT_LIST_DIR}/resources/*)
list(REMOVE_ITEM HEXALOO_RESOURCE_FILES README)
list(SORT HEXALOO_RESOURCE_FILES)
list(TRANSFORM HEXALOO_RESOURCE_FILES PREPEND ${CMAKE_CURRENT_LIST_DIR}/resources/
  OUTPUT_VARIABLE HEXALOO_RESOURCE_PATHS)
add_custom_command(
  OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/resource_box.cpp
  COMMAND embed_box ${CMAKE_CURRENT_BINARY_DIR}/resource_box.cpp resources
          ${CMAKE_CURRENT_LIST_DIR}/resources ${HEXALOO_RESOURCE_FILES}
  DEPENDS embed_box ${HEXALOO_RESOURCE_PATHS}
  COMMENT "Compiling the built-in files into the resource box"
  VERBATIM)
add_library(hexaloo_box OBJECT ${CMAKE_CURRENT_BINARY_DIR}/resource_box.cpp)
target_link_libraries(hexaloo_box PUBLIC ulmix_addons)
