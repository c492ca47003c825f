#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under stock GNOME Shell (its headless mode, no tray extension): the program starts ticking with
# nobody pressing anything (no message box about the tray), says once on standard error that there
# is no tray, the header V minimises the window, and a second start shows it again.
# Clicks sent through mutter do not arrive here, so the program is driven through its accessible
# actions, and what a user sees is read from the shell's own screenshots.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
command -v gnome-shell > /dev/null || fail "gnome-shell is missing (scripts/install-deps)"
[[ -x /usr/libexec/at-spi-bus-launcher ]] || fail "at-spi2-core is missing (scripts/install-deps)"
need_faketime
# Polls for up to $1 seconds of the wall clock: a screenshot takes a while on a busy machine.
within() {
    local end=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < end)) || return 1
        sleep 0.2
    done
}
export HOME=$E2E_TMP/home
mkdir -p "$HOME"
unset DISPLAY
start_session_bus
# The shell asks the system bus for logins, accounts and networks: a second private bus stands for
# it, where nobody answers, so nothing of the machine's own session is touched.
{ read -r sysbus; read -r syspid; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
[[ -n "$sysbus" && -n "$syspid" ]] || fail "the second dbus-daemon did not start"
E2E_PIDS+=("$syspid")
export DBUS_SYSTEM_BUS_ADDRESS=$sysbus

# In a process group of its own: now and then the shell starts itself again as a new process, which
# the group still holds, so the end of the test ends it too.
setsid gnome-shell --headless --wayland --no-x11 --wayland-display vakto-e2e --virtual-monitor 1024x768 \
    > "$E2E_TMP/shell.log" 2>&1 &
SHELL_PID=$!
E2E_PIDS+=($SHELL_PID)
trap 'kill -9 -- -"$SHELL_PID" 2> /dev/null || true; e2e_cleanup' EXIT
export WAYLAND_DISPLAY=vakto-e2e QT_QPA_PLATFORM=wayland
shell_prop() {
    gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method org.freedesktop.DBus.Properties."$1" org.gnome.Shell OverviewActive "${@:2}" 2> /dev/null
}
# Started once it says so (its start-up opens the overview at the end, whatever was asked before).
within 60 grep -q "GNOME Shell started at" "$E2E_TMP/shell.log" ||
    fail "GNOME Shell did not start ($(kill -0 "$SHELL_PID" 2> /dev/null && echo running || echo ended)): $(tail -20 "$E2E_TMP/shell.log")"
# A session starts in the overview, which shows minimised windows too: leave it, as a user would.
overview_closed() { shell_prop Set '<false>' > /dev/null && [[ $(shell_prop Get) == "(<false>,)" ]]; }
within 10 overview_closed || fail "the overview stays open: $(shell_prop Get)"

# The whole screen through the shell's screenshot service, which serves only callers it knows by
# their bus name: this one takes the screenshot tool's.
shot() {
    /usr/bin/python3 - "$1" << 'EOF'
import sys
from gi.repository import Gio, GLib
bus = Gio.bus_get_sync(Gio.BusType.SESSION)
bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
              GLib.Variant("(su)", ("org.gnome.Screenshot", 4)), GLib.VariantType("(u)"), 0, 5000, None)
ok, _ = bus.call_sync("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot", "org.gnome.Shell.Screenshot",
                      "Screenshot", GLib.Variant("(bbs)", (False, False, sys.argv[1])), GLib.VariantType("(bs)"),
                      0, 10000, None).unpack()
sys.exit(0 if ok else 1)
EOF
}
# Pixels that differ from the empty desktop below the top bar and the notifications (row 120 on):
# the window covers about 70 000 of them wherever the shell puts it.
body() { convert "$1" -crop 1024x648+0+120 +repage "$2"; }
differ() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
within 10 shot "$E2E_TMP/empty.png" || fail "no screenshot: $(tail -5 "$E2E_TMP/shell.log")"
body "$E2E_TMP/empty.png" "$E2E_TMP/empty-body.png"
covered() {
    shot "$E2E_TMP/now.png" || return 2
    body "$E2E_TMP/now.png" "$E2E_TMP/now-body.png"
    local n
    n=$(differ "$E2E_TMP/empty-body.png" "$E2E_TMP/now-body.png")
    [[ $n =~ ^[0-9]+$ ]] || return 2
    echo "$n" > "$E2E_TMP/covered"
    ((n > 20000))
}
shown() { covered; }
gone() {
    covered
    (($? == 1)) && (($(cat "$E2E_TMP/covered") < 2000))
}

