# Level controller and level view: append to HEXALOO_APP_SOURCES / HEXALOO_APP_TESTS / HEXALOO_APP_LIBS.
list(APPEND HEXALOO_APP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/level_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_view.cpp
)
list(APPEND HEXALOO_APP_TESTS
  ${CMAKE_CURRENT_LIST_DIR}/level_controller_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_layout_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/level_view_test.cpp
)

# The level screen is tested against the recording renderer.
function(hexaloo_level_test_libs)
  if(TARGET hexaloo_test)
    target_link_libraries(hexaloo_test PRIVATE ulmix_ui_testing)
  endif()
endfunction()
cmake_language(DEFER CALL hexaloo_level_test_libs)
