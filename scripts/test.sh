#!/usr/bin/env bash
# Builds everything and runs every test: the include check of the layers, the check that shared
# codes are compared by name, both checks on their own small trees, and the format check,
# the full build with the widget tests offscreen in Debug and again in Release (the optimised
# build users get, where the benchmarks are built too), then the widget-free libraries with
# AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzzers briefly on their corpora; that
# build takes the calculator's program along (its windows need only Qt's widgets), whose end test
# then runs the real program with a working window open under the sanitizers.
# Every build here turns a compiler warning into an error, so that none creeps in; scripts/run.sh,
# the users' build, does not, so that a newer compiler's new warning never stops them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
scripts/check-layers.sh
scripts/check-codes.sh
tests/layers/run.sh
scripts/check-format.sh
jobs="$(nproc)"
# A test that hangs (a dialog no one answers) fails after this long instead of holding CI.
test_timeout=300

build_and_test() {  # <build folder> <cmake options...>
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@"
  cmake --build "$dir" -j"$jobs"
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$dir" --output-on-failure -j"$jobs" --timeout "$test_timeout"
}

build_and_test build-test -DCMAKE_BUILD_TYPE=Debug
build_and_test build-release -DCMAKE_BUILD_TYPE=Release -DQV_BENCH=ON

CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  -DQV_LOGIC_ONLY=ON -DQV_CALCULATOR_PROGRAM=ON -DQV_SANITIZE=ON -DQV_FUZZ=ON -DCMAKE_CXX_FLAGS="-O1"
cmake --build build-asan -j"$jobs"
QV_FUZZ_SECONDS="${QV_FUZZ_SECONDS:-15}" ctest --test-dir build-asan --output-on-failure -j"$jobs" --timeout "$test_timeout"
