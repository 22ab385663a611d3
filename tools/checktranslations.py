#!/usr/bin/env python3
"""Checks Qt Linguist catalogues (.ts) of this program: every message has a
finished translation that keeps its source's placeholders (%1, %2, %n...),
its one '&' mnemonic (when the source has one) and its shortcut text (the
part after a tab). Prints one line per fault; exits 1 when there is any.

Usage: checktranslations.py FILE.ts...
"""
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:\d+|n|L\d+)")


def mnemonics(text):
    # '&&' is a literal ampersand, not a mnemonic.
    return len(re.findall(r"&(?!&)(?=\S)", text.replace("&&", "")))


def check(path):
    faults = []
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        return [f"{path}: not well-formed XML: {e}"]
    if not root.get("language"):
        faults.append(f"{path}: no language attribute")
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{path}: [{name}] {source[:60]!r}"
            if translation is None:
                faults.append(f"{where}: no translation")
                continue
            kind = translation.get("type")
            if kind in ("unfinished", "vanished", "obsolete"):
                faults.append(f"{where}: translation is {kind}")
                continue
            forms = translation.findall("numerusform")
            texts = [f.text or "" for f in forms] if forms else [translation.text or ""]
            for text in texts:
                if not text.strip() and source.strip():
                    faults.append(f"{where}: empty translation")
                    continue
                want = sorted(set(PLACEHOLDER.findall(source)))
                got = sorted(set(PLACEHOLDER.findall(text)))
                if want != got:
                    faults.append(f"{where}: placeholders {want} became {got}")
                if mnemonics(source) != mnemonics(text):
                    faults.append(f"{where}: '&' mnemonics {mnemonics(source)} became {mnemonics(text)}")
                if "\t" in source and source.split("\t", 1)[1] != text.split("\t", 1)[-1]:
                    faults.append(f"{where}: shortcut text {source.split(chr(9), 1)[1]!r} not kept")
    return faults


def main(paths):
    faults = [f for path in paths for f in check(path)]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
