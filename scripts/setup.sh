#!/usr/bin/env bash
# Installs the Debian packages of scripts/packages.txt that are missing,
# then configures and builds the project into the given build folder.
#   scripts/setup.sh BUILD_DIR [extra cmake arguments...]
#   BUILD_TARGET=programs scripts/setup.sh ...   builds that target alone
#   (or those targets, names apart by spaces)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)
build=${1:?build folder}
shift

missing=()
while read -r pkg; do
  case "$pkg" in ''|'#'*) continue ;; esac
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done < "$here/packages.txt"

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

cmake -S "$top" -B "$build" -G Ninja "$@"
targets=()
for target in ${BUILD_TARGET:-}; do targets+=(--target "$target"); done
cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "${targets[@]}"
