#!/usr/bin/env bash
# The Debian package and `cmake --install`: build the package, unpack it into a temporary
# root, check its files, run the unpacked programs; then install to a prefix of our own.
# Usage: package_test.sh BUILD_DIR
set -uo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
pass() { echo "ok: $*"; }
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

check_layout() {  # check_layout ROOT PREFIX
  local root=$1 prefix=$2 file
  for file in bin/bajty bin/bajty-cli libexec/bajty/bajty-teach \
      share/bajty/SeznamPromennych.txt share/bajty/UvodPromenne.txt share/bajty/PrBoolean.txt \
      share/bajty/PrInteger.txt share/bajty/PrReal.txt share/bajty/PrChar.txt share/bajty/PrStr.txt \
      share/applications/cz.bajty.Bajty.desktop share/metainfo/cz.bajty.Bajty.metainfo.xml \
      share/icons/hicolor/16x16/apps/cz.bajty.Bajty.png share/icons/hicolor/32x32/apps/cz.bajty.Bajty.png \
      share/icons/hicolor/scalable/apps/cz.bajty.Bajty.svg; do
    [ -f "$root$prefix/$file" ] || fail "missing $prefix/$file"
  done
  if grep -qx "Path=$prefix/share/bajty" "$root$prefix/share/applications/cz.bajty.Bajty.desktop"; then
    pass "the desktop entry starts the program in $prefix/share/bajty"
  else
    fail "the desktop entry's Path is not $prefix/share/bajty"
  fi
}

run_unpacked() {  # run_unpacked ROOT PREFIX
  local root=$1 prefix=$2 rows started
  rows=$("$root$prefix/bin/bajty-cli" --separator , 13 1,5 | tail -n 4 | awk '{print $3}' | tr '\n' ' ')
  if [ "$rows" = "\$0 \$0 \$C0 \$3F " ]; then
    pass "the unpacked bajty-cli shows 1,5 as 00 00 C0 3F"
  else
    fail "the unpacked bajty-cli printed '$rows'"
  fi
  # bajty-cli finds the drawing program in libexec of its own prefix.
  if "$root$prefix/bin/bajty-cli" --separator , --pdf "$work/figure.pdf" 13 1,5 && [ -s "$work/figure.pdf" ]; then
    pass "the unpacked bajty-cli draws a figure with the unpacked bajty-teach"
  else
    fail "the unpacked bajty-cli drew no figure"
  fi
  # The window program starts in its data folder and keeps running (offscreen, no display needed).
  (cd "$root$prefix/share/bajty" && QT_QPA_PLATFORM=offscreen timeout 3 "$root$prefix/bin/bajty" >"$work/bajty.log" 2>&1)
  started=$?
  if [ "$started" -eq 124 ]; then pass "the unpacked bajty starts and runs"; else fail "the unpacked bajty ended with $started: $(cat "$work/bajty.log")"; fi
}

# The package.
(cd "$build" && cpack -G DEB -B "$work/cpack" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/cpack/bajty_*.deb 2>/dev/null | head -n 1)
if [ -n "$deb" ]; then
  pass "package $(basename "$deb") built"
  dpkg-deb -x "$deb" "$work/root"
  check_layout "$work/root" /usr
  depends=$(dpkg-deb -f "$deb" Depends)
  for needed in libqt6widgets6 libicu72 libgmp10 libpangocairo-1.0-0 fonts-liberation fonts-wine fonts-dejavu-core; do
    case "$depends" in *"$needed"*) pass "depends on $needed" ;; *) fail "Depends lacks $needed: $depends" ;; esac
  done
  run_unpacked "$work/root" /usr
fi

# cmake --install to a prefix of our own gives the same layout.
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "cmake --install failed"; }
check_layout "" "$prefix"
run_unpacked "" "$prefix"

echo "$failures failed"
exit $(( failures > 0 ))
