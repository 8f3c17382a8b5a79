# Level controller and level view: append to HEXALOO_APP_SOURCES / HEXALOO_APP_TESTS / HEXALOO_APP_LIBS.
