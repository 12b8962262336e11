#!/usr/bin/env bash
# Sets up the project and builds the programs, their start folder and the
# manuals (the tests and benchmarks are scripts/test.sh's), then starts the
# main program on the bundled sample plan.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build"
# The programs run without the check of writes without a commit that the
# tests' build of the same folder switches on: a user's session is never
# stopped for one (model/plan/commit_check.h).
BUILD_TARGET=programs "$top/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTROW_CHECK_COMMITS=OFF

# The sample is opened from a working copy, so computing and saving it
# never change the bundled files; an existing copy (with the user's own
# changes) is kept.
work="$build/sample-plan"
mkdir -p "$work"
for f in "$top"/samples/harbour.*; do
  [ -e "$work/$(basename "$f")" ] || cp "$f" "$work/"
done
# The program works in its start folder: the sibling programs and the
# drawing defaults live there.
cd "$build/bin"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting Kestrow on a virtual X display (xvfb-run)."
  exec xvfb-run -a ./kestrow "$work/harbour.kvx"
fi
exec ./kestrow "$work/harbour.kvx"
