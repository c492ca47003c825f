#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary under Xvfb with a real notification daemon (dunst) on a private session bus, its
# clock ten times as fast: a quarter-hour chime posts no notice; a timer of 1 minute does, naming
# the program, the timer and the time it rang, and the daemon still holds it 5 s later; the notice's
# default action brings back the window hidden by the header V; a new timer takes the notice back.
# With the daemon gone (and none to start on demand) a ring comes as ever and nothing is reported.
# VAKTO_E2E_SHOTS=DIR keeps the screenshot of the notice there.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
need_faketime
command -v dunst > /dev/null || fail "dunst is missing (scripts/install-deps)"
export HOME=$E2E_TMP/home
mkdir -p "$HOME"
# A private session bus that starts no service on demand: the daemon runs only while this test
# runs it.
cat > "$E2E_TMP/bus.conf" << CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$E2E_TMP</listen>
  <auth>EXTERNAL</auth>
  <policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/></policy>
</busconfig>
CONF
{ read -r addr; read -r pid; } < <(dbus-daemon --config-file="$E2E_TMP/bus.conf" --fork --print-address=1 --print-pid=1)
[[ -n "$addr" && -n "$pid" ]] || fail "dbus-daemon did not start"
E2E_PIDS+=("$pid")
export DBUS_SESSION_BUS_ADDRESS=$addr

# The program's icon under its id, where an installed copy has it in the icon theme.
mkdir -p "$E2E_TMP/icons"
cp "$E2E_SRC/assets/icons/vakto_48.png" "$E2E_TMP/icons/org.vakto.Vakto.png"
cat > "$E2E_TMP/dunstrc" << EOF
[global]
    font = DejaVu Sans 10
    width = 320
    origin = top-right
    offset = 10x10
    icon_path = $E2E_TMP/icons
    min_icon_size = 32
    max_icon_size = 48
    format = "<b>%a</b>\n<b>%s</b>\n%b"
[urgency_low]
    timeout = 0
[urgency_normal]
    timeout = 0
[urgency_critical]
    timeout = 0
EOF
dunst -config "$E2E_TMP/dunstrc" > "$E2E_TMP/dunst.log" 2>&1 &
DUNST_PID=$!
E2E_PIDS+=($DUNST_PID)
wait_for 100 bash -c "dunstctl is-paused > /dev/null 2>&1" || fail "dunst did not start: $(cat "$E2E_TMP/dunst.log")"

# Every Notify call on the bus, with its arguments.
dbus-monitor "interface='org.freedesktop.Notifications',member='Notify'" > "$E2E_TMP/monitor.log" 2>&1 &
E2E_PIDS+=($!)
wait_for 50 grep -q NameAcquired "$E2E_TMP/monitor.log" || fail "dbus-monitor did not start"
notifies() { grep -c 'member=Notify' "$E2E_TMP/monitor.log" || true; }
displayed() { dunstctl count displayed; }

# 10:13:00 ten times as fast: the announcer's quarter-hour chime comes about 12 s after the start.
base="2026-12-09 10:13:00"
E2E_VAKTO_ENV=(LD_PRELOAD=$FAKETIME_LIB "FAKETIME=@$base x10" FAKETIME_DONT_FAKE_MONOTONIC=1)
started=$(date +%s.%N)
start_with_window
# The program's time now, "hh:mm:ss", from the real time since its start (to a second or so).
fake_now() {
    python3 -c "import datetime as d,sys; t=d.datetime.fromisoformat('$base')+d.timedelta(seconds=10*(float(sys.argv[1])-$started)); print(t.strftime('%H:%M:%S'))" "$(date +%s.%N)"
}

# ---- the chime ----------------------------------------------------------------------------------
alarm=$(wait_window Alarm 30) || fail "no chime at 10:15 (program time $(fake_now))"
wait_for 40 bash -c "! xwininfo -id $alarm 2> /dev/null | grep -q IsViewable" || fail "the chime's window stayed"
sleep 1
[[ $(notifies) == 0 ]] || fail "the chime posted a notice: $(cat "$E2E_TMP/monitor.log")"
[[ $(displayed) == 0 ]] || fail "dunst shows a notice after the chime"
echo "ok: the quarter-hour chime posts no notice"

