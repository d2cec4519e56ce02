# Installs the Debian packages that building, running and testing bajty need.
# Sourced by run.sh and test.sh; installs only what is missing.

BAJTY_BUILD_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libicu-dev qt6-base-dev libgmp-dev
  libgtest-dev libgmock-dev libbenchmark-dev libmpfr-dev
  libcairo2-dev libpango1.0-dev
  fonts-liberation fonts-wine fonts-dejavu-core
)
BAJTY_TEST_PACKAGES=(
  xvfb xdotool x11-utils x11-apps imagemagick
  clang-14 libclang-rt-14-dev
  dpkg-dev file clang-format-14
  poppler-utils librsvg2-bin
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
