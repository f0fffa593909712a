#!/usr/bin/env bash
# Builds QUORVEL and starts it with the sample project.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_TESTS=OFF
cmake --build build -j"$(nproc)"
sample="$PWD/build/bin/AMMONIA.PJ6"
if [ -f "$sample" ]; then
  exec build/bin/QUORVEL_LE "$sample"
else
  exec build/bin/QUORVEL_LE
fi
