# Writes the browser's copy of a desktop shader (cmake -DIN=... -DOUT=... -P esshader.cmake).
# WebGL 2 reads GLSL ES 3.00, which takes the desktop's GLSL 330 as it is once the version line
# names it and a float precision is set: one shader source serves both, so they cannot drift apart.
file(READ ${IN} text)
string(REGEX REPLACE "^#version 330[^\n]*\n" "#version 300 es\nprecision highp float;\n" es "${text}")
if(es STREQUAL text)
  message(FATAL_ERROR "${IN} does not start with '#version 330'")
endif()
file(WRITE ${OUT}.tmp "${es}")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
