#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary under Xvfb with its clock ten times as fast, punched in on project 3 for ten of
# its minutes while a sync tool rewrites the ledger every half second (five of the program's
# seconds). Saved again with other line ends, the ledger is the same: no copy, no message. Changed
# on "another machine" six times: each version is kept once, only the newest five stay, one
# message box says so, and memory stays flat. Every punched minute lands in the ledger.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
need_faketime

minutes3() { record 3 | awk -F: '{ print $1 * 60 + $2 }'; }
copies() { ls "$E2E_APP" | grep -c '^vakto\.dat\.edited-' || true; }
kept_with() { grep -lq "Synced $1\$" "$E2E_APP"/vakto.dat.edited-* 2> /dev/null; }
changes() { grep -c '^changed' "$E2E_TMP/sync.log" || true; }
rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$VAKTO_PID/status"; }
minutes_at_least() { [[ $(minutes3) -ge $1 ]]; }
now() { date +%s.%N; }

start_tray
t_start=$(now)
LD_PRELOAD=$FAKETIME_LIB FAKETIME="@2026-12-09 10:00:30 x10" "$E2E_APP/vakto" > "$E2E_TMP/vakto.out" 2>&1 &
VAKTO_PID=$!
E2E_PIDS+=($VAKTO_PID)
win=$(wait_window Vakto 15) || fail "the main window did not appear: $(cat "$E2E_TMP/vakto.out")"
read -r x y w h < <(geometry "$win")
click_on project 3
t_on=$(now)
click_on punch # punch on

# The sync tool: LF line ends only for 24 s (four of the program's minutes), then six changes
# of content at least 6.5 s apart, each after the program kept the last one.
python3 "$E2E_SRC/tests/e2e/synctool.py" "$E2E_APP/vakto.dat" "$E2E_TMP/stop" "$E2E_TMP/sync.log" 24 6.5 &
E2E_PIDS+=($!)
wait_for 400 minutes_at_least 3 || fail "three punched minutes did not reach the file: $(record 3)"
[[ $(changes) == 0 ]] || fail "the content changed too early for this test (a slow machine?)"
grep -q '^minutes' "$E2E_TMP/sync.log" || fail "the sync tool did not run"
[[ $(copies) == 0 ]] || fail "a copy was kept of a ledger saved again with LF line ends: $(ls "$E2E_APP")"
has_box && fail "a message came up although only the line ends changed: $(cat "$E2E_TMP/vakto.out")"

# The first change of content: one copy, one box; memory is taken from here on.
wait_for 300 kept_with 1 || fail "the first version of the sync tool was not kept: $(ls "$E2E_APP")"
wait_for 50 has_box || fail "no message box said so"
sleep 1
rss_first=$(rss)
wait_for 900 bash -c "[[ \$(grep -c '^changed' '$E2E_TMP/sync.log') -ge 6 ]]" || fail "the sync tool made fewer than six changes"
touch "$E2E_TMP/stop"
# The program's next minute keeps the sixth version.
wait_for 150 kept_with 6 || fail "the sixth version was not kept: $(ls "$E2E_APP")"
sleep 1
rss_last=$(rss)

kept=$(copies)
made=$(grep -c 'was changed by another program' "$E2E_TMP/vakto.out" || true)
[[ $kept == 5 ]] || fail "$kept copies kept (made $made): $(ls "$E2E_APP")"
[[ $made == 6 ]] || fail "$made changes reported for six: $(cat "$E2E_TMP/vakto.out")"
for k in 2 3 4 5; do
    kept_with $k || fail "the version with \"Synced $k\" is not kept: $(ls "$E2E_APP")"
done
kept_with 1 && fail "the oldest copy was not deleted"
n_boxes=$(boxes | wc -l)
[[ $n_boxes == 1 ]] || fail "$n_boxes message boxes are open after $made reports"
[[ $(record 7) == "0:0:Project 7" ]] || fail "project 7 is not Vakto's again: $(record 7)"
growth=$((rss_last - rss_first))
echo "RSS after the first report $rss_first KiB, after the last $rss_last KiB ($growth KiB)"
[[ $growth -lt 1024 ]] || fail "memory grew by $growth KiB across $made reports"

# Every minute landed: in the file they never fell back, and at the quit the project holds the
# full minutes the program's clock passed since the punch on (that clock runs ten times as fast
# from 10:00:30 at the start; a second either way of the real times makes at most one minute).
awk '/^minutes/ { split($2, t, ":"); m = t[1] * 60 + t[2]; if (m < last) { print "fell from " last " to " m; exit 1 } last = m }' \
    "$E2E_TMP/sync.log" || fail "the punched minutes in the file: $(grep '^minutes' "$E2E_TMP/sync.log" | uniq | tr '\n' ' ')"
click_on quit # header X: the running session goes to the project
t_quit=$(now)
wait_exit "$VAKTO_PID" 5 || fail "the header X did not end the program"
expected=$(awk -v s="$t_start" -v o="$t_on" -v q="$t_quit" \
    'BEGIN { print int((30 + 10 * (q - s)) / 60) - int((30 + 10 * (o - s)) / 60) }')
got=$(minutes3)
[[ $expected -ge 10 ]] || fail "the test ran only $expected of the program's minutes"
[[ $got -ge $((expected - 1)) && $got -le $((expected + 1)) ]] ||
    fail "after quitting project 3 holds $got minutes; the program's clock passed $expected"
[[ $(copies) == 5 ]] || fail "the quit kept another copy: $(ls "$E2E_APP")"
echo "PASS ($made versions reported, $kept kept, $got minutes of $expected)"
