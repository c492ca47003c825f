#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under Xfce's window manager (xfwm4, compositing on) with an XEmbed tray: ten times the header V
# hides the window to the tray and one click on the tray icon brings it back, shown and not iconic.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
command -v xfwm4 > /dev/null || fail "xfwm4 is missing (scripts/install-deps)"
# xfwm4 reads its settings over the session bus: a private one, not the user's.
start_session_bus
xfwm4 --compositor=on --vblank=off > "$E2E_TMP/xfwm4.log" 2>&1 &
E2E_PIDS+=($!)
wait_for 100 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q "window id"' ||
    fail "xfwm4 did not start: $(cat "$E2E_TMP/xfwm4.log")"
start_with_window

# The program's icon in the tray: "WxH+x+y +absx+absy" of the embedded window.
panel=$(xwininfo -root -tree | awk '/\("panel" "trayer"\)/ {print $1; exit}')
icon_line() { xwininfo -id "$panel" -tree 2> /dev/null | grep '("vakto" "Vakto")' | head -1; }
wait_for 50 bash -c "xwininfo -id $panel -tree | grep -q '(\"vakto\" \"Vakto\")'" || fail "the icon was not embedded"
click_icon() {
    local line abs size ax ay iw ih
    line=$(icon_line)
    abs=$(awk '{print $NF}' <<< "$line")
    size=$(awk '{print $(NF-1)}' <<< "$line")
    ax=$(cut -d+ -f2 <<< "$abs")
    ay=$(cut -d+ -f3 <<< "$abs")
    iw=${size%%x*}
    ih=${size#*x}
    ih=${ih%%+*}
    xdotool mousemove $((ax + iw / 2)) $((ay + ih / 2)) click 1
}
# Shown as the user sees it: mapped, and neither iconic (WM_STATE) nor hidden (_NET_WM_STATE).
shown() {
    is_viewable "$win" && ! xprop -id "$win" WM_STATE _NET_WM_STATE 2> /dev/null | grep -q 'Iconic\|_NET_WM_STATE_HIDDEN'
}
hidden() { ! is_viewable "$win"; }
state() { echo "$(xwininfo -id "$win" | grep 'Map State') $(xprop -id "$win" WM_STATE _NET_WM_STATE | tr -s '\n\t' '  ')"; }

wait_for 50 shown || fail "the window is not shown at the start: $(state)"
for cycle in $(seq 10); do
    # The window manager may have placed the window anywhere: the header V at window 350, 10.
    read -r x y w h < <(geometry "$win")
    click_now hide
    wait_for 50 hidden || fail "cycle $cycle: the header V did not hide the window: $(state)"
    # The window manager has finished with the window before the click (it iconifies, then withdraws).
    wait_for 50 bash -c "! xprop -id $win _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN" || true
    click_icon
    wait_for 50 shown || fail "cycle $cycle: one click on the tray icon left the window $(state)"
done
echo "ok: ten times the header V and one click on the tray icon show the window"
grep -q . "$E2E_TMP/vakto.out" && fail "the program printed: $(cat "$E2E_TMP/vakto.out")"
echo "PASS: under xfwm4 one click on the tray icon shows the hidden window"
