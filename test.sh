#!/usr/bin/env bash
# Install what is missing, build, and run every test.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
qv_install_missing
qv_build
ctest --test-dir "${QV_BUILD_DIR:-build}" --output-on-failure --parallel "$(nproc)" --timeout 600
