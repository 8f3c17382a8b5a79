# Beyond -Wall -Wextra -Wpedantic: a local that hides another name, a polymorphic class
# deleted through a base without a virtual destructor, C casts that say nothing of what
# they convert, and an override that hides its base's other overloads.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
                    -Woverloaded-virtual)
if(HEXALOO_WERROR)
  add_compile_options(-Werror)
endif()
