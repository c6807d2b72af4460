#!/usr/bin/python3
"""A file manager's part in a drag: a small window at a place of the screen
that gives a file when it is dragged, as file managers give it: as a list of
addresses (text/uri-list), and as text (its address), which a text field
takes as it is.

    drag_source.py FILE X Y READY

It shows itself at X, Y, writes READY once it shows, and ends once the file
has been dropped somewhere (or after a minute).
"""
import sys

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import GLib, Gdk, Gtk  # noqa: E402

path, x, y, ready = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
uri = GLib.filename_to_uri(path, None)

window = Gtk.Window(title="Quorlan drag source")
window.set_decorated(False)
window.set_default_size(160, 80)
window.move(x, y)
area = Gtk.EventBox()
area.add(Gtk.Label(label="drag me"))
window.add(area)
area.drag_source_set(Gdk.ModifierType.BUTTON1_MASK, [], Gdk.DragAction.COPY)
area.drag_source_add_uri_targets()
area.drag_source_add_text_targets()


def give(widget, context, data, info, time):
    if data.get_target().name() == "text/uri-list":
        data.set_uris([uri])
    else:
        data.set_text(uri, -1)


def done(widget, context):
    GLib.timeout_add(300, Gtk.main_quit)


area.connect("drag-data-get", give)
area.connect("drag-end", done)


def shown(*_):
    with open(ready, "w") as out:
        out.write("ready\n")


window.connect("map-event", shown)
window.connect("destroy", Gtk.main_quit)
GLib.timeout_add_seconds(60, Gtk.main_quit)
window.show_all()
Gtk.main()
