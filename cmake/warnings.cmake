# Compiler settings shared by every target of the project.
function(ramat_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
    -Wno-missing-field-initializers -Woverloaded-virtual -Wsuggest-override -Wold-style-cast)
  # GCC 12 reports false -Wrestrict warnings inside std::string at -O3.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(RAMAT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(RAMAT_SANITIZE)
    target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-omit-frame-pointer
      -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()
