#!/usr/bin/python3
"""Checks the running program as a screen reader meets it, through AT-SPI:

    check_window.py PROGRAM SCRATCH_FOLDER

Starts PROGRAM (on the current display, with the accessibility bus the
caller started) and checks, in the main window and the map window, that
every control a user works with has a name and no two share one; that Tab
goes round every control of the main window in reading order, each telling
the screen reader its name as it takes the focus; and that the status bar's
texts are readable, during a long run (its progress) and after it; and
that the map window's table of worked squares, held as a screen reader
holds it, says what the screen shows as the band and the contacts chosen
change. Prints what it finds; exits 1 if anything is amiss.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []


def fail(message):
    print("FAIL " + message)
    failures.append(message)


# What a user works with: everything that takes input or says something.
CONTROL_ROLES = {
    pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_STATUS_BAR, pyatspi.ROLE_CANVAS,
    pyatspi.ROLE_DRAWING_AREA, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_SPIN_BUTTON,
}

MAIN_WINDOW_TAB_ORDER = [
    "Result", "Source", "Fixed file", "Browse for the Fixed file", "Fixed locator length",
    "Start column", "Browse for the file to save to", "Adif file", "Browse for the Adif file",
    "Adif locator length",
]


def pump(seconds):
    """Lets AT-SPI's events arrive for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def wait_for(find, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found:
            return found
        pump(0.1)
    return None


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        try:
            if app and app.get_process_id() == pid:
                return app
        except Exception:
            pass
    return None


def window(app, title):
    for child in app:
        if child and child.getRole() == pyatspi.ROLE_FRAME and child.name == title:
            return child
    return None


def controls(root):
    """The showing controls under root, depth first."""
    found = []

    def visit(node):
        try:
            role = node.getRole()
            states = node.getState()
        except Exception:
            return
        if not states.contains(pyatspi.STATE_SHOWING):
            return
        if role in CONTROL_ROLES:
            found.append(node)
            if role in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_COMBO_BOX):
                return  # their cells and menu items are read through them
        for child in node:
            if child:
                visit(child)

    visit(root)
    return found


def check_names(where, root):
    seen = {}
    for node in controls(root):
        role = node.getRoleName()
        name = node.name
        print(f"  {role}: {name!r}")
        if not name:
            fail(f"{where}: a {role} has no name")
        elif name in seen:
            fail(f"{where}: a {role} and a {seen[name]} are both named {name!r}")
        else:
            seen[name] = role
    return seen


def key(name, window_id):
    subprocess.run(["xdotool", "key", "--window", window_id, name], check=False)


