# Installing Mosswick (cmake --install build --prefix P) and packaging it (cpack -G DEB).
#   P/bin/mosswick                      the game; it finds its files in ../share/mosswick
#   P/share/mosswick/                   img/, audio/, shaders/ and the shipped etc/st.000, etc/sc.000
#   P/share/applications/, P/share/metainfo/, P/share/icons/hicolor/   the desktop entry, the
#                                       AppStream metainfo and the icon drawn from the atlas
# The game looks for its files one folder up in share/mosswick, so bin and share stay fixed here.

set(MW_APP_ID example.mosswick.Mosswick)  # the desktop entry's, icon's and metainfo's name
set(MW_LICENSE Zlib)                      # the license of the code, art and sound (LICENSE)
set(MW_HOMEPAGE https://mosswick.example)

install(TARGETS mosswick RUNTIME DESTINATION bin)
install(FILES ${MW_RUN_DIR}/img/imgs.png DESTINATION share/mosswick/img)
install(DIRECTORY ${MW_RUN_DIR}/audio/ DESTINATION share/mosswick/audio FILES_MATCHING PATTERN "*.ogg")
install(FILES ${MW_SHADERS} DESTINATION share/mosswick/shaders)
# The shipped state files from the sources: the run folder's may hold the developer's own play.
install(FILES ${CMAKE_SOURCE_DIR}/assets/etc/st.000 ${CMAKE_SOURCE_DIR}/assets/etc/sc.000
        DESTINATION share/mosswick/etc)

configure_file(${CMAKE_SOURCE_DIR}/dist/mosswick.desktop.in ${MW_DIST}/${MW_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/mosswick.metainfo.xml.in ${MW_DIST}/${MW_APP_ID}.metainfo.xml @ONLY)
file(READ ${CMAKE_SOURCE_DIR}/LICENSE MW_LICENSE_TEXT)
configure_file(${CMAKE_SOURCE_DIR}/dist/copyright.in ${MW_DIST}/copyright @ONLY)
install(FILES ${MW_DIST}/${MW_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${MW_DIST}/${MW_APP_ID}.metainfo.xml DESTINATION share/metainfo)
foreach(side ${MW_ICON_SIDES})
  install(FILES ${MW_DIST}/icon-${side}.png DESTINATION share/icons/hicolor/${side}x${side}/apps
          RENAME ${MW_APP_ID}.png)
endforeach()
install(FILES ${MW_DIST}/copyright DESTINATION share/doc/mosswick)

set(CPACK_PACKAGE_NAME mosswick)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Mosswick developers")
set(CPACK_PACKAGE_CONTACT "Mosswick developers <developers@mosswick.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "top-down dungeon action game")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "top-down dungeon action game
A knight fights through five dungeon levels that are built anew every run,
with traps, seven kinds of enemies, 35 power-ups, a shop and a bonus platform
stage, and then faces a boss in the last room. Every run is timed and the best
times are kept for each player.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${MW_HOMEPAGE})
# The libraries the executable links come from dpkg-shlibdeps. GLFW, built into the game, opens
# the X extensions and OpenGL itself at run time, and the sound opens ALSA or PulseAudio when it
# finds them: no link shows those, so they are named here (the package test checks both lists
# against what the running game loads).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libglx0, libx11-xcb1, libxcursor1, libxext6, libxi6, libxinerama1, libxrandr2, libxrender1, libxxf86vm1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libasound2t64 | libasound2")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libpulse0")
include(CPack)
