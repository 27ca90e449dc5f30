# The game as a player installs it: `cmake --install` lays it out under a prefix, and
# `cpack -G DEB` (see scripts/package) makes a Debian package of the same files.
#
#   bin/quorndel                                    the program (games/quorndel in the package)
#   share/quorndel/{Store,Music}                    the settings and tunes the game ships
#   share/applications/org.quorndel.Quorndel.desktop
#   share/metainfo/org.quorndel.Quorndel.metainfo.xml
#   share/icons/hicolor/<n>x<n>/apps/org.quorndel.Quorndel.png
#   share/man/man6/quorndel.6.gz, share/doc/quorndel/{copyright,changelog.gz}
#
# The installed program finds its shared data as ../share/quorndel from its own folder and fills
# each player's folder from it on the first start (src/6_program/program_folder_choice.h), so
# the folders are fixed here rather than taken from GNUInstallDirs: share, and for the program a
# folder beside it. Debian keeps games in /usr/games, so the package puts the program there.
set(QUORNDEL_INSTALL_BINDIR bin CACHE STRING
    "Folder of the installed program under the prefix: bin, or games as Debian keeps games")
if(NOT QUORNDEL_INSTALL_BINDIR MATCHES "^[A-Za-z0-9_.-]+$" OR QUORNDEL_INSTALL_BINDIR MATCHES "^[.]+$")
  message(FATAL_ERROR "QUORNDEL_INSTALL_BINDIR must be one folder directly under the prefix, "
                      "beside share (the program looks for ../share/quorndel): "
                      "'${QUORNDEL_INSTALL_BINDIR}'")
endif()

set(quorndel_app_id org.quorndel.Quorndel)
set(quorndel_dist ${PROJECT_SOURCE_DIR}/dist)
set(quorndel_homepage https://quorndel.example.org/) # a placeholder until the game has a home

# Folders made by the installation are 0755 whatever the umask of the one who builds.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The game uses only the system's libraries: the installed program searches no folder of its own.
set_target_properties(quorndel PROPERTIES INSTALL_RPATH "")
install(TARGETS quorndel RUNTIME DESTINATION ${QUORNDEL_INSTALL_BINDIR})
# A stripped installation (cmake --install --strip, and the package) also drops the compilers'
# notes, as Debian's own packages do.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${QUORNDEL_INSTALL_BINDIR}/$<TARGET_FILE_NAME:quorndel>\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()")
install(DIRECTORY ${quorndel_dist}/Store ${quorndel_dist}/Music DESTINATION share/quorndel)
install(FILES ${quorndel_dist}/desktop/${quorndel_app_id}.desktop DESTINATION share/applications)
install(FILES ${quorndel_dist}/desktop/${quorndel_app_id}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${quorndel_dist}/icons/hicolor DESTINATION share/icons
        FILES_MATCHING PATTERN "${quorndel_app_id}.png")
install(FILES ${quorndel_dist}/desktop/copyright DESTINATION share/doc/quorndel)

# The manual page and the changelog go compressed, as Debian keeps them: gzip -9, without the
# name and time of the file, so that the same sources make the same package.
find_program(GZIP gzip REQUIRED)
set(quorndel_compressed)
foreach(document quorndel.6 changelog)
  set(compressed ${CMAKE_BINARY_DIR}/documents/${document}.gz)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E copy ${quorndel_dist}/desktop/${document}
            ${CMAKE_BINARY_DIR}/documents/${document}
    COMMAND ${GZIP} -9nf ${CMAKE_BINARY_DIR}/documents/${document}
    DEPENDS ${quorndel_dist}/desktop/${document}
    VERBATIM)
  list(APPEND quorndel_compressed ${compressed})
endforeach()
add_custom_target(quorndel_documents ALL DEPENDS ${quorndel_compressed})
install(FILES ${CMAKE_BINARY_DIR}/documents/quorndel.6.gz DESTINATION share/man/man6)
install(FILES ${CMAKE_BINARY_DIR}/documents/changelog.gz DESTINATION share/doc/quorndel)

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorndel)
set(CPACK_PACKAGE_CONTACT "Quorndel maintainers <maintainers@quorndel.example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${quorndel_homepage})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "number-guessing game in Simplified Chinese")
set(CPACK_PACKAGE_DESCRIPTION [[
The game hides four different digits. You type a guess into four one-digit
boxes and the record board answers xAyB: x digits right and in the right
place, y digits right but in the wrong place. Nine guesses make a game.
Around the board: background MIDI music from a list you keep, the rules, a
help launcher, an About window and two maze pictures to solve by eye.

Each player keeps settings and tunes in a folder of their own,
~/.local/share/org.quorndel.Quorndel, made on the first start.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Chinese fonts the windows are drawn with, the toolkit's own words in Chinese (its message
# boxes' and text menus'), a General MIDI soundfont for the music, and the synthesizer and
# sound-server libraries the music device loads by name when a tune is first opened (they are not
# linked, so the library scan cannot find them).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-arphic-uming, fonts-arphic-ukai, qt6-translations-l10n, timgm6mb-soundfont | fluid-soundfont-gm, libfluidsynth3, libpulse0")
# On a desktop without any X server the game falls back to Wayland, through the toolkit's plugin.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
