# Compiler settings shared by every target of the project.
function(ramat_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
    -Wno-missing-field-initializers -Woverloaded-virtual -Wsuggest-override -Wold-style-cast)
  # GCC 12 reports false -Wrestrict warnings inside std::string at -O3.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict)
    # With a precompiled header GCC 12 no longer sees that code inlined from std::string comes from a
    # system header, and reports its known false bounds and overflow warnings inside it.
    if(RAMAT_PCH AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
    endif()
  endif()
  if(RAMAT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(RAMAT_SANITIZE)
    target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-omit-frame-pointer
      -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
  # Every library a fuzz target links gives libFuzzer its coverage. Clang 14 cannot assemble coroutines
  # with both coverage and its check of calls through function pointers, so that one check is left out.
  if(RAMAT_FUZZ)
    target_compile_options(${target} PUBLIC -fsanitize=fuzzer-no-link -fno-sanitize=function)
  endif()
endfunction()
