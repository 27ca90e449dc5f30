# Debian packages the game needs, and a helper that installs the missing ones.
# Sourced by scripts/run, scripts/test and scripts/package.

BUILD_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev
  fonts-arphic-uming fonts-arphic-ukai
  libfluidsynth-dev libpulse-dev timgm6mb-soundfont
  # the toolkit's own words (确定, 复制, 全选) in Chinese, which the game loads as it starts
  qt6-translations-l10n
)

TEST_PACKAGES=(
  "${BUILD_PACKAGES[@]}"
  libgtest-dev
  xvfb xauth openbox x11-utils
  clang-format
  python3 python3-pil
  python3-gi gir1.2-atspi-2.0 at-spi2-core dbus xdotool
  clang libclang-rt-14-dev
  pulseaudio pulseaudio-utils sox
  pipewire pipewire-pulse wireplumber
  desktop-file-utils appstream
  libxcb1-dev
  mutter weston xwayland qt6-wayland
  orca speech-dispatcher
)

# What making the Debian package needs beyond the build: dpkg-shlibdeps (with file) to work out
# the libraries it depends on, and lintian to check it.
PACKAGE_PACKAGES=(
  "${BUILD_PACKAGES[@]}"
  dpkg-dev file lintian
)

# Installs whatever of the given packages is not installed yet; does nothing when all are.
ensure_packages() {
  local missing=()
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
}
