/*
 * Mixes real system includes with one inside a disabled string literal.
 */
#pragma once
// Fixture for cmake/TestCheckLayers.cmake.
#include <vector>
#if 0
const char* text = "#include <pthread.h> inside a string is not an include";
#endif
#include <pthread.h>
#include <windows.h>
#include <dlfcn.h>
