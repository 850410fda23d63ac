#!/usr/bin/env bash
# Installs whatever this project needs from Debian's packages and is not yet
# installed. Does nothing when everything is there. Uses sudo when not root.
set -euo pipefail

packages=(
  g++ cmake make pkg-config clang-format
  ninja-build lld # quicker builds and links
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6
  libqt6sql6-sqlite # the practice journal's database driver
  qt6-charts-dev libqt6charts6 libqt6opengl6-dev # the progress window's charts (their CMake files need Qt6OpenGL)
  libgtest-dev libgmock-dev
  libsodium-dev # the parent's lock: its PIN kept as a slow salted hash
  fonts-liberation2
  xvfb xauth dbus-daemon
  at-spi2-core dbus-bin python3-pyatspi xdotool # the screen reader's view, over the AT-SPI bus
  orca speech-dispatcher speech-dispatcher-espeak-ng speech-dispatcher-audio-plugins libao4 # Orca's test, speaking into libao's null device
  openbox x11-utils # a window manager and xprop, for the drill window's test on a real X server
  libcups2-dev cups cups-client cups-filters poppler-utils
  postgresql-15 postgresql-client-15 libqt6sql6-psql libpq-dev openssl # the class server: a private one for the tests, Qt's driver, libpq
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

# Another installation (an unattended upgrade, a package manager window) may
# hold the package manager's locks; we wait for it this long, in seconds.
lock_wait=${ABACURO_SETUP_LOCK_WAIT:-600}
locks=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock
       /var/cache/apt/archives/lock)
started=$SECONDS

# A number of seconds as people say it: "10 min", "90 s".
spoken() {
  if [ $(($1 % 60)) -eq 0 ]; then echo "$(($1 / 60)) min"; else echo "$1 s"; fi
}

# The first of the locks that a process holds, as "file pid"; fails when
# none is held. apt and dpkg lock with fcntl, which /proc/locks lists by
# device and inode.
held_lock() {
  local file id pid
  for file in "${locks[@]}"; do
    [ -e "$file" ] || continue
    id=$(stat -c '%Hd %Ld %i' "$file" 2>/dev/null) || continue
    id=$(printf '%02x:%02x:%s' $id)
    pid=$(awk -v id="$id" '$0 ~ " " id " " { for (i = 1; i <= NF; ++i) if ($i == id) { print $(i - 1); exit } }' \
      /proc/locks 2>/dev/null)
    if [ -n "$pid" ]; then
      echo "$file $pid"
      return 0
    fi
  done
  return 1
}

# Waits until no process holds a lock of the package manager; gives up, with
# a message, once lock_wait seconds have passed since the set-up began.
wait_for_package_manager() {
  local held file pid name said=
  while held=$(held_lock); do
    read -r file pid <<<"$held"
    name=$(cat "/proc/$pid/comm" 2>/dev/null || echo "unknown")
    if [ $((SECONDS - started)) -ge "$lock_wait" ]; then
      echo "Gave up: after $(spoken "$lock_wait") the package manager is still busy" \
           "($file is held by process $pid, $name). Run scripts/setup.sh again once that" \
           "installation has finished." >&2
      exit 1
    fi
    if [ -z "$said" ] || [ $((SECONDS - said)) -ge 30 ]; then
      echo "Waiting for another installation to finish: $file is held by process $pid ($name)" \
           "($((SECONDS - started)) s so far, giving up after $(spoken "$lock_wait"))..." >&2
      said=$SECONDS
    fi
    sleep 2
  done
}

# apt-get as root, once the package manager is free. apt waits for dpkg's
# locks itself (DPkg::Lock::Timeout) but not for its lists and archives, so
# a lock taken between our look and apt's start sends us back to waiting.
apt_get() {
  local status remaining
  while true; do
    wait_for_package_manager
    remaining=$((lock_wait - (SECONDS - started)))
    [ "$remaining" -gt 0 ] || remaining=1
    status=0
    "${as_root[@]}" apt-get -o DPkg::Lock::Timeout="$remaining" "$@" || status=$?
    [ "$status" -eq 0 ] && return 0
    held_lock >/dev/null || return "$status"
  done
}

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
else
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
apt_get update -q
apt_get install -y -q --no-install-recommends "${missing[@]}"
