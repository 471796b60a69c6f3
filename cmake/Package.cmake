# make package: a Debian package of the installed form (cmake/Install.cmake),
# built by CPack into the build folder. Its dependencies are what
# dpkg-shlibdeps finds in the program and the sound module, plus what the
# program loads without linking it: the fonts the windows are mapped to and
# Qt's platform plugins.
set(PEL_FONT_PACKAGES fonts-liberation2 fonts-linuxlibertine fonts-dejavu-core)
set(PEL_RUNTIME_PACKAGES qt6-qpa-plugins)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pelmorian)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Pelmorian developers")
set(CPACK_PACKAGE_CONTACT "${PEL_MAINTAINER}")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "companion program for a fantasy board game, in Polish")
set(CPACK_PACKAGE_DESCRIPTION
  "Pelmorian runs the heroes, the shop and the fights of a fantasy role-playing
board game that up to four players play at one table, taking turns at one
computer. The players create their heroes with starting points; each hero
in turn visits the shop, prepares for a fight and fights a monster with
weapons, spells, items and dice, until the final monster falls or every hero
has run out of lives. The whole interface is in Polish.
The game plays in the player's own folder, ~/.local/share/pelmorian.")

# The package's own layout (cmake/Install.cmake): the program in games/, and
# lintian's overrides.
set(CPACK_CUSTOM_INSTALL_VARIABLES PEL_DEBIAN_PACKAGE=ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${PEL_DEB_RELEASE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PEL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PEL_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
list(JOIN PEL_RUNTIME_PACKAGES ", " runtime_depends)
list(JOIN PEL_FONT_PACKAGES ", " font_depends)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${runtime_depends}, ${font_depends}")
# Qt's Wayland plugin, for a player who runs the game as a native Wayland
# program (QT_QPA_PLATFORM=wayland); on its own it takes XWayland.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS qt6-wayland)

include(CPack)
