"""Walking the AT-SPI tree of the program under test, for the readers that
check what a screen reader finds (atspitree.py, atspibar.py)."""
import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def find(node, test, depth=0):
    if test(node):
        return node
    if depth > 12:
        return None
    for child in children(node):
        found = find(child, test, depth + 1)
        if found is not None:
            return found
    return None


def application(pid):
    for app in children(Atspi.get_desktop(0)):
        if app is not None and app.get_process_id() == pid:
            return app
    return None