# ---- the timer's ring ---------------------------------------------------------------------------
# Preset 1: a timer of 1 minute, about 6 s of real time.
click_now preset 1
wait_for 150 bash -c "grep -q 'member=Notify' '$E2E_TMP/monitor.log'" || fail "no notice within 15 s of the timer"
rang=$(fake_now)
sleep 0.5
[[ $(notifies) == 1 ]] || fail "$(notifies) notices for one ring"
# The call's arguments: app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout.
python3 - "$E2E_TMP/monitor.log" "$rang" << 'EOF' || fail "the Notify call: $(cat "$E2E_TMP/monitor.log")"
import datetime, re, sys
text = open(sys.argv[1]).read()
call = text[text.index('member=Notify'):]
strings = re.findall(r'^\s*string "(.*)"$', call, re.M)
assert strings[:5] == ['Vakto', 'org.vakto.Vakto', 'Timer of 1 minute', strings[3], 'default'], strings
body = strings[3]
m = re.fullmatch(r'Rang at (\d\d:\d\d)', body)
assert m, body
# The ring came shortly before the notice was seen: within 2 minutes of program time (12 s).
seen = datetime.datetime.strptime(sys.argv[2], '%H:%M:%S')
assert any((seen - datetime.timedelta(seconds=s)).strftime('%H:%M') == m.group(1) for s in range(0, 120)), (body, sys.argv[2])
assert strings[5] == 'Show Vakto', strings
assert re.search(r'string "desktop-entry"\s+variant\s+string "org.vakto.Vakto"', call), 'desktop-entry'
assert re.search(r'string "resident"\s+variant\s+boolean true', call), 'resident'
assert re.search(r'^\s*int32 0$', call, re.M), 'expire_timeout 0'
print('ok: notice', repr('Timer of 1 minute'), repr(body), 'from Vakto with its icon, resident, never expiring')
EOF

# Still held 5 s later (50 s of program time, nothing rings in it).
sleep 5
[[ $(displayed) == 1 ]] || fail "dunst no longer shows the notice 5 s after the ring ($(displayed))"
dunstctl history > /dev/null
echo "ok: the notice is still shown 5 s later"
shot=$E2E_TMP/notification.png
import -window root "$shot"
if [[ -n "${VAKTO_E2E_SHOTS:-}" ]]; then mkdir -p "$VAKTO_E2E_SHOTS" && cp "$shot" "$VAKTO_E2E_SHOTS/"; fi

# ---- the default action brings the hidden window back --------------------------------------------
click_now hide
wait_for 30 bash -c "! xwininfo -id $win | grep -q IsViewable" || fail "the header V did not hide the window"
dunstctl action 0
wait_for 50 is_viewable "$win" || fail "the notice's default action did not show the window"
echo "ok: the notice's action shows the hidden window"

# ---- a new timer takes the notice back -----------------------------------------------------------
wait_for 30 bash -c '[[ $(dunstctl count displayed) == 1 ]]' || fail "the notice went with its action"
click_now preset 4 # a timer of 10 minutes
wait_for 50 bash -c '[[ $(dunstctl count displayed) == 0 ]]' || fail "a new timer left the last ring's notice"
echo "ok: a new timer withdraws the notice"

# ---- no notification service ---------------------------------------------------------------------
kill "$DUNST_PID"
wait_for 50 bash -c "! dunstctl is-paused > /dev/null 2>&1" || fail "dunst did not end"
said=$(wc -c < "$E2E_TMP/vakto.out")
click_now preset 1 # again
alarm=$(wait_window Alarm 20) || fail "without a notification service the timer did not ring"
wait_for 40 bash -c "! xwininfo -id $alarm 2> /dev/null | grep -q IsViewable" || fail "the ring's window stayed"
[[ $(notifies) == 2 ]] || fail "$(notifies) Notify calls after the ring without a service, not 2"
kill -0 "$VAKTO_PID" || fail "the program ended: $(cat "$E2E_TMP/vakto.out")"
[[ $(wc -c < "$E2E_TMP/vakto.out") == "$said" ]] || fail "the program reported: $(tail -c +$((said + 1)) "$E2E_TMP/vakto.out")"
echo "ok: without a notification service the ring comes as ever and nothing is reported"
echo "PASS: ring notices end to end"
