#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary with its clock ten times as fast punches two projects and is killed with SIGKILL
# in the second session; after a restart worklog.tsv holds both sessions once each, in step with the
# ledger. The work log window opens from the tray menu, a screen reader reads the week's totals in
# its table, and its CSV export of the day, saved through the file dialog, holds both sessions.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
need_faketime
start_session_bus
start_atspi
export HOME=$E2E_TMP/home
mkdir -p "$HOME"

# Starts the program with its clock at $1, ten times as fast; waits for its window.
start_fast() {
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LD_PRELOAD=$FAKETIME_LIB FAKETIME="@$1 x10" \
        "$E2E_APP/vakto" > "$E2E_TMP/vakto.out" 2>&1 &
    VAKTO_PID=$!
    E2E_PIDS+=($VAKTO_PID)
    find_main_window
}
LOG=$E2E_APP/worklog.tsv
rows() { [[ -f $LOG ]] && tail -n +2 "$LOG" | wc -l || echo 0; }
# Field $2 (1-based) of the log's row $1.
field() { tail -n +2 "$LOG" | sed -n "$1p" | cut -f "$2"; }
record_is() { [[ $(record "$1") == "$2" ]]; }

start_tray
start_fast "2026-12-09 10:00:30"
click_on project 3
click_on punch # punch on
wait_for 400 record_is 3 "0:2:Project 3" || fail "two minutes of project 3 did not reach the ledger: $(record 3)"
click_on punch # punch off
click_on project 5
click_on punch # punch on
wait_for 400 record_is 5 "0:1:Project 5" || fail "a minute of project 5 did not reach the ledger: $(record 5)"
[[ $(rows) == 2 && $(field 2 3) == 1 ]] || fail "the running session is not on disk: $(cat "$LOG")"
kill -9 "$VAKTO_PID"
wait "$VAKTO_PID" 2> /dev/null || true
after_kill=$(cat "$LOG")

start_fast "2026-12-09 10:20:30"
# Both sessions once each, as the ledger has them: project 3's minutes and project 5's.
[[ $(rows) == 2 ]] || fail "after the restart the log holds $(rows) sessions: $(cat "$LOG")"
[[ $(cat "$LOG") == "$after_kill" ]] || fail "the restart changed the log"
[[ $(head -1 "$LOG") == $'start\tend\tminutes\tproject\tname' ]] || fail "the header is $(head -1 "$LOG")"
[[ $(field 1 4) == 3 && "0:$(field 1 3):Project 3" == "$(record 3)" ]] ||
    fail "session 1 ($(field 1 3) minutes of $(field 1 4)) does not agree with record 3 ($(record 3))"
[[ $(field 2 4) == 5 && "0:$(field 2 3):Project 5" == "$(record 5)" ]] ||
    fail "session 2 ($(field 2 3) minutes of $(field 2 4)) does not agree with record 5 ($(record 5))"
[[ $(field 1 1) == 2026-12-09T10:00:3?[+-]??:?? ]] || fail "session 1 starts at $(field 1 1)"
[[ $(stat -c %a "$LOG") == $(stat -c %a "$E2E_APP/vakto.dat") ]] || fail "the log's permissions differ from the ledger's"
echo "ok: after SIGKILL and a restart the log holds both sessions once, as the ledger does"

# The tray menu's "Work &log", chosen by its access key.
panel=$(xwininfo -root -tree | awk '/\("panel" "trayer"\)/ {print $1; exit}')
icon=$(xwininfo -id "$panel" -tree | grep '("vakto" "Vakto")' | head -1)
abs=$(awk '{print $NF}' <<< "$icon")
xdotool mousemove $(($(cut -d+ -f2 <<< "$abs") + 8)) $(($(cut -d+ -f3 <<< "$abs") + 8)) click 3
sleep 1
xdotool key l
logwin=$(wait_window "Vakto work log" 15) || fail "the tray menu's Work log did not open the window"
echo "ok: the tray menu opens the work log"

total=$(($(field 1 3) + $(field 2 3)))
want_total=$(printf '%d:%02d' $((total / 60)) $((total % 60)))
table() { /usr/bin/python3 "$E2E_SRC/tests/e2e/worklog_table.py" > "$E2E_TMP/table.txt" 2> "$E2E_TMP/table.err"; }
total_read() { table && grep -q "^Total|.*|$want_total\$" "$E2E_TMP/table.txt"; }
wait_for 100 total_read || fail "the reader finds no week total $want_total: $(cat "$E2E_TMP/table.txt" "$E2E_TMP/table.err")"
want3=$(printf '%d:%02d' $(($(field 1 3) / 60)) $(($(field 1 3) % 60)))
grep -q "^3 Project 3|.*|$want3\$" "$E2E_TMP/table.txt" || fail "project 3's row reads: $(grep '^3 ' "$E2E_TMP/table.txt")"
grep -q "^|.*Wed 9|" "$E2E_TMP/table.txt" || fail "the columns read: $(head -1 "$E2E_TMP/table.txt")"
echo "ok: a screen reader reads the week's totals: $(grep '^Total' "$E2E_TMP/table.txt")"

# Export of the day: E&xport…, the range dialog's default (the chosen day, one row per session),
# then a path typed into the file dialog.
xdotool windowactivate --sync "$logwin" 2> /dev/null || xdotool windowfocus --sync "$logwin"
xdotool key alt+x
wait_window "Export the work log" 10 > /dev/null || fail "Export did not open its dialog"
sleep 0.5
xdotool key Return
sleep 1.5
out=$E2E_TMP/day.csv
xdotool key ctrl+a
xdotool type --delay 20 "$out"
xdotool key Return
wait_for 100 test -s "$out" || fail "the export wrote nothing to $out"
[[ $(head -1 "$out") == $'start,end,minutes,project,name\r' ]] || fail "the export's header is $(head -1 "$out")"
[[ $(wc -l < "$out") == 3 ]] || fail "the export holds $(($(wc -l < "$out") - 1)) sessions: $(cat "$out")"
grep -q "^$(field 1 1),$(field 1 2),$(field 1 3),3,Project 3"$'\r$' "$out" || fail "no session of project 3: $(cat "$out")"
grep -q "^$(field 2 1),$(field 2 2),$(field 2 3),5,Project 5"$'\r$' "$out" || fail "no session of project 5: $(cat "$out")"
echo "ok: the day's CSV export holds both sessions"
echo "PASS"
