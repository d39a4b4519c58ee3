# Fails unless LIBRARY exports the five functions and nothing else.

execute_process(COMMAND ${NM} --dynamic --defined-only --format=just-symbols ${LIBRARY}
                OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]+" symbols "${symbols}")
list(SORT symbols)

set(expected pres_build pres_build_createinst pres_build_destroyinst pres_build_fini pres_build_init)
if(NOT symbols STREQUAL expected)
  message(FATAL_ERROR "${LIBRARY} exports: ${symbols}")
endif()
