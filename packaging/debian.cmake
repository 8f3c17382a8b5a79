# The Debian package: `cpack --preset default` after the default build. Its dependencies
# on the runtime libraries come from dpkg-shlibdeps, as Debian's own packages get theirs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hexaloo)
set(CPACK_PACKAGE_VENDOR "The Hexaloo developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "arcade game: steer a gnome over hexagonal tiles, collect stars, dodge monsters")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "You steer a gnome over 138 hexagonal tiles drawn as isometric cubes and\n\
holes, collect the stars, dodge three kinds of monsters and play level after\n\
level of rising difficulty. Every step costs a point, a star gives 25 and a\n\
heart 10 and a life back; you start with 3 lives.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Hexaloo developers <hexaloo@example.org>")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
