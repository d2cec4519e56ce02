#!/usr/bin/env bash
# Builds the web page and tests it in Debian's chromium, driven from node by puppeteer-core
# (the packages of web/tests' lock file, installed with npm ci). Called by test.sh.
# With --screenshot FILE it also keeps a picture of a display.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
bajty_install_packages "${BAJTY_WEB_TEST_PACKAGES[@]}"
# Debian's npm, unless node came with one of its own.
command -v npm >/dev/null || bajty_install_packages npm
[ -x build/cli/bajty-cli ] || cmake --build build --target bajty-cli
scripts/web-site.sh
(cd web/tests && npm ci --no-audit --no-fund --loglevel=error)
node web/tests/page-test.mjs build-wasm/web-site build/cli/bajty-cli "$@"
