# Installs the Debian packages that building, running and testing bajty need.
# Sourced by run.sh and test.sh; installs only what is missing.

BAJTY_BUILD_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libicu-dev qt6-base-dev libgmp-dev
  libgtest-dev libgmock-dev libbenchmark-dev libmpfr-dev
  fonts-liberation fonts-wine fonts-dejavu-core
)
BAJTY_TEST_PACKAGES=(
  xvfb xdotool x11-utils x11-apps imagemagick
  clang-14 libclang-rt-14-dev
  dpkg-dev file clang-format-14
)
# The cross builds of the engine (scripts/cross-test.sh): Debian's cross compilers, qemu-user
# to run what they build, and the GoogleTest sources to build the test library for each target.
BAJTY_CROSS_PACKAGES=(
  g++-aarch64-linux-gnu g++-s390x-linux-gnu qemu-user googletest cmake ninja-build pkg-config
)

bajty_install_packages() {
  local missing=()
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing Debian packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# GMP and MPFR of other processors (Debian architectures such as arm64 and s390x) from Debian's
# multiarch packages, for the cross builds. Their libc6 must be the very version the host has
# (Multi-Arch: same), so it is asked for by that version. Returns non-zero for an architecture
# whose packages could not be had; the cross build then goes without the analysis.
bajty_install_cross_libraries() {
  local arch
  local missing=()
  for arch in "$@"; do
    dpkg-query -W -f='${Status}' "libmpfr-dev:$arch" 2>/dev/null | grep -q "install ok installed" || missing+=("$arch")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  for arch in "${missing[@]}"; do
    dpkg --print-foreign-architectures | grep -qx "$arch" || "${sudo[@]}" dpkg --add-architecture "$arch"
  done
  "${sudo[@]}" apt-get update -qq
  local libc
  libc=$(dpkg-query -W -f='${Version}' libc6)
  local failed=0
  for arch in "${missing[@]}"; do
    echo "Installing GMP and MPFR for $arch"
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
      -o DPkg::Lock::Timeout=300 "libc6:$arch=$libc" "libgmp-dev:$arch" "libmpfr-dev:$arch" || failed=1
  done
  return $failed
}
