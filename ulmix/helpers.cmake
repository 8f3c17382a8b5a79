# Colours, files, JSON, actions, handlers, interval clock: append to ULMIX_SOURCES / ULMIX_TESTS / ULMIX_LIBS.
