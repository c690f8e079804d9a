#!/usr/bin/env bash
# Formats the tracked C++ sources by .clang-format, or checks that they are formatted.
#   scripts/format.sh           rewrite the files in place (the `format` target)
#   scripts/format.sh --check   list the files that would change and fail if any (the `format-check` target)
# The generated CP932 table (common/cp932_table.cpp) is left as its generator writes it.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null; then
  source scripts/setup.sh
  QV_PACKAGES=(clang-format)
  qv_install_missing
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h' | grep -v '^common/cp932_table\.cpp$')
if [[ ${1:-} == --check ]]; then
  clang-format --dry-run -Werror "${files[@]}"
  echo "Formatted: ${#files[@]} files."
else
  clang-format -i "${files[@]}"
fi
