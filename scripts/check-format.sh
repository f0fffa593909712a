#!/usr/bin/env bash
# Checks that every C++ file of the tree keeps the layout of .clang-format (clang-format 14), so a
# change is never mixed with a reformatting of the lines around it. Hand-laid tables stand between
# "// clang-format off" and "// clang-format on".
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=$(command -v clang-format-14 || command -v clang-format)
report=$(git ls-files -z '*.cpp' '*.h' | xargs -0 -n 64 -P "$(nproc)" "$formatter" --dry-run 2>&1 |
  sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
if [ -n "$report" ]; then
  echo "These files differ from .clang-format (run: clang-format -i <file>):"
  printf '  %s\n' $report
  exit 1
fi
echo "Format kept."
