#!/usr/bin/env bash
# ./run render, started from another folder: relative paths are the user's, and
# the build's progress shows on stderr while stdout carries the renderer's
# output alone. Runs a copy of ./run in a scratch repository whose cmake and
# renderer are stand-ins, so no real build happens.
set -euo pipefail
RUN_SCRIPT=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

repo=$scratch/repo
user=$scratch/user
mkdir -p "$repo/build/release/apps" "$user" "$scratch/bin"
cp "$RUN_SCRIPT" "$repo/run"

# cmake stand-in: prints build progress like the real one.
cat > "$scratch/bin/cmake" <<'STUB'
#!/usr/bin/env bash
[ "${1:-}" = "--build" ] && echo "[1/1] Building CXX object vantrel-render"
exit 0
STUB
# renderer stand-in: reads its input and writes its output where it runs.
cat > "$repo/build/release/apps/vantrel-render" <<'STUB'
#!/usr/bin/env bash
[ -f "$1" ] || { echo "no $1 in $(pwd)" >&2; exit 1; }
[ "$2" = "-o" ] && echo picture > "$3"
echo "$3: drawn"
STUB
chmod +x "$scratch/bin/cmake" "$repo/build/release/apps/vantrel-render"
echo schedule > "$user/mine.sch"

fail() { echo "FAIL: $*" >&2; exit 1; }

cd "$user"
PATH=$scratch/bin:$PATH "$repo/run" render mine.sch -o x.png >"$scratch/out" 2>"$scratch/err" ||
  fail "render failed: $(cat "$scratch/err")"
[ -f "$user/x.png" ] || fail "x.png was not written where the user ran ./run"
[ ! -e "$repo/x.png" ] || fail "x.png was written into the repository"
grep -q "Building" "$scratch/err" || fail "no build progress on stderr"
[ "$(cat "$scratch/out")" = "x.png: drawn" ] || fail "stdout holds more than the renderer's output: $(cat "$scratch/out")"
echo "ok"
