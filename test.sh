#!/usr/bin/env bash
# Builds bajty and runs every test. Installs the Debian packages it needs first.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
bajty_install_packages "${BAJTY_BUILD_PACKAGES[@]}" "${BAJTY_TEST_PACKAGES[@]}"

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
