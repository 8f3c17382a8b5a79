# The strip generator: make_strips [resources folder] renders the five animation strips
# and writes them below that folder (by default cmd/zolp2021/resources/images/).
if(TARGET zolp2021)
  add_executable(make_strips ${CMAKE_CURRENT_LIST_DIR}/make_strips.cpp)
  target_link_libraries(make_strips PRIVATE zolp2021)
endif()
