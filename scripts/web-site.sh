#!/usr/bin/env bash
# Builds the web page into one folder of static files, build-wasm/web-site/: the page, the
# engine, the program's text files and the code pages' tables. Any static web server can
# serve the folder as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/wasm-test.sh --engine-only
site=build-wasm/web-site
rm -rf "$site"
mkdir -p "$site/data" "$site/code-pages" "$site/src"
cp web/index.html web/style.css "$site/"
cp web/src/*.js "$site/src/"
cp build-wasm/engine/web/engine/bajty_engine.js build-wasm/engine/web/engine/bajty_engine.wasm "$site/"
# The program's own files, as they are: the page reads them as the window does.
cp data/*.txt "$site/data/"
cp build-wasm/host/platform/rtl/code-pages/code-page-*.bin "$site/code-pages/"
(cd "$site/code-pages" && ls code-page-*.bin | sed 's/code-page-\(.*\)\.bin/\1/' | sort -n |
  paste -sd, | sed 's/.*/[&]/') >"$site/code-pages/index.json"
# The service worker keeps every file but the code pages, of which it takes the two that most
# browsers' languages start with and keeps the others as the page loads them;
# its cache is named after the files' content, so that a new build replaces the old files.
files=$(cd "$site" && find . -type f ! -path './code-pages/code-page-*' -o -name code-page-1250.bin -o -name code-page-1252.bin |
  sort | sed 's|^\./||')
version=$({ (cd "$site" && echo "$files" | xargs sha256sum); sha256sum <web/sw.js; } | sha256sum | cut -c1-12)
list=$(printf '"./"'; for f in $files; do printf ', "%s"' "$f"; done)
sed -e "s|@VERSION@|$version|" -e "s|@FILES@|[$list]|" web/sw.js >"$site/sw.js"
echo "web: the page is in $site/"
