#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A blind user's keyboard session heard through a real screen reader (Orca with espeak-ng): what
# Orca says after a preset, the announcer, setting mode and an arrow, the keyboard's tray menu and
# its Escape, a ring that comes while another window has the keyboard, and the focused element
# when the window comes back from that window and from the tray. Every utterance is a line
# "SPEECH OUTPUT: '...'" of Orca's debug file.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
need_faketime
for tool in /usr/bin/orca /usr/bin/speech-dispatcher /usr/libexec/at-spi-bus-launcher openbox xterm; do
    [[ -x $tool ]] || command -v "$tool" > /dev/null || fail "$tool is missing (scripts/install-deps)"
done
# Orca reads its settings from HOME and speaks through the private audio server.
pulse_env
start_pulse
start_session_bus
start_atspi
openbox --sm-disable > "$E2E_TMP/openbox.log" 2>&1 &
E2E_PIDS+=($!)

# Orca writes its debug file in blocks; a copy that opens it line-buffered shows each utterance as
# it is spoken. Named so that Orca's own check for a running "orca" does not find it.
sed 's/open(args.debug_file, .w.)/open(args.debug_file, "w", buffering=1)/' /usr/bin/orca > "$E2E_TMP/reader.py"
grep -q buffering=1 "$E2E_TMP/reader.py" || fail "Orca's debug file cannot be made line-buffered"
mkdir -p "$HOME/.local/share/orca"
SPOKEN=$E2E_TMP/orca.log
: > "$SPOKEN"
/usr/bin/python3 "$E2E_TMP/reader.py" --debug --debug-file="$SPOKEN" > "$E2E_TMP/orca.out" 2>&1 &
E2E_PIDS+=($!)
# The speech server Orca spawns keeps its PID beside its socket.
end_speech() {
    local f=$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid
    [[ -s $f ]] && kill "$(cat "$f")" 2> /dev/null || true
}
trap 'end_speech; e2e_cleanup' EXIT

spoken() { sed -n "s/.*SPEECH OUTPUT: '//p" "$SPOKEN" | sed "s/' *{.*//; s/'$//"; }
# Waits until Orca has said something matching the pattern since the mark.
mark() { MARK=$(spoken | wc -l); }
said() { spoken | tail -n +$((MARK + 1)) | grep -q -- "$1"; }
expect() {
    local what=$1 pattern=$2
    wait_for 150 said "$pattern" ||
        fail "$what: Orca did not say /$pattern/; it said: $(spoken | tail -n +$((MARK + 1)) | tr '\n' '|')"
    echo "ok: $what: $(spoken | tail -n +$((MARK + 1)) | grep -- "$pattern" | head -1)"
}
mark
expect "Orca started" "."

start_tray
E2E_VAKTO_ENV=(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LD_PRELOAD=$FAKETIME_LIB "FAKETIME=@2026-12-09 10:03:00"
    FAKETIME_DONT_FAKE_MONOTONIC=1)
# Marked before the start: openbox may give the new window the keyboard before the test asks.
mark
start_vakto
find_main_window
xdotool windowactivate --sync "$win" 2> /dev/null || xdotool windowfocus --sync "$win"
active_is() { [[ $(xdotool getactivewindow 2> /dev/null) == "$1" ]]; }
wait_for 100 active_is "$win" || fail "the main window did not become active"
expect "the window is announced" "Vakto"

key() {
    mark
    xdotool key --delay 80 "$@"
}
# Tab stops: 22 reach "Timer 10 minutes"; 7 more the announcer; one more the alarm digits.
key $(printf 'Tab %.0s' $(seq 22))
expect "Tab to a preset" "Timer 10 minutes"
key space
expect "Space on the preset" "Timer 10 minutes, alarm 10:13"
key $(printf 'Tab %.0s' $(seq 7))
expect "Tab to the announcer" "Announcer every 15 minutes"
key space
expect "Space on the announcer" "Announcer every 20 minutes"
key Tab
expect "Tab to the alarm digits" "Alarm time 10:13"
key space
expect "Space on the digits: setting mode" "Setting the alarm, 10:13"
key Up
expect "Up steps the minute" "10:14"
key Escape
expect "Escape leaves setting mode" "Setting left, alarm on, 10:13"

# The keyboard's tray menu, and the focused element again after its Escape.
key shift+F10
expect "Shift+F10 opens the tray menu at its first item" "Alarm OFF"
key Escape
expect "Escape from the menu says the focus again" "Alarm time 10:13"

# The centre switch off and on again arms a ring four seconds away; meanwhile the user types into
# another window, which keeps the keyboard.
key shift+Tab shift+Tab
expect "Shift+Tab to the centre switch" "Alarm"
key space
expect "the alarm off" "Alarm off"
key space
expect "the alarm on, four seconds away" "Alarm on, 10:0"
xterm -geometry 60x10+10+300 -title typing > /dev/null 2>&1 &
E2E_PIDS+=($!)
term=$(wait_window typing 15) || fail "the terminal did not appear"
xdotool windowactivate --sync "$term" 2> /dev/null || xdotool windowfocus --sync "$term"
wait_for 100 active_is "$term" || fail "the terminal did not become active"
mark
xdotool type --delay 100 "echo typing on"
expect "the ring heard while another window has the keyboard" "Alarm 10:0"
[[ $(xdotool getactivewindow) == "$term" ]] || fail "the ring took the keyboard from the terminal"
echo "ok: the terminal kept the keyboard through the ring"
# Back to the window: the reader says the window and then its focused element. Hidden to the
# tray and shown by a click on the icon, the same.
mark
xdotool windowactivate --sync "$win" 2> /dev/null || xdotool windowfocus --sync "$win"
wait_for 100 active_is "$win" || fail "the main window did not become active again"
expect "back in the window, the focus said again" "Alarm check box"
key $(printf 'Tab %.0s' $(seq 6))
expect "Tab round to the hide button" "Hide to tray"
key space
hidden() { ! xwininfo -id "$win" 2> /dev/null | grep -q IsViewable; }
wait_for 100 hidden || fail "Space on 'Hide to tray' did not hide the window"
icon_at() {
    # The program's other window of its own class, embedded in the tray: "id WxH+x+y +absx+absy".
    local line
    line=$(xwininfo -root -tree 2> /dev/null | grep '("vakto" "Vakto")' | grep -v "$(printf '0x%x' "$win")" | head -1)
    [[ -n $line ]] || return 1
    awk '{split($(NF-1), s, /[x+]/); split($NF, a, "+"); print a[2] + int(s[1] / 2), a[3] + int(s[2] / 2)}' <<< "$line"
}
icon=$(icon_at) || fail "no tray icon to click: $(xwininfo -root -tree | grep -i -e vakto -e trayer)"
read -r ix iy <<< "$icon"
mark
xdotool mousemove "$ix" "$iy" click 1
wait_for 100 active_is "$win" || fail "a click on the tray icon did not bring the window back active"
expect "shown from the tray, the focus said again" "Hide to tray push button"

# The whole session as a listener heard it, for the log.
spoken | sed 's/^/  Orca: /'
