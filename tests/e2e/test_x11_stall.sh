#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary under Xvfb, the X server stopped (SIGSTOP) for 12 s across a minute, as a busy or
# swapped-out desktop stalls: once it runs again, the window shows exactly what a second copy of the
# program shows on a server of its own that never stalled, at the same faked clock, and the big
# digits are the new minute's pictures. What the server took from shared memory after the program
# had written newer pixels there would stay on the screen until those places change again, for the
# minute digit up to a minute.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
need_faketime
STALLED_DISPLAY=$DISPLAY

# The reference: a second X server, its own tray host and a copy of the program folder (its own
# ledger, so the single-instance lock does not send it to the first copy).
exec 4> >(cat > "$E2E_TMP/display2")
Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp > "$E2E_TMP/xvfb2.log" 2>&1 &
E2E_PIDS+=($!)
exec 4>&-
wait_for 100 grep -q '^[0-9]' "$E2E_TMP/display2" || fail "the second Xvfb did not start"
REFERENCE_DISPLAY=:$(head -c 8 "$E2E_TMP/display2" | tr -dc 0-9)
cp -r "$E2E_APP" "$E2E_TMP/app2"

# One faked clock for both copies: the real one moved by a fixed offset, so both tick at the same
# moments. It reads 10:00:30 now.
now=$(date +%s)
offset=$(($(date -d "2026-12-09 10:00:30" +%s) - now))
CLOCK=(LD_PRELOAD=$FAKETIME_LIB "FAKETIME=$(printf %+d "$offset")" FAKETIME_DONT_FAKE_MONOTONIC=1)

start_tray
E2E_VAKTO_ENV=("${CLOCK[@]}")
start_vakto
win=$(wait_window Vakto 15) || fail "the main window did not appear: $(cat "$E2E_TMP/vakto.out")"
read -r x y w h < <(geometry "$win")

export DISPLAY=$REFERENCE_DISPLAY
start_tray
env "${CLOCK[@]}" "$E2E_TMP/app2/vakto" > "$E2E_TMP/reference.out" 2>&1 &
E2E_PIDS+=($!)
win2=$(wait_window Vakto 15) || fail "the reference window did not appear: $(cat "$E2E_TMP/reference.out")"
read -r x2 y2 w2 h2 < <(geometry "$win2")
[[ "${w2}x$h2" == "${w}x$h" ]] || fail "the windows differ in size: ${w}x$h and ${w2}x$h2"
export DISPLAY=$STALLED_DISPLAY

# Stop the server 6 s before the next full minute of the faked clock and let it go 6 s after it.
fake_now() { echo $(($(date +%s) + offset)); }
boundary=$(((($(fake_now) + 7) / 60 + 1) * 60))
sleep $((boundary - 6 - $(fake_now)))
kill -STOP "$E2E_XVFB_PID"
stop_clock=$(date -d "@$(fake_now)" +%H:%M:%S)
sleep 12
kill -CONT "$E2E_XVFB_PID"
echo "ok: the X server stopped at $stop_clock (faked), for 12 s"
minute=$(date -d "@$boundary" +%H%M)

# Both screens, one after the other, until the windows agree, while the faked clock still reads the
# new minute: a tick between the two shots makes them differ for a moment, pixels the server read
# after they were overwritten stay until that place changes again (the minute digit at the next minute).
same_as_reference() {
    DISPLAY=$STALLED_DISPLAY import -window root -crop "${w}x${h}+$x+$y" +repage "$E2E_TMP/stalled.png" &&
        DISPLAY=$REFERENCE_DISPLAY import -window root -crop "${w}x${h}+$x2+$y2" +repage "$E2E_TMP/reference.png" &&
        differ=$(compare -metric AE "$E2E_TMP/stalled.png" "$E2E_TMP/reference.png" null: 2>&1) &&
        [[ $differ == 0 ]] && shows_time "$E2E_TMP/stalled.png" "$minute" 1 0 0 2> "$E2E_TMP/check.txt"
}
differ=?
: > "$E2E_TMP/check.txt"
until same_as_reference; do
    (($(fake_now) < boundary + 55)) && continue
    cp "$E2E_TMP/stalled.png" /tmp/vakto-x11-stall-screen.png
    cp "$E2E_TMP/reference.png" /tmp/vakto-x11-stall-reference.png
    fail "after the stall the window never matched the reference in the minute $minute: $differ pixels differ," \
        "$(cat "$E2E_TMP/check.txt") (/tmp/vakto-x11-stall-screen.png, /tmp/vakto-x11-stall-reference.png)"
done
echo "ok: the window is, pixel for pixel, the reference's, its big digits the pictures of $minute"

kill -TERM "$VAKTO_PID"
wait_exit "$VAKTO_PID" 10 || fail "the program did not end on SIGTERM"
[[ $E2E_STATUS == 0 ]] || fail "the program ended with status $E2E_STATUS: $(cat "$E2E_TMP/vakto.out")"
echo "PASS: a stalled X server, then the screen a full repaint shows"
