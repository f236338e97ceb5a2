# The browser game (scripts/build.sh --web, built with emscripten into build-web/): a static site
# that any web server can host and that zips for game portals.
#   site/index.html   our page (assets/web/index.html): canvas, progress bar, fullscreen button
#   site/mosswick.js  site/mosswick.wasm   the game
#   site/mosswick.data                     its files (img/ audio/ shaders/ etc/), loaded at start
# The asset generators are tools that run during the build, so they stay native: the atlas comes
# from the native build (MW_NATIVE_BUILD, build/ by default), the sounds from its generator, with
# the music encoded smaller for a player who downloads it before the first frame.

set(MW_NATIVE_BUILD ${CMAKE_SOURCE_DIR}/build CACHE PATH "the native build whose generators the browser game takes")
set(MW_SOUNDGEN ${MW_NATIVE_BUILD}/tools/soundgen/soundgen)
if(NOT EXISTS ${MW_NATIVE_BUILD}/run/img/imgs.png OR NOT EXISTS ${MW_SOUNDGEN})
  message(WARNING "The browser game takes its atlas and sound generator from the native build in "
                  "${MW_NATIVE_BUILD}: build that first (bash scripts/build.sh --target mw_assets), or its files stay missing.")
endif()
# Vorbis quality for the three music tracks in the browser (the desktop's is 0.3): 1.5 MB in
# place of 2.6. The tracks keep their length to the sample, so they loop as on the desktop.
set(MW_WEB_MUSIC_QUALITY 0.0)

set(MW_WEB_AUDIO_STAMP ${CMAKE_BINARY_DIR}/web-audio.stamp)
add_custom_command(OUTPUT ${MW_WEB_AUDIO_STAMP}
  COMMAND ${MW_SOUNDGEN} ${MW_RUN_DIR}/audio --music-quality ${MW_WEB_MUSIC_QUALITY}
  COMMAND ${CMAKE_COMMAND} -E touch ${MW_WEB_AUDIO_STAMP}
  DEPENDS ${MW_SOUNDGEN}
  COMMENT "Synthesising the sounds, the music encoded for the browser"
  VERBATIM)
# The kept demos ship too, so ?play=demos/level1.dem replays one without a file beside the page.
file(MAKE_DIRECTORY ${MW_RUN_DIR}/demos)
add_custom_target(mw_native_assets
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${MW_NATIVE_BUILD}/run/img/imgs.png ${MW_RUN_DIR}/img/imgs.png
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/bench/level1.dem ${CMAKE_SOURCE_DIR}/bench/crowded.dem
          ${MW_RUN_DIR}/demos/
  DEPENDS ${MW_WEB_AUDIO_STAMP}
  COMMENT "Taking the atlas from the native build"
  VERBATIM)
add_dependencies(mw_assets mw_native_assets)

# raylib's package asks for its own exported runtime methods, which would override the ones the
# page needs: the options below are the whole list.
set_property(TARGET raylib PROPERTY INTERFACE_LINK_OPTIONS "")

set(MW_SITE ${CMAKE_BINARY_DIR}/site)
set(MW_PAGE ${CMAKE_SOURCE_DIR}/assets/web/index.html)
set_target_properties(mosswick PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${MW_SITE} SUFFIX .js)
target_link_options(mosswick PRIVATE
  -sUSE_GLFW=3 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2  # WebGL 2: the atlas needs its mipmaps
  -sALLOW_MEMORY_GROWTH=1
  -lidbfs.js                                                 # the options and best times
  "SHELL:--preload-file ${MW_RUN_DIR}@/"
  "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency']"
  "-sEXPORTED_FUNCTIONS=['_main','_mosswick_frames','_mosswick_putaside','_mosswick_hold','_mosswick_keyname']")
