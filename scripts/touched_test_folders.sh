#!/usr/bin/env bash
# The test folders (below tests/) that the change since the merge base of
# BASE and HEAD reaches: those of the touched folders and of every folder
# that depends on them (the layering table of check_layering.py), apart by
# spaces, or "all" (scripts/touched_test_folders.py tells which change
# reaches what).
#   scripts/touched_test_folders.sh [--root DIR] BASE [HEAD]
set -euo pipefail
exec python3 "$(dirname "$0")/touched_test_folders.py" "$@"
