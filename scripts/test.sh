#!/usr/bin/env bash
# Builds everything and runs every test: the include check of the layers, the full build with the
# widget tests offscreen, then the widget-free libraries again with AddressSanitizer and
# UndefinedBehaviorSanitizer, and the fuzzers briefly on their corpora.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
scripts/check-layers.sh
scripts/check-format.sh
jobs="$(nproc)"

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQV_BENCH=ON
cmake --build build-test -j"$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-test --output-on-failure -j"$jobs"

CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DQV_LOGIC_ONLY=ON -DQV_SANITIZE=ON -DQV_FUZZ=ON -DCMAKE_CXX_FLAGS="-O1"
cmake --build build-asan -j"$jobs"
QV_FUZZ_SECONDS="${QV_FUZZ_SECONDS:-15}" ctest --test-dir build-asan --output-on-failure -j"$jobs"
