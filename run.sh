#!/usr/bin/env bash
# Install what is missing, build, lay out a program folder and start the suite on the X display.
#   ./run.sh            use the demonstration data folder
#   ./run.sh FOLDER     use FOLDER as the data-drive prefix (its LABFILES is the data folder)
set -euo pipefail
cd "$(dirname "$0")"
root="$(pwd)"
source scripts/setup.sh
qv_install_missing
qv_build
build="${QV_BUILD_DIR:-$root/build}"

suite="${QV_SUITE_DIR:-$root/suite}"
mkdir -p "$suite"
programs=(startgate menuhub labedit reportone reportwide sheetwork sheetspec sheetgen saltreport)
present=()
for p in "${programs[@]}"; do
  if [ -x "$build/$p/$p" ]; then
    cp -f "$build/$p/$p" "$suite/"
    present+=("$p")
  fi
done

# The program folder's own files (DDRR, sounds) and, without a folder argument, the demonstration data.
if [ -x "$build/demo/demo_builder" ]; then
  if [ $# -ge 1 ]; then
    "$build/demo/demo_builder" --prefix "$(cd "$1" && pwd)/" "$suite"
  else
    "$build/demo/demo_builder" "$suite"
  fi
elif [ $# -ge 1 ]; then
  echo "The demonstration builder is not built yet; cannot write DDRR for $1." >&2
fi

if [ ${#present[@]} -eq 0 ]; then
  echo "No program of the suite is built yet; the program folder is laid out in $suite."
  exit 0
fi
first="${present[0]}"
if [ "$first" != startgate ]; then
  echo "startgate is not built yet; starting $first instead."
fi
if [ -z "${DISPLAY:-}" ]; then
  echo "No X display (DISPLAY is unset): start $suite/$first from a desktop session."
  exit 1
fi
cd "$suite"
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 QT_ENABLE_HIGHDPI_SCALING=0
exec "./$first"
