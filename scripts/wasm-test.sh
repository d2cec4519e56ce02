#!/usr/bin/env bash
# Builds the engine with the analysis and the teaching logic for WebAssembly (wasm32, where long
# has 32 bits) with Debian's emscripten and runs its tests under node, among them the replay of
# a sweep table written by this machine's own build. Called by test.sh; installs what it needs.
# Everything it builds stays in build-wasm/: GMP from Debian's source package and GoogleTest
# from its sources, each built once and kept while its version and the toolchain stay the same.
# With --engine-only it builds just the web page's engine (build-wasm/engine/) and the code
# pages' tables, without the assertions, and tests nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
all_started=$SECONDS
source scripts/deps.sh
bajty_install_packages "${BAJTY_WASM_PACKAGES[@]}"

# Debian's emscripten runs its optimiser under node, which finds acorn only in Debian's folder;
# node's own fetch would make a module fetch its .wasm file as from a web server.
export NODE_PATH=/usr/share/nodejs
export NODE_OPTIONS=--no-experimental-fetch

jobs=$(nproc)
root=$PWD/build-wasm
toolchain=$PWD/cmake/toolchains/wasm32-emscripten.cmake
sweep_seed=20260105
sweep_texts=100000
engine_sweep_lines=200000
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)

# What a prefix was built from: the sources' version, the compiler and the toolchain file.
stamp_of() { echo "$1 $(emcc --version | head -1) $(sha256sum <"$toolchain" | cut -c1-16)"; }
is_current() { [ -f "$1/stamp" ] && [ "$(cat "$1/stamp")" = "$2" ]; }

# GMP's source package needs a source entry; one of our own is added only where none is there.
ensure_source_entries() {
  apt-get source --print-uris -qq gmp >/dev/null 2>&1 && return 0
  echo "wasm: adding Debian's source packages to apt's sources"
  "${sudo[@]}" tee /etc/apt/sources.list.d/bajty-sources.sources >/dev/null <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  "${sudo[@]}" apt-get update -qq
}

# GMP for wasm from Debian's own source package, whose files apt checks against the archive's
# signed lists: C only, no assembly, static, with the C++ classes.
build_gmp() {
  local prefix=$root/gmp-prefix work=$root/gmp-source
  local stamp
  stamp=$(stamp_of "gmp $(dpkg-query -W -f='${Version}' libgmp-dev)")
  is_current "$prefix" "$stamp" && return 0
  local started=$SECONDS
  ensure_source_entries
  rm -rf "$prefix" "$work"
  mkdir -p "$work"
  (cd "$work" && apt-get source -qq -o APT::Sandbox::User=root gmp >/dev/null)
  local source
  source=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'gmp-*')
  # Debian's source package leaves the manual out; configure still makes its Makefile.
  mkdir -p "$source/doc"
  printf 'all install install-strip check clean distclean:\n\t@:\n' >"$source/doc/Makefile.in"
  if ! (cd "$source" &&
    emconfigure ./configure --host=none --disable-assembly --enable-cxx --disable-shared --prefix="$prefix" \
      CFLAGS=-O2 CXXFLAGS="-O2 -fexceptions" >"$work/configure.log" 2>&1 &&
    emmake make -j"$jobs" >"$work/make.log" 2>&1 && emmake make install >"$work/install.log" 2>&1); then
    tail -n 40 "$work"/*.log
    echo "wasm: GMP could not be built" >&2
    exit 1
  fi
  echo "$stamp" >"$prefix/stamp"
  echo "wasm: GMP built in $((SECONDS - started)) s"
}

build_googletest() {
  local prefix=$root/googletest
  local stamp
  stamp=$(stamp_of "googletest $(dpkg-query -W -f='${Version}' googletest)")
  is_current "$prefix" "$stamp" && return 0
  rm -rf "$prefix" "$prefix-build"
  cmake -S /usr/src/googletest -B "$prefix-build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null
  cmake --build "$prefix-build" -j "$jobs" >/dev/null
  cmake --install "$prefix-build" >/dev/null
  echo "$stamp" >"$prefix/stamp"
  echo "wasm: GoogleTest built"
}

build_gmp
build_googletest

if [ "${1:-}" = --engine-only ]; then
  cmake -S . -B "$root/host" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBAJTY_CORE_ONLY=ON \
    -DBAJTY_CODE_PAGE_TABLE_WRITER=ON >/dev/null
  cmake --build "$root/host" -j "$jobs" --target code_page_table_files
  cmake -S . -B "$root/engine" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DBAJTY_WASM_PREFIXES="$root/gmp-prefix;$root/googletest" -DCMAKE_BUILD_TYPE=Release \
    -DBAJTY_CORE_ONLY=ON -DBAJTY_ANALYSIS=ON >/dev/null
  cmake --build "$root/engine" -j "$jobs" --target bajty_engine
  exit 0
fi

# The sweep table, written by a build of the engine for this machine and checked against MPFR,
# and the code pages' tables, made from this machine's conversion (ICU and Windows' bytes).
started=$SECONDS
table=$root/real-sweep-table.txt
cmake -S . -B "$root/host" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBAJTY_CORE_ONLY=ON \
  -DBAJTY_CODE_PAGE_TABLE_WRITER=ON >/dev/null
cmake --build "$root/host" -j "$jobs" --target real_sweep_table code_page_table_files engine_sweep_table
"$root/host/tests/real/real_sweep_table" "$sweep_seed" "$sweep_texts" "$table"
# And every list position's display, analysis, decoding and refusal for texts of every family.
engine_table=$root/engine-sweep-table.txt
"$root/host/tests/replay/engine_sweep_table" "$sweep_seed" "$engine_sweep_lines" "$engine_table"
echo "wasm: sweep tables of $sweep_texts real texts and $engine_sweep_lines displays written on $(uname -m)" \
  "in $((SECONDS - started)) s"

started=$SECONDS
cmake -S . -B "$root/bajty" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DBAJTY_WASM_PREFIXES="$root/gmp-prefix;$root/googletest" -DCMAKE_BUILD_TYPE=Release \
  -DBAJTY_CORE_ONLY=ON -DBAJTY_ANALYSIS=ON -DBAJTY_ASSERTIONS=ON -DBAJTY_SWEEP_TABLE="$table" -DBAJTY_ENGINE_SWEEP_TABLE="$engine_table" \
  -DBAJTY_CODE_PAGE_TABLES="$root/host/platform/rtl/code-pages" >/dev/null
cmake --build "$root/bajty" -j "$jobs"
echo "wasm: built with $(emcc --version | head -1), running under node $(node --version)"
ctest --test-dir "$root/bajty" --output-on-failure --no-tests=error -j "$jobs"
# The engine's interface for the web page, called from JavaScript as the page calls it.
node web/engine/engine-test.js "$root/bajty/web/engine/bajty_engine.js" "$root/host/platform/rtl/code-pages"
echo "wasm: built and tested in $((SECONDS - started)) s, $((SECONDS - all_started)) s in all"
