# Records the bot's run, replays the recording, and compares the two summaries: the same input
# must give the same run. -DSIM=path -DFILE=recording, and -DEXTRA=arguments both runs take
# (comma separated).
file(REMOVE "${FILE}")
string(REPLACE "," ";" extra "${EXTRA}")
execute_process(COMMAND ${SIM} --record ${FILE} ${extra} RESULT_VARIABLE rc1 OUTPUT_VARIABLE first)
execute_process(COMMAND ${SIM} --replay ${FILE} ${extra} RESULT_VARIABLE rc2 OUTPUT_VARIABLE second ERROR_VARIABLE err)
if(NOT rc1 STREQUAL rc2)
  message(FATAL_ERROR "the bot's run exited with ${rc1}, its replay with ${rc2}:\n${first}\n${second}${err}")
endif()
# The summary block starts at its "summary" line; the line above names the input.
string(FIND "${first}" "\nsummary\n" at1)
string(FIND "${second}" "\nsummary\n" at2)
if(at1 LESS 0 OR at2 LESS 0)
  message(FATAL_ERROR "no summary printed:\n${first}\n${second}${err}")
endif()
string(SUBSTRING "${first}" ${at1} -1 summary1)
string(SUBSTRING "${second}" ${at2} -1 summary2)
if(NOT summary1 STREQUAL summary2)
  message(FATAL_ERROR "the replay is a different run.\nrecorded:${summary1}\nreplayed:${summary2}")
endif()
message(STATUS "same run:${summary1}")
