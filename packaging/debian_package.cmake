# The Debian package: `cpack -G DEB` in the build folder makes
# quorvane-worksheet_<version>_<architecture>.deb from the install rules, with
# everything under /usr.
#
# The libraries the program links are found by dpkg-shlibdeps. Of what Qt
# loads only at run time, the X11 platform plugin ships in libqt6gui6, which
# the program links anyway; the Wayland one ships in qt6-wayland, named here
# by hand, as a recommendation because an X11 desktop runs the program
# without it. The program draws its icons itself and loads no image plugin
# (PNG support is built into Qt, and the SVG icon is read only by the desktop).

set(QUORVANE_PACKAGE_MAINTAINER "Quorvane Worksheet maintainers <maintainers@quorvane.invalid>"
    CACHE STRING "Maintainer field of the Debian package: Name <e-mail address>")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvane-worksheet)
set(CPACK_PACKAGE_VENDOR "Quorvane")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "worksheet converting points between geographic and transverse Mercator grid coordinates")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvane Worksheet converts one point at a time between latitude and longitude \
(in degrees, minutes and seconds or in decimal degrees, on a chosen spheroid) and \
the easting and northing of a transverse Mercator grid, in metres or survey feet. \
Its defaults are those of a UTM zone on the Clarke 1866 spheroid; every projection \
parameter can be changed, and converted points can be logged to a plain-text point file.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUORVANE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, hicolor-icon-theme")

include(CPack)
