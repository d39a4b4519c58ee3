# Text is kept as UTF-8, which editors and diffs can show; the library reads GBK.

find_program(ICONV_PROGRAM iconv REQUIRED)

# add_gbk_copies(<target> DESTINATION <directory> FILES <file>...)
#
# Converts each file, keeping its relative path. A character that GBK lacks stops the build.
function(add_gbk_copies target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" DESTINATION FILES)
  foreach(file IN LISTS arg_FILES)
    set(source ${CMAKE_CURRENT_SOURCE_DIR}/${file})
    set(copy ${arg_DESTINATION}/${file})
    add_custom_command(
      OUTPUT ${copy}
      COMMAND ${ICONV_PROGRAM} -f UTF-8 -t GBK -o ${copy} ${source}
      DEPENDS ${source}
      COMMENT "Converting ${file} to GBK"
      VERBATIM)
    list(APPEND copies ${copy})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${copies})
endfunction()
