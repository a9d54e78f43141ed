# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built by `cpack` in the build folder from the install
# rules of this folder. Qt and the C++ runtime are found by dpkg-shlibdeps from
# what the executable links; the fonts are loaded by name at run time, so no
# linker sees them and they are listed by hand. The maintainer is set in
# CMakeLists.txt, since the copyright file names it too.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trelvane)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Trelvane team")
set(CPACK_PACKAGE_CONTACT "${TRELVANE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "animations of the Julia sets of a cubic map")
# Debian shows the long description as it stands, so it is wrapped here.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Trelvane plays animations of the filled Julia sets of the cubic map\n"
    "Z <- Z^3 + P while the parameter P travels along one of four paths.\n"
    "The left picture is the parameter plane with the paths drawn in red,\n"
    "the right one the Julia set of the current P. Pick a path, play, pause\n"
    "or stop, change the speed, and let the animation repeat.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TRELVANE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TRELVANE_REPOSITORY_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's Windows fonts are stood in for by these (see FontSubstitutes).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-comfortaa")

# include(CPack) also makes a `package_source` target; keep build folders and
# the repository's history out of it.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/out/")

# The same source gives the same package, byte for byte: cpack's folders get
# fixed modes whatever the umask, and its archives the changelog's date (or
# the SOURCE_DATE_EPOCH given) instead of the time of the run
# (CPackProjectConfig.cmake, read by cpack itself); the ar members' modes are
# mended once the package is made (FixArchiveModes.cmake).
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
configure_file(CPackProjectConfig.cmake.in "${CMAKE_CURRENT_BINARY_DIR}/CPackProjectConfig.cmake" @ONLY)
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_BINARY_DIR}/CPackProjectConfig.cmake")
set(CPACK_POST_BUILD_SCRIPTS "${CMAKE_CURRENT_SOURCE_DIR}/FixArchiveModes.cmake")

include(CPack)
