"""Prints what a screen reader reads over AT-SPI of the main window of the
program with the process id given: the character form's children in their
order (role and name), every menu item with its key binding, and every
toolbar button with its description. Waits until the program has registered
and the form shows its 18 controls; exits 1 when that does not happen in
the given number of seconds.

Usage: python3 atspitree.py <pid> <seconds>
"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from atspitools import application, children, find  # noqa: E402


def role_is(role):
    return lambda node: node.get_role() == role


def read(app):
    lines = []
    form = find(app, lambda n: any(c.get_role() == Atspi.Role.TEXT for c in children(n)))
    if form is None or form.get_child_count() != 18:
        return None
    for control in children(form):
        lines.append("form: %s %s" % (control.get_role_name(), control.get_name()))
    bar = find(app, role_is(Atspi.Role.MENU_BAR))
    if bar is None:
        return None
    for title in children(bar):
        for popup in children(title):
            for item in children(popup):
                if item.get_role() == Atspi.Role.SEPARATOR:
                    continue
                key = item.get_key_binding(0)
                lines.append("menu: %s/%s [%s]" % (title.get_name(), item.get_name(), key))
    toolbar = find(app, role_is(Atspi.Role.TOOL_BAR))
    if toolbar is None:
        return None
    for button in children(toolbar):
        if button.get_role() == Atspi.Role.PUSH_BUTTON:
            lines.append("button: %s (%s)" % (button.get_name(), button.get_description()))
    return lines


def main():
    pid, seconds = int(sys.argv[1]), float(sys.argv[2])
    deadline = time.monotonic() + seconds
    while True:
        app = application(pid)
        lines = read(app) if app is not None else None
        if lines is not None:
            print("\n".join(lines))
            return 0
        if time.monotonic() > deadline:
            print("the program's window never showed on the accessibility bus", file=sys.stderr)
            return 1
        time.sleep(0.5)
        Atspi.Accessible.clear_cache(Atspi.get_desktop(0))


sys.exit(main())
