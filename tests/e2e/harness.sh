# SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the end-to-end scenarios. Gives each scenario a private X server with a window
# manager, fresh XDG folders, a copy of the program of its own (so that its Quellmir.ini, kept
# beside it, starts absent), helpers to find windows and read pixels, and ends everything it
# started when the scenario ends. Every wait is a poll with a deadline.
set -euo pipefail

: "${QUELLMIR:?the program to test}"
scenario=$(basename "$0" .sh)
artifacts=${E2E_ARTIFACTS:-$PWD/e2e-artifacts}/$scenario
rm -rf "$artifacts"
mkdir -p "$artifacts"

work=$(mktemp -d)
started=()
stop_all() {
  local pid
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${started[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap stop_all EXIT

fail() {
  echo "FAIL [$scenario]: $*" >&2
  [[ -n ${DISPLAY:-} ]] && import -window root "$artifacts/failure.png" 2>/dev/null &&
    echo "screen at the failure: $artifacts/failure.png" >&2
  exit 1
}

# expect WHAT EXPECTED SEEN
expect() {
  [[ $2 == "$3" ]] || fail "$1: expected '$2', saw '$3'"
}

# wait_until DESCRIPTION SECONDS COMMAND...: polls COMMAND every 50 ms until it succeeds.
wait_until() {
  local what=$1 seconds=$2
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || fail "timed out after ${seconds}s waiting for: $what"
    sleep 0.05
  done
}

mkdir -p "$work/bin" "$work/home" "$work/config" "$work/data" "$work/runtime"
chmod 700 "$work/runtime"
cp "$QUELLMIR" "$work/bin/quellmir"
program=$work/bin/quellmir
settings=$work/bin/Quellmir.ini
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export XDG_RUNTIME_DIR=$work/runtime
# The system's MIME database and programs, none of the system's defaults; a desktop that xdg-mime
# treats the generic way (mimeapps.list in XDG_CONFIG_HOME).
export XDG_DATA_DIRS=/usr/local/share:/usr/share XDG_CONFIG_DIRS=$work/etc-xdg
export XDG_CURRENT_DESKTOP=X-Generic GIO_USE_VFS=local
unset WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS

wm_running() {
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

display_ready() {
  [[ -s $work/display ]]
}

start_display() {
  # Xvfb picks a free display itself and writes its number once it accepts clients, so that
  # scenarios running side by side never share one.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  started+=($!)
  wait_until "Xvfb" 20 display_ready
  export DISPLAY=:$(tr -d '\n' <"$work/display")
  start_window_manager
}

# Openbox writes its complaints into the artifacts folder. A scenario may name a configuration
# of its own in openbox_config before it sources this file. Should it end before it has taken the
# screen (it once failed to, unexplained, on a loaded machine) or not take it within 20 s, it is
# started again, up to three times.
start_window_manager() {
  local try deadline status
  for try in 1 2 3; do
    openbox ${openbox_config:+--config-file "$openbox_config"} >>"$artifacts/openbox.log" 2>&1 &
    wm_pid=$!
    started+=("$wm_pid")
    deadline=$((SECONDS + 20))
    while ((SECONDS < deadline)); do
      wm_running 2>/dev/null && return 0
      kill -0 "$wm_pid" 2>/dev/null || break
      sleep 0.05
    done
    if kill -0 "$wm_pid" 2>/dev/null; then
      echo "openbox had not taken the screen after 20s" >>"$artifacts/openbox.log"
      kill "$wm_pid" 2>/dev/null || true
      wait "$wm_pid" 2>/dev/null || true
    else
      wait "$wm_pid" 2>/dev/null && status=0 || status=$?
      echo "openbox ended with status $status before it took the screen" >>"$artifacts/openbox.log"
    fi
  done
  sed 's/^/openbox: /' "$artifacts/openbox.log" >&2
  fail "no window manager after three starts"
}

# find_window NAME_REGEX: prints the id of a visible window of the program's whose name matches.
find_window() {
  xdotool search --all --onlyvisible --pid "$viewer_pid" --name "$1" 2>/dev/null | head -n 1
}

has_window() {
  [[ -n $(find_window "$1") ]]
}

# start_viewer ARGS...: starts the program; sets viewer_pid.
start_viewer() {
  (cd "$work" && exec "$program" "$@") >"$artifacts/viewer.log" 2>&1 &
  viewer_pid=$!
  started+=("$viewer_pid")
}

# wait_window NAME_REGEX: waits for the window (window_timeout seconds, 20 by default) and sets
# window to its id.
wait_window() {
  wait_until "a window named $1" "${window_timeout:-20}" has_window "$1"
  window=$(find_window "$1")
}

# Active for the window manager, and holding the keyboard's focus: on a loaded machine the second
# can come a moment after the first, and keys typed between the two go nowhere.
active_is() {
  [[ $(xdotool getactivewindow getwindowname 2>/dev/null) =~ $1 &&
    $(xdotool getwindowfocus getwindowname 2>/dev/null) =~ $1 ]]
}

# press_in NAME_REGEX KEYS...: waits until the window named so is the active one, then types the
# keys into it as the keyboard would.
press_in() {
  local name=$1
  shift
  wait_until "the active window to be $name" 10 active_is "$name"
  xdotool key "$@"
}

# cell_height_at FILE X: the height of the first lit cell row in column X of the view, in pixels:
# from the first silver pixel below the view's top edge to the first black one after it.
cell_height_at() {
  convert "$artifacts/$1" -crop "1x+$2+0" +repage -depth 8 txt:- |
    awk 'NR > 1 && height == "" {
           lit = index($2, "(192,192,192") == 1; black = index($2, "(0,0,0") == 1
           if (!in_view) in_view = black
           else if (start == "" && lit) start = NR
           else if (start != "" && black) height = NR - start
         }
         END { print height }'
}

# icon_height FILE TOP: the height of the box around the coloured pixels of the toolbar (the rows
# above TOP), which is the height of its pictures; the captions are black on grey.
icon_height() {
  convert "$artifacts/$1" -crop "x$2+0+0" +repage -colorspace HSL -channel G -separate +channel \
    -threshold 35% -format '%@' info: | awk -F'[x+]' '{ print $2 }'
}

window_changed() {
  import -window "$1" "$work/now.png" 2>/dev/null &&
    [[ $(compare -metric AE "$work/before.png" "$work/now.png" null: 2>&1) != 0 ]]
}

# window_settles WINDOW: waits until two pictures of the window taken 0.2 s apart are the same.
window_settles() {
  local deadline=$((SECONDS + 3))
  import -window "$1" "$work/settled.png" 2>/dev/null || return 0
  while ((SECONDS < deadline)); do
    sleep 0.2
    import -window "$1" "$work/now.png" 2>/dev/null || return 0
    [[ $(compare -metric AE "$work/settled.png" "$work/now.png" null: 2>&1) == 0 ]] && return 0
    mv "$work/now.png" "$work/settled.png"
  done
}

# press_to_change NAME_REGEX KEYS...: types the keys into the active window named so and waits until
# its picture changes; a window that has only just appeared may drop keys, so they are sent again
# (up to five times) while nothing changes. The change must also be over: a mnemonic clicks its
# check box the way a mouse does, pressed at once and released (and toggled) 100 ms later, and a
# key sent while it is down would reach the dialog before the box has changed.
press_to_change() {
  local name=$1 target try
  shift
  wait_until "the active window to be $name" 10 active_is "$name"
  target=$(xdotool getactivewindow)
  import -window "$target" "$work/before.png"
  for try in 1 2 3 4 5; do
    xdotool key "$@"
    local deadline=$((SECONDS + 3))
    while ((SECONDS < deadline)); do
      if window_changed "$target"; then
        window_settles "$target"
        return 0
      fi
      sleep 0.05
    done
  done
  fail "no change in $name after pressing $*"
}

# outer_rect WINDOW: the window's outer rectangle, "left,top widthxheight", from its client area
# and the widths of the frame the window manager announces.
outer_rect() {
  local x y w h l r t b
  read -r x y w h < <(xwininfo -id "$1" |
    awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
         /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }')
  IFS=', ' read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //')
  [[ -n $b ]] && echo "$((x - l)),$((y - t)) $((w + l + r))x$((h + t + b))"
}

viewer_gone() {
  ! kill -0 "$viewer_pid" 2>/dev/null
}

# shot FILE: a screenshot of the main window (its client area) into the artifacts folder.
shot() {
  import -window "$window" "$artifacts/$1"
}

# Pixel rows and columns are read from ImageMagick's text format, "x,y: (r,g,b...)"; COLOUR is
# matched as a prefix of the "(r,g,b" part.

# pixel FILE X Y: the pixel's colour as "R,G,B" (0-255).
pixel() {
  convert "$artifacts/$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# first_row_with FILE X COLOUR: the first y in column X whose pixel is COLOUR ("R,G,B").
first_row_with() {
  convert "$artifacts/$1" -crop "1x+$2+0" +repage -depth 8 txt:- |
    awk -v want="($3" 'NR > 1 && found == "" { split($1, at, /[,:]/); if (index($2, want) == 1) found = at[2] } END { print found }'
}

# first_column_with FILE Y COLOUR: the first x in row Y whose pixel is COLOUR.
first_column_with() {
  convert "$artifacts/$1" -crop "x1+0+$2" +repage -depth 8 txt:- |
    awk -v want="($3" 'NR > 1 && found == "" { split($1, at, /[,:]/); if (index($2, want) == 1) found = at[1] } END { print found }'
}

start_display
