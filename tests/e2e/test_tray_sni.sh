#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary under Xvfb with no XEmbed tray but a StatusNotifier host on a private session bus,
# as Plasma, waybar or the GNOME AppIndicator extension host tray icons. Started before any host,
# the program ticks without a message box; once the host starts the item registers, its
# tooltip follows the alarm, Activate and SecondaryActivate bring the hidden window back, ContextMenu
# opens the program's own tray menu (for hosts that draw none), the host shows the menu the
# program exports over DBusMenu and its clicks run the items' actions, E&xit saving the ledger.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
start_session_bus

touch -d '2001-01-01 00:00:00' "$E2E_APP/vakto.dat"
before=$(stat -c %Y "$E2E_APP/vakto.dat")
# First no host at all, as on GNOME without its extension: no message box, and the clock ticks at
# once with nobody pressing anything.
start_vakto
win=$(wait_window Vakto 15) || fail "the main window did not appear"
read -r x y w h < <(geometry "$win")
seconds_shot() { import -window "$win" -crop 17x17+220+25 +repage png:- 2> /dev/null | md5sum; }
first=$(seconds_shot)
wait_for 50 bash -c "[[ \"\$(import -window $win -crop 17x17+220+25 +repage png:- 2> /dev/null | md5sum)\" != '$first' ]]" ||
    fail "without a tray host the seconds do not tick"
boxes=$(xdotool search --onlyvisible --name '^Vakto$' | wc -l)
[[ $boxes == 1 ]] || fail "$boxes windows named Vakto: a message box came up although there is no tray"
wait_for 30 grep -q "no system tray" "$E2E_TMP/vakto.out" || fail "nothing on standard error says there is no tray"
echo "ok: without a tray host the program starts without a message box, ticking, and says so"

# A host that starts later (the extension switched on, the panel started) gets the item.
start_sni_host
wait_for 50 grep -q '^registered ' "$E2E_TMP/sni.log" || fail "no StatusNotifier item registered with the late host"
# No "Unable to add icon to system tray" either: the one window named Vakto is the main window.
sleep 0.5
boxes=$(xdotool search --onlyvisible --name '^Vakto$' | wc -l)
[[ $boxes == 1 ]] || fail "$boxes windows named Vakto: a message box came up although a host is there"
echo "ok: the item registers with a host that starts after the program"

tooltip_is() { [[ "$("$SNIHOST" tooltip)" == "$1" ]]; }
# The visible entries of the exported menu, labels joined by "|" (separators as "-").
visible_menu() { "$SNIHOST" menu | awk -F'\t' '$3 == 1 {printf "%s|", ($2 == "separator" ? "-" : $5)}'; }
menu_is() { [[ "$(visible_menu)" == "$1" ]]; }

tooltip_is "Alarm OFF" || fail "the tooltip reads '$("$SNIHOST" tooltip)', not 'Alarm OFF'"
menu_is "Alarm ON|-|_Show Vakto|Work _log|_About|-|E_xit|" || fail "the exported menu shows '$(visible_menu)'"
"$SNIHOST" menu | awk -F'\t' '$3 == 0 {print $5}' | tr '\n' '|' | grep -qx 'Alarm _ON|Alarm O_FF|' ||
    fail "the hidden alarm state items are not exported hidden: $("$SNIHOST" menu)"
echo "ok: tooltip 'Alarm OFF', menu with its four visible captions"

# The header alarm button switches the alarm on: tooltip and the menu's first caption follow.
click_now alarmHeader
wait_for 30 tooltip_is "Alarm ON" || fail "after the header button the tooltip reads '$("$SNIHOST" tooltip)'"
menu_is "Alarm OFF|-|_Show Vakto|Work _log|_About|-|E_xit|" || fail "after the header button the menu shows '$(visible_menu)'"
# The host's click on that first item switches it off again.
"$SNIHOST" click "Alarm OFF" || fail "the host could not click 'Alarm OFF'"
wait_for 30 tooltip_is "Alarm OFF" || fail "the menu's 'Alarm OFF' left the tooltip at '$("$SNIHOST" tooltip)'"
echo "ok: the tooltip and the menu follow the alarm, both ways"

# The header V hides the window to the tray; the host's Activate (a left click) brings it back.
click_now hide
wait_for 30 bash -c "! xwininfo -id $win | grep -q IsViewable" || fail "the header V did not hide the window"
"$SNIHOST" activate || fail "Activate failed"
wait_for 30 is_viewable "$win" || fail "Activate did not bring the window back"
xprop -id "$win" _NET_WM_STATE 2> /dev/null | grep -q HIDDEN && fail "the window came back minimised"
echo "ok: Activate shows the hidden window again"

# A host that draws no menu (swaybar): its right click calls ContextMenu, and the program opens its
# own tray menu there, whose "&Show Vakto" brings the hidden window back; its middle click calls
# SecondaryActivate, which does the same as a left click.
program_windows() { xdotool search --onlyvisible --classname '^vakto$' 2> /dev/null | wc -l; }
hide_window() {
    click_now hide
    wait_for 30 bash -c "! xwininfo -id $win | grep -q IsViewable" || fail "the header V did not hide the window"
}
hide_window
"$SNIHOST" contextmenu || fail "ContextMenu failed"
wait_for 30 bash -c "(( \$(xdotool search --onlyvisible --classname '^vakto$' 2> /dev/null | wc -l) == 1 ))" ||
    fail "ContextMenu did not open the tray menu"
xdotool key s
wait_for 30 is_viewable "$win" || fail "the menu opened by ContextMenu did not show the window"
wait_for 30 bash -c "(( \$(xdotool search --onlyvisible --classname '^vakto$' 2> /dev/null | wc -l) == 1 ))" ||
    fail "the tray menu stayed open"
echo "ok: ContextMenu opens the program's tray menu"
hide_window
"$SNIHOST" secondary || fail "SecondaryActivate failed"
wait_for 30 is_viewable "$win" || fail "SecondaryActivate did not bring the window back"
xprop -id "$win" _NET_WM_STATE 2> /dev/null | grep -q HIDDEN && fail "the window came back minimised"
echo "ok: SecondaryActivate shows the hidden window again"

"$SNIHOST" click "_About" || fail "the host could not click '_About'"
about=$(wait_window "About Vakto" 10) || fail "the menu's '_About' did not open the About window"
echo "ok: the menu's About opens the About window"

"$SNIHOST" click "E_xit" || fail "the host could not click 'E_xit'"
wait_exit "$VAKTO_PID" 10 || fail "the menu's 'E_xit' did not end the program"
[[ $E2E_STATUS == 0 ]] || fail "the program ended with status $E2E_STATUS"
[[ $(stat -c %Y "$E2E_APP/vakto.dat") != "$before" ]] || fail "vakto.dat was not written at Exit"
wait_for 30 grep -q '^unregistered ' "$E2E_TMP/sni.log" || fail "the item did not leave the watcher"
[[ $(grep -c "no system tray" "$E2E_TMP/vakto.out") == 1 ]] || fail "the missing tray was not reported once"
grep -v "no system tray" "$E2E_TMP/vakto.out" | grep -q . && fail "the program printed: $(cat "$E2E_TMP/vakto.out")"

echo "PASS: StatusNotifier tray end to end"
