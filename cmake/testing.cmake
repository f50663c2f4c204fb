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
