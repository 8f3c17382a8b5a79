# Image decoding (PNG, JPEG, GIF), PNG encoding and resampling: append to ULMIX_SOURCES / ULMIX_TESTS / ULMIX_LIBS.
