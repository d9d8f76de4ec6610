#!/usr/bin/env bash
# The real game in a real X window, played with real mouse clicks and key presses: a first start answers the
# age question, follows the guided tutorial by clicking where its cut-out is (buy, equip and close in the
# workshop, the map, the pin, the briefing), and in the mission walks with W, turns with the mouse and fires
# with a click. Each stage is checked in the game's log (the tutorial's steps are written at once) and the
# last ones in screenshots: walking and turning change the view, the shot takes a round from the magazine.
#
#     tests/soak/smoke.sh build/cordon [folder for the screenshots]
# Needs Xvfb (xvfb-run), xdotool and ImageMagick's import and compare. Ends with 'N passed, N failed'.
set -uo pipefail
game="$(realpath "$1")"
work="$(mktemp -d /tmp/cordon-smoke-XXXXXX)"
shots="${2:-$work/shots}"
mkdir -p "$shots"

if [ -z "${CORDON_SMOKE_IN_X:-}" ]; then
  CORDON_SMOKE_IN_X=1 exec xvfb-run -a -s "-screen 0 1280x720x24 -nolisten tcp" "$0" "$game" "$shots"
fi

data="$work/data"
log="$data/cordon.log"
failures=0
checks=0
say() { echo "smoke: $*"; }
fail() {
  say "FAILED: $*"
  failures=$((failures + 1))
}
pass() {
  checks=$((checks + 1))
  say "ok: $*"
}

SDL_AUDIODRIVER=dummy "$game" --data-dir "$data" --size 1280x720 --seed 1 >"$work/game.out" 2>&1 &
pid=$!
finish() {
  if kill -0 "$pid" 2>/dev/null; then
    kill -INT "$pid"
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
    kill -0 "$pid" 2>/dev/null && kill -KILL "$pid"
  fi
  wait "$pid" 2>/dev/null
}
trap finish EXIT

steps() { grep -c "Complete step phase" "$log" 2>/dev/null || true; }
# Waits until the log holds `pattern`, for at most `seconds`.
wait_log() {
  local pattern="$1" seconds="${2:-30}"
  for _ in $(seq $((seconds * 5))); do
    grep -q "$pattern" "$log" 2>/dev/null && return 0
    sleep 0.2
  done
  return 1
}
# Clicks at x y until the tutorial has completed one more step (the screen may still be sliding in).
step() {
  local name="$1" x="$2" y="$3" before
  before=$(steps)
  for _ in 1 2 3 4 5 6; do
    sleep 0.8
    xdotool mousemove "$x" "$y" click 1
    for _ in $(seq 15); do
      [ "$(steps)" -gt "$before" ] && { pass "$name"; return 0; }
      sleep 0.2
    done
  done
  fail "$name: the tutorial did not go on"
  return 1
}
shot() { import -window root "$shots/$1.png"; }
# As `step`, for a guide's yellow button wherever the layout puts it in the level's middle (x y: where it
# is looked for when none is seen).
step_button() {
  local name="$1" found
  sleep 1
  shot hint
  found=$(python3 "$(dirname "$0")/find_button.py" "$shots/hint.png" 0 150 1000 450)
  # shellcheck disable=SC2086
  step "$name" ${found:-$2 $3}
}
# How many pixels of the region WxH+X+Y differ between two screenshots.
differ() {
  convert "$shots/$1.png" -crop "$3" +repage "$work/a.png"
  convert "$shots/$2.png" -crop "$3" +repage "$work/b.png"
  compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 | cut -d' ' -f1 | cut -d. -f1
}

window=""
for _ in $(seq 100); do
  window=$(xdotool search --name '^Cordon$' 2>/dev/null | head -1)
  [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] && pass "the game's window opened" || fail "no window"

# The grey of a pixel of the last screenshot (0 to 255).
grey() { convert "$shots/$1.png" -colorspace Gray -format "%[fx:int(255*p{$2,$3})]" info:; }
# The age question is up when its slider's white knob is drawn at the left end of the slider.
age_shown() {
  for _ in $(seq 180); do
    shot start
    [ "$(grey start 325 356)" -gt 200 ] && [ "$(grey start 640 356)" -lt 80 ] && return 0
    sleep 0.5
  done
  return 1
}
if age_shown; then
  sleep 0.5
  shot age
  pass "a first start asks the age"
  # The slider's knob dragged to the right, then Confirm.
  xdotool mousemove 336 356 mousedown 1
  for x in 400 500 600 700 800 900 940; do xdotool mousemove "$x" 356; sleep 0.05; done
  xdotool mouseup 1
  sleep 0.5
  xdotool mousemove 826 556 click 1
  # Warnings reach the log file at once (the rest when the game quits): the tutorial's first line comes
  # once the age is answered.
  wait_log "INIT phase" 30 && pass "the age is answered and the tutorial starts" || fail "the tutorial did not start"
  sleep 1
else
  fail "no age question"
fi

step "the advisor's welcome" 793 440 &&
  step "the workshop's button" 555 636 &&
  { sleep 1; shot workshop; true; } &&
  step "the weapon's buy button" 344 335 &&
  step "equip" 1100 658 &&
  step "the workshop closes" 1215 60 &&
  step "play opens the map" 1076 620 &&
  step "the map's hint" 793 440 &&
  step "the main mission's pin" 640 220 &&
  step "the briefing's play" 926 543 &&
  { wait_log "Opening GameHud" 60 && pass "the mission starts" || fail "no mission"; } &&
  step_button "the movement hint" 513 380 &&
  step_button "the look hint" 766 380 &&
  step_button "the tasks hint" 546 356

sleep 1.5
shot level
xdotool keydown --window "$window" w
sleep 1.5
xdotool keyup --window "$window" w
sleep 0.5
shot walked
for _ in $(seq 12); do
  xdotool mousemove_relative -- 30 0
  sleep 0.05
done
sleep 0.8
shot turned
xdotool mousedown 1
sleep 0.5
xdotool mouseup 1
sleep 0.8
shot fired

# The street in the middle of the screen; the magazine's count above the weapon's icon.
view="600x220+340+180"
ammo="90x60+820+620"
[ "$(differ level walked "$view")" -gt 2000 ] && pass "W walks (the view changed)" || fail "W did not change the view"
[ "$(differ walked turned "$view")" -gt 2000 ] && pass "the mouse turns the view" || fail "the mouse did not turn"
[ "$(differ turned fired "$ammo")" -gt 20 ] && pass "a click fires (the magazine's count changed)" ||
  fail "the click did not fire"

finish
trap - EXIT
grep -q "Cordon quits" "$log" && pass "the game quits cleanly" || fail "the game did not quit cleanly"
if grep -E "^\[(error|exception)\]" "$log"; then fail "errors in the log"; else pass "no error in the log"; fi
say "screenshots in $shots; the game's log in $log"
[ "$failures" -eq 0 ] && [ -z "${CORDON_SMOKE_KEEP:-}" ] && [ "$shots" = "$work/shots" ] && rm -rf "$work"
echo "$checks passed, $failures failed"
[ "$failures" -eq 0 ]
