#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary on a machine whose time zone changes under it: in a private mount namespace, /etc
# is an overlay whose localtime is relinked from UTC to Asia/Tokyo while the program runs, as
# timedatectl does. The window shows the new zone's time at once, not at the next minute (when the
# zone would be looked up again anyway); hidden, the same wakeup re-arms its deadlines in the new zone.
if [[ -z ${VAKTO_ZONE_NS:-} ]]; then
    # Root (CI) may make a mount namespace; anyone else one of their own user namespace.
    flags=(-m --propagation private)
    [[ $(id -u) == 0 ]] || flags=(-r "${flags[@]}")
    VAKTO_ZONE_NS=1 exec unshare "${flags[@]}" bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
e2e_setup "$1"
need_faketime

mkdir -p "$E2E_TMP/etc-upper" "$E2E_TMP/etc-work"
mount -t overlay overlay -o "lowerdir=/etc,upperdir=$E2E_TMP/etc-upper,workdir=$E2E_TMP/etc-work" /etc ||
    fail "no overlay on /etc in a private mount namespace"
ln -sfn /usr/share/zoneinfo/Etc/UTC /etc/localtime
unset TZ # the zone is the system's: /etc/localtime

start_tray
LD_PRELOAD=$FAKETIME_LIB FAKETIME="@2026-12-09 10:00:05" "$E2E_APP/vakto" > "$E2E_TMP/vakto.out" 2>&1 &
VAKTO_PID=$!
E2E_PIDS+=($VAKTO_PID)
win=$(wait_window Vakto 15) || fail "the main window did not appear: $(cat "$E2E_TMP/vakto.out")"
read -r x y w h < <(geometry "$win")
shows() {
    import -window root "$E2E_TMP/shot.png" && shows_time "$E2E_TMP/shot.png" "$1" 1 "$x" "$y" 2> /dev/null
}
# Polls a command until it succeeds, for up to $1 seconds of the real clock (a screenshot and its
# check take a while each).
within() {
    local until=$((SECONDS + $1))
    shift
    while ((SECONDS < until)); do
        "$@" && return 0
        sleep 0.2
    done
    return 1
}
within 20 shows 1000 || fail "10:00 UTC is not shown"
echo "ok: 10:00 in UTC"
sleep 1 # ticking: the change comes to a running clock (the first tick after start-up is tested in the core)

# The zone changes at about 10:00:10; the next minute, when the zone is looked up anyway, is 50 s away.
ln -sfn /usr/share/zoneinfo/Asia/Tokyo /etc/localtime
within 30 shows 1900 || fail "the window did not show 19:00 after the zone became Asia/Tokyo"
echo "ok: 19:00 in Tokyo, before the minute was over"

kill -TERM "$VAKTO_PID"
wait_exit "$VAKTO_PID" 10 || fail "the program did not end on SIGTERM"
echo "PASS: a new system time zone shows at once"
