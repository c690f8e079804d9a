# Sourced by run.sh and test.sh: install what is missing, then configure and build.
set -euo pipefail

QV_PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-qpa-plugins libqt6printsupport6 libcups2-dev qt6-translations-l10n
  fonts-ipafont-gothic fonts-ipafont-mincho fontconfig
  poppler-utils xvfb xauth x11-utils openbox libx11-dev libxcb1-dev libxtst-dev libsm-dev libice-dev
)

qv_install_missing() {
  local missing=()
  for p in "${QV_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

# qv_build [CMAKE_ARGS...]: configure and build the tree in QV_BUILD_DIR (default build/). Warnings are
# errors where CI=true, or as QV_WERROR (ON/OFF) says. The compiler cache is shared by every checkout:
# CMakeLists.txt sets ccache's base folder to the source root and maps the source paths out of the objects.
qv_build() {
  local root build werror=OFF
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  build="${QV_BUILD_DIR:-$root/build}"
  if [ "${CI:-}" = true ]; then werror=ON; fi
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${QV_BUILD_TYPE:-RelWithDebInfo}" \
    -DQV_WERROR="${QV_WERROR:-$werror}" "$@" >/dev/null
  cmake --build "$build" --parallel "${QV_JOBS:-$(nproc)}" ${QV_BUILD_TARGETS:+--target $QV_BUILD_TARGETS}
}
