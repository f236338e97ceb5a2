# The Windows game (scripts/build.sh --windows, cross-built with cmake/mingw-w64.cmake into
# build-win/): the executable with its icon and version as resources, its assets beside it, and
# the player's zip (cpack: mosswick-VERSION-windows-x64.zip) and installer (NSIS).
#   P/mosswick.exe   P/img/  P/audio/  P/shaders/  P/etc/   P/LICENSE.txt  P/README.txt
# The asset generators are tools that run during the build, so they stay native: the atlas, the
# sounds and the icon are taken from the native build (MW_NATIVE_BUILD, build/ by default).

set(MW_NATIVE_BUILD ${CMAKE_SOURCE_DIR}/build CACHE PATH "the native build whose generated assets the Windows game takes")
if(NOT EXISTS ${MW_NATIVE_BUILD}/run/img/imgs.png OR NOT EXISTS ${MW_NATIVE_BUILD}/dist/icon-256.png)
  message(WARNING "The Windows build takes its atlas, sounds and icon from the native build in "
                  "${MW_NATIVE_BUILD}: build that first (bash scripts/build.sh), or the game's files stay missing.")
endif()

# The generated assets, copied whenever the native build made them again.
add_custom_target(mw_native_assets
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${MW_NATIVE_BUILD}/run/img/imgs.png ${MW_RUN_DIR}/img/imgs.png
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${MW_NATIVE_BUILD}/run/audio ${MW_RUN_DIR}/audio
  COMMENT "Taking the atlas and the sounds from the native build"
  VERBATIM)
add_dependencies(mw_assets mw_native_assets)

# The icon: the native build's drawings, from 256 pixels down, in one .ico (ImageMagick).
find_program(MW_CONVERT convert REQUIRED)
set(MW_ICO ${MW_DIST}/mosswick.ico)
add_custom_command(OUTPUT ${MW_ICO}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MW_DIST}
  COMMAND ${MW_CONVERT} ${MW_NATIVE_BUILD}/dist/icon-256.png -define icon:auto-resize=256,128,64,48,32,16 ${MW_ICO}
  DEPENDS ${MW_NATIVE_BUILD}/dist/icon-256.png
  COMMENT "Making the Windows icon"
  VERBATIM)

# The icon, the version (Explorer's Properties > Details) and the manifest, which declares long
# paths, as resources of the executable.
enable_language(RC)
set(MW_MANIFEST ${CMAKE_BINARY_DIR}/generated/mosswick.manifest)
configure_file(${CMAKE_SOURCE_DIR}/dist/mosswick.manifest.in ${MW_MANIFEST} @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/mosswick.rc.in ${CMAKE_BINARY_DIR}/generated/mosswick.rc @ONLY)
target_sources(mosswick PRIVATE ${CMAKE_BINARY_DIR}/generated/mosswick.rc)
set_source_files_properties(${CMAKE_BINARY_DIR}/generated/mosswick.rc PROPERTIES OBJECT_DEPENDS "${MW_ICO};${MW_MANIFEST}")

# A player starts the game from Explorer, where a console window would only be in the way; a
# developer's build can keep it (-DMW_WINDOWS_CONSOLE=ON). The game attaches to the console it
# was started from either way, so --version and the summary line still print there.
option(MW_WINDOWS_CONSOLE "give the Windows game a console window of its own" OFF)
if(NOT MW_WINDOWS_CONSOLE)
  set_target_properties(mosswick PROPERTIES WIN32_EXECUTABLE ON)
endif()

# The player's files: everything in one folder, the executable beside its assets.
configure_file(${CMAKE_SOURCE_DIR}/dist/README.txt.in ${MW_DIST}/README.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${CMAKE_SOURCE_DIR}/LICENSE ${MW_DIST}/LICENSE.txt COPYONLY)
install(TARGETS mosswick RUNTIME DESTINATION .)
install(FILES ${MW_RUN_DIR}/img/imgs.png DESTINATION img)
install(DIRECTORY ${MW_RUN_DIR}/audio/ DESTINATION audio FILES_MATCHING PATTERN "*.ogg")
install(FILES ${MW_SHADERS} DESTINATION shaders)
install(FILES ${CMAKE_SOURCE_DIR}/assets/etc/st.000 ${CMAKE_SOURCE_DIR}/assets/etc/sc.000 DESTINATION etc)
install(FILES ${MW_DIST}/LICENSE.txt ${MW_DIST}/README.txt DESTINATION .)

set(CPACK_PACKAGE_NAME mosswick)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Mosswick developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "top-down dungeon action game")
set(CPACK_RESOURCE_FILE_LICENSE ${MW_DIST}/LICENSE.txt)
set(CPACK_PACKAGE_FILE_NAME mosswick-${PROJECT_VERSION}-windows-x64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Mosswick)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR ZIP)
# The installer: a Start-menu entry, an uninstaller, and the icon on both. The uninstaller takes
# away only the files the installer put down, so the player's options, keys and best times in
# %APPDATA%\Mosswick stay for the next install.
find_program(MW_MAKENSIS makensis)
if(MW_MAKENSIS)
  list(APPEND CPACK_GENERATOR NSIS64)  # into "Program Files", not its 32-bit twin
  # A 64-bit installer and uninstaller, like the game: makensis makes 32-bit ones unless told,
  # and a 64-bit-only Windows (or Wine) cannot start those.
  set(CPACK_NSIS_DEFINES "  Target amd64-unicode")
  set(CPACK_PACKAGE_EXECUTABLES mosswick Mosswick)
  set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
  set(CPACK_NSIS_DISPLAY_NAME Mosswick)
  set(CPACK_NSIS_PACKAGE_NAME Mosswick)
  set(CPACK_NSIS_MUI_ICON ${MW_ICO})
  set(CPACK_NSIS_MUI_UNIICON ${MW_ICO})
  set(CPACK_NSIS_INSTALLED_ICON_NAME mosswick.exe)
  set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
endif()
include(CPack)
