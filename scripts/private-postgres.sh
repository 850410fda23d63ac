#!/usr/bin/env bash
# Runs a command (the tests, the benches) against a PostgreSQL 15 server of its own, so that
# the class server can be tested for real without touching the machine's PostgreSQL:
#   - a cluster made by initdb in a temporary folder, listening on a Unix socket in that
#     folder and on a free TCP port of 127.0.0.1;
#   - TCP only with TLS (hostssl) and SCRAM-SHA-256 passwords; the socket only for the user
#     who runs this script, as the database's owner or as the cluster's superuser (peer);
#   - a private certificate authority and the server's certificate for "localhost" and
#     127.0.0.1, and a second authority that signed nothing of this server;
#   - a database "abacuro" owned by the role "abacuro_owner" (LOGIN CREATEROLE CREATEDB, not
#     a superuser, as a school's database would be; in pg_signal_backend, so that the tests
#     may end other sessions with pg_terminate_backend and drop their databases WITH FORCE).
# The command sees:
#   PGHOST, PGPORT, PGUSER, PGDATABASE  the owner's connection, over the socket
#   PGSSLROOTCERT                       the private authority's certificate
#   PGSYSCONFDIR                        an empty folder, so the machine's pg_service.conf is
#                                       not read (PGSERVICE, PGSERVICEFILE, PGPASSWORD,
#                                       PGSSLMODE and the like are unset)
#   ABACURO_TEST_PG_DIR                 the temporary folder
#   ABACURO_TEST_PG_DATA                the cluster's data folder
#   ABACURO_TEST_PG_SOCKET_DIR          the socket's folder (= PGHOST)
#   ABACURO_TEST_PG_TCP_HOST            127.0.0.1, where TCP connections go
#   ABACURO_TEST_PG_CA                  the authority's certificate (= PGSSLROOTCERT)
#   ABACURO_TEST_PG_OTHER_CA            the certificate of an authority that signed nothing here
#   ABACURO_TEST_PG_OWNER_PASSWORD      the owner's password, for its TCP connections
#   ABACURO_TEST_PG_SUPERUSER           the cluster's superuser (over the socket, as PGUSER)
#   ABACURO_TEST_PG_CTL                 a script: `stop`, `start`, `restart` or `reload` the
#                                       server (for the fault tests; stopping it stops it for
#                                       every test that runs at the time)
#   ABACURO_TEST_PG_LOG                 the server's log
# The server is stopped by its process id when the script ends, whatever happens. Without
# PostgreSQL 15 on the machine the command runs without these variables (the class server's
# tests then skip).
# Usage: bash scripts/private-postgres.sh COMMAND [ARGUMENT...]
set -euo pipefail

