#!/usr/bin/env bash
# Fails when a C++ file of the tree is not laid out as .clang-format says; prints the places.
# Fix them with: git ls-files '*.cpp' '*.h' | xargs clang-format-14 -i
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror
echo "format check: every C++ file is laid out as .clang-format says"
