# Helpers of the window-manager tests (sourced): the windows of the game as
# an X window manager sees them, with xdotool, xprop and xwininfo on
# $DISPLAY. The caller sets up `failures=0`.

# The windows' titles in the language the round plays in (wmcheck.sh
# sets them for --lang en); Polish unless told.
: "${title_creation:=Tworzenie bohatera}" "${title_shop:=Sklep }" "${title_sheet:=Bohater}"

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

# The window of that caption, waiting up to 5 s for it to map.
window() {
  local id
  for _ in $(seq 50); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
active() { printf '%d' "$(xprop -root _NET_ACTIVE_WINDOW | awk '{print $NF}')" 2>/dev/null; }
# Waits up to 3 s for window $1 to be the active one.
expect_active() {
  for _ in $(seq 30); do [ "$(active)" = "$1" ] && { ok "$2"; return; }; sleep 0.1; done
  fail "$2 (active: $(xdotool getwindowname "$(active)" 2>/dev/null))"
}
# The client area of a window: X, Y, WIDTH and HEIGHT in screen pixels, once
# it holds still. A window manager may place a window after it maps and
# shows it active (weston's does), and a click aimed at where it stood before
# misses it; so the place is read until two readings a moment apart agree
# (up to 3 s).
geometry() {
  local now last=
  for _ in $(seq 20); do
    now=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
      /Width:/ {w = $NF} /Height:/ {h = $NF} END {print "X=" x " Y=" y " WIDTH=" w " HEIGHT=" h}')
    [ "$now" = "$last" ] && break
    last=$now
    sleep 0.15
  done
  echo "$now"
}

# One round of play as a player at a keyboard and a mouse meets it, checking
# which window holds the keyboard at each step: the roster at start, creation
# after "Stwórz" pressed by Enter (a name typed there reaches the hero file),
# a message and the roster after it, the shop, the hero sheet and the shop
# after it. The caller defines how a key reaches the game (press KEY...,
# typein TEXT) and a click (click_at X Y), and names the play folder.
play_round() {
  local play=$1 roster creation alert shop sheet
  roster=$(window "MainGame") || { fail "no roster window"; return; }
  expect_active "$roster" "roster active at start"

  # The starting points have the focus at start; the first "Stwórz"
  # follows them in the order of play.
  press Tab Return
  if creation=$(window "$title_creation"); then
    expect_active "$creation" "creation active after Stwórz by Enter"
    # The name field has the focus as creation opens.
    press ctrl+a
    typein Zofia
    eval "$(geometry "$creation")"
    # A class, then "Zapisz".
    click_at $((X + 811)) $((Y + 66))
    click_at $((X + 645)) $((Y + 553))
  else
    fail "no creation window after Stwórz by Enter"
  fi
  roster=$(window "MainGame") || { fail "no roster after the hero was saved"; return; }
  expect_active "$roster" "roster active after the hero was saved"
  [ "$(head -n 1 "$play/hero1.boh" 2>/dev/null | tr -d '\r')" = Zofia ] \
    && ok "the name typed in creation reached the hero file" \
    || fail "the hero file names $(head -n 1 "$play/hero1.boh" 2>/dev/null), not the name typed"

  # A message: starting points past 16 bits, refused by the second "Stwórz".
  eval "$(geometry "$roster")"
  click_at $((X + 60)) $((Y + 277))
  press ctrl+a
  typein 99999
  click_at $((X + 44)) $((Y + 163))
  if alert=$(window "Pelmorian"); then
    expect_active "$alert" "the message active"
    press Escape
    expect_active "$roster" "roster active after the message"
  else
    fail "no message for starting points past 16 bits"
  fi

  # "Zacznij": the shop, and its hero sheet closed by Escape.
  click_at $((X + 71)) $((Y + 319))
  if shop=$(window "$title_shop"); then
    expect_active "$shop" "shop active"
    eval "$(geometry "$shop")"
    click_at $((X + 331)) $((Y + 21))
    if sheet=$(window "$title_sheet"); then
      expect_active "$sheet" "hero sheet active"
      press Escape
      expect_active "$shop" "shop active after the hero sheet"
    else
      fail "no hero sheet"
    fi
  else
    fail "no shop"
  fi
}
