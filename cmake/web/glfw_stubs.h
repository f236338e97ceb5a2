// Forced into every raylib source file of the web build (scripts/bootstrap.sh --web): emscripten's
// GLFW is version 3.2, and raylib's web platform calls two functions that came later. In a
// browser neither has anything to do (the page owns the window's decorations, and the canvas's
// scale follows the page), so they are no-ops here and raylib's own source stays untouched.
#pragma once
#ifndef __cplusplus
#include <GLFW/glfw3.h>

typedef void (*GLFWwindowcontentscalefun)(GLFWwindow*, float, float);

static inline void glfwSetWindowAttrib(GLFWwindow* window, int attrib, int value) {
    (void)window, (void)attrib, (void)value;
}
static inline GLFWwindowcontentscalefun glfwSetWindowContentScaleCallback(GLFWwindow* window,
                                                                          GLFWwindowcontentscalefun callback) {
    (void)window, (void)callback;
    return 0;
}
#endif
