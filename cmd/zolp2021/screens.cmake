# Application shell, menus, info and credits screens: append to HEXALOO_APP_SOURCES /
# HEXALOO_APP_TESTS / HEXALOO_APP_LIBS.
