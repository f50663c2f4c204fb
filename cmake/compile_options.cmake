# Warnings and sanitizers for every target of the project.
add_compile_options(-Wall -Wextra -Wpedantic)
if(CABIN_WERROR)
  add_compile_options(-Werror)
endif()

if(CABIN_SANITIZE)
  string(REPLACE ";" "," _cabin_sanitizers "${CABIN_SANITIZE}")
  add_compile_options(-fsanitize=${_cabin_sanitizers} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${_cabin_sanitizers})
  # GCC's maybe-uninitialized analysis gives false alarms inside the standard
  # library (std::regex, std::function) once sanitizers instrument the code.
  add_compile_options(-Wno-maybe-uninitialized)
endif()

# Environment for sanitized test runs; tests add it with set_tests_properties.
# Under Xvfb a buffer swap waits for no vertical blank, so the threaded render
# loop's animation clock, one 16.7 ms step per frame, runs ahead of real time
# and every QML Timer with it; the basic loop's clock is the wall clock.
# Mesa's software rasterizer draws on the rendering thread itself: no pool of
# worker threads per test process to crowd a small machine or to be torn down
# while the leak check at exit stops every thread (its tracer then crashes).
set(CABIN_TEST_ENV
  "QSG_RENDER_LOOP=basic"
  "LP_NUM_THREADS=0"
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
  "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=${CMAKE_SOURCE_DIR}/scripts/tsan.supp"
  "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/scripts/lsan.supp")
