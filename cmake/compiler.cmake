# The language level, warnings and code generation that every target shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_C_STANDARD 99)
set(CMAKE_C_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Every component ends up inside one shared library that shows five functions.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Werror -ffunction-sections -fdata-sections)

# Fused multiply-add would round scores differently from one processor to the next.
add_compile_options(-ffp-contract=off)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # -Wrestrict misfires inside std::string in GCC 12; -Wpsabi only notes a change made in GCC 7.
  add_compile_options(-Wcast-align=strict -Wno-restrict -Wno-psabi)
else()
  add_compile_options(-Wcast-align)
endif()

if(PRES_BUILD_SANITIZERS)
  add_compile_options(-fsanitize=${PRES_BUILD_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${PRES_BUILD_SANITIZERS})
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()
