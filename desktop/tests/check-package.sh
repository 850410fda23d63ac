#!/usr/bin/env bash
# By hand, on a Debian 12 machine where installing a package is acceptable:
# builds the Debian package, installs it with apt-get, starts the installed
# program under Xvfb and takes a screenshot, then removes the package and
# checks that nothing of it is left. Not part of the test run, since it
# installs and removes a package on the machine.
# Usage: bash desktop/tests/check-package.sh [build folder, default: build]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

for p in xvfb x11-apps netpbm; do
    dpkg-query -W -f='${db:Status-Status}\n' "$p" 2>/dev/null | grep -qx installed ||
        "${as_root[@]}" apt-get install -y -q --no-install-recommends "$p" >/dev/null
done

(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/abacuro_*_amd64.deb | head -n 1)
echo "package: $deb"

"${as_root[@]}" apt-get install -y -q "$deb" >/dev/null
files=$(dpkg -L abacuro | sort)

display=:$((RANDOM % 400 + 100))
scratch=$(mktemp -d)
Xvfb "$display" -screen 0 800x600x24 >/dev/null 2>&1 &
xvfb_pid=$!
cleanup() {
    kill "${game_pid:-}" "$xvfb_pid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
sleep 1
XDG_CONFIG_HOME=$scratch DISPLAY=$display /usr/bin/abacuro &
game_pid=$!
sleep 2
kill -0 "$game_pid" || { echo "the installed program did not stay up"; exit 1; }
DISPLAY=$display xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$build/installed-package.png"
echo "screenshot: $build/installed-package.png"
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=

"${as_root[@]}" apt-get remove -y -q abacuro >/dev/null
left=$(for f in $files; do [ -f "$f" ] && echo "$f"; done || true)
if [ -n "$left" ] || dpkg-query -W abacuro 2>/dev/null | grep -q .; then
    echo "left behind after removal: $left"
    exit 1
fi
echo "installed, started and removed cleanly"
