if(HEXALOO_TESTS)
  enable_testing()
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()

# hexaloo_add_tests(NAME SOURCES a_test.cpp ... LIBS lib ...)
# One test executable per package, every case registered with ctest. The shared main
# (tests/support) makes SDL headless unless the environment says otherwise. The folder's
# test fixture headers (a_fixture_test.h) are published to this executable alone.
function(hexaloo_add_tests name)
  if(NOT HEXALOO_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} hexaloo_gtest_main)
  file(GLOB fixtures CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*_test.h)
  if(fixtures)
    hexaloo_headers(${name} HEADERS ${fixtures})
  endif()
  if(CMAKE_CROSSCOMPILING)
    # Each program runs whole, through the toolchain's emulator (Wine for Windows): asking
    # every program for its cases at build time would start the emulator for each.
    add_test(NAME ${name} COMMAND ${name})
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
