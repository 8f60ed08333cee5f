#!/usr/bin/env bash
# Drives the real windows with real input. Usage: xvfb-run window_test.sh BATTLEFX
# The X server must keep its screen, of 1600 by 1000, in the current folder (-fbdir).
set -euo pipefail
set -m # Each program gets a process group, and takes Ctrl-C, as it does in a terminal.
battlefx=$1
screen=$PWD/Xvfb_screen0
work=$(realpath "$(mktemp -d)")
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
unset WAYLAND_DISPLAY

fail() {
  echo "FAILED: $*"
  tail -n 20 console errors
  exit 1
}

# eventually COMMAND...
eventually() {
  for _ in {1..600}; do
    "$@" >/dev/null 2>&1 && return
    sleep 0.1
  done
  fail "$*"
}

printed() { eventually grep -qF "$1" console; }

# start TITLE ARGUMENT...: without a zenity in bin/, the dialogs read from `answers`.
start() {
  PATH=$work/bin "$battlefx" "${@:2}" <answers >console 2>errors &
  attach "$1"
}

# attach TITLE: to the program that was started last.
attach() {
  program=$!
  eventually xdotool search --onlyvisible --name "$1"
  window=$(xdotool search --onlyvisible --name "$1")
}

# click X Y: on the editor's screen of 1366 by 840, which the window shows at `zoom` percent.
zoom=100
click() { xdotool mousemove --window "$window" $(($1 * zoom / 100)) $(($2 * zoom / 100)) click 1; }

# close [SIGNAL]: a signal reaches the program as the request to close.
close() {
  kill -"${1:-TERM}" -- -"$program"
  eventually test ! -d "/proc/$program"
  wait "$program" || fail "the editor's exit code"
}

# paint COLOUR FILE: a PNG of one pixel.
declare -A pngs=(
  [red]=iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4z8AAAAMBAQDJ/pLvAAAAAElFTkSuQmCC
  [green]=iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGNg+M8AAAICAQB7CYF4AAAAAElFTkSuQmCC
)
paint() { base64 -d <<<"${pngs[$1]}" >"$2"; }

# shows COLOUR X Y: the screen's file ends with its pixels, each blue, green, red and a spare byte.
declare -A bytes=([red]=' 00 00 ff' [green]=' 00 ff 00')
shows() {
  local X Y WINDOW WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local from_end=$((((1000 - Y - $3) * 1600 - X - $2) * 4))
  [[ $(od -An -tx1 -N3 -j$(($(stat -c %s "$screen") - from_end)) "$screen") == "${bytes[$1]}" ]]
}

printf '%s\n' first.lua absent.lua first.lua second.lua >answers
start 'Background editor' edit --script 'function EditPartBG() error("a broken button") end' \
  --script 'function OnStopBGEditor() print("stopped") end'
click 170 22 # Decals
printed 'Valid object tree_green'
click 1290 458 # More
printed 'Checking out object 42'
click 1130 725 # The last entry, which lands in the centre.
click 260 22   # Particles
printed 'a broken button'
click 510 22 # Save background
printed "Saved $work/first.lua"
grep -qF '{Kind = "decal", Name = "mug_bronze", Pos = {0.5, 0.5}}' first.lua || fail "$(cat first.lua)"

click 170 22
click 120 130 # One more decal, which loading must take away again.
click 670 22  # Load background
printed "Cannot load $work/absent.lua"
click 670 22
printed "Loaded $work/first.lua"

xdotool windowsize "$window" 683 420
zoom=50
figures_open() { click 360 22 && grep -qF 'Valid object guard' console; }
eventually figures_open # Once the editor has taken in its new size.
click 1290 96 # Close
click 342 620 # A spot in the scene.
click 360 22  # Figures
click 120 130
click 510 22
printed "Saved $work/second.lua"
[[ $(grep -c Kind second.lua) == 2 ]] && grep -qF mug_bronze second.lua &&
  grep -qF '{Kind = "biped", Name = "guard", Pos = {0.250366, 0.75}}' second.lua ||
  fail "$(cat second.lua)"
close
printed stopped
zoom=100

# What is loaded or listed is drawn as its file is now.
mkdir -p game/decals
echo 'return {Format = "battlefx background", Tile = "", ImageFile = "late.png", Props = {}}' >scene.lua
printf '%s\n' sky.png sky.png scene.lua scene.lua >answers
start 'Background editor' edit --game game
for colour in red green; do
  paint "$colour" sky.png
  click 800 22 # Load image
  eventually shows "$colour" 100 700
done
click 670 22
eventually grep -qF 'missing 1 image (late.png)' errors
paint red game/late.png
click 670 22
eventually shows red 100 700
echo 'Sprites = {{Name = "new", ImageFile = "decals/new.png", SpriteC = 1, FrameTime = 1, FlipU = 0,
  FlipV = 0, FrameBorderX = 0, FrameBorderY = 0, ClipX = 0, ClipY = 0}}' >game/decals/sprites2.lua
for colour in green red; do
  paint "$colour" game/decals/new.png
  click 170 22
  eventually shows "$colour" 125 130
done
close

# A console that is full, closed or unread does not end the editor.
echo kept.lua >answers
for console in '>/dev/full' '>&-' '> >(:)'; do
  rm -f kept.lua
  eval "PATH=\$work/bin \"\$battlefx\" edit <answers 2>errors $console &"
  attach 'Background editor'
  click 170 22
  click 120 130
  click 510 22
  eventually grep -q Kind kept.lua
  close
done

# Clicks are dropped while a dialog waits, and the wait is not the script's time.
mkdir bin
mkfifo choice
printf '%s\n' '#!/bin/sh' 'echo $$ >>dialogs' 'read -r path <choice; echo "$path"' >bin/zenity
chmod +x bin/zenity
opened() { [[ $(wc -l <dialogs) == "$1" ]]; }
start 'Background editor' edit --script 'EditDecalBG()' \
  --script 'local save = SaveBackgroundFile; function SaveBackgroundFile() save(); print("done") end'
click 510 22
eventually opened 1
click 120 130
click 510 22
sleep 5.1
echo third.lua >choice
printed done
click 1180 22 # Save grove
eventually opened 2
echo grove.lua >choice
printed 'Saved grove.lua'
grep -qF 'battlefx grove' grove.lua && ! grep -q Kind grove.lua || fail "$(cat grove.lua)"

# Ctrl-C ends the editor, in zenity and at the prompt.
click 510 22
eventually opened 3
close INT
! grep -qF 'Save BG File' errors || fail "a prompt after Ctrl-C"
rm bin/zenity answers
mkfifo answers
exec 3<>answers # Never answers, and never ends.
start 'Background editor' edit --script 'SaveBackgroundFile()'
eventually grep -qF 'Save BG File' errors
close INT

# A lone loop outlasts its pass of 23 frames, until Esc.
start fx_firetoken_idle play fx_firetoken_idle
sleep 2
kill -0 "$program" || fail "the loop ended"
xdotool windowfocus --sync "$window" key Escape
wait "$program" || fail "the player's exit code"

# In a list it plays one pass: 61 frames and 11, by the clock.
began=$(date +%s%3N)
timeout 60 "$battlefx" play barkeep_promo fx_gethit >console 2>errors || fail "the list did not end"
(($(date +%s%3N) - began >= 2400)) || fail "the list ran too fast"
