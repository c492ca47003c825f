#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary under Xvfb: a ledger holding control characters in a name (a NUL, a C1 control,
# as earlier versions wrote them) starts with a warning instead of being refused; a name pasted with
# NUL and C1 characters shows and is stored with spaces in their place; both come back unchanged
# after a restart, and the second start has nothing to warn of.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
command -v xclip > /dev/null || fail "xclip is missing (scripts/install-deps)"


# Record 5 as an earlier version stored a pasted name: "Old", NUL, "Name", U+0085 (C2 85), "!".
{
    head -n 6 "$E2E_APP/vakto.dat"
    printf '5\t1\t30\tOld\000Name\302\205!\r\n'
    tail -n +8 "$E2E_APP/vakto.dat"
} > "$E2E_TMP/held"
LC_ALL=C grep -qaP 'Old\x00Name\xc2\x85!' "$E2E_TMP/held" || fail "the test ledger was not made: $(od -c "$E2E_TMP/held" | head)"
cp "$E2E_TMP/held" "$E2E_APP/vakto.dat"

start_with_window
wait_for 100 has_box || fail "no warning about the name with control characters: $(cat "$E2E_TMP/vakto.out")"
grep -q 'vakto.dat: the project name on line 7 holds control characters' "$E2E_TMP/vakto.out" ||
    fail "standard error says: $(cat "$E2E_TMP/vakto.out")"
cmp -s "$E2E_TMP/held" "$E2E_APP/vakto.dat" || fail "the ledger was rewritten at start-up"
box=$(boxes | head -n 1)
xdotool windowfocus "$box" 2> /dev/null || true
xdotool key --window "$box" Return 2> /dev/null || xdotool key Return
wait_for 30 bash -c "! xwininfo -id $box 2>/dev/null | grep -q IsViewable" || fail "the warning did not close"

# Project 2, the editor, and a name pasted from the clipboard: "Mail", NUL, "Box", U+0085, U+009F, "End".
click_on project 2
click_on description # the description line opens the editor
xdotool key ctrl+a
printf 'Mail\000Box\302\205\302\237End' | xclip -selection clipboard -target UTF8_STRING
xdotool key ctrl+v
sleep 0.3
xdotool key Return
wait_for 30 bash -c "[[ \$(tr -d '\r' < '$E2E_APP/vakto.dat' | awk -F'\t' 'NR > 2 && ++i == 2 { print \$4 }') == 'Mail Box  End' ]]" ||
    fail "record 2 after pasting: $(record 2 | od -c | head -n 3)"
[[ $(record 5) == "1:30:Old Name !" ]] || fail "record 5 after the save: $(record 5 | od -c | head -n 3)"
LC_ALL=C grep -qP '[\x00-\x08\x0b\x0c\x0e-\x1f\x7f]|\xc2[\x80-\x9f]' "$E2E_APP/vakto.dat" &&
    fail "a control character reached the file: $(od -c "$E2E_APP/vakto.dat")"

click_on quit # header X
wait_exit "$VAKTO_PID" 5 || fail "the header X did not end the program"
[[ $E2E_STATUS == 0 ]] || fail "quit with status $E2E_STATUS"
saved=$(md5sum < "$E2E_APP/vakto.dat")

# The next start reads the file as it was left: no warning, both names as stored.
: > "$E2E_TMP/vakto.out"
start_vakto
win=$(wait_window Vakto 15) || fail "the main window did not appear after the restart: $(cat "$E2E_TMP/vakto.out")"
sleep 1
has_box && fail "a message came up at the restart: $(cat "$E2E_TMP/vakto.out")"
grep -q "^vakto:" "$E2E_TMP/vakto.out" && fail "a report at the restart: $(cat "$E2E_TMP/vakto.out")"
click_on project 2
click_on description # the editor shows the stored name
xdotool key ctrl+a ctrl+c
sleep 0.3
[[ $(xclip -selection clipboard -o) == "Mail Box  End" ]] ||
    fail "the editor shows: $(xclip -selection clipboard -o | od -c | head -n 3)"
xdotool key Escape
click_on quit
wait_exit "$VAKTO_PID" 5 || fail "the header X did not end the program"
[[ $(record 2) == "0:0:Mail Box  End" && $(record 5) == "1:30:Old Name !" ]] ||
    fail "after the restart: $(record 2), $(record 5)"
echo "PASS"
