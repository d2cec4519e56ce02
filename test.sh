#!/usr/bin/env bash
# Builds bajty and runs every test. Installs the Debian packages it needs first.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
bajty_install_packages "${BAJTY_BUILD_PACKAGES[@]}" "${BAJTY_TEST_PACKAGES[@]}"

jobs=$(nproc)

# The layout of the C++ files, before anything is built.
scripts/check-format.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# The same tests built with AddressSanitizer and UndefinedBehaviorSanitizer, and with every
# assert() kept; any report or failed assertion fails them.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBAJTY_SANITIZE=ON -DBAJTY_ASSERTIONS=ON \
  -DBAJTY_BENCH=OFF
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

# The engine and its tests on 64-bit ARM and on big-endian IBM Z, under qemu-user.
scripts/cross-test.sh

# The engine with the analysis and the teaching logic on WebAssembly (32-bit long), under node.
scripts/wasm-test.sh

# The web page in Debian's chromium, its answers held against bajty-cli's.
scripts/web-test.sh

# A bounded run of every fuzz target, about a minute in all.
fuzz/run.sh
