#!/usr/bin/env bash
# Fuzzing of the readers with libFuzzer (clang, ASan and UBSan, warnings as errors).
#   scripts/fuzz.sh build                builds every target into build-fuzz/bin/fuzz_<target>
#   scripts/fuzz.sh run TARGET SECONDS   fuzzes one target from its corpus for that long
#   scripts/fuzz.sh check                runs every target over its regression corpus
# New inputs the fuzzer finds interesting go to build-fuzz/corpus/<target>/;
# findings (crash-*, leak-*, timeout-*) to build-fuzz/findings/<target>/.
# CI runs build and check after the test suite (.ci/run); the normal build
# needs none of this: clang comes from scripts/fuzz-packages.txt, installed
# here only.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)
build="$top/build-fuzz"
corpus="$top/tests/fuzz/corpus"
targets=(kvx kvx_print qvd cal ctd dxf csv jkn plot zumenini sysver digitiser two_views)

# The project's packages and the fuzzing ones that are missing.
install_packages() {
  local missing=()
  while read -r pkg; do
    case "$pkg" in ''|'#'*) continue ;; esac
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done < <(cat "$here/packages.txt" "$here/fuzz-packages.txt")
  [ ${#missing[@]} -eq 0 ] && return
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

sanitizer_options() {
  export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1:${ASAN_OPTIONS:-}"
  export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:${LSAN_OPTIONS:-}"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
}

build() {
  install_packages
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTROW_FUZZ=ON -DKESTROW_WERROR=ON -DKESTROW_CHECK_COMMITS=ON
  cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${targets[@]/#/fuzz_}"
}

run() {
  local target=${1:?target} seconds=${2:?seconds}
  local binary="$build/bin/fuzz_$target"
  [ -x "$binary" ] || { echo "no $binary: run scripts/fuzz.sh build first" >&2; exit 2; }
  mkdir -p "$build/corpus/$target" "$build/findings/$target"
  sanitizer_options
  "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$target/" "$build/corpus/$target" "$corpus/$target"
}

check() {
  sanitizer_options
  local failed=0
  for target in "${targets[@]}"; do
    local binary="$build/bin/fuzz_$target"
    [ -x "$binary" ] || { echo "no $binary: run scripts/fuzz.sh build first" >&2; exit 2; }
    if "$binary" -runs=0 "$corpus/$target"/* > "$build/check-$target.log" 2>&1; then
      echo "$target: $(ls "$corpus/$target" | wc -l) files pass"
    else
      echo "$target: FAILED (see $build/check-$target.log)"
      tail -n 40 "$build/check-$target.log"
      failed=1
    fi
  done
  return $failed
}

case "${1:-}" in
  build) build ;;
  run) shift; run "$@" ;;
  check) check ;;
  *) echo "usage: scripts/fuzz.sh build | run TARGET SECONDS | check" >&2; exit 2 ;;
esac
