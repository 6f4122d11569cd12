#!/usr/bin/env bash
# Builds the release preset, brings up the private PostgreSQL cluster with the demo database and
# opens the purchase-order register through the host program.
#
#   scripts/run.sh [host program options]
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$ROOT"

scripts/setup.sh release

HOST=build/release/host/korva_host

# The options need neither a display nor the database.
for arg in "$@"; do
    case "$arg" in
        -h|--help|--help-all|-\?)
            [ -x "$HOST" ] && exec "$HOST" --help
            echo "run: the host program is not built yet" >&2
            exit 1
            ;;
    esac
done

scripts/localdb.sh start
# The demo database is made again when the database scripts changed since it was made (a pull
# that adds tables would otherwise open windows on a database without them); what a user changed
# in the demo is kept while the scripts stay the same.
demo_stamp=$(find db -type f -name '*.sql' -o -type f -name 'load-order.txt' | LC_ALL=C sort \
    | xargs sha1sum | sha1sum | cut -d' ' -f1)
stamp_file=var/demo-db.stamp
if ! scripts/localdb.sh demo-exists || [ "$(cat "$stamp_file" 2>/dev/null)" != "$demo_stamp" ]; then
    scripts/localdb.sh init-demo
    mkdir -p var && echo "$demo_stamp" > "$stamp_file"
fi
eval "$(scripts/localdb.sh env)"

if [ ! -x "$HOST" ]; then
    echo "run: the demo database is up (scripts/localdb.sh psql opens it), but the host program"
    echo "run: that opens the register is not built yet, so there is no window to show."
    exit 0
fi

# Unless told otherwise, the host logs in as the demo buyer, whose password lives with the
# demo data (db/demo/users.sql); it is handed over in the environment, never on the command line.
if [ -z "${PGPASSWORD:-}" ] && [ "${PGUSER:-comprador}" = comprador ]; then
    PGPASSWORD=$(sed -n "s/^ALTER ROLE comprador PASSWORD '\(.*\)';$/\1/p" db/demo/users.sql)
    export PGPASSWORD
fi

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "run: no display found (DISPLAY is not set). To run without one, either:" >&2
    echo "run:   QT_QPA_PLATFORM=offscreen scripts/run.sh        (nothing is shown)" >&2
    echo "run:   xvfb-run -a scripts/run.sh                      (a virtual X display)" >&2
    exit 1
fi

# The mail library keeps the buyer's remembered mail password encrypted under an installation
# key read from a key file; the demo makes its own under var/ the first time (never in git).
if [ -z "${KORVA_MAIL_KEY_FILE:-}" ]; then
    if [ ! -s var/mail.key ]; then
        mkdir -p var
        (umask 077; od -An -tx1 -N32 /dev/urandom | tr -d ' \n' > var/mail.key)
    fi
    export KORVA_MAIL_KEY_FILE="$ROOT/var/mail.key"
fi

exec "$HOST" "$@"