reader() { /usr/bin/python3 "$E2E_SRC/tests/e2e/atspi_reader.py" "$@"; }
E2E_VAKTO_ENV=(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LD_PRELOAD=$FAKETIME_LIB FAKETIME="@2026-12-09 10:00:56"
    FAKETIME_DONT_FAKE_MONOTONIC=1)
start_vakto

# Ticking on its own: the time's label turns to the next minute, and the screen changes.
within 30 reader has label "10:00" || fail "no label '10:00' a few seconds after the start: $(reader tree 2>&1 |
    head -5; cat "$E2E_TMP/vakto.out")"
within 15 reader has label "10:01" || fail "the time did not tick on to 10:01: $(reader name-of label 10 2>&1)"
within 10 shown || fail "the window is not on the screen ($(cat "$E2E_TMP/covered") pixels differ)"
cp "$E2E_TMP/now-body.png" "$E2E_TMP/a-body.png"
sleep 2
shown || fail "the window left the screen"
changed=$(differ "$E2E_TMP/a-body.png" "$E2E_TMP/now-body.png")
[[ $changed =~ ^[0-9]+$ && $changed -gt 20 ]] || fail "nothing changed on screen in 2 s ($changed pixels)"
echo "ok: ticks from its start with nobody pressing anything ($changed pixels changed in 2 s)"
[[ $(grep -c 'no system tray' "$E2E_TMP/vakto.out") == 1 ]] ||
    fail "not one line about the missing tray on standard error: $(cat "$E2E_TMP/vakto.out")"
echo "ok: one line on standard error: $(grep 'no system tray' "$E2E_TMP/vakto.out" | cut -c1-60)..."

# The header V minimises (there is no tray to hide in); a second start shows the window again.
reader do "Hide to tray" || fail "the action of 'Hide to tray' failed"
within 10 gone || fail "the window is still on the screen after the header V ($(cat "$E2E_TMP/covered") pixels)"
echo "ok: the header V took the window off the screen"
"$E2E_APP/vakto" > "$E2E_TMP/second.out" 2>&1 || fail "the second start ended with status $?"
[[ ! -s "$E2E_TMP/second.out" ]] || fail "the second start printed: $(cat "$E2E_TMP/second.out")"
within 10 shown || fail "the second start did not show the window ($(cat "$E2E_TMP/covered") pixels differ)"
kill -0 "$VAKTO_PID" || fail "the running instance ended"
reader has label "10:01" || reader has label "10:02" || fail "the shown window reads $(reader name-of label 10)"
echo "ok: a second start shows the window again"

# It still quits with the ledger written.
touch -d '2001-01-01 00:00:00' "$E2E_APP/vakto.dat"
before=$(stat -c %Y "$E2E_APP/vakto.dat")
reader do Quit || fail "the action of 'Quit' failed"
wait_exit "$VAKTO_PID" 10 || fail "the action of 'Quit' did not end the program"
[[ $E2E_STATUS == 0 ]] || fail "the program ended with status $E2E_STATUS"
[[ $(stat -c %Y "$E2E_APP/vakto.dat") != "$before" ]] || fail "vakto.dat was not written at the quit"
echo "PASS: GNOME Shell without a tray end to end"
