# embed_box: the build-time generator that turns a folder of files into a C++ source
# holding them as byte arrays plus a path table (see hexaloo_embed_box).
add_executable(embed_box ${CMAKE_CURRENT_LIST_DIR}/embed_box.cpp)
