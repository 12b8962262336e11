#!/usr/bin/env bash
# Sets up and builds the project with warnings as errors, then runs every test.
#   SANITIZE=1 scripts/test.sh        builds and tests under ASan and UBSan
#   SANITIZE=thread scripts/test.sh   builds the solver's threading, LU and
#                                     boundary-element tests and the
#                                     platform's thread and lock tests under
#                                     ThreadSanitizer and runs them
#   TEST_FOLDERS="display app" ...    runs only the tests of those folders
#                                     below tests/ (and their subfolders)
# The normal and the ASan and UBSan builds stop at once on a write of a plan
# table, or a change of what a document saves, without an open commit
# (KESTROW_CHECK_COMMITS, model/plan/commit_check.h).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# The tests the thread sanitizer build holds.
thread_tests=(fast_solver_test solver_numerics_test platform_threads_test)
case "${SANITIZE:-0}" in
  1)
    build="$top/build-sanitize"
    "$top/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=Debug -DKESTROW_WERROR=ON -DKESTROW_SANITIZE=ON \
      -DKESTROW_CHECK_COMMITS=ON
    ;;
  thread)
    build="$top/build-tsan"
    BUILD_TARGET="${thread_tests[*]}" "$top/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DKESTROW_WERROR=ON -DKESTROW_SANITIZE_THREAD=ON
    ;;
  *)
    build="$top/build"
    "$top/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTROW_WERROR=ON -DKESTROW_CHECK_COMMITS=ON
    ;;
esac
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:${ASAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:${LSAN_OPTIONS:-}"
export TSAN_OPTIONS="halt_on_error=1:${TSAN_OPTIONS:-}"
selection=()
if [ -n "${TEST_FOLDERS:-}" ]; then
  selection=(-L "^($(echo $TEST_FOLDERS | tr ' ' '|'))(/|\$)")
fi
# A build of some targets only lists the others as not built: leave them out.
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 600 --no-tests=error -E '_NOT_BUILT$' \
  "${selection[@]}"
