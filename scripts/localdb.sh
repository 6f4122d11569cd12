#!/usr/bin/env bash
# The project's private PostgreSQL 15 cluster under var/pg, reachable only through a unix socket
# in var/pg/run. Run as root, the server runs as the 'postgres' system user.
#
#   scripts/localdb.sh start | stop | status
#   scripts/localdb.sh psql [psql arguments]     (default database: the demo database)
#   scripts/localdb.sh init-template             rebuild the template database from db/suite/
#   scripts/localdb.sh init-demo                 (re)create the demo database: template + db/demo/
#   scripts/localdb.sh env                       print the connection settings as shell exports
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
PGBIN=${KORVA_PGBIN:-/usr/lib/postgresql/15/bin}
VAR="$ROOT/var/pg"
DATA="$VAR/data"
RUN="$VAR/run"
LOG="$VAR/postgres.log"
PORT=${KORVA_PGPORT:-54330}
SUPERUSER=postgres
TEMPLATE_DB=${KORVA_TEMPLATE_DB:-korva_template}
DEMO_DB=${KORVA_DEMO_DB:-korva_demo}

say() { echo "localdb: $*"; }
die() { echo "localdb: $*" >&2; exit 1; }

[ -x "$PGBIN/pg_ctl" ] || die "PostgreSQL 15 server not found in $PGBIN; run scripts/setup.sh first."

# Commands that touch the data folder run as its owner.
as_owner() {
    if [ "$(id -u)" = 0 ]; then
        runuser -u postgres -- "$@"
    else
        "$@"
    fi
}

psql_su() {
    PGOPTIONS="-c client_min_messages=warning" \
    "$PGBIN/psql" -X -q -v ON_ERROR_STOP=1 -h "$RUN" -p "$PORT" -U "$SUPERUSER" "$@"
}

# The server's process id from its lock file, when that process is alive. A zombie counts as
# dead: in some containers nothing reaps a killed server.
server_pid() {
    local pid state
    [ -f "$DATA/postmaster.pid" ] || return 1
    pid=$(head -n 1 "$DATA/postmaster.pid" 2>/dev/null)
    [[ "$pid" =~ ^[0-9]+$ ]] || return 1
    state=$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null) || return 1
    [ -n "$state" ] && [ "$state" != Z ] && [ "$state" != X ] && echo "$pid"
}

is_running() {
    [ -f "$DATA/PG_VERSION" ] && server_pid >/dev/null
}

check_reachable() {
    if [ "$(id -u)" = 0 ]; then
        id postgres >/dev/null 2>&1 || die "the 'postgres' system user is missing; run scripts/setup.sh first."
        mkdir -p "$VAR"
        runuser -u postgres -- test -x "$VAR" 2>/dev/null || chown postgres: "$VAR"
        runuser -u postgres -- test -x "$VAR" \
            || die "the 'postgres' user cannot reach $VAR; every folder above it must be searchable (chmod o+x)."
    fi
}

init_cluster() {
    check_reachable
    mkdir -p "$VAR"
    if [ "$(id -u)" = 0 ]; then chown postgres: "$VAR"; fi
    say "creating a new cluster in $DATA"
    as_owner "$PGBIN/initdb" -D "$DATA" -U "$SUPERUSER" --encoding=UTF8 --locale=C.UTF-8 \
        --auth-local=trust --auth-host=reject >"$VAR/initdb.log" 2>&1 \
        || { cat "$VAR/initdb.log" >&2; die "initdb failed"; }
    # The superuser is trusted on the socket (the socket folder is private to its owner);
    # every other role logs in with its password.
    as_owner tee "$DATA/pg_hba.conf" >/dev/null <<HBA
local   all   $SUPERUSER   trust
local   all   all          scram-sha-256
HBA
    as_owner tee -a "$DATA/postgresql.conf" >/dev/null <<CONF

# scripts/localdb.sh
listen_addresses = ''
port = $PORT
unix_socket_directories = '$RUN'
unix_socket_permissions = 0700
max_connections = 200
shared_buffers = 64MB
datestyle = 'iso, dmy'
CONF
}

do_start() {
    check_reachable
    if is_running; then
        say "already running (socket in $RUN, port $PORT)"
        return 0
    fi
    if [ ! -f "$DATA/PG_VERSION" ]; then
        [ -d "$DATA" ] && mv "$DATA" "$DATA.incomplete-$(date +%Y%m%d%H%M%S)"
        init_cluster
    fi
    mkdir -p "$RUN"
    if [ "$(id -u)" = 0 ]; then chown -R postgres: "$VAR"; fi
    if [ -f "$DATA/postmaster.pid" ]; then
        say "the server stopped without shutting down; recovering its data"
        rm -f "$DATA/postmaster.pid"
    fi
    # A server that died leaves its pid file behind; pg_ctl starts anyway and PostgreSQL replays
    # its log. When even that fails, the cluster is set aside and a new one is made: it only holds
    # databases that init-template and init-demo rebuild.
    if ! as_owner "$PGBIN/pg_ctl" -D "$DATA" -l "$LOG" -w -t 60 start >/dev/null; then
        local broken="$DATA.broken-$(date +%Y%m%d%H%M%S)"
        echo "localdb: the cluster in $DATA did not start; last lines of $LOG:" >&2
        tail -n 15 "$LOG" >&2 || true
        say "moving it to $broken and creating a new cluster (run init-demo again for demo data)"
        as_owner "$PGBIN/pg_ctl" -D "$DATA" stop -m immediate >/dev/null 2>&1 || true
        mv "$DATA" "$broken"
        init_cluster
        mkdir -p "$RUN"
        if [ "$(id -u)" = 0 ]; then chown -R postgres: "$VAR"; fi
        as_owner "$PGBIN/pg_ctl" -D "$DATA" -l "$LOG" -w -t 60 start >/dev/null \
            || { tail -n 15 "$LOG" >&2; die "a new cluster did not start either"; }
    fi
    say "running (socket in $RUN, port $PORT)"
}

