#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary in Europe/Berlin across the autumn switch, its clock twenty times as fast, punched
# in and hidden to the tray: at 03:00 summer time the wall clock goes back to 02:00, and the hidden
# program wakes at every minute of the hour it shows twice, each punched minute reaching the ledger
# as it is counted, as the shown program does. (Before, it slept through that hour: its deadline was
# the wall clock's 03:00, an hour later.)
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
need_faketime

# Minutes of project 3 in the ledger.
minutes() { record 3 | awk -F: '{ print $1 * 60 + $2 }'; }
at_least() { [[ $(minutes) -ge $1 ]]; }

start_tray
# 00:58:30 UTC is 02:58:30 summer time, a minute and a half before the switch; as seconds since 1970
# so that the hour shown twice leaves no doubt which 02:58 is meant.
E2E_VAKTO_ENV=(TZ=Europe/Berlin LD_PRELOAD=$FAKETIME_LIB FAKETIME_FMT=%s
    "FAKETIME=@$(date -u -d '2026-10-25 00:58:30' +%s) x20")
start_vakto
find_main_window
start=$(minutes)
click_on project 3
click_on punch # punch on
click_on hide # the header V: hidden to the tray
wait_for 30 bash -c "! xwininfo -id $win | grep -q IsViewable" || fail "the header V did not hide the window"
echo "ok: punched in and hidden at about 02:59 summer time"

# Ten minutes of the clock take 30 s; the hour shown twice begins 4.5 s after the start. A program
# that sleeps through it gains one minute (02:59) and then nothing for three real minutes.
wait_for 900 at_least $((start + 10)) || fail "hidden across the switch, the ledger gained $(($(minutes) - start)) minutes"
echo "ok: the ledger gained $(($(minutes) - start)) minutes in the hour shown twice"

kill -TERM "$VAKTO_PID"
wait_exit "$VAKTO_PID" 10 || fail "the program did not end on SIGTERM"
echo "PASS: the hidden program counts the hour the autumn switch shows twice"
