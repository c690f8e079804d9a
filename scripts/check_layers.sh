#!/usr/bin/env bash
# Holds the layers of the tree: no include runs upwards.
#
#   common/ → runtime/ → programbase/ → the programs;  runtime/qt/ sits on runtime/ alone.
#   testsupport/ is for tests; only a program's main.cpp, the tests of its report on the Qt front (in its
#   tests/qt/), their fixture in testsupport/qt/ and runtime/qt/ itself use runtime/qt/ or Qt;
#   a program includes nothing of another program; bench/ and everyprogram/ (tests that drive every
#   program alike, on the Qt front's printers) may use everything.
#
#   scripts/check_layers.sh [ROOT]     check the tree at ROOT (default: this script's tree)
#   scripts/check_layers.sh --self-test   check that the rules catch an upward include of each kind
set -euo pipefail

programs=(startgate menuhub labedit reportone reportwide sheetwork sheetspec sheetgen saltreport)
folders=(common runtime programbase testsupport demo bench everyprogram "${programs[@]}")

# The layer of a file or of an included path, in REPLY (no subshell: the check runs it for every include).
layer_of() {
  case "$1" in
    runtime/qt/*) REPLY=qt ;;
    common/* | runtime/* | programbase/* | testsupport/* | demo/* | bench/* | everyprogram/*) REPLY="${1%%/*}" ;;
    *)
      local p
      REPLY=other
      for p in "${programs[@]}"; do
        if [[ $1 == "$p"/* ]]; then
          REPLY=$p
          return
        fi
      done
      ;;
  esac
}

is_program() {
  local p
  for p in "${programs[@]}"; do [[ $1 == "$p" ]] && return 0; done
  return 1
}

# The layers that a file of LAYER may include besides its own, in REPLY.
allowed_below() {
  case "$1" in
    common) REPLY="" ;;
    runtime) REPLY="common" ;;
    qt) REPLY="common runtime" ;;
    programbase) REPLY="common runtime" ;;
    testsupport) REPLY="common runtime programbase demo" ;;
    demo) REPLY="common runtime" ;;  # it lays out a program folder, print settings too
    everyprogram) REPLY="common runtime qt programbase testsupport demo ${programs[*]}" ;;
    *) REPLY="common runtime programbase" ;;  # a program
  esac
}

# check_include FILE LINE_NUMBER LINE: prints the rule that the include on that line breaks, if any.
check_include() {
  local file=$1 n=$2 line=$3 own included target allowed test_file=0 qt_file=0
  layer_of "$file"
  own=$REPLY
  [[ $file == */tests/* ]] && test_file=1
  if is_program "$own" && [[ $file == "$own/main.cpp" || $file == "$own/tests/qt/"* ]]; then qt_file=1; fi
  [[ $file == testsupport/qt/* || $file == everyprogram/* ]] && qt_file=1
  allowed_below "$own"
  allowed=" $own $REPLY "
  if ((test_file)); then allowed+=" testsupport demo "; fi
  if ((qt_file)); then allowed+=" qt "; fi
  if [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
    included=${BASH_REMATCH[1]}
    [[ $included == */* ]] || return 0  # beside the file itself
    layer_of "$included"
    target=$REPLY
    [[ $target == other ]] && return 0
    if [[ $allowed != *" $target "* ]]; then
      echo "$file:$n: includes $included: $own/ may not include $target/"
    elif [[ $included == */tests/* && $test_file -eq 0 ]]; then
      echo "$file:$n: includes $included: only tests include the helpers of tests/"
    fi
  elif [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<(Q[A-Za-z]*)[/\>] ]]; then
    if [[ $own != qt && $qt_file -eq 0 ]]; then
      echo "$file:$n: includes <${BASH_REMATCH[1]}>: Qt belongs to runtime/qt/, the programs' main.cpp, their tests/qt/ and testsupport/qt/"
    fi
  fi
}

# check_files FILE...: checks every include of the files (run from the tree's root).
check_files() {
  local file n line
  while IFS=: read -r file n line; do
    layer_of "$file"
    [[ $REPLY == bench ]] && continue
    check_include "$file" "$n" "$line"
  done < <(grep -Hn -E '^[[:space:]]*#[[:space:]]*include' "$@" /dev/null || true)
}

check_tree() {
  local root=$1 report
  cd "$root"
  report=$(mktemp)
  local present=()
  for f in "${folders[@]}"; do [[ -d $f ]] && present+=("$f"); done
  local files=()
  mapfile -t files < <(find "${present[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
  check_files "${files[@]}" >"$report"
  if [[ -s $report ]]; then
    cat "$report"
    rm -f "$report"
    echo "Includes run upwards (see the layers at the top of scripts/check_layers.sh)." >&2
    return 1
  fi
  rm -f "$report"
  echo "Layers hold: ${present[*]}"
}

self_test() {
  local tmp failures=0 out
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' RETURN
  mkdir -p "$tmp"/{common,runtime/qt/tests,programbase,testsupport/qt,menuhub/tests,labedit,reportone/tests/qt,everyprogram/tests}
  local -a cases=(
    # file | include line | expected in the report (empty: allowed)
    'common/a.cpp|#include "runtime/form.h"|common/ may not include runtime/'
    'runtime/a.cpp|#include "programbase/env.h"|runtime/ may not include programbase/'
    'runtime/b.cpp|#include "menuhub/forms.h"|runtime/ may not include menuhub/'
    'runtime/c.cpp|#include "runtime/qt/qt_app.h"|runtime/ may not include qt/'
    'runtime/d.cpp|#include <QString>|Qt belongs to runtime/qt/'
    'runtime/qt/a.cpp|#include "programbase/env.h"|qt/ may not include programbase/'
    'runtime/qt/b.cpp|#include "labedit/x.h"|qt/ may not include labedit/'
    'programbase/a.cpp|#include "labedit/x.h"|programbase/ may not include labedit/'
    'programbase/b.cpp|#include "runtime/qt/qt_app.h"|programbase/ may not include qt/'
    'programbase/c.cpp|#include "testsupport/scratch.h"|programbase/ may not include testsupport/'
    'labedit/a.cpp|#include "menuhub/forms.h"|labedit/ may not include menuhub/'
    'labedit/b.cpp|#include "runtime/qt/qt_app.h"|labedit/ may not include qt/'
    'labedit/c.cpp|#include "common/tests/scratch.h"|only tests include the helpers of tests/'
    'labedit/d.cpp|#include <QWidget>|Qt belongs to runtime/qt/'
    'labedit/main.cpp|#include "runtime/qt/qt_app.h"|'
    'labedit/e.cpp|#include "programbase/env.h"|'
    'menuhub/tests/d.cpp|#include "runtime/qt/pdf_printer.h"|menuhub/ may not include qt/'
    'menuhub/tests/e.cpp|#include <QGuiApplication>|Qt belongs to runtime/qt/'
    'reportone/tests/qt/a.cpp|#include "runtime/qt/pdf_printer.h"|'
    'reportone/tests/qt/b.cpp|#include <QGuiApplication>|'
    'reportone/tests/qt/c.cpp|#include "labedit/x.h"|reportone/ may not include labedit/'
    'menuhub/tests/a.cpp|#include "testsupport/scratch.h"|'
    'menuhub/tests/b.cpp|#include "common/tests/scratch.h"|'
    'menuhub/tests/c.cpp|#include "labedit/x.h"|menuhub/ may not include labedit/'
    'runtime/qt/tests/a.cpp|#include "runtime/qt/qt_app.h"|'
    'testsupport/a.cpp|#include "programbase/env.h"|'
    'testsupport/b.cpp|#include "runtime/qt/pdf_printer.h"|testsupport/ may not include qt/'
    'testsupport/c.cpp|#include <QGuiApplication>|Qt belongs to runtime/qt/'
    'testsupport/qt/a.cpp|#include "runtime/qt/pdf_printer.h"|'
    'testsupport/qt/b.cpp|#include <QGuiApplication>|'
    'testsupport/qt/c.cpp|#include "labedit/x.h"|testsupport/ may not include labedit/'
    'common/b.cpp|#include <queue>|'
    'everyprogram/tests/a.cpp|#include "sheetgen/x.h"|'
    'everyprogram/tests/b.cpp|#include "runtime/qt/print_factory.h"|'
    'everyprogram/tests/c.cpp|#include <QGuiApplication>|'
    'reportone/tests/d.cpp|#include "everyprogram/tests/x.h"|reportone/ may not include everyprogram/'
    'testsupport/d.cpp|#include "everyprogram/tests/x.h"|testsupport/ may not include everyprogram/'
  )
  local entry file include expected
  for entry in "${cases[@]}"; do
    IFS='|' read -r file include expected <<<"$entry"
    printf '%s\n' "$include" >"$tmp/$file"
    out=$(cd "$tmp" && check_files "$file")
    if [[ -z $expected && -n $out ]] || [[ -n $expected && $out != *"$expected"* ]]; then
      echo "self-test: $file with '$include' reported '${out:-nothing}', expected '${expected:-nothing}'" >&2
      failures=1
    fi
  done
  if ! (check_tree "$tmp" >/dev/null 2>&1); then :; else
    echo "self-test: a tree with upward includes passed" >&2
    failures=1
  fi
  ((failures == 0)) && echo "The layer rules catch every case."
  return "$failures"
}

if [[ ${1:-} == --self-test ]]; then
  self_test
else
  check_tree "${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
fi
