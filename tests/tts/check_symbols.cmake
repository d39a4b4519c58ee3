# Fails when the library LIBRARY needs anything from outside but the memory and string functions and
# the compiler's own helpers: no heap, no exceptions, no run-time type information.
cmake_minimum_required(VERSION 3.25)

function(symbols_of result option)
  execute_process(COMMAND ${NM} ${option} --format=just-symbols ${LIBRARY}
                  OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "[^\n]+" symbols "${listing}")
  list(REMOVE_DUPLICATES symbols)
  set(${result} ${symbols} PARENT_SCOPE)
endfunction()

symbols_of(defined --defined-only)
symbols_of(needed --undefined-only)
if(NOT defined MATCHES "tts_create")
  message(FATAL_ERROR "${LIBRARY} is not the speech engine")
endif()

list(REMOVE_ITEM needed ${defined})
list(FILTER needed EXCLUDE REGEX "^(mem(chr|cmp|cpy|move|set)|bcmp|strlen)$")
list(FILTER needed EXCLUDE REGEX "^(_GLOBAL_OFFSET_TABLE_|__[a-z]+[sd]i[23]|__mem[a-z]+_chk)$")
list(FILTER needed EXCLUDE REGEX "^__(aeabi|stack_chk|gcov)_")
if(needed)
  message(FATAL_ERROR "The speech engine needs: ${needed}")
endif()
