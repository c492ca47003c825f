#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# A sync tool at work on the ledger, for the end-to-end test: every half second it saves the file
# again with LF line ends (a new file renamed over it, only if the file did not change meanwhile).
# From `changes_after` seconds on, every `every` seconds it also changes the content, as an edit
# made on another machine: project 7 is renamed "Synced <k>" (each time after Vakto has saved its
# own version over the last change). It stops when the file `stop` exists.
# It logs "minutes <h:m>" for project 3 at each read and "changed <k>" for each change.
import os
import sys
import time

path, stop, log_path = sys.argv[1:4]
changes_after, every = float(sys.argv[4]), float(sys.argv[5])
start = time.monotonic()
last_change = None
k = 0
with open(log_path, "a", buffering=1) as log:
    while not os.path.exists(stop):
        time.sleep(0.5)
        try:
            before = os.stat(path)
            with open(path, "rb") as f:
                data = f.read()
        except FileNotFoundError:
            continue
        lines = data.replace(b"\r\n", b"\n").split(b"\n")
        records = [i for i, line in enumerate(lines) if line and not line.startswith(b"#")]
        if len(records) < 7:
            continue
        log.write("minutes %s\n" % b":".join(lines[records[2]].split(b"\t")[1:3]).decode())
        now = time.monotonic()
        # The next change once Vakto has saved over the last one (kept it), so that each is seen.
        change = (now - start >= changes_after and (last_change is None or now - last_change >= every)
                  and not lines[records[6]].startswith(b"7\t0\t0\tSynced"))
        if change:
            lines[records[6]] = b"7\t0\t0\tSynced %d" % (k + 1)
        tmp = path + ".sync"
        with open(tmp, "wb") as f:
            f.write(b"\n".join(lines))
        after = os.stat(path)
        # Written meanwhile: a sync tool leaves the newer file alone (and makes its change next time).
        if (after.st_ino, after.st_mtime_ns, after.st_size) != (before.st_ino, before.st_mtime_ns, before.st_size):
            os.unlink(tmp)
            continue
        os.rename(tmp, path)
        if change:
            k += 1
            last_change = now
            log.write("changed %d\n" % k)
