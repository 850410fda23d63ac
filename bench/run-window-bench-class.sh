#!/usr/bin/env bash
# The drill window's start-up bench with the child joined to a class: inside
# scripts/private-postgres.sh, a class and a child's login are made with
# abacuro-class, the child's class file and password file written as the join
# dialog writes them, and bench/run-window-bench.sh run with CLASS set (its
# other variables pass through). The same bench without CLASS is the comparison.
# Usage: bash scripts/private-postgres.sh bash bench/run-window-bench-class.sh [build folder]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
if [ -z "${ABACURO_TEST_PG_DIR:-}" ]; then
    echo "run inside scripts/private-postgres.sh" >&2
    exit 2
fi
class=$(mktemp -d)
trap 'rm -rf "$class"' EXIT
"$build/bin/abacuro-class" init >/dev/null
"$build/bin/abacuro-class" add-class bench >/dev/null
echo "bench child" | "$build/bin/abacuro-class" add-child bench_child --class bench >/dev/null
uuid() { python3 -c 'import uuid; print(uuid.uuid4())'; }
cat >"$class/class-1.json" <<JSON
{"version": 1, "host": "$ABACURO_TEST_PG_TCP_HOST", "port": $PGPORT, "database": "$PGDATABASE",
 "class": "bench", "login": "bench_child", "joining": "$(uuid)", "computer": "$(uuid)", "shipped": {}}
JSON
echo "$ABACURO_TEST_PG_TCP_HOST:$PGPORT:$PGDATABASE:bench_child:bench child" >"$class/.pgpass"
chmod 600 "$class/.pgpass" "$class/class-1.json"
CLASS=$class bash "$root/bench/run-window-bench.sh" "$build"
echo "== the class's server holds $(psql -qAt -c 'SELECT count(*) FROM abacuro.sessions') sessions of the bench's games"
