#!/usr/bin/env bash
# Builds the engine, the low-address heap and their tests, every assert() kept, for 64-bit ARM
# (little-endian) and IBM Z (big-endian) with Debian's cross compilers and runs them under
# qemu-user; both also replay a table of real-number texts and the bytes this machine's own
# build stores for them. Called by test.sh; installs what it needs. Everything it builds stays
# in build-cross/, GoogleTest for each target included.
set -euo pipefail
cd "$(dirname "$0")/.."
all_started=$SECONDS
source scripts/deps.sh
bajty_install_packages "${BAJTY_CROSS_PACKAGES[@]}"

jobs=$(nproc)
root=build-cross
table=$root/real-sweep-table.txt
sweep_seed=20251222
sweep_texts=200000
targets=(aarch64-linux-gnu:arm64 s390x-linux-gnu:s390x)

libraries=$root/libraries
bajty_fetch_cross_libraries "$libraries" arm64 s390x || echo "cross: GMP and MPFR could not be had for every target"

# The table, written by a build of the engine for this machine, checked against MPFR as it goes.
started=$SECONDS
cmake -S . -B "$root/host" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBAJTY_CORE_ONLY=ON >/dev/null
cmake --build "$root/host" -j "$jobs" --target real_sweep_table
"$root/host/tests/real/real_sweep_table" "$sweep_seed" "$sweep_texts" "$table"
echo "cross: sweep table of $sweep_texts texts written on $(uname -m) in $((SECONDS - started)) s"

# GoogleTest from the sources Debian ships, built once per target and kept while neither the
# sources' version nor the toolchain files change.
build_googletest() {
  local triplet=$1 toolchain=$2 prefix=$3
  local stamp
  stamp="$(dpkg-query -W -f='${Version}' googletest) $(cat "$toolchain" cmake/toolchains/DebianCross.cmake | sha256sum | cut -c1-16)"
  if [ -f "$prefix/lib/cmake/GTest/GTestConfig.cmake" ] && [ "$(cat "$prefix/stamp" 2>/dev/null)" = "$stamp" ]; then
    return 0
  fi
  rm -rf "$prefix" "$prefix-build"
  cmake -S /usr/src/googletest -B "$prefix-build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null
  cmake --build "$prefix-build" -j "$jobs"
  cmake --install "$prefix-build" >/dev/null
  echo "$stamp" >"$prefix/stamp"
  echo "cross: GoogleTest built for $triplet"
}

for target in "${targets[@]}"; do
  triplet=${target%%:*}
  arch=${target##*:}
  started=$SECONDS
  toolchain=$PWD/cmake/toolchains/$triplet.cmake
  gtest=$PWD/$root/$triplet/googletest
  build_googletest "$triplet" "$toolchain" "$gtest"

  # With the target's GMP and MPFR: the analysis, the powers-of-ten check and the MPFR sweep too.
  with_libraries=(-UBAJTY_CROSS_LIBRARIES)
  analysis=OFF
  if [ -f "$libraries/$arch/unpacked" ]; then
    with_libraries=(-DBAJTY_CROSS_LIBRARIES="$PWD/$libraries/$arch")
    analysis=ON
  else
    echo "cross: no GMP or MPFR for $arch: the engine alone, without the analysis"
  fi

  cmake -S . -B "$root/$triplet/bajty" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${with_libraries[@]}" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBAJTY_CORE_ONLY=ON -DBAJTY_ANALYSIS="$analysis" -DBAJTY_ASSERTIONS=ON \
    -DCMAKE_PREFIX_PATH="$gtest" -DBAJTY_SWEEP_TABLE="$PWD/$table" >/dev/null
  cmake --build "$root/$triplet/bajty" -j "$jobs"
  echo "cross: $triplet under $(qemu-"${triplet%%-*}" --version | head -1)"
  ctest --test-dir "$root/$triplet/bajty" --output-on-failure -j "$jobs"
  echo "cross: $triplet built and tested in $((SECONDS - started)) s"
done
echo "cross: both targets in $((SECONDS - all_started)) s"
