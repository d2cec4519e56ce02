# Installs the Debian packages that building, running and testing bajty need.
# Sourced by run.sh and test.sh; installs only what is missing.

BAJTY_BUILD_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libicu-dev qt6-base-dev libgmp-dev libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev libmpfr-dev
  libcairo2-dev libpango1.0-dev libxcb1-dev
  fonts-liberation fonts-wine fonts-dejavu-core
)
BAJTY_TEST_PACKAGES=(
  xvfb xdotool xclip x11-utils x11-apps imagemagick openbox
  clang-14 libclang-rt-14-dev
  dpkg-dev file clang-format-14
  poppler-utils librsvg2-bin python3
  fp-compiler
  dbus-daemon at-spi2-core python3-pyatspi
)
# The cross builds of the engine (scripts/cross-test.sh): Debian's cross compilers, qemu-user
# to run what they build, and the GoogleTest sources to build the test library for each target.
BAJTY_CROSS_PACKAGES=(
  g++-aarch64-linux-gnu g++-s390x-linux-gnu qemu-user googletest cmake ninja-build pkg-config
)

# The WebAssembly build of the engine (scripts/wasm-test.sh): Debian's emscripten and node to run
# what it builds, the GoogleTest sources, dpkg-dev to unpack GMP's source package, brotli for
# the benchmark's sizes.
BAJTY_WASM_PACKAGES=(
  emscripten nodejs googletest dpkg-dev xz-utils make brotli cmake ninja-build pkg-config libmpfr-dev libgmp-dev
)
# The web page's tests: Debian's browser, driven from node with the packages of web/tests' lock file.
BAJTY_WEB_TEST_PACKAGES=(chromium python3)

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

# GMP and MPFR of other processors (Debian architectures such as arm64 and s390x), for the cross
# builds: Debian's multiarch packages of the target, downloaded and unpacked into ROOT/ARCH
# rather than installed. Installing them would install the target's libc6 too, which must be
# the very version of the host's (Multi-Arch: same) and would then hold the host's libc6 back
# for as long as they stay. Returns non-zero when an architecture's packages cannot be had.
BAJTY_CROSS_LIBRARY_PACKAGES=(libgmp10 libgmpxx4ldbl libgmp-dev libmpfr6 libmpfr-dev)

bajty_fetch_cross_libraries() {
  local root=$1
  shift
  local arch
  local missing=()
  for arch in "$@"; do
    [ -f "$root/$arch/unpacked" ] || missing+=("$arch")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  for arch in "${missing[@]}"; do
    dpkg --print-foreign-architectures | grep -qx "$arch" || "${sudo[@]}" dpkg --add-architecture "$arch"
  done
  "${sudo[@]}" apt-get update -qq || return 1
  local failed=0 deb
  for arch in "${missing[@]}"; do
    echo "Fetching GMP and MPFR for $arch"
    rm -rf "${root:?}/$arch"
    mkdir -p "$root/$arch/debs"
    if ! (cd "$root/$arch/debs" &&
      apt-get download -qq -o APT::Sandbox::User=root "${BAJTY_CROSS_LIBRARY_PACKAGES[@]/%/:$arch}"); then
      failed=1
      continue
    fi
    for deb in "$root/$arch"/debs/*.deb; do dpkg-deb -x "$deb" "$root/$arch"; done
    touch "$root/$arch/unpacked"
  done
  return $failed
}
