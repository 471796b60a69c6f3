# The installed form (cmake --install, and the Debian package through it):
#   bin/pelmorian
#   games/pelmorian                       a link to bin/pelmorian, where Debian keeps games
#   lib/pelmorian/modules/libpel_sound.so the sound module, found from bin/
#   share/pelmorian/                      the data set, found from bin/ as ../share/pelmorian
#   share/applications, share/icons/hicolor, share/metainfo, share/man/man6
#   share/doc/pelmorian                   copyright and changelog
# The program plays in the player's own folder and fills it from the data
# set (src/app/playfolder.h); nothing is written under the prefix at run time.
include(GNUInstallDirs)

set(PEL_APP_ID io.github.pelmorian.Pelmorian CACHE STRING "Reverse-DNS id of the desktop entry, icon and AppStream data")
set(PEL_HOMEPAGE https://github.com/pelmorian/pelmorian CACHE STRING "The program's home page")
set(PEL_SCREENSHOT https://raw.githubusercontent.com/pelmorian/pelmorian/main/docs/roster.png
    CACHE STRING "The screenshot the AppStream data names")
set(PEL_MAINTAINER "Pelmorian maintainers <maintainers@pelmorian.org>" CACHE STRING "Maintainer of the Debian package")
set(PEL_DEB_RELEASE 1 CACHE STRING "Debian revision of the package")

set(PEL_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)
configure_file(packaging/pelmorian.desktop.in ${PEL_PACKAGING_DIR}/${PEL_APP_ID}.desktop @ONLY)
configure_file(packaging/pelmorian.metainfo.xml.in ${PEL_PACKAGING_DIR}/${PEL_APP_ID}.metainfo.xml @ONLY)
configure_file(packaging/pelmorian.6 ${PEL_PACKAGING_DIR}/pelmorian.6 @ONLY)
configure_file(packaging/changelog.Debian ${PEL_PACKAGING_DIR}/changelog.Debian @ONLY)

# The icon at the theme's sizes, painted by the same code as the windows' icon.
set(PEL_ICON_SIZES 32 64 128 256)
set(PEL_ICONS_DIR ${CMAKE_BINARY_DIR}/icons)
set(icon_files "")
foreach(size IN LISTS PEL_ICON_SIZES)
  list(APPEND icon_files ${PEL_ICONS_DIR}/pelmorian-${size}.png)
endforeach()
# Manual page and changelog compressed as Debian wants them (-n: no time
# stamp, so the same sources give the same bytes).
add_custom_command(
  OUTPUT ${icon_files} ${PEL_PACKAGING_DIR}/pelmorian.6.gz ${PEL_PACKAGING_DIR}/changelog.Debian.gz
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:pel_artwork> --icons ${PEL_ICONS_DIR}
  COMMAND gzip -n -9 -f -k ${PEL_PACKAGING_DIR}/pelmorian.6
  COMMAND gzip -n -9 -f -k ${PEL_PACKAGING_DIR}/changelog.Debian
  DEPENDS pel_artwork ${PEL_PACKAGING_DIR}/pelmorian.6 ${PEL_PACKAGING_DIR}/changelog.Debian
  COMMENT "Painting the desktop icons and compressing the manual page"
  VERBATIM)
add_custom_target(pel_install_files ALL DEPENDS ${icon_files} ${PEL_PACKAGING_DIR}/pelmorian.6.gz)
# Everything `cmake --install` copies, built by one target (make package).
add_custom_target(pel_installable DEPENDS pelmorian pel_sound gamedata pel_install_files)

# `make install` and CPack's packing take what is built and build nothing
# more: the tests and the developer tools are not part of the installed form.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

install(TARGETS pelmorian RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Debian's games live in games/; the program stays in bin/ and is found from
# either (it finds its data set from its real place).
file(MAKE_DIRECTORY ${PEL_PACKAGING_DIR}/games)
file(CREATE_LINK ../${CMAKE_INSTALL_BINDIR}/pelmorian ${PEL_PACKAGING_DIR}/games/pelmorian SYMBOLIC)
install(FILES ${PEL_PACKAGING_DIR}/games/pelmorian DESTINATION games)
# A module the program opens itself, no library for others to link: it lives
# in a folder of the program's own (one below lib/pelmorian, where the
# package's tools would take it for a library of the system's and call
# ldconfig), without the executable bit.
install(TARGETS pel_sound LIBRARY DESTINATION lib/pelmorian/modules
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(DIRECTORY ${CMAKE_BINARY_DIR}/gamedata/ DESTINATION ${CMAKE_INSTALL_DATADIR}/pelmorian)
install(FILES ${PEL_PACKAGING_DIR}/${PEL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PEL_PACKAGING_DIR}/${PEL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS PEL_ICON_SIZES)
  install(FILES ${PEL_ICONS_DIR}/pelmorian-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${PEL_APP_ID}.png)
endforeach()
install(FILES ${PEL_PACKAGING_DIR}/pelmorian.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES packaging/copyright ${PEL_PACKAGING_DIR}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pelmorian)
