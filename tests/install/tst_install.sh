#!/usr/bin/env bash
# The installed game as a player's desktop gets it: `cmake --install` into a
# temporary DESTDIR under an unusual prefix, then the installed program
# started offscreen with HOME and XDG_DATA_HOME in a temporary folder.
# PEL_EXIT_AFTER_START makes the program print the windows on the screen and
# the folder it plays in once the title and the roster are up, and end.
#   tst_install.sh <build folder> <desktop id>
set -uo pipefail
build=$1
app_id=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check() { local what=$1; shift; if "$@"; then echo "PASS: $what"; else fail "$what"; fi; }

DESTDIR=$tmp/dest cmake --install "$build" --prefix /opt/pelmorian >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
prefix=$tmp/dest/opt/pelmorian
bin=$prefix/bin/pelmorian
data=$prefix/share/pelmorian

export QT_QPA_PLATFORM=offscreen PEL_EXIT_AFTER_START=1
export HOME=$tmp/home XDG_DATA_HOME=$tmp/home/data
unset XDG_CONFIG_HOME
mkdir -p "$HOME"
play=$XDG_DATA_HOME/pelmorian

# Runs the installed program; its output in $out and $err, its status in $rc.
run() { out=$("$bin" "$@" 2>"$tmp/err"); rc=$?; err=$(cat "$tmp/err"); }
started_in() { [ "$rc" -eq 0 ] && [ "$out" = "windows: Main Pelmorian"$'\n'"folder: $1" ]; }
same() { cmp -s "$1" "$2"; }

# --- the installed files
for f in bin/pelmorian lib/pelmorian/modules/libpel_sound.so share/pelmorian/bron.cfg share/pelmorian/monsters.cfg \
         share/pelmorian/guit/hard2.wav share/pelmorian/pelmorian-data.stamp \
         "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" share/man/man6/pelmorian.6.gz share/man/pl/man6/pelmorian.6.gz \
         share/doc/pelmorian/copyright; do
  check "installed $f" test -f "$prefix/$f"
done
for size in 32 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  # Width and height from the PNG header.
  check "icon ${size}px" test "$(od -An -tu1 -j16 -N8 "$icon" 2>/dev/null | tr -s ' ')" = " 0 0 $((size / 256)) $((size % 256)) 0 0 $((size / 256)) $((size % 256))"
done
check "desktop-file-validate" desktop-file-validate "$prefix/share/applications/$app_id.desktop"
check "appstreamcli validate" appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml"
check "man page reads" sh -c "zcat '$prefix/share/man/man6/pelmorian.6.gz' | grep -q '^.TH PELMORIAN 6'"
check "Polish man page reads" sh -c "zcat '$prefix/share/man/pl/man6/pelmorian.6.gz' | grep -q '^.SH OPIS'"
# Both pages name the language option, and man renders them without a warning.
for page in man6 pl/man6; do
  check "$page names --lang" sh -c "zcat '$prefix/share/man/$page/pelmorian.6.gz' | grep -q 'lang'"
  if command -v groff >/dev/null; then
    check "$page renders cleanly" sh -c "test -z \"\$(zcat '$prefix/share/man/$page/pelmorian.6.gz' | LC_ALL=C.UTF-8 groff -k -man -Tutf8 -ww -z 2>&1)\""
  fi
done

check "games/pelmorian leads to bin/pelmorian" test "$(readlink "$prefix/games/pelmorian")" = ../bin/pelmorian

