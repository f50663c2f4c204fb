include(GoogleTest)

# Registers every TEST of a GoogleTest executable with ctest under PREFIX,
# with the sanitizer environment and the given extra properties.
# gtest_add_tests keeps list-valued properties whole, unlike discovery.
function(cabin_add_gtest target prefix)
  gtest_add_tests(TARGET ${target} TEST_PREFIX ${prefix} TEST_LIST tests)
  set_tests_properties(${tests} PROPERTIES ENVIRONMENT "${CABIN_TEST_ENV}" ${ARGN})
endfunction()
