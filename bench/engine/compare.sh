#!/usr/bin/env bash
# Storing and analysing on this machine and on WebAssembly under node, side by side in one run
# (the ratio's goal is at most 2), the sizes of the module (raw and brotli) and the time from
# loading it to its first answer. Builds on what scripts/wasm-test.sh prepares (run first if
# needed); both programs are built optimised, without assert().
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD/build-wasm
[ -f "$root/gmp-prefix/stamp" ] && [ -d "$root/host/platform/rtl/code-pages" ] || scripts/wasm-test.sh
source scripts/deps.sh
bajty_install_packages brotli
export NODE_PATH=/usr/share/nodejs
export NODE_OPTIONS=--no-experimental-fetch
jobs=$(nproc)
tables=$root/host/platform/rtl/code-pages

cmake -S . -B "$root/bench-native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBAJTY_CORE_ONLY=ON -DBAJTY_TESTS=OFF >/dev/null
cmake --build "$root/bench-native" -j "$jobs" --target engine_times >/dev/null
cmake -S . -B "$root/bench-wasm" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/wasm32-emscripten.cmake" \
  -DBAJTY_WASM_PREFIXES="$root/gmp-prefix" -DCMAKE_BUILD_TYPE=Release -DBAJTY_CORE_ONLY=ON -DBAJTY_TESTS=OFF >/dev/null
cmake --build "$root/bench-wasm" -j "$jobs" --target engine_times bajty_engine >/dev/null

native=$("$root/bench-native/bench/engine/engine_times" "$tables")
wasm=$(node "$root/bench-wasm/bench/engine/engine_times.js" "$tables")
echo "group        store ns: native  wasm  ratio   analyse µs: native  wasm  ratio"
paste -d' ' <(echo "$native") <(echo "$wasm") | awk '{
  printf "%-12s %16.0f %5.0f %6.2f %19.1f %5.1f %6.2f\n", $1, $2, $5, $5 / $2, $3 / 1000, $6 / 1000, $6 / $3 }'

size_line() {
  printf "%-34s %9d bytes raw, %8d brotli\n" "$1" "$(cat "${@:2}" | wc -c)" "$(cat "${@:2}" | brotli -c -q 11 | wc -c)"
}
module=$root/bench-wasm/web/engine/bajty_engine
size_line "bajty_engine.wasm" "$module.wasm"
size_line "bajty_engine.js" "$module.js"
single=()
for file in "$tables"/code-page-*.bin; do
  case "$file" in *-932.bin | *-936.bin | *-949.bin | *-950.bin) ;; *) single+=("$file") ;; esac
done
size_line "code pages, ${#single[@]} single-byte (each)" "${single[0]}"
size_line "code pages, ${#single[@]} single-byte (all)" "${single[@]}"
size_line "code pages, all $(ls "$tables"/code-page-*.bin | wc -l)" "$tables"/code-page-*.bin

times=()
for _ in 1 2 3 4 5; do times+=("$(node bench/engine/first-answer.js "$module.js" "$tables")"); done
echo "load to first answer under node $(node --version): $(printf '%s\n' "${times[@]}" | sort -n | sed -n 3p) ms (median of 5)"
