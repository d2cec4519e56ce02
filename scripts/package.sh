#!/usr/bin/env bash
# Builds the Debian package from a release build in build-release: the release build is the
# whole-program optimised one (BAJTY_LTO is on for Release), which the development builds are not.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
bajty_install_packages "${BAJTY_BUILD_PACKAGES[@]}" dpkg-dev

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBAJTY_TESTS=OFF -DBAJTY_BENCH=OFF
cmake --build build-release -j "$(nproc)"
(cd build-release && cpack -G DEB)
