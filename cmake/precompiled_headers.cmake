# Precompiled standard library headers, compiled once and reused by every target, so that the time
# each source file spends on them does not grow the build as activities are added. The unit tests
# reuse a second one that holds GoogleTest as well.
#
# A build with -DRAMAT_PCH=OFF compiles every file without them: the way to check that a file
# includes what it uses, since a precompiled header hides a missing standard include.
option(RAMAT_PCH "Precompile the standard library headers" ON)

set(RAMAT_PCH_HEADERS
  <algorithm> <array> <cmath> <coroutine> <cstddef> <cstdint> <cstdlib> <functional> <limits> <map>
  <memory> <optional> <span> <string> <string_view> <type_traits> <unordered_map> <utility> <vector>)

# ccache reuses a result compiled with a precompiled header only when told that the header's macros
# and time stamps may be trusted; without that it compiles every file again. The settings travel with
# the launcher, so every way of building here gets them.
if(RAMAT_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
    "CCACHE_SLOPPINESS=pch_defines,time_macros"
    ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# ramat_precompiled_headers_host(NAME [HEADERS header...] [LIBS lib...]): a small target that only
# compiles the precompiled header (the standard one, plus HEADERS) with the project's settings.
function(ramat_precompiled_headers_host name)
  cmake_parse_arguments(ARG "" "" "HEADERS;LIBS" ${ARGN})
  if(NOT RAMAT_PCH)
    return()
  endif()
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "// Compiles only the precompiled header.\n")
  endif()
  add_library(${name} OBJECT ${source})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  ramat_target_defaults(${name})
  target_precompile_headers(${name} PRIVATE ${RAMAT_PCH_HEADERS} ${ARG_HEADERS})
endfunction()

# ramat_use_precompiled_headers(TARGET HOST): TARGET's files start from HOST's precompiled header.
function(ramat_use_precompiled_headers target host)
  if(RAMAT_PCH)
    target_precompile_headers(${target} REUSE_FROM ${host})
  endif()
endfunction()
