# The layer rule: engine/ and game/ never include SDL, GL or OS headers, so the game builds
# against any platform backend. The check is a build step that runs before anything in those
# layers compiles, and a ctest test so a test run reports it as well.
set(GLZ_LAYER_CHECK_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake)

add_custom_target(glz_layer_check ALL
  COMMAND ${CMAKE_COMMAND} -DGLZ_ROOT=${CMAKE_SOURCE_DIR} -P ${GLZ_LAYER_CHECK_SCRIPT}
  COMMENT "Checking that engine/ and game/ include no SDL, GL or OS headers"
  VERBATIM)

# The libraries and enable_testing() come after this file in the top-level list, so the links
# to them are made once the whole top-level directory has been read.
function(glz_layers_finish)
  foreach(lib glz_engine glz_game)
    if(TARGET ${lib})
      add_dependencies(${lib} glz_layer_check)
    endif()
  endforeach()
  if(GLZ_BUILD_TESTS)
    add_test(NAME layers
             COMMAND ${CMAKE_COMMAND} -DGLZ_ROOT=${CMAKE_SOURCE_DIR} -P ${GLZ_LAYER_CHECK_SCRIPT})
    # The checker itself, on a small tree of good and bad includes.
    add_test(NAME layers_checker
             COMMAND ${CMAKE_COMMAND} -DGLZ_CHECKER=${GLZ_LAYER_CHECK_SCRIPT}
                     -DGLZ_FIXTURES=${CMAKE_CURRENT_FUNCTION_LIST_DIR}/layer-fixtures
                     -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/TestCheckLayers.cmake)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL glz_layers_finish)
