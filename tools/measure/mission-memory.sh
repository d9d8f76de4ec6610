#!/usr/bin/env bash
# Starts the game on an X display, taps through the menu, the map and the briefing into the first main
# mission, plays for a while with the trigger held, and prints the program's peak and current memory
# (VmHWM, VmRSS) and saves screenshots of the menu and the level.
#   tools/measure/mission-memory.sh PROGRAM DATA_DIR OUT_PREFIX [SECONDS_IN_THE_LEVEL]
# DATA_DIR is copied first: it should hold a returning player's save (the age answered, the tutorial
# done), such as the one `CORDON_BENCH_DATA=DIR build/cordon-bench --benchmark_filter=Memory` leaves.
# Needs DISPLAY set to a 1280x720 screen (e.g. Xvfb :90 -screen 0 1280x720x24), xdotool and ImageMagick.
set -euo pipefail
program=$1 data=$2 out=$3 seconds=${4:-20}
run=$(mktemp -d)
cp -r "$data"/. "$run"/
rm -f "$run/cordon.lock"
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$program" --data-dir "$run" ${SEED:+--seed "$SEED"} >"$out-log.txt" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$run"' EXIT
click() { xdotool mousemove "$1" "$2" click 1; sleep "$3"; }
sleep 8
import -window root "$out-menu.png"
click 1075 620 3  # Play
click 640 220 3   # the main mission's pin
click 926 543 1   # the briefing's Play
sleep 8
import -window root "$out-level.png"
# The trigger held (the left button) while the zombies come.
xdotool mousemove 640 360 mousedown 1
sleep "$seconds"
xdotool mouseup 1
import -window root "$out-fight.png"
[ -n "${SMAPS:-}" ] && cat /proc/$pid/smaps >"$SMAPS"
grep -E "VmHWM|VmRSS" /proc/$pid/status
