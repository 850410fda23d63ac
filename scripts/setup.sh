#!/usr/bin/env bash
# Installs whatever this project needs from Debian's packages and is not yet
# installed. Does nothing when everything is there. Uses sudo when not root.
set -euo pipefail

packages=(
  g++ cmake make pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6
  libqt6sql6-sqlite # the practice journal's database driver
  qt6-charts-dev libqt6charts6 libqt6opengl6-dev # the progress window's charts (their CMake files need Qt6OpenGL)
  libgtest-dev libgmock-dev
  fonts-liberation2
  xvfb xauth dbus-daemon
  at-spi2-core dbus-bin python3-pyatspi xdotool # the screen reader's view, over the AT-SPI bus
  openbox x11-utils # a window manager and xprop, for the drill window's test on a real X server
  libcups2-dev cups cups-client cups-filters poppler-utils
  desktop-file-utils appstream dpkg-dev file time
  locales # localedef and its sources, for the engine's comma-locale clock test
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n # the translations: lupdate, lrelease and Qt's own
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${db:Status-Status}\n' "$p" 2>/dev/null | grep -qx installed; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
else
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
