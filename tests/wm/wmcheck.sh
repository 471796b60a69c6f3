#!/usr/bin/env bash
# Starts the real program under Xvfb with openbox and checks, through the
# window manager's own view (xprop, wmctrl, xdotool), the frames the windows
# ask for, which window is in front and which one has the focus.
#   wmcheck.sh <pelmorian binary> <game data folder> [pl|en]
# Skips (exit 77) when the X tools are not installed.
set -u
bin=$(realpath "$1")
data=$(realpath "$2")
# The round in the language given (pl by default): the program gets --lang,
# and the windows are found by their titles in that language.
lang=${3:-pl}
if [ "$lang" = en ]; then
  title_creation="Hero creation" title_shop="Shop " title_sheet="Hero"
fi
for tool in Xvfb openbox xdotool wmctrl xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A free display: Xvfb picks it and writes its number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$(cat "$work/display")
# The suite runs offscreen; this test needs the real X display.
export QT_QPA_PLATFORM=xcb
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done

cp -r "$data/." "$work/"
(cd "$work" && exec "$bin" --lang "$lang") >"$work/program.log" 2>&1 &
pids+=($!)

here=$(dirname "$(realpath "$0")")
source "$here/common.sh"
failures=0

# The last of the client windows in stacking order is the one in front.
in_front() { xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | awk '{print $NF}' | xargs printf '%d'; }
# _MOTIF_WM_HINTS: flags, functions, decorations. Minimise is 8 and maximise
# 16 among the functions, 32 and 64 among the decorations.
motif() { xprop -id "$1" _MOTIF_WM_HINTS | sed 's/.*= //' | tr -d ' '; }
# The window that owns window $1 (WM_TRANSIENT_FOR), in decimal; 0 for none.
owner() { local id; id=$(xprop -id "$1" WM_TRANSIENT_FOR | awk '/window id/ {print $NF}'); printf '%d' "${id:-0}"; }
check_frame() { # window id, caption, "sizable" or "fixed"
  local hints functions decorations type
  hints=$(motif "$1")
  functions=$(( $(echo "$hints" | cut -d, -f2) ))
  decorations=$(( $(echo "$hints" | cut -d, -f3) ))
  type=$(xprop -id "$1" _NET_WM_WINDOW_TYPE | sed 's/.*= //; s/,.*//')
  # The title is a window of its own; every other window is a dialog the
  # title owns. No utility windows: weston's XWayland never gives them the
  # keyboard (tests/wm/weston.sh).
  if [ "$1" = "$title" ]; then
    [ "$type" = _NET_WM_WINDOW_TYPE_NORMAL ] && ok "$2: a normal window" || fail "$2: of type $type"
    [ "$(owner "$1")" = 0 ] && ok "$2: owned by no window" || fail "$2: owned by window $(owner "$1")"
  else
    [ "$type" = _NET_WM_WINDOW_TYPE_DIALOG ] && ok "$2: a dialog" || fail "$2: of type $type"
    [ "$(owner "$1")" = "$title" ] && ok "$2: owned by the title" \
      || fail "$2: owned by window $(owner "$1"), not the title"
  fi
  (( (functions & 24) == 0 && (decorations & 96) == 0 )) && ok "$2: no minimise or maximise box asked for" \
    || fail "$2: asks for minimise or maximise ($hints)"
  xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE && [ "$3" = fixed ] \
    && fail "$2: the window manager offers maximise"
  if [ "$3" = sizable ]; then
    (( (functions & 2) != 0 )) && ok "$2: sizable" || fail "$2: not sizable ($hints)"
  fi
}
# Whether the window's icon has any visible pixel (xprop draws them as shades).
has_icon() { xprop -id "$1" _NET_WM_ICON 2>/dev/null | grep -q '[░▒▓]'; }

title=$(window "Pelmorian XP version") || { fail "no title window"; cat "$work/program.log"; exit 1; }
roster=$(window "MainGame") || { fail "no roster window"; exit 1; }

check_frame "$title" "title" sizable
has_icon "$title" && fail "title: has an icon" || ok "title: no icon"
check_frame "$roster" "roster" fixed
has_icon "$roster" && ok "roster: the program's icon" || fail "roster: no icon"

expect_active "$roster" "roster active at start"
[ "$(in_front)" = "$roster" ] && ok "roster in front at start" || fail "roster not in front at start"

# A click on the title leaves the roster in front and gives it the focus back.
eval "$(geometry "$title")"
xdotool mousemove $((X + 40)) $((Y + HEIGHT - 40)) sleep 0.1 click 1
sleep 0.3
[ "$(in_front)" = "$roster" ] && ok "roster in front after a click on the title" || fail "title in front after its click"
expect_active "$roster" "roster active after a click on the title"

