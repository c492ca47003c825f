# SPDX-License-Identifier: GPL-3.0-or-later
"""A screen reader's view of Vakto over the AT-SPI bus, for test_accessible.sh.

Usage: atspi_reader.py COMMAND [ARGS]
  tree                        prints "role|name|states" for every object of the main window
  has ROLE NAME               an object of that role and name exists and is shown
  do NAME                     runs the first action of the shown object called NAME
  state NAME STATE            the shown object called NAME has STATE (checked, focused, ...)
  name-of ROLE PREFIX         prints the name of the shown object of ROLE whose name starts so
  events-of NAME SECONDS      runs NAME's action and prints the events the window sends meanwhile
  window NAME                 a window of Vakto's is called NAME
  summary                     prints the main window's description ("where am I")
Exits 1 when the object is not there, 2 when Vakto is not on the bus.
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "Vakto":
            return app
    sys.exit(2)


def main_window():
    for win in application():
        if win is not None and win.name == "Vakto":
            return win
    sys.exit(2)


def objects():
    for obj in main_window():
        if obj is not None:
            yield obj


def shown(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


def find(name):
    for obj in objects():
        if obj.name == name and shown(obj):
            return obj
    print(f"no shown object named {name!r}", file=sys.stderr)
    sys.exit(1)


def states(obj):
    return sorted(pyatspi.stateToString(s) for s in obj.getState().getStates())


def run_action(obj):
    action = obj.queryAction()
    if action.nActions < 1:
        print(f"{obj.name!r} has no action", file=sys.stderr)
        sys.exit(1)
    action.doAction(0)


def main(argv):
    cmd = argv[1]
    if cmd == "tree":
        for obj in objects():
            print(f"{obj.getRoleName()}|{obj.name}|{','.join(states(obj))}")
    elif cmd == "has":
        role, name = argv[2], argv[3]
        if not any(o.getRoleName() == role and o.name == name and shown(o) for o in objects()):
            sys.exit(1)
    elif cmd == "do":
        run_action(find(argv[2]))
    elif cmd == "state":
        if argv[3] not in states(find(argv[2])):
            sys.exit(1)
    elif cmd == "name-of":
        role, prefix = argv[2], argv[3]
        for obj in objects():
            if obj.getRoleName() == role and obj.name.startswith(prefix) and shown(obj):
                print(obj.name)
                return
        sys.exit(1)
    elif cmd == "events-of":
        target, seconds = find(argv[2]), float(argv[3])
        seen = []

        def listener(event):
            try:
                if event.host_application is None or event.host_application.name != "Vakto":
                    return
            except Exception:  # an object gone meanwhile
                return
            source = event.source.name if event.source is not None else ""
            seen.append(f"{event.type}|{source}|{event.detail1}")

        for kind in ("object:state-changed", "object:property-change:accessible-name"):
            pyatspi.Registry.registerEventListener(listener, kind)
        GLib.timeout_add(300, lambda: (run_action(target), False)[1])
        GLib.timeout_add(int(seconds * 1000), lambda: (pyatspi.Registry.stop(), False)[1])
        pyatspi.Registry.start()
        for line in seen:
            print(line)
    elif cmd == "summary":
        print(main_window().description)
    elif cmd == "window":
        if not any(w is not None and w.name == argv[2] for w in application()):
            sys.exit(1)
    else:
        print(__doc__, file=sys.stderr)
        sys.exit(64)


if __name__ == "__main__":
    main(sys.argv)
