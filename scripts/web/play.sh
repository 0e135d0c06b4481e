#!/usr/bin/env bash
# Builds the web version and serves it: ./play --web [--lan] [--port N]
#   (default) on http://127.0.0.1:8080/ for this machine's browser;
#   --lan     on every address of this machine, for a phone on the same
#             network: open http://<this machine's address>:8080/ there.
#             Over plain HTTP from another machine the browser keeps the
#             game online only (no service worker, no offline start).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
HOST=127.0.0.1
PORT=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --lan) HOST=0.0.0.0 ;;
    --port) PORT="$2"; shift ;;
    *) echo "play --web: unknown option $1 (use --lan, --port N)" >&2; exit 2 ;;
  esac
  shift
done
"$ROOT/scripts/web/build.sh"
if [ "$HOST" = 0.0.0.0 ]; then
  echo "play --web: on this network, open one of:"
  for a in $(hostname -I 2>/dev/null); do echo "  http://$a:$PORT/"; done
fi
exec node "$ROOT/tests/web/serve.mjs" "$ROOT/build-web/game/app/web/site" "$PORT" "$HOST"
