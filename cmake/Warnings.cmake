add_compile_options(-Wall -Wextra -Wpedantic)
if(HEXALOO_WERROR)
  add_compile_options(-Werror)
endif()
