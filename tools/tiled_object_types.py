#!/usr/bin/env python3
"""Writes the Tiled object types file, assets/levels/objecttypes.xml, from the level prefabs.

Each prefab assets/prefabs/objects/CLASS.json with a "tiled" section is one object type named
CLASS, drawn in the section's colour, with the properties it lists. A property's default is the
value the prefab itself writes for that setting, so the editor shows exactly what the game uses
when a map leaves the property out: the prefab is the one source of both.

    tools/tiled_object_types.py          rewrite the file
    tools/tiled_object_types.py --check  exit 1 if the committed file is out of date

Run it from the repository root (or pass --root).
"""
import argparse
import json
import sys
from pathlib import Path
from xml.sax.saxutils import quoteattr

PREFABS = Path("assets/prefabs/objects")
OUTPUT = Path("assets/levels/objecttypes.xml")


def fail(message):
    print(f"tiled_object_types: {message}", file=sys.stderr)
    sys.exit(2)


def setting_value(prefab_path, root, name):
    """The value the prefab's top object writes for a setting ("name" or "Class.name")."""
    class_name, _, setting = name.rpartition(".")
    for component in root.get("components", []):
        if class_name and component.get("class") != class_name:
            continue
        if setting in component:
            return component[setting]
    fail(f"{prefab_path}: the property '{name}' has no value in the prefab")


def hex_channel(value):
    return f"{round(max(0.0, min(1.0, value)) * 255):02x}"


def tiled_colour(value):
    """A scene-file colour ("#RRGGBB", "#RRGGBBAA" or [r, g, b, a]) as Tiled's #AARRGGBB."""
    if isinstance(value, list):
        r, g, b, a = (value + [1.0])[:4] if len(value) == 3 else value
        return "#" + "".join(hex_channel(c) for c in (a, r, g, b))
    digits = value[1:]
    if len(digits) == 8:
        digits = digits[6:] + digits[:6]
    return "#" + digits.lower()


def tiled_default(prefab_path, name, kind, value):
    if kind == "bool":
        return "true" if value else "false"
    if kind == "int":
        return str(int(value))
    if kind == "float":
        return repr(float(value))
    if kind == "color":
        return tiled_colour(value)
    if kind == "object":
        return "0"
    if kind == "file":
        path = value["asset"] if isinstance(value, dict) else value
        return "../" + path if path else ""
    if kind == "string":
        return value
    fail(f"{prefab_path}: the property '{name}' has the unknown type '{kind}'")


def object_types(root_folder):
    types = []
    for prefab_path in sorted((root_folder / PREFABS).glob("*.json")):
        data = json.loads(prefab_path.read_text())
        tiled = data.get("tiled")
        if tiled is None:
            continue
        top = data["objects"][0]
        properties = []
        for name, kind in tiled.get("properties", {}).items():
            value = setting_value(prefab_path, top, name)
            properties.append((name, kind, tiled_default(prefab_path, name, kind, value)))
        types.append((prefab_path.stem, tiled.get("color", "#a0a0a4"), properties))
    return types


def render(types):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             "<!-- Made by tools/tiled_object_types.py from assets/prefabs/objects; do not edit. -->",
             "<objecttypes>"]
    for name, colour, properties in types:
        lines.append(f" <objecttype name={quoteattr(name)} color={quoteattr(colour)}>")
        for prop, kind, default in properties:
            lines.append(f"  <property name={quoteattr(prop)} type={quoteattr(kind)} "
                         f"default={quoteattr(default)}/>")
        lines.append(" </objecttype>")
    lines.append("</objecttypes>")
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="only compare with the file")
    parser.add_argument("--root", default=".", help="the repository root")
    args = parser.parse_args()
    root_folder = Path(args.root)
    text = render(object_types(root_folder))
    output = root_folder / OUTPUT
    if args.check:
        if not output.exists() or output.read_text() != text:
            print(f"{OUTPUT} is out of date: run tools/tiled_object_types.py", file=sys.stderr)
            sys.exit(1)
        return
    output.write_text(text)
    print(f"wrote {OUTPUT}")


if __name__ == "__main__":
    main()
