if(HEXALOO_SANITIZE)
  # GCC's "undefined" leaves out float-cast-overflow (a float converted to an integer that
  # cannot hold it), which outside input such as a stored window position can reach.
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined,float-cast-overflow)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
if(HEXALOO_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
