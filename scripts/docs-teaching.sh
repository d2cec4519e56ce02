#!/usr/bin/env bash
# Regenerates the pictures of the teacher's material in docs/: a figure of 0,1 in Single and
# the first page of a worksheet's key, both drawn by the real bajty-cli and rendered by pdftoppm.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target bajty-cli bajty-teach -j "$(nproc)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p docs
build/cli/bajty-cli --separator , --pdf "$work/figure.pdf" 13 0,1
pdftoppm -png -singlefile -r 110 "$work/figure.pdf" docs/figure-single
echo "wrote docs/figure-single.png"
build/cli/bajty-cli --separator , --worksheet --seed 42 --pdf "$work/sheet.pdf" --key "$work/key.pdf"
pdftoppm -png -singlefile -r 80 -f 1 -l 1 "$work/sheet.pdf" docs/worksheet-sheet
pdftoppm -png -singlefile -r 80 -f 1 -l 1 "$work/key.pdf" docs/worksheet-key
echo "wrote docs/worksheet-sheet.png and docs/worksheet-key.png"
