# The installed form (cmake --install, and the Debian package through it):
#   bin/pelmorian
#   games/pelmorian                       a link to bin/pelmorian, where Debian keeps games
#   lib/pelmorian/modules/libpel_sound.so the sound module, found from bin/
#   share/pelmorian/                      the data set, found from bin/ as ../share/pelmorian
#   share/applications, share/icons/hicolor, share/metainfo, share/man/man6
#   share/man/pl/man6                     the manual page in Polish
#   share/doc/pelmorian                   copyright, changelog and the screenshot
# The Debian package keeps the program itself in games/ (cmake/Package.cmake).
# The program plays in the player's own folder and fills it from the data
# set (src/app/playfolder.h); nothing is written under the prefix at run time.
include(GNUInstallDirs)

set(PEL_APP_ID io.github.pelmorian.Pelmorian CACHE STRING "Reverse-DNS id of the desktop entry, icon and AppStream data")
set(PEL_HOMEPAGE https://github.com/pelmorian/pelmorian CACHE STRING "The program's home page")
# The screenshot the AppStream data shows is made at every build (below) and
# installed with the documentation. AppStream names a screenshot by a web
# address only: the release publishes the installed file under that name.
set(PEL_SCREENSHOT_FILE pelmorian-fight.png)
set(PEL_SCREENSHOT_URL ${PEL_HOMEPAGE}/releases/download/v${PROJECT_VERSION}/${PEL_SCREENSHOT_FILE}
    CACHE STRING "The web address of the screenshot the AppStream data names")
set(PEL_MAINTAINER "Pelmorian maintainers <maintainers@pelmorian.org>" CACHE STRING "Maintainer of the Debian package")
set(PEL_DEB_RELEASE 1 CACHE STRING "Debian revision of the package")

set(PEL_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)
configure_file(packaging/pelmorian.desktop.in ${PEL_PACKAGING_DIR}/${PEL_APP_ID}.desktop @ONLY)
configure_file(packaging/pelmorian.metainfo.xml.in ${PEL_PACKAGING_DIR}/${PEL_APP_ID}.metainfo.xml @ONLY)
configure_file(packaging/pelmorian.6 ${PEL_PACKAGING_DIR}/pelmorian.6 @ONLY)
configure_file(packaging/pelmorian.pl.6 ${PEL_PACKAGING_DIR}/pl/pelmorian.6 @ONLY)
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
  OUTPUT ${icon_files} ${PEL_PACKAGING_DIR}/pelmorian.6.gz ${PEL_PACKAGING_DIR}/pl/pelmorian.6.gz
         ${PEL_PACKAGING_DIR}/changelog.Debian.gz
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:pel_artwork> --icons ${PEL_ICONS_DIR}
  COMMAND gzip -n -9 -f -k ${PEL_PACKAGING_DIR}/pelmorian.6
  COMMAND gzip -n -9 -f -k ${PEL_PACKAGING_DIR}/pl/pelmorian.6
  COMMAND gzip -n -9 -f -k ${PEL_PACKAGING_DIR}/changelog.Debian
  DEPENDS pel_artwork ${PEL_PACKAGING_DIR}/pelmorian.6 ${PEL_PACKAGING_DIR}/pl/pelmorian.6
          ${PEL_PACKAGING_DIR}/changelog.Debian
  COMMENT "Painting the desktop icons and compressing the manual pages"
  VERBATIM)
# The screenshot: a fight just after the hero's first blow, made by the
# game's own screenshot tool from the real windows and the data set, so it
# shows the game as this build plays it. The rolls come from a fixed seed:
# the same sources give the same picture.
add_custom_command(
  OUTPUT ${PEL_PACKAGING_DIR}/${PEL_SCREENSHOT_FILE}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1
          $<TARGET_FILE:pel_screenshot> Main ${PEL_PACKAGING_DIR}/${PEL_SCREENSHOT_FILE}
          --data ${CMAKE_BINARY_DIR}/gamedata --seed 1
          --click GraczM_0 --click klasa_1 --click Save --click Start --click w1 --click Zakoncz
          --click Bron:0 --click Atak --grab Fight
  DEPENDS pel_screenshot gamedata
  COMMENT "Taking the screenshot of a fight"
  VERBATIM)
add_custom_target(pel_install_files ALL
  DEPENDS ${icon_files} ${PEL_PACKAGING_DIR}/pelmorian.6.gz ${PEL_PACKAGING_DIR}/pl/pelmorian.6.gz
          ${PEL_PACKAGING_DIR}/${PEL_SCREENSHOT_FILE})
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
install(FILES ${PEL_PACKAGING_DIR}/pl/pelmorian.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/pl/man6)
install(FILES packaging/copyright ${PEL_PACKAGING_DIR}/changelog.Debian.gz
        ${PEL_PACKAGING_DIR}/${PEL_SCREENSHOT_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pelmorian)

# The Debian package only (cmake/Package.cmake sets PEL_DEBIAN_PACKAGE for
# its install): Debian keeps games in games/, and a game with anything in
# bin/ draws lintian's package-section-games-but-has-usr-bin, so the
# program moves there in place of its link (it finds its data set and
# sound module from games/ as from bin/). And lintian's one override, for a
# deliberate warning: initial-upload-closes-no-bugs, since the package is
# made by this build for players and never uploaded to Debian, so there is no
# bug asking for it (ITP) for its changelog to close
# (packaging/lintian-overrides).
install(CODE "set(PEL_LINTIAN_OVERRIDES \"${PROJECT_SOURCE_DIR}/packaging/lintian-overrides\")")
install(CODE [[
  if(PEL_DEBIAN_PACKAGE)
    set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
    file(REMOVE "${root}/games/pelmorian")
    file(RENAME "${root}/bin/pelmorian" "${root}/games/pelmorian")
    file(GLOB left "${root}/bin/*")
    if(NOT left)
      file(REMOVE_RECURSE "${root}/bin")
    endif()
    # file(INSTALL) puts DESTDIR in front itself.
    file(INSTALL "${PEL_LINTIAN_OVERRIDES}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/lintian/overrides"
         RENAME pelmorian)
  endif()
]])
