# Runs every scenario file in one call of the runner, so its summary is the test's output.
file(GLOB scenarios "${SCENARIO_DIR}/*.scn")
list(SORT scenarios)
execute_process(COMMAND ${RUNNER} ${scenarios} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "scenarios failed")
endif()
