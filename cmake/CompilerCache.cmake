# Compiles through ccache where it is installed (scripts/install-deps installs it), so
# that a build of sources compiled before, in any build folder of any checkout (CI's
# fresh clones, the presets of another worktree), takes the objects from the cache,
# which lives outside the checkout (~/.cache/ccache unless CCACHE_DIR says otherwise).
# For a checkout's objects to be found from another, nothing hashed may name the
# checkout: ccache rewrites the paths below it to relative ones (CCACHE_BASEDIR), the
# debug information names it "." (so a debugger started in the checkout finds the
# sources), and the forwarding headers include relatively (Headers.cmake).
option(HEXALOO_CCACHE "Compile through ccache when it is installed" ON)
if(HEXALOO_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(HEXALOO_CCACHE_PROGRAM ccache)
  if(HEXALOO_CCACHE_PROGRAM)
    set(launcher ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
                 ${HEXALOO_CCACHE_PROGRAM})
    set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
    add_compile_options(-fdebug-prefix-map=${PROJECT_SOURCE_DIR}=.)
  endif()
endif()
