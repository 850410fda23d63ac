#!/usr/bin/env bash
# Runs a command (the tests) against print servers of its own, so that printing can be
# tested for real without touching the machine's printing:
#   - a CUPS daemon whose configuration, spool, logs, cache, state and listening socket all
#     live in a temporary folder, with one queue "abacuro-test" (the Generic PDF driver,
#     writing to a file in that folder) as that server's default, and a second queue
#     "abacuro-refusing" that rejects every job;
#   - a second daemon with no queue at all;
#   - a socket path where nothing listens.
# The command sees:
#   CUPS_SERVER                     the first daemon's socket
#   CUPS_SERVERROOT                 an empty client folder, so no client.conf or lpoptions
#                                   of the machine choose another server or default
#   ABACURO_TEST_CUPS_DIR           the temporary folder
#   ABACURO_TEST_PRINT_OUTPUT       the file the default queue writes each job to
#   ABACURO_TEST_CUPS_EMPTY_SERVER  the socket of the daemon without queues
#   ABACURO_TEST_CUPS_NO_SERVER     a socket path where nothing listens
#   ABACURO_TEST_REFUSING_QUEUE     the name of the queue that rejects jobs
# Both daemons are stopped by their own process ids when the script ends, whatever happens.
# Without cupsd on the machine the command runs without these variables (the printing
# tests then skip).
# Usage: bash scripts/private-cups.sh COMMAND [ARGUMENT...]
set -euo pipefail

if [ $# -eq 0 ]; then
  echo "usage: $0 COMMAND [ARGUMENT...]" >&2
  exit 2
fi

cupsd_bin=$(command -v cupsd || true)
[ -z "$cupsd_bin" ] && [ -x /usr/sbin/cupsd ] && cupsd_bin=/usr/sbin/cupsd
lpadmin_bin=$(command -v lpadmin || true)
[ -z "$lpadmin_bin" ] && [ -x /usr/sbin/lpadmin ] && lpadmin_bin=/usr/sbin/lpadmin
if [ -z "$cupsd_bin" ] || [ -z "$lpadmin_bin" ] || ! command -v lpstat >/dev/null; then
  echo "private-cups: cupsd, lpadmin or lpstat not found; running without a print server" >&2
  exec "$@"
fi

dir=$(mktemp -d "${TMPDIR:-/tmp}/abacuro-cups.XXXXXX")
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# cupsd runs its filters as a user of its own: the current user, or "lp" when started by
# root (it refuses root), which then needs to pass through the folder.
if [ "$(id -u)" -eq 0 ]; then
  if id lp >/dev/null 2>&1; then run_user=lp; else run_user=nobody; fi
  run_group=$(id -gn "$run_user")
  system_group=root
  chmod 711 "$dir"
else
  run_user=$(id -un)
  run_group=$(id -gn)
  system_group=$run_group
fi

# Writes the configuration of one daemon under $dir/$1 and starts it; its socket is
# $dir/$1/cups.sock.
start_cupsd() {
  local name=$1 root="$dir/$1"
  mkdir -p "$root"/{conf,spool/tmp,cache,state,log,ppd}
  chmod 755 "$root" "$root"/{conf,cache,state,log,ppd}
  chmod 710 "$root/spool"
  chmod 1770 "$root/spool/tmp"
  chgrp "$run_group" "$root/spool" "$root/spool/tmp"
  cat >"$root/conf/cupsd.conf" <<CONF
Listen $root/cups.sock
Browsing No
BrowseLocalProtocols none
DefaultShared No
WebInterface No
LogLevel warn
MaxLogSize 0
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
  cat >"$root/conf/cups-files.conf" <<CONF
FileDevice Yes
User $run_user
Group $run_group
SystemGroup $system_group
ServerRoot $root/conf
RequestRoot $root/spool
TempDir $root/spool/tmp
CacheDir $root/cache
StateDir $root/state
ErrorLog $root/log/error_log
AccessLog $root/log/access_log
PageLog $root/log/page_log
CONF
  # Filters and the driver helper find the shared data, mime types and programs of the
  # installed CUPS; only what the server writes is private.
  "$cupsd_bin" -c "$root/conf/cupsd.conf" -s "$root/conf/cups-files.conf" -f &
  pids+=($!)
  local waited=0
  until [ -S "$root/cups.sock" ] &&
    [ "$(LC_ALL=C lpstat -h "$root/cups.sock" -r 2>/dev/null)" = "scheduler is running" ]; do
    if ! kill -0 "${pids[-1]}" 2>/dev/null || [ $waited -ge 100 ]; then
      echo "private-cups: the $name daemon did not start; its log:" >&2
      cat "$root/log/error_log" >&2 2>/dev/null || true
      exit 1
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
}

# Adds a queue with the Generic PDF driver; lpadmin's notice that drivers are deprecated is
# left out, its errors are shown.
add_queue() {
  local socket=$1 queue=$2 uri=$3 output
  local ppd=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
  local driver=(-m lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd)
  [ -f "$ppd" ] && driver=(-P "$ppd")
  if ! output=$("$lpadmin_bin" -h "$socket" -p "$queue" -E -v "$uri" "${driver[@]}" 2>&1); then
    echo "private-cups: cannot add the queue $queue: $output" >&2
    exit 1
  fi
}

start_cupsd main
start_cupsd empty

main_socket="$dir/main/cups.sock"
output="$dir/main/out.pdf"
add_queue "$main_socket" abacuro-test "file://$output"
"$lpadmin_bin" -h "$main_socket" -d abacuro-test
add_queue "$main_socket" abacuro-refusing "file:///dev/null"
cupsreject -h "$main_socket" abacuro-refusing 2>/dev/null ||
  "$(dirname "$lpadmin_bin")/cupsreject" -h "$main_socket" abacuro-refusing

mkdir -p "$dir/client"
export CUPS_SERVER="$main_socket"
export CUPS_SERVERROOT="$dir/client"
export ABACURO_TEST_CUPS_DIR="$dir"
export ABACURO_TEST_PRINT_OUTPUT="$output"
export ABACURO_TEST_CUPS_EMPTY_SERVER="$dir/empty/cups.sock"
export ABACURO_TEST_CUPS_NO_SERVER="$dir/nobody-listens.sock"
export ABACURO_TEST_REFUSING_QUEUE=abacuro-refusing
unset PRINTER LPDEST

status=0
"$@" || status=$?
exit $status
