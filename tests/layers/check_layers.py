#!/usr/bin/env python3
"""Checks that every folder of sources is one layer of the build.

Each folder's CMakeLists.txt makes one library and names the libraries it
stands on. Here it is checked that:
- every source file of a folder is built into that folder's library;
- a file includes only headers of its own folder and of the folders its
  library stands on, directly or through others;
- the folders stand on each other without a circle;
- the plain folders, which do not stand on the toolkit, include nothing of
  the toolkit, GTK or Windows.
Prints each breach and exits 1 if there is any.
"""
import os
import re
import sys

top = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
top = os.path.abspath(top)
folders = ["text", "extract", "log", "live", "map", "io", "ui", "mapwindow", "app"]
outside = {"quorlan_toolkit": "toolkit"}
problems = []

library_of = {}   # library name -> folder
depends = {}      # folder -> folders it names
sources = {}      # folder -> files named in its CMakeLists.txt
for folder in folders:
    cmake = open(os.path.join(top, folder, "CMakeLists.txt")).read()
    cmake = re.sub(r"#[^\n]*", "", cmake)
    made = re.findall(r"add_library\((quorlan_\w+)", cmake)
    if len(made) != 1:
        problems.append(f"{folder}/CMakeLists.txt makes {len(made)} libraries, not one")
        continue
    library_of[made[0]] = folder
    depends[folder] = set()
    for deps in re.findall(r"target_link_libraries\(\s*quorlan_\w+\s+(?:PUBLIC|PRIVATE)([^)]*)\)", cmake):
        depends[folder].update(d for d in deps.split() if d.startswith("quorlan_"))
    sources[folder] = set(re.findall(r"[\w]+\.cpp", cmake))

for folder in depends:
    named = depends[folder]
    depends[folder] = set()
    for library in named:
        if library in outside:
            depends[folder].add(outside[library])
        elif library in library_of:
            depends[folder].add(library_of[library])
        else:
            problems.append(f"{folder} stands on {library}, which no folder makes")


def reach(folder, seen=None, path=()):
    """The folders `folder` stands on, directly or not; reports circles."""
    seen = set() if seen is None else seen
    for dep in depends.get(folder, ()):
        if dep in path or dep == folder:
            problems.append("a circle of folders: " + " -> ".join(path + (folder, dep)))
            continue
        if dep not in seen:
            seen.add(dep)
            reach(dep, seen, path + (folder,))
    return seen


allowed = {folder: reach(folder) | {folder} for folder in depends}
toolkit = {"<wx/", "<gtk/", "<gdk/", "<glib", "<atk/", "<windows.h>", "<winuser.h>", "<commctrl.h>"}
include = re.compile(r'^\s*#\s*include\s+([<"][^>"]+[>"])', re.M)
for folder in depends:
    plain = "toolkit" not in allowed[folder]
    for name in sorted(os.listdir(os.path.join(top, folder))):
        if not name.endswith((".cpp", ".h")):
            continue
        path = f"{folder}/{name}"
        if name.endswith(".cpp") and name not in sources[folder]:
            problems.append(f"{path} is built into no library of its folder")
        text = open(os.path.join(top, folder, name), encoding="utf-8").read()
        for target in include.findall(text):
            if target.startswith('"'):
                inner = target.strip('"')
                room = inner.split("/")[0] if "/" in inner else folder
                if room in folders and room not in allowed[folder]:
                    problems.append(f"{path} includes {target}: {folder} does not stand on {room}")
            elif plain and any(target.startswith(t) for t in toolkit):
                problems.append(f"{path} includes {target}, but {folder} is plain C++")

for problem in problems:
    print(problem)
if problems:
    sys.exit(1)
print("every folder is one layer: " + ", ".join(
    f"{f} on {'+'.join(sorted(depends[f])) or 'nothing'}" for f in folders if f in depends))
