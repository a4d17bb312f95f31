#!/usr/bin/env bash
# Sets up, builds and runs every test: the C++ tests under the address and
# undefined-behaviour sanitizers, then the release build with the Java host's
# headless run through a real JVM.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

tools/bootstrap.sh

jobs="$(nproc)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

echo "== sanitizer build"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCAKE_SANITIZE=ON \
  -DCAKE_BUILD_BENCH=OFF -DCAKE_BUILD_HOST=OFF >/dev/null
cmake --build build/asan -j "$jobs"
(cd build/asan && ctest --output-on-failure -j "$jobs")

echo "== fuzz targets (clang): one run over their seeds and every damaged input the tests keep"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCAKE_SANITIZE=ON \
  -DCAKE_BUILD_FUZZ=ON -DCAKE_BUILD_TESTS=OFF -DCAKE_BUILD_BENCH=OFF -DCAKE_BUILD_HOST=OFF >/dev/null
cmake --build build/fuzz -j "$jobs"
(cd build/fuzz && ctest --output-on-failure -j "$jobs")

echo "== release build"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCAKE_BUILD_TESTS=OFF >/dev/null
cmake --build build/release -j "$jobs"
if [ -x build/release/host/run-host-tests.sh ]; then
  build/release/host/run-host-tests.sh
fi

# ---- download kit and renderer: their tests again under the thread sanitizer ----
# (the download kit's worker threads; the renderer's row workers drawing bands)
echo "== thread-sanitizer build of the download kit's and the renderer's tests"
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCAKE_TSAN=ON \
  -DCAKE_BUILD_BENCH=OFF -DCAKE_BUILD_HOST=OFF >/dev/null
cmake --build build/tsan -j "$jobs" --target game_download_tests engine_render_tests
(cd build/tsan && TSAN_OPTIONS="halt_on_error=1" ctest -R '^(game_download_tests|engine_render_tests)$' --output-on-failure)
