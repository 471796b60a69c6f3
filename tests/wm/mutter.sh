#!/usr/bin/env bash
# Starts the real program the way a GNOME session on Wayland does, under
# mutter run headless as a Wayland compositor with XWayland, and checks that
# the keyboard reaches the window in play: the roster at start, creation
# after "Stwórz" pressed by Enter, the window in play again after a message
# box and after the hero sheet.
#   mutter.sh <pelmorian binary> <game data folder>
# Skips (exit 77) when mutter, XWayland or the X tools are not installed.
set -u
here=$(dirname "$(realpath "$0")")
bin=$(realpath "$1")
data=$(realpath "$2")

if [ -z "${PEL_MUTTER_WORK:-}" ]; then
  for tool in mutter dbus-run-session Xwayland xdotool xprop xwininfo; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
  done
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir -m 700 "$work/runtime"
  # mutter starts its XWayland, then runs this script again inside the
  # session (DISPLAY, XAUTHORITY and WAYLAND_DISPLAY set), and ends with it.
  # A session bus of its own, as a desktop session has one.
  env -u DISPLAY -u XAUTHORITY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    XDG_RUNTIME_DIR="$work/runtime" XDG_SESSION_TYPE=wayland PEL_MUTTER_WORK="$work" \
    timeout 60 dbus-run-session -- mutter --headless --wayland --wayland-display=pel-mutter \
    --virtual-monitor 1280x1024 -- bash "$0" "$bin" "$data" >"$work/mutter.log" 2>&1
  if [ ! -f "$work/status" ]; then
    echo "FAIL: the checks did not run under mutter; its log ends:"
    tail -n 30 "$work/mutter.log"
    exit 1
  fi
  cat "$work/out"
  exit "$(cat "$work/status")"
fi

# Inside the session from here on.
work=$PEL_MUTTER_WORK
exec >"$work/out" 2>&1
source "$here/common.sh"
failures=0
finish() { echo $((failures > 0)) >"$work/status"; }
trap finish EXIT

mkdir "$work/play"
cp -r "$data/." "$work/play/"
# No QT_QPA_PLATFORM: the program picks XWayland itself in a Wayland session.
(cd "$work/play" && exec "$bin") >"$work/program.log" 2>&1 &
program=$!
trap 'kill $program 2>/dev/null; wait $program 2>/dev/null; finish' EXIT

# Keys and clicks through XWayland's own test input: they go to the window
# mutter gave the focus to.
press() { xdotool key --clearmodifiers "$@"; }
typein() { xdotool type --delay 20 "$1"; }
click_at() { xdotool mousemove "$1" "$2" sleep 0.1 click 1; }

if ! window "MainGame" >/dev/null; then
  fail "no roster on XWayland (did the program open as a Wayland client?)"
  cat "$work/program.log"
  exit
fi
play_round "$work/play"
