#!/usr/bin/env bash
# Regenerates the screenshots in docs/ from the real window: runs the end-to-end test
# in Xvfb and keeps three of its screenshots, cut to the 800 x 600 window.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target bajty -j "$(nproc)"
shots=build/tests/e2e/e2e-shots
tests/e2e/e2e.sh build/app/bajty data "$shots"
mkdir -p docs
# By the name of the step, whatever its number in the run.
keep() {
  local file
  file=$(ls "$shots"/[0-9][0-9]-"$1".png | head -n 1)
  convert "$file" -crop 800x600+0+0 +repage "docs/$2"
  echo "wrote docs/$2"
}
keep shown real-window-single.png
keep report real-window-report.png
keep restored real-window-restored.png
