#!/usr/bin/env bash
# Builds bajty and starts it; with --web builds the web page and serves it on 127.0.0.1.
# Installs the Debian packages it needs first.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh

# ./run.sh --web [PORT]: the web page, built and served on this machine alone.
if [ "${1:-}" = --web ]; then
  scripts/web-site.sh
  port=${2:-8000}
  echo "The page: http://127.0.0.1:$port/   (Ctrl+C ends the server)"
  cd build-wasm/web-site && exec python3 -m http.server --bind 127.0.0.1 "$port"
fi

bajty_install_packages "${BAJTY_BUILD_PACKAGES[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"

if [ -x build/app/bajty ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  # The program reads its texts from its working directory.
  cd data && exec ../build/app/bajty "$@"
fi
if [ -x build/app/bajty ]; then
  echo "There is no display here (DISPLAY is not set). To see the window, run under a virtual X server:"
  echo "  xvfb-run -s '-screen 0 1024x768x24' ./run.sh      (xvfb-run is in the Debian package xvfb)"
  echo
fi
echo "A demonstration of bajty-cli, the terminal front end on the same engine:"
for request in "2 1" "3 300" "--separator , 13 1,5" "19 č"; do
  echo "\$ bajty-cli $request"
  # shellcheck disable=SC2086
  build/cli/bajty-cli $request
done
