#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary under Xvfb with a private PulseAudio: the audio server restarted (SIGTERM, then
# started again on the same runtime folder) between rings, killed (SIGKILL) in the middle of one,
# and stopped (SIGSTOP) while the program rings on. After each return the next ring is heard in
# full (recorded from the null sink's monitor and compared with the WAV); while the server is
# stopped the program keeps ticking and its alarm window comes and goes.
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"

pulse_env
start_pulse

# The clock starts at 10:03:00 and runs at the real pace: no quarter hour (the announcer) is crossed.
need_faketime
E2E_VAKTO_ENV=(LD_PRELOAD=$FAKETIME_LIB "FAKETIME=@2026-12-09 10:03:00" FAKETIME_DONT_FAKE_MONOTONIC=1
    QT_LOGGING_RULES=vakto.sound.debug=true)
start_with_window
sleep 1

playing() { [[ -n $(pactl list short sink-inputs 2> /dev/null) ]]; }
silent() { ! playing; }
alive() { kill -0 "$VAKTO_PID" 2> /dev/null || fail "the program ended: $(cat "$E2E_TMP/vakto.out")"; }

# The header alarm button switches the alarm on, due four seconds ahead; the ring opens the alarm
# window, which closes itself about two seconds later.
ring() {
    click_now alarmHeader
    alarm=$(wait_window Alarm 8) || fail "no alarm window within 8 s of switching the alarm on ($1)"
}
window_gone() { ! is_viewable "$alarm"; }

# One ring recorded from the null sink: its sound must be the whole WAV.
heard() {
    local rec=$E2E_TMP/$1.wav
    parec -d nullsink.monitor --latency-msec=10 --file-format=wav "$rec" &
    PAREC_PID=$!
    E2E_PIDS+=($PAREC_PID)
    sleep 0.5
    ring "$1"
    wait_for 80 playing || fail "$1: no sound reached the audio server: $(tail -n 5 "$E2E_TMP/vakto.out")"
    wait_for 100 silent || fail "$1: the sound did not end"
    wait_for 60 window_gone || fail "$1: the alarm window did not close itself"
    sleep 0.3
    kill -INT $PAREC_PID
    wait $PAREC_PID 2> /dev/null || true
    alive
    python3 - "$E2E_APP/wav/alarm.wav" "$rec" "$1" << 'EOF'
import struct, sys

def samples(path):
    """Mono 16-bit samples (the first channel) and the rate; tolerates the sizes of an unfinished header."""
    data = open(path, 'rb').read()
    pos, rate, channels, pcm = 12, 0, 0, b''
    while pos + 8 <= len(data):
        tag, size = data[pos:pos + 4], struct.unpack('<I', data[pos + 4:pos + 8])[0]
        body = data[pos + 8:pos + 8 + size]
        if tag == b'fmt ':
            _, channels, rate, _, _, bits = struct.unpack('<HHIIHH', body[:16])
            assert bits == 16, f'{path}: {bits}-bit samples'
        elif tag == b'data':
            pcm = data[pos + 8:] if size in (0, 0xFFFFFFFF) or pos + 8 + size > len(data) else body
            break
        pos += 8 + size + (size & 1)
    frame = 2 * channels
    return [struct.unpack_from('<h', pcm, i * frame)[0] for i in range(len(pcm) // frame)], rate

def sounding(values, rate, threshold):
    loud = [i for i, s in enumerate(values) if abs(s) > threshold]
    return (loud[-1] - loud[0] + 1) / rate if loud else 0.0

src, src_rate = samples(sys.argv[1])
rec, rec_rate = samples(sys.argv[2])
threshold = max(abs(s) for s in src) * 0.02
want, got = sounding(src, src_rate, threshold), sounding(rec, rec_rate, threshold)
print(f'{sys.argv[3]}: {got * 1000:.0f} ms of sound recorded, the file holds {want * 1000:.0f} ms')
if abs(got - want) > 0.050:
    print(f'FAIL: {sys.argv[3]}: the ring was not heard in full', file=sys.stderr)
    sys.exit(1)
EOF
}

heard "the first ring"

# ---- restarted between rings, as an update does -------------------------------------------------
kill -TERM $PULSE_PID
wait $PULSE_PID 2> /dev/null || true
start_pulse
heard "the ring after a restart"

# ---- killed in the middle of a ring --------------------------------------------------------------
ring "the ring cut short"
wait_for 80 playing || fail "the ring cut short did not reach the audio server"
{
    kill -KILL $PULSE_PID
    wait $PULSE_PID || true
} 2> /dev/null
wait_for 60 window_gone || fail "the alarm window did not close itself after the server was killed"
alive
start_pulse
heard "the ring after the server was killed"

# ---- stopped (hung) during a ring ----------------------------------------------------------------
ring "the ring before the hang"
wait_for 80 playing || fail "the ring before the hang did not reach the audio server"
kill -STOP $PULSE_PID
wait_for 60 window_gone || fail "the alarm window did not close itself while the server hung"
# A ring with the server hung: the window opens on time and closes itself, the clock goes on.
ring "the ring while the server hung"
wait_for 60 window_gone || fail "the alarm window did not close itself while the server hung"
frame() { import -window "$win" -depth 8 "rgb:$E2E_TMP/$1.rgb"; }
frame before
moved() { frame after && ! cmp -s "$E2E_TMP/before.rgb" "$E2E_TMP/after.rgb"; }
wait_for 50 moved || fail "the window stopped ticking while the audio server hung"
alive
echo "ok: the window ticks and rings while the audio server hangs"
kill -CONT $PULSE_PID
heard "the ring after the server continued"

grep -q 'beep' "$E2E_TMP/vakto.out" || fail "no ring beeped while the audio server was away"
echo "PASS: the sound recovers after the audio server restarts, dies or hangs"
