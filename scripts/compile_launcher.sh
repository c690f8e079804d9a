#!/usr/bin/env bash
# The compiler launcher of the build (CMakeLists.txt): ccache with the source root as its base folder, so
# that every checkout of the tree shares the cache. Where warnings are errors (QV_WERROR) a compile that
# warns fails here, not by -Werror: the flags, and with them the cache, stay the same for every build, and
# ccache replays a cached compile's warnings, so a warning fails the build whether it was cached or not.
#   compile_launcher.sh SOURCE_ROOT ON|OFF COMPILER ARGS...
set -uo pipefail
root=$1 werror=$2
shift 2
export CCACHE_BASEDIR=$root
if [[ $werror != ON ]]; then
  exec ccache "$@"
fi
messages=$(mktemp)
ccache "$@" 2>"$messages"
status=$?
cat "$messages" >&2
if ((status == 0)) && grep -q 'warning:' "$messages"; then
  echo "error: warnings are errors in this build (QV_WERROR)" >&2
  # The object goes, so that the next build compiles the unit again.
  output=""
  previous=""
  for arg in "$@"; do
    [[ $previous == -o ]] && output=$arg
    previous=$arg
  done
  [[ -n $output ]] && rm -f "$output"
  status=1
fi
rm -f "$messages"
exit "$status"
