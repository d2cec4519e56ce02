# The Debian package: cpack -G DEB in the build folder gives bajty_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bajty)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "bajty developers <bajty@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "shows how a value of a chosen data type lies in memory")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A teaching tool: pick a data type, type a value and press one button; the program\n stores the value in a fresh block of real memory and shows it byte by byte, with each\n byte's address, bits and hexadecimal value, beside Czech explanatory texts.\n Includes bajty-cli, the same engine on the terminal.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Library dependencies come from the binaries themselves; the fonts the window maps
# "Tahoma" and "Courier" to are not linked, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The figures and worksheets are set in DejaVu Sans.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-wine, fonts-dejavu-core")
# Only what the program needs at run time: no test, benchmark or tool targets install.
set(CPACK_STRIP_FILES ON)
include(CPack)
