# Colours, files, JSON, actions, handlers and the interval clock.
list(APPEND ULMIX_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/animation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/color.cpp
  ${CMAKE_CURRENT_LIST_DIR}/events.cpp
  ${CMAKE_CURRENT_LIST_DIR}/files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hex.cpp
  ${CMAKE_CURRENT_LIST_DIR}/json_file.cpp)
list(APPEND ULMIX_LIBS nlohmann_json::nlohmann_json)