# A message: starting points past 16 bits refused by "Stwórz"; Escape closes it.
xdotool windowactivate --sync "$roster" >/dev/null 2>&1
eval "$(geometry "$roster")"
xdotool mousemove $((X + 60)) $((Y + 277)) sleep 0.1 click 1
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 99999
xdotool mousemove $((X + 44)) $((Y + 132)) sleep 0.1 click 1
if alert=$(window "Pelmorian"); then
  expect_active "$alert" "the message active"
  xdotool key Escape
  sleep 0.3
  [ -n "$(xdotool search --onlyvisible --name '^Pelmorian$' 2>/dev/null)" ] && fail "Escape left the message open"
  expect_active "$roster" "roster active after the message closed"
  [ "$(in_front)" = "$roster" ] && ok "roster in front after the message" || fail "roster not in front after the message"
else
  fail "no message for starting points past 16 bits"
fi
[ "$(active)" = "$title" ] && fail "the title is active"

# A hero with the default points: "Stwórz", a class, "Zapisz", "Zacznij".
eval "$(geometry "$roster")"
xdotool mousemove $((X + 60)) $((Y + 277)) sleep 0.1 click 1
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 12
xdotool mousemove $((X + 44)) $((Y + 132)) sleep 0.1 click 1
if creation=$(window "$title_creation"); then
  check_frame "$creation" "creation" fixed
  expect_active "$creation" "creation active"
  eval "$(geometry "$creation")"
  xdotool mousemove $((X + 811)) $((Y + 66)) sleep 0.1 click 1
  xdotool mousemove $((X + 645)) $((Y + 553)) sleep 0.1 click 1
  roster=$(window "MainGame") || fail "no roster after the hero was saved"
  eval "$(geometry "$roster")"
  xdotool mousemove $((X + 71)) $((Y + 319)) sleep 0.1 click 1
else
  fail "no creation window"
fi
if shop=$(window "$title_shop"); then
  check_frame "$shop" "shop" fixed
  expect_active "$shop" "shop active"
  eval "$(geometry "$shop")"
  shopX=$X shopY=$Y
  # The hero sheet, closed by Escape, then by its frame: the shop goes on.
  xdotool mousemove $((shopX + 331)) $((shopY + 21)) sleep 0.1 click 1
  if sheet=$(window "$title_sheet"); then
    check_frame "$sheet" "hero sheet" fixed
    expect_active "$sheet" "hero sheet active"
    xdotool key Escape
    expect_active "$shop" "shop active after Escape closed the sheet"
  else
    fail "no hero sheet"
  fi
  xdotool mousemove $((shopX + 331)) $((shopY + 21)) sleep 0.1 click 1
  if sheet=$(window "$title_sheet"); then
    wmctrl -ic "$sheet"
    expect_active "$shop" "shop active after the sheet was closed by its frame"
  else
    fail "no hero sheet the second time"
  fi
  [ "$(in_front)" = "$shop" ] && ok "shop in front" || fail "shop not in front"
  # Minimised anyway by the window manager: it comes back, and so does the title.
  xdotool windowminimize "$shop"
  sleep 0.5
  xprop -id "$shop" _NET_WM_STATE | grep -q HIDDEN && fail "the shop stays minimised" || ok "the shop comes back"
  xprop -id "$title" _NET_WM_STATE | grep -q HIDDEN && fail "the title stays minimised" || ok "the title comes back"
else
  fail "no shop"
fi
[ "$(active)" = "$title" ] && fail "the title is active"

# A second start in the folder where the game runs: a message, and once it
# is closed the game's window in play comes back in front with the focus,
# over another program's window (here a copy playing in another folder).
if [ -n "${shop:-}" ]; then
  mkdir -p "$work/other"
  cp -r "$data/." "$work/other/"
  (cd "$work/other" && exec "$bin" --lang "$lang") >"$work/other.log" 2>&1 &
  pids+=($!)
  # The first copy's roster went at "Zacznij": this one is the other copy's.
  if other=$(window "MainGame"); then
    expect_active "$other" "a copy in another folder plays, in front"
    (cd "$work" && exec "$bin" --lang "$lang") >"$work/second.log" 2>&1 &
    second=$!
    pids+=($second)
    if box=$(window "Pelmorian"); then
      ok "a second start in the same folder shows its message"
      xdotool windowactivate --sync "$box" >/dev/null 2>&1
      xdotool key --clearmodifiers Return
      for _ in $(seq 50); do kill -0 $second 2>/dev/null || break; sleep 0.1; done
      if kill -0 $second 2>/dev/null; then fail "the second start did not end with its message"
      else wait $second; [ $? -eq 0 ] && ok "the second start ends with status 0" || fail "the second start's status"; fi
      expect_active "$shop" "the window in play back in front with the focus"
      [ "$(in_front)" = "$shop" ] && ok "the shop in front after a second start" || fail "the shop not in front after a second start"
    else
      fail "no message from a second start"; cat "$work/second.log"
    fi
  else
    fail "no copy in another folder"; cat "$work/other.log"
  fi
fi

exit $((failures > 0))
