#!/usr/bin/env bash
# Sets up and builds the project, then starts the main program on the
# bundled sample plan.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build"
"$top/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo

if [ -x "$build/bin/kestrow" ]; then
  # The program works in its start folder: the sibling programs and the
  # drawing defaults live there.
  cd "$build/bin"
  exec ./kestrow "$top/samples/harbour.kvx"
fi
echo "Kestrow is not built yet; running the test suite's smoke test instead."
exec "$build/bin/smoke_test"
