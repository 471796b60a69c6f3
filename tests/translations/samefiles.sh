#!/usr/bin/env bash
# samefiles.sh PEL_SOAK GAMEDATA : the same seeded games played in Polish and
# in English write the same files, and a game left in one language continues
# in the other. Each game is played by the soak's child
# with --record, which after every action lists every file of the folder
# with its digest; the two languages' lists must agree action by action,
# from the roster to the end of the game (a strong hero's and a weak one's
# game, each to its end, with shops, pre-fights and fights between).
set -euo pipefail
soak=$1; data=$2
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() { # site language seed kinds actions [more options]
  local site=$1 lang=$2 seed=$3 kinds=$4 actions=$5; shift 5
  mkdir -p "$site/play" "$site/ledger"
  [ -e "$site/play/bron.cfg" ] || cp -r "$data/." "$site/play/"
  ( cd "$site/play" && "$soak" --child --folder "$site/play" --ledger "$site/ledger" --lang "$lang" \
      --seed "$seed" --kinds "$kinds" --actions "$actions" --data "$data" "$@" > "$site/log" 2>&1 ) || {
    echo "the $lang game of seed $seed in $site ended with a finding:"; tail -n 20 "$site/log"; return 1; }
}

play() { # language seed kinds
  local site="$work/$1-$2"
  run "$site" "$1" "$2" "$3" 1500 --record "$site/record" || return 1
  # The action and the files of each step.
  (cd "$site/record" && grep -H '^action\|^file' -- *.txt) > "$site/files"
}

# A game left in the pre-fight in language $1, continued in $2 (the resume
# question, the pre-fight's saved state, the fight's weapons and spells).
switch() {
  local site="$work/$1-then-$2"
  run "$site" "$1" 42 SW 150 && [ -e "$site/play/przygot.cfg" ] || { echo "no pre-fight left in $site"; return 1; }
  run "$site" "$2" 43 SW 200 --record "$site/record" || return 1
  grep -q 'Wznow' "$site/record/0001.txt" || { echo "$site: no resume question"; return 1; }
  (cd "$site/record" && grep -H '^action\|^file' -- *.txt) > "$site/files"
}

# Every game at once (each is one process), then the comparisons.
status=0
pids=()
for game in "42 SW" "43 W"; do
  set -- $game
  play pl "$1" "$2" & pids+=($!)
  play en "$1" "$2" & pids+=($!)
done
for to in pl en; do
  from=$([ $to = pl ] && echo en || echo pl)
  switch $from $to & pids+=($!)
  switch $to $to & pids+=($!)
done
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done
[ $status -eq 0 ] || exit $status
for game in "42 SW" "43 W"; do
  set -- $game
  steps=$(grep -c '^[0-9]*\.txt:action' "$work/pl-$1/files")
  if ! diff -q "$work/pl-$1/files" "$work/en-$1/files" > /dev/null; then
    echo "seed $1: the files differ between Polish and English (step:file digest, Polish first):"
    diff "$work/pl-$1/files" "$work/en-$1/files" | head -n 20
    status=1
  else
    echo "seed $1: $steps steps, every file the same in both languages"
  fi
  grep '^@childend' "$work/pl-$1/log" || true
done
# Continued in the other language, the game goes on as it would have in the
# same one: every file of every step alike. (The shown-text check of the
# child holds the continued windows to the second language's texts.)
for to in pl en; do
  from=$([ $to = pl ] && echo en || echo pl)
  if ! diff -q "$work/$from-then-$to/files" "$work/$to-then-$to/files" > /dev/null; then
    echo "a game left in $from and continued in $to differs from one played in $to alone:"
    diff "$work/$from-then-$to/files" "$work/$to-then-$to/files" | head -n 20
    status=1
  else
    echo "left in $from, continued in $to: $(grep -c ':action' "$work/$to-then-$to/files") steps as in $to alone"
  fi
done
exit $status
