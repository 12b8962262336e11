#!/usr/bin/env bash
# The test folders (below tests/, top level) of the files a change touches,
# apart by spaces, or "all" when the change reaches the build, the scripts,
# the shared test files or a folder without tests of its own.
#   scripts/touched_test_folders.sh BASE [HEAD]   the change from BASE to HEAD
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
base=${1:?base commit}
head=${2:-HEAD}
cd "$top"
if ! files=$(git diff --name-only "$base" "$head" 2>/dev/null); then
  echo all
  exit 0
fi
folders=()
for file in $files; do
  folder=${file%%/*}
  [ "$folder" = tests ] && { rest=${file#tests/}; folder=${rest%%/*}; [ "$rest" != "$folder" ] || folder=; }
  if [ -z "$folder" ] || [ "$folder" = data ] || [ ! -f "tests/$folder/CMakeLists.txt" ]; then
    echo all
    exit 0
  fi
  folders+=("$folder")
done
printf '%s\n' "${folders[@]}" | sort -u | tr '\n' ' ' | sed 's/ $//'
echo
