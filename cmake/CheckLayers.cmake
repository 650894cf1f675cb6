# Fails when a file under engine/ or game/ includes SDL, OpenGL or operating-system headers.
# Those layers must build for any platform backend, so anything of the kind belongs behind an
# interface in platform/. Run as:
#   cmake -DGLZ_ROOT=<repo root> -P cmake/CheckLayers.cmake
# GLZ_LAYER_DIRS (a ;-list relative to GLZ_ROOT) overrides the folders that are scanned.
cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED GLZ_ROOT)
  get_filename_component(GLZ_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
endif()
if(NOT DEFINED GLZ_LAYER_DIRS)
  set(GLZ_LAYER_DIRS engine game)
endif()

# Headers that tie code to a windowing system, a graphics API or an operating system.
# The C++ standard library and portable third-party headers (sqlite3.h, nlohmann/json.hpp)
# are fine and are not listed here.
set(forbidden
  "SDL[^/]*\\.h" "SDL2?/.*"
  "GL/.*" "GLES[^/]*(/.*)?" "EGL/.*" "KHR/.*" "OpenGL/.*" "glad/.*" "GLFW/.*" "vulkan/.*"
  "X11/.*" "wayland-.*" "android/.*" "jni\\.h" "emscripten(/.*|\\.h)"
  "unistd\\.h" "sys/.*" "pthread\\.h" "dlfcn\\.h" "fcntl\\.h" "dirent\\.h" "termios\\.h"
  "poll\\.h" "sched\\.h" "semaphore\\.h" "netinet/.*" "arpa/.*" "netdb\\.h" "linux/.*"
  "mach/.*" "mach-o/.*"
  "[Ww]indows\\.h" "winsock2?\\.h" "ws2tcpip\\.h" "direct\\.h" "io\\.h" "process\\.h")
list(JOIN forbidden "|" forbidden_regex)
set(forbidden_regex "^(${forbidden_regex})$")

set(include_regex "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")

# Prints one line per forbidden include of `rel` (a path relative to GLZ_ROOT) and adds the
# number found to the caller's `count`.
function(check_file rel)
  set(path "${GLZ_ROOT}/${rel}")
  file(STRINGS "${path}" include_lines REGEX "${include_regex}")
  set(bad_lines)
  foreach(line IN LISTS include_lines)
    string(REGEX MATCH "${include_regex}" _ "${line}")
    if(CMAKE_MATCH_1 MATCHES "${forbidden_regex}")
      list(APPEND bad_lines "${line}")
    endif()
  endforeach()
  if(NOT bad_lines)
    return()
  endif()

  # Line numbers: find each offending line in the text, in order, and count the newlines
  # before it. A leading newline makes each match start a line, so a commented-out copy of
  # the same include earlier in the file is not mistaken for it. Only files with a problem
  # pay for this.
  file(READ "${path}" text)
  set(text "\n${text}")
  set(line_no 0)
  set(found 0)
  foreach(line IN LISTS bad_lines)
    string(FIND "${text}" "\n${line}" at)
    string(SUBSTRING "${text}" 0 ${at} before)
    string(REGEX REPLACE "[^\n]" "" newlines "${before}")
    string(LENGTH "${newlines}" n)
    math(EXPR line_no "${line_no} + ${n} + 1")
    string(LENGTH "\n${line}" len)
    math(EXPR after "${at} + ${len}")
    string(SUBSTRING "${text}" ${after} -1 text)
    string(REGEX MATCH "[<\"][^>\"]+[>\"]" spelled "${line}")
    message(NOTICE "${rel}:${line_no}: ${spelled} is not allowed in engine/ or game/; "
                   "put it behind an interface in platform/")
    math(EXPR found "${found} + 1")
  endforeach()
  math(EXPR total "${count} + ${found}")
  set(count ${total} PARENT_SCOPE)
endfunction()

set(count 0)
set(scanned 0)
foreach(dir IN LISTS GLZ_LAYER_DIRS)
  file(GLOB_RECURSE files RELATIVE "${GLZ_ROOT}"
       "${GLZ_ROOT}/${dir}/*.h" "${GLZ_ROOT}/${dir}/*.hpp" "${GLZ_ROOT}/${dir}/*.hh"
       "${GLZ_ROOT}/${dir}/*.cpp" "${GLZ_ROOT}/${dir}/*.cc" "${GLZ_ROOT}/${dir}/*.cxx"
       "${GLZ_ROOT}/${dir}/*.inl" "${GLZ_ROOT}/${dir}/*.ipp")
  list(SORT files)
  foreach(rel IN LISTS files)
    check_file("${rel}")
    math(EXPR scanned "${scanned} + 1")
  endforeach()
endforeach()

list(JOIN GLZ_LAYER_DIRS "/ and " where)
if(count GREATER 0)
  message(FATAL_ERROR "layer check: ${count} forbidden include(s) in ${where}/")
endif()
message(STATUS "layer check: ${scanned} files in ${where}/ include no SDL, GL or OS headers")
