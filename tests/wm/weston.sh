#!/usr/bin/env bash
# Starts the real program under weston with XWayland, the way a weston
# desktop runs an X program, and checks that the keyboard reaches the window
# in play (tests/wm/common.sh: play_round). Weston runs as a window of its
# own Xvfb display; keys and clicks are sent to that outer display, where
# weston reads them as a real keyboard's and mouse's and passes them through
# its seat to the window it gave the focus to. (Keys sent to the XWayland
# display itself would reach the game past weston, and prove nothing.)
#   weston.sh <pelmorian binary> <game data folder>
# Skips (exit 77) when weston, XWayland or the X tools are not installed.
set -u
here=$(dirname "$(realpath "$0")")
bin=$(realpath "$1")
data=$(realpath "$2")
for tool in Xvfb weston Xwayland xdotool xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
source "$here/common.sh"
failures=0

work=$(mktemp -d)
pids=()
cleanup() {
  # The game first, then weston (which ends its XWayland), then Xvfb.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null
    wait "${pids[i]}" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
outer=:$(cat "$work/display")

mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config HOME=$work
unset WAYLAND_DISPLAY QT_QPA_PLATFORM XAUTHORITY
# No screen lock while the test runs (--idle-time=0).
DISPLAY=$outer weston --backend=x11-backend.so --xwayland --socket=pel-weston --width=1280 --height=1024 \
  --idle-time=0 --log="$work/weston.log" >/dev/null 2>&1 &
pids+=($!)
inner=
for _ in $(seq 100); do
  inner=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" 2>/dev/null)
  [ -n "$inner" ] && break
  sleep 0.1
done
if [ -z "$inner" ]; then
  echo "FAIL: weston's XWayland did not come up; weston's log ends:"
  tail -n 20 "$work/weston.log"
  exit 1
fi
export DISPLAY=$inner WAYLAND_DISPLAY=pel-weston
# XWayland starts with its first client; weston's window manager is up once
# the root names it.
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' \
  || { echo "FAIL: no window manager on weston's XWayland; weston's log ends:"; tail -n 20 "$work/weston.log"; exit 1; }

# Weston's own window on the outer display takes the keys typed there.
compositor=$(DISPLAY=$outer xdotool search --class '^Weston Compositor$' 2>/dev/null | head -n 1)
[ -n "$compositor" ] || { echo "FAIL: no weston window on $outer"; exit 1; }
DISPLAY=$outer xdotool windowfocus "$compositor"
press() { DISPLAY=$outer xdotool key --clearmodifiers "$@"; }
typein() { DISPLAY=$outer xdotool type --delay 20 "$1"; }
click_at() { DISPLAY=$outer xdotool mousemove "$1" "$2" sleep 0.1 click 1; }
# Weston's output lies at the corner of its window and XWayland's screen
# matches weston's: a place in a game window is the same place outside.

mkdir "$work/play"
cp -r "$data/." "$work/play/"
# No QT_QPA_PLATFORM: the program picks XWayland itself in a Wayland session.
(cd "$work/play" && exec "$bin") >"$work/program.log" 2>&1 &
pids+=($!)

if ! window "MainGame" >/dev/null; then
  fail "no roster on XWayland (did the program open as a Wayland client?)"
  cat "$work/program.log"
  exit 1
fi
play_round "$work/play"
exit $((failures > 0))
