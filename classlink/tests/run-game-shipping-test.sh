#!/usr/bin/env bash
# The game of a child who joined a class sends its journal to the class's server: the
# session it begins at start-up arrives, and the shipper writes its marks into the class
# file. Run through scripts/private-postgres.sh (skipped, 77, without its server).
# Usage: run-game-shipping-test.sh ABACURO ABACURO_CLASS
set -euo pipefail
game=$1
admin=$2
if [ -z "${ABACURO_TEST_PG_TCP_HOST:-}" ] || ! command -v psql >/dev/null; then
  echo "no private PostgreSQL server: run through scripts/private-postgres.sh" >&2
  exit 77
fi
dir=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$dir"
}
trap cleanup EXIT
export XDG_CONFIG_HOME=$dir/config XDG_DATA_HOME=$dir/data HOME=$dir PGPASSFILE=$dir/pgpass
export QT_QPA_PLATFORM=offscreen
class=game_$$_$RANDOM
login=${class}_anna
"$admin" init >/dev/null
"$admin" add-class "$class" >/dev/null
printf 'pw:%s\n' "$class" | "$admin" add-child "$login" --class "$class" >/dev/null
mkdir -p "$dir/config/Abacuro"
cat >"$dir/config/Abacuro/class-1.json" <<JSON
{"version": 1, "host": "$ABACURO_TEST_PG_TCP_HOST", "port": $PGPORT, "database": "$PGDATABASE",
 "class": "$class", "login": "$login", "rootCertificate": "$ABACURO_TEST_PG_CA",
 "joining": "test", "computer": "6a0c3a8e-5a57-4f43-9b5b-3f1f5e3f8f11", "shipped": {}}
JSON
# The password as the join dialog keeps it, its ':' escaped.
printf '%s:%s:%s:%s:pw\\:%s\n' "$ABACURO_TEST_PG_TCP_HOST" "$PGPORT" "$PGDATABASE" "$login" \
  "$class" >"$PGPASSFILE"
chmod 600 "$PGPASSFILE"
"$game" &
pid=$!
for _ in $(seq 100); do
  sessions=$(psql -Atc "SELECT count(*) FROM abacuro.sessions WHERE login = '$login'")
  if [ "$sessions" = 1 ] && grep -q '"sessions": 1' "$dir/config/Abacuro/class-1.json"; then
    echo "the game's session reached the class"
    exit 0
  fi
  sleep 0.2
done
echo "the game's session did not reach the class; the class file holds:" >&2
cat "$dir/config/Abacuro/class-1.json" >&2
exit 1
