# Copies the shipped state files into the run folder only where the folder has none yet,
# so a rebuild never overwrites the player's own settings or best times.
file(GLOB files "${SRC}/*")
foreach(f ${files})
  get_filename_component(n "${f}" NAME)
  if(NOT EXISTS "${DST}/${n}")
    file(COPY "${f}" DESTINATION "${DST}")
  endif()
endforeach()
