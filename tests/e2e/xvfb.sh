# Sourced by the end-to-end tests: starts a private X server and stops it, and whatever the test
# started, when the test ends.
set -euo pipefail

started=()
work=$(mktemp -d)
stop_all() {
  local pid
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap stop_all EXIT

# A portable copy of the program of its own, so that its settings file (beside it) starts absent
# and never reaches the build folder.
mkdir "$work/bin"
cp "$QUELLMIR" "$work/bin/quellmir"
QUELLMIR=$work/bin/quellmir

start_xvfb() {
  local display
  for display in $(seq $((100 + $$ % 200)) 400); do
    [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]] && continue
    Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    started+=($!)
    export DISPLAY=:$display
    for _ in $(seq 100); do
      xdpyinfo >/dev/null 2>&1 && return 0
      sleep 0.1
    done
    echo "Xvfb did not start on $DISPLAY" >&2
    return 1
  done
  echo "no free display" >&2
  return 1
}

# Starts the viewer with the given arguments; sets viewer_pid, and window to its window's id once
# the window is shown.
start_viewer() {
  "$QUELLMIR" "$@" >/dev/null 2>&1 &
  viewer_pid=$!
  started+=("$viewer_pid")
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$viewer_pid" --name '^Quellmir' | head -n 1)
  [[ -n $window ]] || fail "no window for: $*"
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
