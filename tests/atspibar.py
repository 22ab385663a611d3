"""Reads the message bar of the program with the process id given as a
screen reader finds it over AT-SPI: in the window's tree, with the role it
is known by and its text, and announced by the event a screen reader
presents it on (the bar's state changed to showing). Prints

    bar: <role> <text>           the bar found in the tree, showing
    announced: <role> <text>     the showing event it sent

and exits 0 once both came with a text; exits 1 when that does not happen
in the given number of seconds. The file named third is written once the
program is on the accessibility bus and the events are listened to, so the
caller knows when to make the bar show.

Usage: python3 atspibar.py <pid> <seconds> <ready file>
"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from atspitools import application, find  # noqa: E402

BAR_ROLES = (Atspi.Role.ALERT, Atspi.Role.NOTIFICATION)


def showing_bar(node):
    return (node.get_role() in BAR_ROLES and node.get_name()
            and node.get_state_set().contains(Atspi.StateType.SHOWING))


def main():
    pid, seconds, ready = int(sys.argv[1]), float(sys.argv[2]), sys.argv[3]
    deadline = time.monotonic() + seconds
    announced = []

    def on_showing(event):
        source = event.source
        if event.detail1 == 1 and source is not None and source.get_process_id() == pid \
                and source.get_role() in BAR_ROLES:
            announced.append("announced: %s %s" % (source.get_role_name(), source.get_name()))

    listener = Atspi.EventListener.new(on_showing)
    listener.register("object:state-changed:showing")
    loop = GLib.MainLoop()
    found = []
    state = {"ready": False, "status": 1}

    def look():
        Atspi.Accessible.clear_cache(Atspi.get_desktop(0))
        app = application(pid)
        if app is not None and not state["ready"]:
            open(ready, "w").close()
            state["ready"] = True
        bar = find(app, showing_bar) if app is not None else None
        if bar is not None:
            found[:] = ["bar: %s %s" % (bar.get_role_name(), bar.get_name())]
        if found and announced:
            print(found[0])
            print(announced[-1])
            state["status"] = 0
            loop.quit()
            return False
        if time.monotonic() > deadline:
            print("\n".join(found + announced) or "no bar on the accessibility bus", file=sys.stderr)
            loop.quit()
            return False
        return True

    GLib.timeout_add(300, look)
    loop.run()
    return state["status"]


sys.exit(main())
