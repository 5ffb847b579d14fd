#!/usr/bin/python3
"""Prints, as JSON, the accessibility tree that the process with the given id shows on the
AT-SPI bus: what a screen reader such as Orca reads. One object per node, in tree order:
{"id", "parent", "role", "name", "description", "states", "actions",
"box": [x, y, w, h]}.
Exits 2 when the process is not on the bus within the wait."""
import json
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

MAX_NODES = 6000


def find_app(pid, wait_s):
    desktop = Atspi.get_desktop(0)
    deadline = time.monotonic() + wait_s
    while True:
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except gi.repository.GLib.Error:
                pass
        if time.monotonic() > deadline:
            return None
        time.sleep(0.2)


def node_of(acc, parent, out):
    states = acc.get_state_set()
    names = [Atspi.StateType(s).value_nick for s in states.get_states()]
    actions = []
    try:
        for i in range(acc.get_n_actions()):
            actions.append(acc.get_action_name(i))
    except gi.repository.GLib.Error:
        pass
    box = None
    try:
        ext = acc.get_extents(Atspi.CoordType.WINDOW)
        box = [ext.x, ext.y, ext.width, ext.height]
    except gi.repository.GLib.Error:
        pass
    out.append({
        "id": len(out),
        "parent": parent,
        "role": acc.get_role_name(),
        "name": acc.get_name() or "",
        "description": acc.get_description() or "",
        "states": names,
        "actions": actions,
        "box": box,
    })
    return len(out) - 1


def walk(acc, parent, out):
    if len(out) >= MAX_NODES:
        return
    # The app keeps running while it is read: an object that went away in the meantime
    # (a delegate a list recycled) is no longer heard, so it is left out.
    try:
        me = node_of(acc, parent, out)
        count = acc.get_child_count()
    except gi.repository.GLib.Error:
        return
    for i in range(count):
        try:
            child = acc.get_child_at_index(i)
        except gi.repository.GLib.Error:
            continue
        if child is not None:
            walk(child, me, out)


def main():
    pid = int(sys.argv[1])
    app = find_app(pid, float(sys.argv[2]) if len(sys.argv) > 2 else 60)
    if app is None:
        print("process %d is not on the accessibility bus" % pid, file=sys.stderr)
        return 2
    out = []
    for i in range(app.get_child_count()):
        walk(app.get_child_at_index(i), -1, out)
    json.dump(out, sys.stdout, ensure_ascii=False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
