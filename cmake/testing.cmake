include(GoogleTest)

# GoogleTest's line for a test that skipped itself; ctest then reports the
# test as skipped instead of passed.
set(CABIN_GTEST_SKIPPED "\\[  SKIPPED \\]")

# Registers every TEST of a GoogleTest executable with ctest under PREFIX,
# with the sanitizer environment and the given extra properties.
# gtest_add_tests keeps list-valued properties whole, unlike discovery.
function(cabin_add_gtest target prefix)
  gtest_add_tests(TARGET ${target} TEST_PREFIX ${prefix} TEST_LIST tests)
  set_tests_properties(${tests} PROPERTIES ENVIRONMENT "${CABIN_TEST_ENV}"
    SKIP_REGULAR_EXPRESSION "${CABIN_GTEST_SKIPPED}" ${ARGN})
endfunction()

# cabin_add_gtest_instances(TARGET PREFIX [LOCKED regex RESOURCE_LOCK name])
# Like cabin_add_gtest, with one ctest entry per instance of a parameterised
# test, each given five minutes; those whose name matches LOCKED never run
# beside each other. Discovery flattens list-valued properties, so the
# entries get theirs from a file ctest reads after the discovered list;
# discovery itself marks a test that skipped itself as skipped.
function(cabin_add_gtest_instances target prefix)
  cmake_parse_arguments(PARSE_ARGV 2 _instances "" "LOCKED;RESOURCE_LOCK" "")
  gtest_discover_tests(${target} TEST_PREFIX ${prefix} TEST_LIST ${target}_TESTS NO_PRETTY_VALUES
    DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
  set(_properties ${CMAKE_CURRENT_BINARY_DIR}/${target}_properties.cmake)
  file(WRITE ${_properties}
    "set_tests_properties(\${${target}_TESTS} PROPERTIES ENVIRONMENT [==[${CABIN_TEST_ENV}]==]\n"
    "  LABELS display TIMEOUT 300)\n")
  if(_instances_LOCKED)
    file(APPEND ${_properties}
      "foreach(_test IN LISTS ${target}_TESTS)\n"
      "  if(_test MATCHES [==[${_instances_LOCKED}]==])\n"
      "    set_tests_properties(\${_test} PROPERTIES RESOURCE_LOCK ${_instances_RESOURCE_LOCK})\n"
      "  endif()\n"
      "endforeach()\n")
  endif()
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${_properties})
endfunction()

# cabin_add_quick_test(NAME SOURCES src... LINK lib... [DOCUMENTS dir]
#                      [DEFINITIONS def...] [OFFSCREEN] [NO_LEAK_CHECK]
#                      [PROPERTIES prop value...])
# A Qt Quick Test program NAME_test over the test documents in DOCUMENTS
# (this folder when not given), with the shared test helpers of
# display/theme/entry/tests, registered with ctest as NAME in the test
# environment.
# OFFSCREEN: offscreen windows, still drawn through Xvfb's GLX; a window of
# another test taking the focus on a shared Xvfb would cancel the touches of
# this one.
# NO_LEAK_CHECK: Mesa's software renderer leaves two small LLVM blocks that
# it now and then reports from an unnamed module, which no suppression can
# match.
function(cabin_add_quick_test name)
  cmake_parse_arguments(PARSE_ARGV 1 _quick "OFFSCREEN;NO_LEAK_CHECK" "DOCUMENTS"
    "SOURCES;LINK;DEFINITIONS;PROPERTIES")
  find_package(Qt5 5.15 REQUIRED COMPONENTS Qml QuickTest)
  if(NOT _quick_DOCUMENTS)
    set(_quick_DOCUMENTS ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(_target ${name}_test)
  add_executable(${_target} ${_quick_SOURCES})
  set_target_properties(${_target} PROPERTIES AUTOMOC ON)
  target_link_libraries(${_target} PRIVATE ${_quick_LINK} Qt5::Qml Qt5::QuickTest)
  target_include_directories(${_target} PRIVATE ${CMAKE_SOURCE_DIR}/display/theme/entry/tests)
  target_compile_definitions(${_target} PRIVATE QUICK_TEST_SOURCE_DIR="${_quick_DOCUMENTS}" ${_quick_DEFINITIONS})
  set(_environment "${CABIN_TEST_ENV}")
  if(_quick_NO_LEAK_CHECK)
    string(REPLACE "detect_leaks=1" "detect_leaks=0" _environment "${_environment}")
  endif()
  if(_quick_OFFSCREEN)
    list(APPEND _environment "QT_QPA_PLATFORM=offscreen")
  endif()
  add_test(NAME ${name} COMMAND ${_target})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${_environment}" LABELS display ${_quick_PROPERTIES})
endfunction()

# cabin_add_e2e_test(TARGET PREFIX SOURCES src... [LINK lib...]
#                    [INCLUDES dir...] [DEFINITIONS def...] [DEPENDS target...]
#                    [PROBES configuration...] [LOCKED regex RESOURCE_LOCK name])
# An end-to-end GoogleTest program that starts display programs through
# display_process.cpp, with a screens folder of its own in this build folder;
# its tests, each instance of a parameterised one apart, registered under
# PREFIX, each given five minutes; those whose name matches LOCKED never run
# beside each other.
function(cabin_add_e2e_test target prefix)
  cmake_parse_arguments(PARSE_ARGV 2 _e2e "" "LOCKED;RESOURCE_LOCK" "SOURCES;LINK;INCLUDES;DEFINITIONS;DEPENDS;PROBES")
  # PROBES: the configurations whose shell probe programs the test runs.
  if(_e2e_PROBES)
    list(APPEND _e2e_INCLUDES ${CMAKE_SOURCE_DIR}/display/shell/tests)
    list(APPEND _e2e_DEFINITIONS
      SHELL_PROBES_DIR="${CMAKE_BINARY_DIR}/display/shell/tests"
      SHELL_CONFIGURATIONS_DIR="${CMAKE_BINARY_DIR}/display/configurations"
      SHELL_CABINS_DIR="${CMAKE_SOURCE_DIR}/sim/cabins")
    foreach(_name IN LISTS _e2e_PROBES)
      list(APPEND _e2e_DEPENDS shell_probe_${_name})
    endforeach()
  endif()
  add_executable(${target} ${_e2e_SOURCES} ${CMAKE_SOURCE_DIR}/display/configurations/tests/display_process.cpp)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/display/configurations/tests ${_e2e_INCLUDES})
  target_link_libraries(${target} PRIVATE ${_e2e_LINK} cabin_sim cabin_client GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE ${_e2e_DEFINITIONS})
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/screens)
  if(_e2e_DEPENDS)
    add_dependencies(${target} ${_e2e_DEPENDS})
  endif()
  cabin_add_gtest_instances(${target} ${prefix} LOCKED "${_e2e_LOCKED}" RESOURCE_LOCK "${_e2e_RESOURCE_LOCK}")
endfunction()
