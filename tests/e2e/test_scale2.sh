#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary on a screen scaled by 2, as on most laptops: on X11 (QT_SCALE_FACTOR=2 stands in
# for the desktop's scale) and on weston with an output of scale 2. The window is 770 x 390 device
# pixels, and its big digits are the 2x digit pictures, pixel for pixel, not the 1x ones enlarged.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
need_faketime
# 10:15:05 at the real pace: the digits read 10:15 for the next 55 s.
CLOCK=(LD_PRELOAD=$FAKETIME_LIB "FAKETIME=@2026-12-09 10:15:05" FAKETIME_DONT_FAKE_MONOTONIC=1)

# ---- X11 ----------------------------------------------------------------------------------------
E2E_VAKTO_ENV=("${CLOCK[@]}" QT_ENABLE_HIGHDPI_SCALING=1 QT_SCALE_FACTOR=2)
start_with_window
[[ "$w" == 770 && "$h" == 390 ]] || fail "on X11 at scale 2 the window is ${w}x${h}, not 770x390"
# Screenshots until the digits match, for up to 10 s (the first frame may still be on its way).
x11_shows_2x() {
    import -window root "$E2E_TMP/x11.png" && shows_time "$E2E_TMP/x11.png" 1015 2 "$x" "$y" 2> "$E2E_TMP/check.txt"
}
wait_for 100 x11_shows_2x || fail "on X11 at scale 2 the digits are not the 2x pictures of 10:15: $(cat "$E2E_TMP/check.txt")"
echo "ok: X11 at scale 2: 770 x 390, the digits are the 2x pictures"
kill -TERM "$VAKTO_PID"
wait_exit "$VAKTO_PID" 10 || fail "the program did not end on SIGTERM"

# ---- Wayland ------------------------------------------------------------------------------------
# The window's buffers and their scale are read from the protocol; its pixels from the compositor's
# screenshot, where the window is found by its title.
E2E_VAKTO_ENV=("${CLOCK[@]}" WAYLAND_DEBUG=client)
start_session_bus
start_sni_host # a tray, as on Plasma: without one a message box would wait in front of the window
WESTON_SCALE=2 start_weston
start_vakto
wait_for 100 grep -q 'commit()' "$E2E_TMP/vakto.out" || fail "nothing shown: $(tail -5 "$E2E_TMP/vakto.out")"
wayland_shows_2x() {
    wayland_shot "$E2E_TMP/wayland.png" && shows_time "$E2E_TMP/wayland.png" 1015 2 2> "$E2E_TMP/check.txt"
}
wait_for 100 wayland_shows_2x ||
    fail "on Wayland at scale 2 the digits are not the 2x pictures of 10:15: $(cat "$E2E_TMP/check.txt")"
grep -q 'set_buffer_scale(2)' "$E2E_TMP/vakto.out" || fail "the window's surface does not say it is of scale 2"
grep -q 'create_buffer(new id wl_buffer@[0-9]*, [0-9]*, 770, 390,' "$E2E_TMP/vakto.out" ||
    fail "no 770 x 390 buffer: $(grep -o 'create_buffer([^)]*)' "$E2E_TMP/vakto.out" | sort -u | head -5)"
echo "ok: Wayland at scale 2: buffers of 770 x 390 at scale 2, the digits are the 2x pictures"
kill -TERM "$VAKTO_PID"
wait_exit "$VAKTO_PID" 10 || fail "the program did not end on SIGTERM"
echo "PASS: scale 2 end to end"
