# Runs the layer check on layer-fixtures/ and fails unless it reports exactly the forbidden
# includes there, each with its file and line, and fails the build step.
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${CMAKE_COMMAND} -DGLZ_ROOT=${GLZ_FIXTURES} -P ${GLZ_CHECKER}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(out "${out}${err}")

set(problems)
if(rc EQUAL 0)
  list(APPEND problems "the check passed on a tree with forbidden includes")
endif()

set(expected
  "engine/bad/Window.cpp:3: <SDL2/SDL.h> "
  "engine/bad/Window.cpp:4: \"SDL_opengl.h\" "
  "engine/bad/Window.cpp:9: <GL/gl.h> "
  "engine/bad/Window.cpp:13: <unistd.h> "
  "engine/bad/Window.cpp:14: <sys/stat.h> "
  "engine/bad/Window.cpp:15: <unistd.h> "
  "game/Threads.h:7: <pthread.h> "
  "game/Threads.h:8: <windows.h> "
  "game/Threads.h:9: <dlfcn.h> "
  "9 forbidden include")
foreach(want IN LISTS expected)
  string(FIND "${out}" "${want}" at)
  if(at EQUAL -1)
    list(APPEND problems "missing from the report: ${want}")
  endif()
endforeach()

# Standard, third-party and our own headers are fine, and so is a name that only starts
# like a forbidden one.
foreach(ok "<vector>" "<filesystem>" "<thread>" "<system_error>" "<sqlite3.h>"
           "<nlohmann/json.hpp>" "\"engine/core/Log.h\"" "\"platform/Window.h\""
           "\"engine/render/GLState.h\"" "Good.h")
  string(FIND "${out}" "${ok}" at)
  if(NOT at EQUAL -1)
    list(APPEND problems "reported an allowed include: ${ok}")
  endif()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "layer check misbehaved:\n  ${text}\nits output was:\n${out}")
endif()
message(STATUS "layer check reports the fixture's forbidden includes and nothing else")
