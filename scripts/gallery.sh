#!/bin/bash
# Builds the widget gallery and grabs every widget group, normal and high
# contrast, into PNG pictures for a look by eye; prints their paths.
set -euo pipefail
source "$(dirname "$0")/common.sh"

USAGE="usage: scripts/gallery.sh

Builds the widgets' test program into build/gallery, renders the gallery at
1280x800 (under a private Xvfb without DISPLAY) and prints the paths of the
pictures it writes into build/gallery/display/theme/widgets/tests/gallery,
build/gallery/display/theme/entry/tests/gallery and
build/gallery/display/language/tests/gallery."
check_options "$USAGE" "$@"
[ $# -eq 0 ] || refuse "$USAGE" "no arguments: $*"

install_packages
BUILD="$ROOT/build/gallery"
if [ ! -f "$BUILD/Makefile" ]; then
  mkdir -p "$BUILD"
  echo "configuring $BUILD (first run), log in $BUILD/configure.log"
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCABIN_HWCLOCK="$ROOT/scripts/hwclock-stub" >"$BUILD/configure.log" 2>&1 ||
    { tail -n 40 "$BUILD/configure.log" >&2; exit 1; }
fi
echo "building the widget, keyboard and language-page tests in $BUILD (minutes on a first run), log in $BUILD/build.log"
cmake --build "$BUILD" -j "$JOBS" --target theme_widgets_test theme_entry_test language_page_test >"$BUILD/build.log" 2>&1 ||
  { tail -n 40 "$BUILD/build.log" >&2; echo "build failed, whole log: $BUILD/build.log" >&2; exit 1; }

TESTS="$BUILD/display/theme/widgets/tests"
start_session gallery
ensure_display
rm -f "$TESTS"/gallery/*.png
echo "rendering the widget gallery"
QSG_RENDER_LOOP=basic "$TESTS/theme_widgets_test" -input "$ROOT/display/theme/widgets/tests/gallery" \
  >"$RUN/gallery.log" 2>&1 || { cat "$RUN/gallery.log" >&2; exit 1; }
ls "$TESTS"/gallery/*.png
ENTRY="$BUILD/display/theme/entry/tests"
rm -f "$ENTRY"/gallery/*.png
echo "rendering the keyboards and entry fields"
QSG_RENDER_LOOP=basic "$ENTRY/theme_entry_test" -input "$ROOT/display/theme/entry/tests/gallery" \
  >"$RUN/gallery-entry.log" 2>&1 || { cat "$RUN/gallery-entry.log" >&2; exit 1; }
ls "$ENTRY"/gallery/*.png
LANGUAGE="$BUILD/display/language/tests"
echo "rendering the language page"
QSG_RENDER_LOOP=basic "$LANGUAGE/language_page_test" gallery >"$RUN/gallery-language.log" 2>&1 ||
  { cat "$RUN/gallery-language.log" >&2; exit 1; }
ls "$LANGUAGE"/gallery/*.png
