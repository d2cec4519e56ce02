#!/usr/bin/env bash
# Renders the window after a sample display into docs/window.png, on Qt's offscreen
# platform, from the data files of data/. Builds the program first if needed.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -x build/app/bajty-snapshot ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build --target bajty-snapshot -j "$(nproc)"
fi
mkdir -p docs
out="$PWD/docs/window.png"
(cd data && QT_QPA_PLATFORM=offscreen ../build/app/bajty-snapshot "$out")
echo "wrote docs/window.png"