def band_log(path):
    """A log of two bands, 40m in 84 squares and 30m in 62, overlapping:
    the squares each band and worked or confirmed choice must list."""
    records = []
    expected = {}
    letters = "ABCDEFGHIJKLMNOPQR"
    for band, count, offset in (("40m", 84, 0), ("30m", 62, 31)):
        worked, confirmed = {}, set()
        for i in range(count):
            n = i + offset + 1  # AA00 is a logger's placeholder, no square
            square = letters[n % 18] + letters[(n // 18) % 18] + str(n % 10) + str((n // 3) % 10)
            for copy in range(1 + i % 3):
                qsl = "Y" if (i + copy) % 2 == 0 else "N"
                records.append(f"<CALL:4>W{copy}AW<QSO_DATE:8>20240601<BAND:{len(band)}>{band}"
                               f"<GRIDSQUARE:4>{square}<QSL_RCVD:1>{qsl}<EOR>\n")
                worked[square] = worked.get(square, 0) + 1
                if qsl == "Y":
                    confirmed.add(square)
        expected[(band, "Worked")] = sorted(worked)
        expected[(band, "Confirmed")] = sorted(confirmed)
    with open(path, "w") as out:
        out.write("Two bands for the test\n<EOH>\n" + "".join(records))
    return expected


def choose(combo, entry):
    """Chooses the entry named `entry` of a combo box, as its menu would."""
    menu = combo[0]
    for index, item in enumerate(menu):
        if item.name == entry:
            combo.querySelection().selectChild(index)
            return True
    fail(f"{combo.name!r} has no entry {entry!r}")
    return False


def table_rows(table):
    """The squares a table's accessible object gives, row by row."""
    cells = table.queryTable()
    return [cells.getAccessibleAt(row, 0).name for row in range(cells.nRows)]


def check_table_follows_choices(app, map_window, scratch):
    """The worked squares' table, held as a screen reader holds it, says
    what the screen shows after each change of band and of worked or
    confirmed: once it said the rows that had been shown before."""
    path = os.path.join(scratch, "bands.adi")
    expected = band_log(path)
    # Open Log by its access key, as a user of the keyboard opens it.
    map_x_window = wait_for(lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^Grid Map$"],
        capture_output=True, text=True).stdout.split()[:1])[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", map_x_window], check=False)
    key("alt+l", map_x_window)
    chooser = wait_for(lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^Open a log of contacts$"],
        capture_output=True, text=True).stdout.split()[:1])
    if not chooser:
        fail("Open Log showed no file dialog")
        return
    pump(1)
    # Without a window manager the keyboard goes where the pointer is.
    subprocess.run(["xdotool", "mousemove", "--window", chooser[0], "400", "300"], check=False)
    subprocess.run(["xdotool", "windowfocus", "--sync", chooser[0]], check=False)
    pump(0.5)
    subprocess.run(["xdotool", "key", "ctrl+l"], check=False)
    pump(0.5)
    subprocess.run(["xdotool", "type", "--delay", "5", path], check=False)
    pump(1)
    subprocess.run(["xdotool", "key", "Return"], check=False)
    if not wait_for(lambda: window(app, "Grid Map \u2014 bands.adi"), 20):
        fail("the log opened through the dialog is not shown")
        return
    pump(1)
    named = {node.name: node for node in controls(map_window)}
    table, band, which = (named.get(name) for name in (
        "Worked squares", "Band", "Worked or confirmed contacts"))
    if not (table and band and which):
        fail(f"the map window lacks its table or choices: {sorted(named)}")
        return
    for band_name, contacts in (("40m", "Worked"), ("40m", "Confirmed"), ("30m", "Confirmed"),
                                ("30m", "Worked")):
        if not (choose(band, band_name) and choose(which, contacts)):
            return
        want = expected[(band_name, contacts)]
        heard = wait_for(lambda: table_rows(table) == want and want, 5) and want
        heard = heard or table_rows(table)
        print(f"{band_name} {contacts}: {len(heard)} rows heard, {len(want)} shown")
        if heard != want:
            wrong = sum(1 for a, b in zip(heard, want) if a != b) + abs(len(heard) - len(want))
            fail(f"{band_name} {contacts}: the screen reader hears {len(heard)} rows, "
                 f"{wrong} of them not what the {len(want)} shown say")


def main(program, scratch):
    log = os.path.join(scratch, "log.adi")
    with open(log, "wb") as out:
        out.write(b"<CALL:4>DL1A <GRIDSQUARE:6>JO62QM <EOR>\n<CALL:4>OK1B <GRIDSQUARE:4>KN05\n")
    # Large enough to show its progress: a run of a few seconds.
    big = os.path.join(scratch, "big.adi")
    with open(big, "wb") as out:
        out.write(b"<CALL:5>K1ABC <GRIDSQUARE:6>FN42AB <BAND:3>20M <EOR>\n" * 1500000)

    focused = []

    def on_focus(event):
        if event.detail1 == 1:
            focused.append(event.source.name)

    status_texts = []

    def on_name(event):
        try:
            # The name as it was then, which the event carries.
            if event.source.getRole() == pyatspi.ROLE_STATUS_BAR:
                status_texts.append(str(event.any_data))
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")

    process = subprocess.Popen([program])
    try:
        app = wait_for(lambda: application(process.pid))
        if not app:
            fail("the program does not show up on the accessibility bus")
            return
        main_window = wait_for(lambda: window(app, "Quorlan"))
        if not main_window:
            fail("no window named Quorlan")
            return
        print("main window:")
        names = check_names("the main window", main_window)
        for expected in MAIN_WINDOW_TAB_ORDER:
            if expected not in names:
                fail(f"the main window has no control named {expected!r}")
        status = [node for node in controls(main_window)
                  if node.getRole() == pyatspi.ROLE_STATUS_BAR]
        if not status or "Quorlans from text files" not in status[0].name:
            fail("the status bar's greeting is not readable: "
                 + (repr(status[0].name) if status else "no status bar"))

        # Tab round the window from the Result area, in reading order.
        # Looked for again until found: a search ends on an X error when
        # some window closes while it looks.
        x_window = wait_for(lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^Quorlan$"],
            capture_output=True, text=True).stdout.split()[:1])[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", x_window], check=False)
        result_area = [node for node in controls(main_window) if node.name == "Result"][0]
        result_area.queryComponent().grabFocus()
        pump(0.5)
        focused.clear()
        for _ in range(len(MAIN_WINDOW_TAB_ORDER)):
            key("Tab", x_window)
            pump(0.3)
        heard = [name for i, name in enumerate(focused) if i == 0 or name != focused[i - 1]]
        print(f"Tab from the Result area: {heard}")
        expected = MAIN_WINDOW_TAB_ORDER[1:] + MAIN_WINDOW_TAB_ORDER[:1]
        if heard != expected:
            fail(f"Tab went {heard}, not {expected}")

        # A run: the file's path typed into the Adif field.
        adif_field = [node for node in controls(main_window) if node.name == "Adif file"][0]
        adif_field.queryEditableText().setTextContents(log)
        result_text = lambda: result_area.queryText().getText(0, -1)
        if not wait_for(lambda: result_text() == "JO62\nKN05\n", 10):
            fail(f"the run's result did not show: {result_text()!r}")
        pump(0.5)
        if "2 locators in " not in status[0].name:
            fail(f"after a run the status bar does not say what it found: {status[0].name!r}")
        print(f"status bar after a run: {status[0].name!r}")

        # A long run: its progress reaches the screen reader as it goes.
        status_texts.clear()
        adif_field.queryEditableText().setTextContents(big)
        wait_for(lambda: result_text().startswith("FN42"), 60)
        pump(1)
        progress = [text for text in status_texts if "%" in text]
        print(f"status bar during the long run: {progress[:3]} ... ({len(progress)} in all)")
        if not progress:
            fail("the progress of a long run never reached the screen reader")

        # The map window, by its key, with the keyboard on the map.
        adif_field.queryEditableText().setTextContents(log)
        wait_for(lambda: result_text() == "JO62\nKN05\n", 10)
        focused.clear()
        key("ctrl+m", x_window)
        map_window = wait_for(lambda: window(app, "Grid Map"))
        if not map_window:
            fail("Ctrl+M opened no window named Grid Map")
            return
        pump(1)
        print("map window:")
        map_names = check_names("the map window", map_window)
        for expected in ["Grid map", "Worked squares", "Worked fields", "Order of the worked squares"]:
            if expected not in map_names:
                fail(f"the map window has no control named {expected!r}")
        if "Grid map" not in focused:
            fail(f"the map did not take the focus as it opened: {focused}")

        check_table_follows_choices(app, map_window, scratch)
    finally:
        process.terminate()
        process.wait(10)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
    if failures:
        print(f"{len(failures)} failed")
        sys.exit(1)
    print("every control is named, once; Tab goes round in order; the status bar is heard")
