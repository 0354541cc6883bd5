# ramat_layer(NAME DIR [EXCLUDE pattern...] [LIBS lib...])
# A static library of every .cpp under DIR, with the repository root on the include path.
# A layer with no sources yet is an interface library, so the layers above can link it.
function(ramat_layer name dir)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    ramat_target_defaults(${name})
    ramat_use_precompiled_headers(${name} ramat_pch)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
  endif()
endfunction()

# ramat_test_suite(NAME DIR LIBS lib...): one GoogleTest executable from DIR/**/*_test.cpp, starting
# from the precompiled header ramat_test_pch (the standard library and GoogleTest).
function(ramat_test_suite name dir)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*_test.cpp
    ${PROJECT_SOURCE_DIR}/${dir}/*_fixture.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} engine_testing GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  ramat_target_defaults(${name})
  ramat_use_precompiled_headers(${name} ramat_test_pch)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "RAMAT_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  # The headless SDL drivers go through a script that CTest runs before the tests of this folder, so
  # every test inherits them: a list in ENVIRONMENT above loses all but its first entry on its way
  # through the discovery scripts.
  set(env_file ${CMAKE_CURRENT_BINARY_DIR}/headless_environment.cmake)
  file(WRITE ${env_file}
    "set(ENV{SDL_VIDEODRIVER} dummy)\nset(ENV{SDL_AUDIODRIVER} dummy)\nset(ENV{SDL_RENDER_DRIVER} software)\n")
  get_property(includes DIRECTORY PROPERTY TEST_INCLUDE_FILES)
  if(NOT env_file IN_LIST includes)
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${env_file})
  endif()
endfunction()