# The data package is made when the game links: a changed atlas, sound or shader links it again.
file(GLOB MW_STATE_FILES ${CMAKE_SOURCE_DIR}/assets/etc/*)
set_property(TARGET mosswick APPEND PROPERTY LINK_DEPENDS
  ${MW_SHADERS} ${MW_STATE_FILES} ${MW_NATIVE_BUILD}/run/img/imgs.png ${MW_WEB_AUDIO_STAMP} ${MW_PAGE})
# The phone's side of the page (page.js, touch.css), the install manifest and the icons drawn by
# the native build's icon generator; then the service worker, versioned by a hash of all of them.
set(MW_PAGE_PARTS ${CMAKE_SOURCE_DIR}/assets/web/page.js ${CMAKE_SOURCE_DIR}/assets/web/touch.css
                  ${CMAKE_SOURCE_DIR}/assets/web/manifest.webmanifest)
set(MW_WEB_ICON_SIDES 180 192 512)
set(MW_ICONGEN ${MW_NATIVE_BUILD}/tools/icongen/icongen)
if(NOT EXISTS ${MW_ICONGEN})
  message(WARNING "The site's icons are drawn by the native build's ${MW_ICONGEN}: build it first "
                  "(bash scripts/build.sh --target icongen).")
endif()
set_property(TARGET mosswick APPEND PROPERTY LINK_DEPENDS ${MW_PAGE_PARTS} ${CMAKE_SOURCE_DIR}/assets/web/sw.js)
add_custom_command(TARGET mosswick POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${MW_PAGE} ${MW_PAGE_PARTS} ${MW_SITE}/
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MW_SITE}/icons
  COMMAND ${MW_ICONGEN} ${MW_NATIVE_BUILD}/run/img/imgs.png ${MW_SITE}/icons ${MW_WEB_ICON_SIDES}
  COMMAND ${CMAKE_COMMAND} -DSITE=${MW_SITE} -DTEMPLATE=${CMAKE_SOURCE_DIR}/assets/web/sw.js
          -P ${CMAKE_SOURCE_DIR}/cmake/web/sitecache.cmake
  COMMENT "The page, its phone parts and icons beside the game; the offline copy's version"
  VERBATIM)

# The floor built for the web (bench/webbench.sh): the game's frame and the same drawing calls
# replayed by bare raylib, in one page of its own in build-web/webfloor/, never part of the site.
# The game's calls pass through bench/capture.cpp on their way to raylib, as in the desktop's
# mwperf. Built on request: bash scripts/build.sh --web --target mwwebperf.
set(MW_WEBFLOOR ${CMAKE_BINARY_DIR}/webfloor)
add_executable(mwwebperf EXCLUDE_FROM_ALL bench/webperf_main.cpp bench/scenes.cpp bench/capture.cpp)
target_compile_options(mwwebperf PRIVATE ${MW_WARNINGS})
target_link_libraries(mwwebperf PRIVATE mwgame)
target_include_directories(mwwebperf PRIVATE ${CMAKE_SOURCE_DIR}/bench)
set_target_properties(mwwebperf PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${MW_WEBFLOOR} SUFFIX .js)
foreach(fn BeginDrawing EndDrawing ClearBackground BeginMode2D EndMode2D BeginTextureMode EndTextureMode
           BeginShaderMode EndShaderMode rlDrawRenderBatchActive DrawTexturePro DrawTextureRec DrawRectangleRec
           DrawRectangle DrawRectangleLinesEx DrawLineEx DrawTriangle DrawCircleV DrawCircleLines
           DrawCircleGradient DrawText)
  target_link_options(mwwebperf PRIVATE "-Wl,--wrap=${fn}")
endforeach()
target_link_options(mwwebperf PRIVATE
  -sUSE_GLFW=3 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -lidbfs.js
  "SHELL:--preload-file ${MW_RUN_DIR}@/"
  "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency']")
add_dependencies(mwwebperf mw_assets)
add_custom_command(TARGET mwwebperf POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/bench/webfloor.html ${MW_WEBFLOOR}/index.html
  VERBATIM)