if [ $# -eq 0 ]; then
  echo "usage: $0 COMMAND [ARGUMENT...]" >&2
  exit 2
fi

bin=/usr/lib/postgresql/15/bin
if [ ! -x "$bin/initdb" ] || [ ! -x "$bin/pg_ctl" ] || [ ! -x "$bin/postgres" ] ||
  ! command -v openssl >/dev/null; then
  echo "private-postgres: PostgreSQL 15 or openssl not found; running without a database server" >&2
  exec "$@"
fi

# PostgreSQL refuses to run as root: started by root, the server runs as the Debian
# package's user "postgres" (or "nobody"), which then needs to pass through the folder.
base=${TMPDIR:-/tmp}
if [ "$(id -u)" -eq 0 ]; then
  if id postgres >/dev/null 2>&1; then run_user=postgres; else run_user=nobody; fi
  as_server=(setpriv --reuid="$(id -u "$run_user")" --regid="$(id -g "$run_user")" --init-groups --)
  "${as_server[@]}" test -x "$base" 2>/dev/null || base=/tmp
else
  run_user=$(id -un)
  as_server=()
fi
client_user=$(id -un)

dir=$(mktemp -d "$base/abacuro-pg.XXXXXX")
data="$dir/data"
socket="$dir/socket"
server_tls="$dir/server-tls"
log="$dir/server.log"
ctl="$dir/pg-ctl"
cleanup() {
  [ -x "$ctl" ] && "$ctl" stop >/dev/null 2>&1 || true
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

chmod 711 "$dir"
mkdir -m 700 "$data" "$socket" "$server_tls" "$dir/ca"
mkdir -m 755 "$dir/sysconf"
[ ${#as_server[@]} -gt 0 ] && chown "$run_user:" "$data" "$socket" "$server_tls"

# The authorities and the server's certificate: EC keys, quick to make.
quiet_openssl() {
  local output
  if ! output=$(openssl "$@" 2>&1); then
    echo "private-postgres: openssl $1 failed: $output" >&2
    exit 1
  fi
}
make_authority() {
  quiet_openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 \
    -subj "/CN=$2" -keyout "$dir/ca/$1.key" -out "$dir/$1.crt" \
    -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign
  chmod 644 "$dir/$1.crt"
}
make_authority ca "Abacuro test authority"
make_authority other-ca "Abacuro other authority"
quiet_openssl req -new -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes \
  -subj "/CN=localhost" -keyout "$server_tls/server.key" -out "$dir/ca/server.csr"
printf 'subjectAltName=DNS:localhost,IP:127.0.0.1\nextendedKeyUsage=serverAuth\n' >"$dir/ca/server.ext"
quiet_openssl x509 -req -in "$dir/ca/server.csr" -CA "$dir/ca.crt" -CAkey "$dir/ca/ca.key" \
  -CAserial "$dir/ca/ca.srl" -CAcreateserial -days 2 -extfile "$dir/ca/server.ext" -out "$server_tls/server.crt"
chmod 600 "$server_tls/server.key"
[ ${#as_server[@]} -gt 0 ] && chown "$run_user:" "$server_tls/server.key" "$server_tls/server.crt"

superuser=abacuro_super
owner=abacuro_owner
owner_password=$(openssl rand -hex 16)
if ! output=$("${as_server[@]}" "$bin/initdb" -D "$data" -U "$superuser" -E UTF8 --locale=C.UTF-8 \
  --auth-local=peer --auth-host=reject --no-sync --no-instructions 2>&1); then
  echo "private-postgres: initdb failed: $output" >&2
  exit 1
fi

# Only the user who runs this script may use the socket, as the owner or the superuser.
cat >"$data/pg_ident.conf" <<CONF
script $client_user $owner
script $client_user $superuser
script $run_user $superuser
CONF
cat >"$data/pg_hba.conf" <<CONF
local   all all                 peer map=script
hostssl all all 127.0.0.1/32    scram-sha-256
CONF
cat >>"$data/postgresql.conf" <<CONF
listen_addresses = '127.0.0.1'
unix_socket_directories = '$socket'
unix_socket_permissions = 0700
ssl = on
ssl_cert_file = '$server_tls/server.crt'
ssl_key_file = '$server_tls/server.key'
password_encryption = 'scram-sha-256'
max_connections = 150
shared_buffers = 32MB
fsync = off
synchronous_commit = off
full_page_writes = off
logging_collector = off
log_min_messages = warning
lc_messages = 'C'
CONF
[ ${#as_server[@]} -gt 0 ] && chown "$run_user:" "$data/pg_ident.conf" "$data/pg_hba.conf"

# The server's own controls, for this script and the fault tests: pg_ctl stops the process
# whose id the data folder holds.
port=0
cat >"$ctl" <<SCRIPT
#!/usr/bin/env bash
# Controls the private PostgreSQL server in $data: stop, start, restart or reload.
set -euo pipefail
case "\${1:-}" in
  stop) exec ${as_server[*]} "$bin/pg_ctl" -D "$data" -m fast -w -t 60 stop ;;
  start) exec ${as_server[*]} "$bin/pg_ctl" -D "$data" -l "$log" -w -t 60 -o "-p \$(cat "$dir/port")" start ;;
  restart) "\$0" stop && exec "\$0" start ;;
  reload) exec ${as_server[*]} "$bin/pg_ctl" -D "$data" reload ;;
  *) echo "usage: \$0 stop|start|restart|reload" >&2; exit 2 ;;
esac
SCRIPT
chmod 700 "$ctl"
touch "$log"
chmod 644 "$log"
[ ${#as_server[@]} -gt 0 ] && chown "$run_user:" "$log"

# A free port: one where nothing answers, and tried again when another server takes it first.
started=
for attempt in 1 2 3 4 5 6 7 8; do
  port=$((20000 + RANDOM % 40000))
  (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && continue
  echo "$port" >"$dir/port"
  if "$ctl" start >/dev/null 2>&1; then
    started=yes
    break
  fi
  grep -q 'could not bind\|Address already in use' "$log" || break
done
if [ -z "$started" ]; then
  echo "private-postgres: the server did not start; its log:" >&2
  cat "$log" >&2
  exit 1
fi

psql_super=("$bin/psql" -X -q -v ON_ERROR_STOP=1 -h "$socket" -p "$port" -U "$superuser" -d postgres)
if ! output=$("${psql_super[@]}" 2>&1 <<SQL
CREATE ROLE $owner LOGIN CREATEROLE CREATEDB PASSWORD '$owner_password';
CREATE DATABASE abacuro OWNER $owner;
GRANT pg_signal_backend TO $owner;
SQL
); then
  echo "private-postgres: the owner and database could not be made: $output" >&2
  exit 1
fi

unset PGSERVICE PGSERVICEFILE PGPASSWORD PGPASSFILE PGSSLMODE PGREQUIRESSL PGSSLCERT PGSSLKEY \
  PGSSLCRL PGHOSTADDR PGOPTIONS PGCONNECT_TIMEOUT PGTARGETSESSIONATTRS PGAPPNAME
export PGHOST="$socket"
export PGPORT="$port"
export PGUSER="$owner"
export PGDATABASE=abacuro
export PGSSLROOTCERT="$dir/ca.crt"
export PGSYSCONFDIR="$dir/sysconf"
export ABACURO_TEST_PG_DIR="$dir"
export ABACURO_TEST_PG_DATA="$data"
export ABACURO_TEST_PG_SOCKET_DIR="$socket"
export ABACURO_TEST_PG_TCP_HOST=127.0.0.1
export ABACURO_TEST_PG_CA="$dir/ca.crt"
export ABACURO_TEST_PG_OTHER_CA="$dir/other-ca.crt"
export ABACURO_TEST_PG_OWNER_PASSWORD="$owner_password"
export ABACURO_TEST_PG_SUPERUSER="$superuser"
export ABACURO_TEST_PG_CTL="$ctl"
export ABACURO_TEST_PG_LOG="$log"

status=0
"$@" || status=$?
exit $status
