# Image decoding (PNG, JPEG, GIF), PNG encoding and resampling: append to ULMIX_SOURCES / ULMIX_TESTS / ULMIX_LIBS.
list(APPEND ULMIX_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/image_decode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/png_encode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/resample.cpp)
list(APPEND ULMIX_TESTS
  ${CMAKE_CURRENT_LIST_DIR}/image_decode_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/png_encode_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/resample_test.cpp)
list(APPEND ULMIX_LIBS PNG::PNG GIF::GIF PkgConfig::TURBOJPEG)
