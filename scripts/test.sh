#!/usr/bin/env bash
# Sets up and builds the project with warnings as errors, then runs every test.
#   SANITIZE=1 scripts/test.sh   builds and tests under ASan and UBSan
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
if [ "${SANITIZE:-0}" = 1 ]; then
  build="$top/build-sanitize"
  "$top/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=Debug -DKESTROW_WERROR=ON -DKESTROW_SANITIZE=ON
else
  build="$top/build"
  "$top/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTROW_WERROR=ON
fi
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:${ASAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:${LSAN_OPTIONS:-}"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 600