do_stop() {
    if is_running; then
        as_owner "$PGBIN/pg_ctl" -D "$DATA" -w -t 60 stop -m fast >/dev/null
        say "stopped"
    else
        say "not running"
    fi
}

db_exists() {
    [ "$(psql_su -d postgres -tA -c "SELECT count(*) FROM pg_database WHERE datname = '$1'")" = 1 ]
}

drop_db() {
    psql_su -d postgres -c "ALTER DATABASE \"$1\" IS_TEMPLATE false" 2>/dev/null || true
    psql_su -d postgres -c "DROP DATABASE IF EXISTS \"$1\" WITH (FORCE)"
}

# Loads the files listed in a folder's load-order.txt into a database, in one session and one
# transaction, stopping at the first error.
load_folder() {
    local db=$1 folder=$2 args=() line
    while IFS= read -r line || [ -n "$line" ]; do
        line=${line%%#*}
        line=$(echo "$line" | xargs)
        [ -z "$line" ] && continue
        [ -f "$folder/$line" ] || die "$folder/load-order.txt names $line, which does not exist"
        args+=(-f "$folder/$line")
    done <"$folder/load-order.txt"
    # Every .sql file must be listed, so nothing is silently left out.
    local f rel
    while IFS= read -r f; do
        rel=${f#"$folder/"}
        grep -qxF "$rel" <(sed 's/#.*//; s/^[[:space:]]*//; s/[[:space:]]*$//' "$folder/load-order.txt") \
            || die "$rel is not listed in $folder/load-order.txt"
    done < <(find "$folder" -name '*.sql' | sort)
    psql_su -d "$db" --single-transaction "${args[@]}"
}

do_init_template() {
    do_start
    # Databases left by test programs that were killed before they could drop their own.
    local stale
    for stale in $(psql_su -d postgres -tA -c "SELECT datname FROM pg_database WHERE datname LIKE 'korva\_t\_%'"); do
        drop_db "$stale" >/dev/null
    done
    for stale in $(psql_su -d postgres -tA -c "SELECT rolname FROM pg_roles WHERE rolname LIKE 'korva\_t\_%'"); do
        psql_su -d postgres -c "DROP ROLE IF EXISTS \"$stale\"" >/dev/null || true
    done
    drop_db "$TEMPLATE_DB" >/dev/null
    psql_su -d postgres -c "CREATE DATABASE \"$TEMPLATE_DB\""
    if ! load_folder "$TEMPLATE_DB" "$ROOT/db/suite"; then
        drop_db "$TEMPLATE_DB" >/dev/null
        die "loading db/suite failed"
    fi
    psql_su -d postgres -c "ALTER DATABASE \"$TEMPLATE_DB\" IS_TEMPLATE true" \
        -c "ALTER DATABASE \"$TEMPLATE_DB\" ALLOW_CONNECTIONS false"
    say "template database $TEMPLATE_DB built from db/suite"
}

do_init_demo() {
    do_start
    db_exists "$TEMPLATE_DB" || do_init_template
    drop_db "$DEMO_DB" >/dev/null
    psql_su -d postgres -c "CREATE DATABASE \"$DEMO_DB\" TEMPLATE \"$TEMPLATE_DB\""
    if ! load_folder "$DEMO_DB" "$ROOT/db/demo"; then
        drop_db "$DEMO_DB" >/dev/null
        die "loading db/demo failed"
    fi
    say "demo database $DEMO_DB created"
}

cmd=${1:-status}
shift || true
case "$cmd" in
    start) do_start ;;
    stop) do_stop ;;
    status)
        if is_running; then say "running (socket in $RUN, port $PORT)"; else say "not running"; exit 3; fi ;;
    psql)
        is_running || die "not running; start it with scripts/localdb.sh start"
        if [ $# -eq 0 ] || [[ "$*" != *-d* && "$*" != *--dbname* ]]; then set -- -d "$DEMO_DB" "$@"; fi
        exec "$PGBIN/psql" -X -h "$RUN" -p "$PORT" -U "$SUPERUSER" "$@" ;;
    init-template) do_init_template ;;
    init-demo) do_init_demo ;;
    demo-exists) is_running && db_exists "$DEMO_DB" ;;
    env)
        echo "export KORVA_PGHOST='$RUN' KORVA_PGPORT='$PORT' KORVA_PGSUPERUSER='$SUPERUSER'" \
             "KORVA_TEMPLATE_DB='$TEMPLATE_DB' KORVA_DEMO_DB='$DEMO_DB'" ;;
    *) die "unknown command '$cmd' (start, stop, status, psql, init-template, init-demo, env)" ;;
esac
