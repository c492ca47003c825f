#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary as a screen reader meets it on a private AT-SPI bus: the window and its painted
# buttons, toggles and labels by role and name; a preset's action sets the timer as its click
# does; the alarm's toggle reports its new state and sends the events a reader announces; the
# ring's window names its time; the quit button's action quits.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
need_faketime
start_session_bus

start_atspi

reader() { /usr/bin/python3 "$E2E_SRC/tests/e2e/atspi_reader.py" "$@"; }
start_tray

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LD_PRELOAD=$FAKETIME_LIB FAKETIME="@2026-12-09 10:00:05" FAKETIME_DONT_FAKE_MONOTONIC=1 \
    "$E2E_APP/vakto" > "$E2E_TMP/vakto.out" 2>&1 &
VAKTO_PID=$!
E2E_PIDS+=($VAKTO_PID)
win=$(wait_window Vakto 15) || fail "the main window did not appear"
wait_for 100 reader has "push button" "Timer 10 minutes" || fail "no button 'Timer 10 minutes': $(reader tree 2>&1)"
reader tree > "$E2E_TMP/tree.txt"
echo "ok: the window 'Vakto' shows $(wc -l < "$E2E_TMP/tree.txt") objects to a reader"

# Roles and names a listener hears. Toggles are buttons that can be checked.
for want in "push button|Timer 0 minutes" "push button|Timer 1 minute" "push button|Timer 60 minutes" \
    "push button|Quit" "push button|Hide to tray" "push button|Announcer every 15 minutes" \
    "push button|Alarm time not set" "label|10:00" "label|No countdown" "link|Maker's web page"; do
    grep -q "^$want|" "$E2E_TMP/tree.txt" || fail "no '$want' in the tree: $(cat "$E2E_TMP/tree.txt")"
done
toggle=$(awk -F'|' '$2 == "Alarm" {print $1; exit}' "$E2E_TMP/tree.txt")
[[ $toggle == "toggle button" || $toggle == "check box" ]] || fail "the alarm toggle is a '$toggle'"
[[ $(grep -c "^$toggle|Alarm|" "$E2E_TMP/tree.txt") == 2 ]] || fail "not two 'Alarm' toggles (header, centre)"
# The projects are a group of which one is chosen; a project under its given name says it once.
grep -q "^radio button|Project 3, 0 hours 0 minutes|" "$E2E_TMP/tree.txt" || fail "no project 3 radio button"
grep -q "^$toggle|Punch clock off|" "$E2E_TMP/tree.txt" || fail "no punch clock toggle"
grep "^$toggle|Alarm|" "$E2E_TMP/tree.txt" | grep -q checked && fail "the alarm reads as on at start-up"
echo "ok: presets, projects, toggles, labels and the link by role and name"

# The reader follows the keyboard: Tab puts the focus on the header's alarm toggle.
xdotool windowfocus --sync "$win"
xdotool key Tab
wait_for 30 reader state Alarm focused || fail "after Tab the header's 'Alarm' is not focused: $(reader tree | head -1)"
echo "ok: Tab's focus reaches the reader"

# The preset's action is its click: a timer of ten minutes.
reader do "Timer 10 minutes" || fail "the action of 'Timer 10 minutes' failed"
wait_for 30 reader has label "Countdown 10 minutes" || fail "the countdown reads '$(reader name-of label Count)'"
reader has "push button" "Alarm time 10:10" || fail "the alarm time reads '$(reader name-of "push button" "Alarm time")'"
# "Where am I": the window's own description says the state.
summary=$(reader summary)
[[ $summary =~ ^10:0[0-9],\ alarm\ 10:10\ in\ ([2-9]\ minutes|10\ minutes|1\ minute)$ ]] || fail "the window's description reads '$summary'"
reader state Alarm checked || fail "the alarm does not read as on after the preset"
echo "ok: the preset's action sets the timer; the countdown and the alarm time read back"

# The toggle's action switches the alarm off, then on again; each time the state is reported.
reader do Alarm || fail "the action of 'Alarm' failed"
wait_for 30 bash -c "! /usr/bin/python3 '$E2E_SRC/tests/e2e/atspi_reader.py' state Alarm checked" ||
    fail "the alarm still reads as on after its toggle"
reader events-of Alarm 2 > "$E2E_TMP/events.txt" || fail "the reader could not listen"
reader state Alarm checked || fail "the alarm does not read as on after its toggle"
grep -q "^object:state-changed:checked|Alarm|1$" "$E2E_TMP/events.txt" ||
    fail "no checked-state event of 'Alarm' as it went on: $(cat "$E2E_TMP/events.txt")"
grep -q "^object:property-change:accessible-name|Alarm time 10:00|" "$E2E_TMP/events.txt" ||
    fail "no name change of the alarm time: $(cat "$E2E_TMP/events.txt")"
echo "ok: switching the alarm on reads back as checked and sends its state and name events"

# Four seconds later it rings: the alarm window names the time it rang at.
wait_for 100 reader window "Alarm 10:00" || fail "no window 'Alarm 10:00' came: $(reader tree 2>&1 | head -3)"
wait_for 30 bash -c "! /usr/bin/python3 '$E2E_SRC/tests/e2e/atspi_reader.py' state Alarm checked" ||
    fail "the alarm still reads as on after it rang"
echo "ok: the ring's window reads 'Alarm 10:00', the alarm reads as off again"

# The quit button's action quits, as its click does: the ledger saved, status 0.
reader do Quit || fail "the action of 'Quit' failed"
wait_exit "$VAKTO_PID" 10 || fail "the action of 'Quit' did not end the program"
[[ $E2E_STATUS == 0 ]] || fail "the program ended with status $E2E_STATUS"
echo "ok: the quit button's action ends the program"
echo "PASS: the accessible tree end to end"
