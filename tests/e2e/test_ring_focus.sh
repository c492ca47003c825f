#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A ring takes nothing from the user: under a window manager (openbox) an xterm keeps the keyboard
# while the alarm window opens and closes, and every letter typed across the ring reaches it.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
command -v openbox > /dev/null || fail "openbox is missing (scripts/install-deps)"
command -v xterm > /dev/null || fail "xterm is missing (scripts/install-deps)"

export HOME=$E2E_TMP/home
mkdir -p "$HOME"
openbox --sm-disable > "$E2E_TMP/openbox.log" 2>&1 &
E2E_PIDS+=($!)
wait_for 100 xprop -root _NET_SUPPORTING_WM_CHECK > /dev/null 2>&1 || fail "openbox did not start"
# _NET_SUPPORTING_WM_CHECK appears before openbox manages windows; give it its first round.
sleep 0.5

# The announcer (every 15 minutes) must not ring first: the program's clock starts at 10:03:00.
need_faketime
E2E_VAKTO_ENV=(LD_PRELOAD=$FAKETIME_LIB "FAKETIME=@2026-12-09 10:03:00" FAKETIME_DONT_FAKE_MONOTONIC=1)
start_with_window

typed=$E2E_TMP/typed.txt
xterm -title typist -geometry 60x10+500+400 -e sh -c "stty -echo; cat > '$typed'" &
E2E_PIDS+=($!)
term=$(wait_window typist 15) || fail "the xterm did not appear"

# The header alarm button arms a ring about four seconds ahead; then the keyboard goes back to
# the xterm, and typing runs for about seven seconds across the ring.
click_now alarmHeader
xdotool windowactivate --sync "$term"
wait_for 50 test "$(xdotool getactivewindow)" = "$term" || fail "the xterm did not get the focus"
text=$(printf 'the quick brown fox jumps over the lazy dog %.0s' 1 2)
text=${text:0:70}
xdotool type --delay 100 "$text" &
TYPE_PID=$!
alarm=$(wait_window Alarm 10) || fail "no alarm window while typing"
[[ $(xdotool getactivewindow) == "$term" ]] || fail "the alarm window took the focus from the xterm"
wait $TYPE_PID
xdotool key Return
wait_for 50 grep -q . "$typed" || fail "nothing typed reached the xterm"
got=$(head -n 1 "$typed")
[[ "$got" == "$text" ]] || fail "letters were lost across the ring: typed '$text', the xterm read '$got'"
[[ $(xdotool getactivewindow) == "$term" ]] || fail "the xterm lost the focus after the ring"
echo "ok: the alarm window opened without the focus; all ${#text} letters typed across the ring reached the xterm"
