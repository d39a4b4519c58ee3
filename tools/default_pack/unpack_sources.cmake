# Checks the open data that scripts/setup has installed, and unpacks it into DESTINATION. With
# CODE_PAGES, also has that program write what the system's converters make of the code pages.
#
#   cmake -DCHECKSUMS=<file> -DDESTINATION=<directory> [-DCODE_PAGES=<program>]
#         -P unpack_sources.cmake

set(cache "$ENV{XDG_CACHE_HOME}")
if(NOT cache)
  set(cache "$ENV{HOME}/.cache")
endif()

function(refuse source remedy)
  message(FATAL_ERROR "The speech pack is made from ${source}, which is missing or damaged.\n"
                      "Run: ${remedy}")
endfunction()

function(check source remedy)
  if(NOT EXISTS ${source})
    refuse(${source} scripts/setup)
  endif()
  cmake_path(GET source FILENAME name)
  file(STRINGS ${CHECKSUMS} expected REGEX "  ${name}$")
  file(SHA256 ${source} found)
  if(expected AND NOT expected STREQUAL "${found}  ${name}")
    refuse(${source} ${remedy})
  endif()
endfunction()

file(MAKE_DIRECTORY ${DESTINATION})

set(words /usr/lib/python3/dist-packages/jieba/dict.txt)
check(${words} "apt-get install --reinstall python3-jieba")
file(COPY_FILE ${words} ${DESTINATION}/dict.txt)

set(readings ${cache}/pres_build/pinyin-pro-data-1.3.1.tgz)
check(${readings} scripts/setup)
file(ARCHIVE_EXTRACT INPUT ${readings} DESTINATION ${DESTINATION}
     PATTERNS package/json/complete.json TOUCH)
file(RENAME ${DESTINATION}/package/json/complete.json ${DESTINATION}/complete.json)
file(REMOVE_RECURSE ${DESTINATION}/package)

# These change with each version of Unicode, so the check is left to bzip2.
foreach(name Unihan_Readings.txt Unihan_Variants.txt)
  set(packed /usr/share/unicode/${name}.bz2)
  execute_process(COMMAND bzip2 --decompress --stdout ${packed}
                  OUTPUT_FILE ${DESTINATION}/${name} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    refuse(${packed} "scripts/setup, or else apt-get install --reinstall unicode-data")
  endif()
endforeach()

# The converters come with the C library, whose tables could change from one release to the next.
if(CODE_PAGES)
  execute_process(COMMAND ${CODE_PAGES} ${DESTINATION} RESULT_VARIABLE status)
  foreach(name cp950.txt gb18030.txt)
    if(NOT status EQUAL 0)
      refuse(${DESTINATION}/${name} "apt-get install --reinstall libc6")
    endif()
    check(${DESTINATION}/${name}
          "a C library whose converters give the tables that data/speech/sources.sha256 pins")
  endforeach()
endif()

file(TOUCH ${DESTINATION}/unpacked)