# The screenshot the AppStream data names is the one installed: a fight
# window (978 x 602) the build grabbed.
image=$(sed -n 's:.*<image[^>]*>\(.*\)</image>.*:\1:p' "$prefix/share/metainfo/$app_id.metainfo.xml")
shot=$prefix/share/doc/pelmorian/${image##*/}
check "the AppStream data names a screenshot" test -n "$image"
check "the screenshot it names is installed" test -f "$shot"
# Its header: IHDR, then the width and the height.
check "the screenshot is the fight window" \
  test "$(od -An -tu1 -j12 -N12 "$shot" 2>/dev/null | tr -s ' ')" = " 73 72 68 82 0 0 3 210 0 0 2 90"

# --- first start: the folder is made and filled, title and roster come up
run
check "first start shows the title and the roster in $play" started_in "$play"
# The folder's lock file is the game's own, not part of the data set.
check "first start fills the play folder" diff -r -q -x pelmorian.lock "$data" "$play"

# --- a hero saved there stays across a second start
printf 'Zlota Raczka\r\n' > "$play/hero1.boh"
printf ' 1 \r\nhero1.boh\r\n' > "$play/gra.cfg"
printf 'mine\n' > "$play/notatki.txt"
cp "$play/hero1.boh" "$tmp/hero1.boh"
run
check "second start" started_in "$play"
check "second start keeps the hero" same "$play/hero1.boh" "$tmp/hero1.boh"

# --- a newer data set: data files afresh, the player's files kept
printf 'played with\n' > "$play/czar.wav"
run
check "the same data set leaves a changed data file" sh -c "[ \"\$(cat '$play/czar.wav')\" = 'played with' ]"
sed -i '1s/.*/Pelmorian 99 newer/' "$data/pelmorian-data.stamp"
run
check "start after a new data set" started_in "$play"
check "new data set: data files copied afresh" same "$data/czar.wav" "$play/czar.wav"
check "new data set: stamp taken over" same "$data/pelmorian-data.stamp" "$play/pelmorian-data.stamp"
check "new data set: hero kept" same "$play/hero1.boh" "$tmp/hero1.boh"
check "new data set: hand-over file kept" sh -c "[ \"\$(cat '$play/gra.cfg')\" = \"\$(printf ' 1 \r\nhero1.boh\r')\" ]"
check "new data set: player's own file kept" sh -c "[ \"\$(cat '$play/notatki.txt')\" = mine ]"

# --- a data file turned into a link out of the folder is not written through
printf 'outside\n' > "$tmp/outside.cfg"
rm "$play/bron.cfg" && ln -s "$tmp/outside.cfg" "$play/bron.cfg"
sed -i '1s/.*/Pelmorian 100 newest/' "$data/pelmorian-data.stamp"
run
check "a linked data file: the game still starts" started_in "$play"
check "a linked data file is left a link" test -L "$play/bron.cfg"
check "nothing written through the link" sh -c "[ \"\$(cat '$tmp/outside.cfg')\" = outside ]"

# --- no XDG_DATA_HOME: ~/.local/share/pelmorian
(unset XDG_DATA_HOME; run; started_in "$HOME/.local/share/pelmorian") && echo "PASS: default folder" || fail "default folder"

# --- the options
run --folder "$tmp/other folder"
check "--folder plays there" started_in "$tmp/other folder"
check "--folder fills it" test -f "$tmp/other folder/monsters.cfg"
run --help
check "--help" sh -c "[ $rc -eq 0 ] && printf '%s' \"\$1\" | grep -q -- '--folder <folder>'" _ "$out"
run --version
check "--version" test "$rc:$out" = "0:pelmorian $(sed -n 's/^project(Pelmorian VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")"
run --no-such-option
check "a bad option exits with 2 and the usage" sh -c "[ $rc -eq 2 ] && printf '%s' \"\$1\" | grep -q '^Usage:'" _ "$err"

# --- folders it cannot use, and a broken install: a message, status 1, no game
printf 'x' > "$tmp/a file"
run --folder "$tmp/a file"
check "a file as the folder is refused with its name" sh -c "[ $rc -eq 1 ] && [ -z \"\$1\" ] && printf '%s' \"\$2\" | grep -q 'a file: to nie jest folder'" _ "$out" "$err"
XDG_DATA_HOME="$tmp/a file" run
check "a folder it cannot create is refused with its name" sh -c "[ $rc -eq 1 ] && printf '%s' \"\$1\" | grep -q 'Nie można utworzyć folderu gry $tmp/a file/pelmorian'" _ "$err"
mv "$data" "$tmp/moved"
XDG_DATA_HOME=$tmp/fresh run
check "a missing data set is refused" sh -c "[ $rc -eq 1 ] && [ -z \"\$1\" ] && printf '%s' \"\$2\" | grep -q 'Brak danych gry w folderze'" _ "$out" "$err"
check "a missing data set makes no play folder" test ! -e "$tmp/fresh/pelmorian"

[ "$failures" -eq 0 ] && echo "all passed" || { echo "$failures failed"; exit 1; }
