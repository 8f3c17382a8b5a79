# Resource providers: the file system, a folder view, a fallback chain and a copying adapter.
list(APPEND ULMIX_UI_SOURCES ${CMAKE_CURRENT_LIST_DIR}/resources.cpp)
list(APPEND ULMIX_UI_TESTS ${CMAKE_CURRENT_LIST_DIR}/resources_test.cpp)
