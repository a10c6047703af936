#!/usr/bin/python3
"""A screen reader's questions to Moriv.AI over AT-SPI, as Orca asks them.

usage: screen_reader_client.py WINDOW_ID

Run on the test's own session bus, with the accessibility bus up and the program started on a
19x19 record. Prints one line per check ("ok …" or "FAIL …") and exits non-zero on the first
failure; the end-to-end test reads the lines. Keys go to the window through xdotool, as a user's
would.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WINDOW = sys.argv[1]
CONTEXT = GLib.MainContext.default()
EVENTS = []


def pump(seconds):
    end = time.time() + seconds
    while time.time() < end:
        while CONTEXT.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(what, test, seconds=180):
    end = time.time() + seconds
    while time.time() < end:
        found = test()
        if found:
            return found
        pump(0.1)
    fail(what)


def fail(what):
    print("FAIL " + what, flush=True)
    sys.exit(1)


START = time.time()


def ok(what):
    print("ok %.1fs %s" % (time.time() - START, what), flush=True)


def find(root, predicate):
    return pyatspi.findDescendant(root, predicate, breadth_first=True)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Moriv.AI":
            return app
    return None


def key(name):
    subprocess.run(["xdotool", "key", "--window", WINDOW, name], check=False)


def on_event(event):
    EVENTS.append((event.type, str(event.any_data), event.source))


pyatspi.Registry.registerEventListener(on_event, "object:text-changed:insert")

app = wait_for("the application Moriv.AI on the accessibility bus", application)
ok("application " + app.name)


def board():
    return find(app, lambda a: a.getRole() == pyatspi.ROLE_TABLE and a.name == "Board")


# The record is read in the background: the board's table comes with it.
wait_for("the board as a table", board)

menu_bar = wait_for("the menu bar", lambda: find(app, lambda a: a.getRole() == pyatspi.ROLE_MENU_BAR))
titles = [menu_bar.getChildAtIndex(i).name for i in range(menu_bar.childCount)]
if not titles or titles[0] != "File" or titles[-1] != "Help":
    fail("menu bar File … Help: " + repr(titles))
ok("menu bar " + " ".join(titles))

# File opens through its click action, as a screen reader's "activate" does.
file_menu = menu_bar.getChildAtIndex(0)


def open_file_menu():
    file_menu.queryAction().doAction(0)
    pump(0.5)
    return find(file_menu, lambda a: a.getRole() == pyatspi.ROLE_MENU_ITEM
                and a.name == "Open from Server…")


server = wait_for("Open from Server… in the open File menu", open_file_menu)
ok("File menu holds " + server.name)
key("Escape")
wait_for("the File menu closed", lambda: find(file_menu, lambda a: a.name == "Open from Server…") is None)


grid = board()
table = grid.queryTable()
if table.nRows != 19 or table.nColumns != 19:
    fail("board of 19x19 cells: %dx%d" % (table.nRows, table.nColumns))
cells = [table.getAccessibleAt(r, c) for r in range(19) for c in range(19)]
if any(c is None for c in cells) or len(cells) != 361:
    fail("361 cells")
names = [c.name for c in cells]
if names[0].split(",")[0] != "A19" or names[-1].split(",")[0] != "T1":
    fail("cells named by point: %s … %s" % (names[0], names[-1]))
stones = sum(1 for n in names if "stone" in n)
ok("board 19x19, 361 cells, %d with a stone, first %r" % (stones, names[0]))

# A click on an empty cell plays there: the record gets a new move and the title its "*".
empty = next(i for i, n in enumerate(names) if "empty" in n)
point = names[empty].split(",")[0]
cells[empty].queryAction().doAction(0)


def played():
    # The board keeps its object from frame to frame: the table found above still answers.
    cell = table.getAccessibleAt(empty // 19, empty % 19)
    return cell is not None and "stone" in cell.name and cell


wait_for("a stone on %s after its click" % point, played)
at = played().queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
print("cell %s at %d %d %d %d" % (point, at.x, at.y, at.width, at.height), flush=True)
frame = find(app, lambda a: a.getRole() == pyatspi.ROLE_FRAME)
wait_for("the title's unsaved mark", lambda: "*" in (frame.name or ""))
ok("click on %s played it; title %r" % (point, frame.name))

# Stepping back and forward is announced: the board's notification says the move.
def announcement(move=None):
    for kind, text, source in EVENTS:
        if kind.startswith("object:text-changed:insert") and source.getRole() == pyatspi.ROLE_NOTIFICATION:
            if move is None or move in text:
                return text
    return None


EVENTS.clear()
key("Left")
wait_for("an announcement after Left", announcement)
EVENTS.clear()
key("Right")
said = wait_for("an announcement of %s after Right" % point, lambda: announcement(point))
ok("announced %r" % said)

# A cell of the Moves table reads with its value, its column's heading as its description.
moves = wait_for("the Moves table", lambda: find(app, lambda a: a.getRole() == pyatspi.ROLE_TABLE and a.name == "Moves"))
mt = moves.queryTable()
cell = None
for r in range(mt.nRows - 1, 0, -1):
    cell = mt.getAccessibleAt(r, 2)
    if cell is not None:
        break
if cell is None or cell.description != "Move" or not cell.name:
    fail("a move in the Moves table's Move column (%d rows)" % mt.nRows)
ok("Moves table %dx%d, row %d's move reads %r (%s)" % (mt.nRows, mt.nColumns, r, cell.name, cell.description))

# A screen reader types into a field: the find bar's box takes the point played above as its
# whole text, and the bar finds the moves there.
key("ctrl+f")
box = wait_for("the find bar's box", lambda: find(app, lambda a: a.getRole() == pyatspi.ROLE_ENTRY
                                                   and a.name == "Find in comments, names, moves"))
box.queryEditableText().setTextContents(point)


def matches():
    # A label is named by what it says; what it is, the find bar, is its description.
    bar = find(app, lambda a: a.getRole() == pyatspi.ROLE_LABEL and a.description == "Find bar")
    text = bar.queryText().getText(0, -1) if bar is not None else ""
    return text if "/" in text else None


shown = wait_for("the find bar's matches of %s" % point, matches)
typed = box.queryText().getText(0, -1)
if typed != point:
    fail("the find bar's box holds %r, not %r" % (typed, point))
ok("typed %r into the find bar, which shows %r" % (typed, shown))
sys.exit(0)
