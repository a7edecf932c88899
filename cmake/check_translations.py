#!/usr/bin/env python3
"""Fails, naming each text, when a source text of the code has no finished translation.

Usage: check_translations.py LUPDATE SOURCE_DIR TS_FILE...
lupdate updates a copy of each committed catalog from the sources; a message it had to add, or
one left unfinished or empty, has no finished translation.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def text_of(element):
    # lupdate writes a carriage return as <byte value="xd"/>.
    parts = [element.text or ""]
    for child in element:
        parts.append("\r" if child.tag == "byte" and child.get("value") == "xd" else "?")
        parts.append(child.tail or "")
    return "".join(parts)


def unfinished(ts_path):
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in ("vanished", "obsolete"):
                continue
            if kind == "unfinished" or not text_of(translation):
                yield name, text_of(message.find("source"))


def main():
    lupdate, source_dir, catalogs = sys.argv[1], sys.argv[2], sys.argv[3:]
    failures = 0
    with tempfile.TemporaryDirectory() as scratch:
        for catalog in catalogs:
            copy = os.path.join(scratch, os.path.basename(catalog))
            shutil.copyfile(catalog, copy)
            subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none",
                            "-extensions", "cpp,h", os.path.join(source_dir, "src"),
                            os.path.join(source_dir, "cli"), "-ts", copy], check=True)
            for context, source in unfinished(copy):
                print(f"{os.path.basename(catalog)}: no finished translation in context "
                      f"{context} for: {source!r}")
                failures += 1
    if failures:
        print(f"{failures} text(s) untranslated: add them with lupdate and translate them in "
              "Qt Linguist")
        return 1
    print("every source text has a finished translation")
    return 0


if __name__ == "__main__":
    sys.exit(main())
