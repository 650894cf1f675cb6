# Runs the simulator once and checks its exit status and output together.
#   -DSIM=path -DARGS=a,b,c -DEXIT=n -DWANT=regex
string(REPLACE "," ";" args "${ARGS}")
execute_process(COMMAND ${SIM} ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(all "${out}${err}")
if(NOT rc STREQUAL "${EXIT}")
  message(FATAL_ERROR "glazumo-sim ${ARGS} exited with ${rc}, not ${EXIT}; its output:\n${all}")
endif()
if(NOT all MATCHES "${WANT}")
  message(FATAL_ERROR "glazumo-sim ${ARGS} did not print '${WANT}'; its output:\n${all}")
endif()
message(STATUS "${all}")
