# Runs a program twice on one profile: the first run leaves its progress in the data folder,
# the second must show it. The folder is removed first, so the first run starts fresh.
#   -DPROGRAM=path -DPROFILE=folder -DFIRST=a,b,c -DSECOND=a,b,c
#   -DWANT_FIRST=regex -DWANT=regex (the second run's output)
# Both runs must exit with status 0.
file(REMOVE_RECURSE "${PROFILE}")
get_filename_component(name "${PROGRAM}" NAME)
set(want "${WANT_FIRST}")
foreach(run IN ITEMS FIRST SECOND)
  string(REPLACE "," ";" args "${${run}}")
  execute_process(COMMAND ${PROGRAM} ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc STREQUAL "0")
    message(FATAL_ERROR "${name} ${${run}} exited with ${rc}; its output:\n${out}${err}")
  endif()
  if(NOT "${out}${err}" MATCHES "${want}")
    message(FATAL_ERROR "${name} ${${run}} did not print '${want}'; its output:\n${out}${err}")
  endif()
  message(STATUS "${name} ${${run}}:\n${out}")
  set(want "${WANT}")
endforeach()
