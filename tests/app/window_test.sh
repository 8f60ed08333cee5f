#!/usr/bin/env bash
# Drives the real windows with real input. Usage: xvfb-run window_test.sh BATTLEFX
set -euo pipefail
battlefx=$1
work=$(mktemp -d)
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

# start TITLE ARGUMENT...: an empty PATH hides any zenity, so the dialogs read from `answers`.
start() {
  PATH=/nonexistent "$battlefx" "${@:2}" <answers >console 2>errors &
  program=$!
  eventually xdotool search --onlyvisible --name "$1"
  window=$(xdotool search --onlyvisible --name "$1")
}

# click X Y: on the editor's screen of 1366 by 840, which the window shows at `zoom` percent.
zoom=100
click() { xdotool mousemove --window "$window" $(($1 * zoom / 100)) $(($2 * zoom / 100)) click 1; }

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
printed 'Saved first.lua'
grep -qF '{Kind = "decal", Name = "mug_bronze", Pos = {0.5, 0.5}}' first.lua || fail "$(cat first.lua)"

click 170 22
click 120 130 # One more decal, which loading must take away again.
click 670 22  # Load background
printed 'Cannot load absent.lua'
click 670 22
printed 'Loaded first.lua'

xdotool windowsize "$window" 683 420
zoom=50
figures_open() { click 360 22 && grep -qF 'Valid object guard' console; }
eventually figures_open # Once the editor has taken in its new size.
click 1290 96 # Close
click 342 620 # A spot in the scene.
click 360 22  # Figures
click 120 130
click 510 22
printed 'Saved second.lua'
[[ $(grep -c Kind second.lua) == 2 ]] && grep -qF mug_bronze second.lua &&
  grep -qF '{Kind = "biped", Name = "guard", Pos = {0.250366, 0.75}}' second.lua ||
  fail "$(cat second.lua)"
kill "$program" # Reaches it as the request to close.
wait "$program" || fail "the editor's exit code"
printed stopped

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
