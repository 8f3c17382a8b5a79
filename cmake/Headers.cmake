# Every package's headers are included by their path from the repository root
# ("geom/point.h"), yet the root is on no include path: each target publishes its own
# headers as forwarding headers in a folder of its own below the build folder, and only
# the targets that link it see that folder. So a package can include only what it links,
# and a wrong include fails to build.
#
# A test fixture header (a_fixture_test.h) is no part of its folder's library: the folder's
# test executable publishes it to itself alone (hexaloo_add_tests), so a production source
# that includes one fails to build.
#
# hexaloo_headers(TARGET [HEADERS a.h ...] [EXCEPT b.h ...])
# TARGET's headers are HEADERS (file names in the current source folder), or else every
# header of that folder but its test headers and those EXCEPT names (the ones a sibling
# target owns).
function(hexaloo_headers target)
  cmake_parse_arguments(ARG "" "" "HEADERS;EXCEPT" ${ARGN})
  if(NOT ARG_HEADERS)
    file(GLOB ARG_HEADERS CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
         ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    list(FILTER ARG_HEADERS EXCLUDE REGEX "_test\\.h$")
    if(ARG_EXCEPT)
      list(REMOVE_ITEM ARG_HEADERS ${ARG_EXCEPT})
    endif()
  endif()
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  set(forwards)
  foreach(header IN LISTS ARG_HEADERS)
    set(forward ${root}/${folder}/${header})
    # Relative, so that the same header in another checkout forwards with the same text
    # (which the compiler cache hashes); rewritten only when it changes, so that
    # configuring again rebuilds nothing.
    file(RELATIVE_PATH real ${root}/${folder} ${CMAKE_CURRENT_SOURCE_DIR}/${header})
    file(CONFIGURE OUTPUT ${forward} CONTENT "#include \"${real}\"\n" @ONLY)
    list(APPEND forwards ${forward})
  endforeach()
  # A header that went, or moved to another target, must not stay reachable from here.
  file(GLOB_RECURSE stale ${root}/*)
  list(REMOVE_ITEM stale ${forwards})
  if(stale)
    file(REMOVE ${stale})
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL INTERFACE_LIBRARY)
    target_include_directories(${target} INTERFACE ${root})
  elseif(type STREQUAL EXECUTABLE)
    target_include_directories(${target} PRIVATE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
