#!/usr/bin/env python3
"""Copies C++ sources and turns every non-ASCII character of a string or
character literal into its Windows-1252 byte as an octal escape, so that a
compiler without -fexec-charset=CP1252 (clang) gets the same bytes as the gcc
build. Comments and everything outside literals stay as they are.

Usage: zu-cp1252.py QUELLORDNER ZIELORDNER [QUELLORDNER ZIELORDNER ...]
A target file is written only when its content changes, so an unchanged
source does not trigger a rebuild.
"""

import os
import sys


def escape(ch):
    try:
        b = ch.encode("cp1252")
    except UnicodeEncodeError:
        raise SystemExit("character %r has no Windows-1252 byte" % ch)
    # Octal escapes end after three digits, so a following digit or letter
    # cannot extend them (a hex escape would swallow it).
    return "".join("\\%03o" % x for x in b)


def convert(text):
    out = []
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if c == "/" and text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(text[i:j])
            i = j
        elif c == "/" and text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(text[i:j])
            i = j
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            # Raw string: no escapes inside, so non-ASCII stays untouched.
            k = text.find("(", i + 2)
            delim = text[i + 2 : k]
            j = text.find(")" + delim + '"', k)
            j = n if j < 0 else j + len(delim) + 2
            out.append(text[i:j])
            i = j
        elif c in "\"'":
            # A quote right after a digit is a digit separator (1'000).
            if c == "'" and i > 0 and text[i - 1].isalnum() and text[i - 1] not in "uULs8":
                out.append(c)
                i += 1
                continue
            j = i + 1
            lit = [c]
            while j < n and text[j] != c and text[j] != "\n":
                if text[j] == "\\" and j + 1 < n:
                    lit.append(text[j : j + 2])
                    j += 2
                    continue
                lit.append(text[j] if ord(text[j]) < 128 else escape(text[j]))
                j += 1
            if j < n and text[j] == c:
                lit.append(c)
                j += 1
            out.append("".join(lit))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def main(args):
    if len(args) % 2 != 0 or not args:
        raise SystemExit(__doc__)
    for quelle, ziel in zip(args[0::2], args[1::2]):
        for root, _dirs, files in os.walk(quelle):
            for name in files:
                if not name.endswith((".cpp", ".h")):
                    continue
                src = os.path.join(root, name)
                dst = os.path.join(ziel, os.path.relpath(src, quelle))
                with open(src, encoding="utf-8") as f:
                    neu = convert(f.read())
                try:
                    with open(dst, encoding="utf-8") as f:
                        if f.read() == neu:
                            continue
                except FileNotFoundError:
                    pass
                os.makedirs(os.path.dirname(dst), exist_ok=True)
                with open(dst, "w", encoding="utf-8", newline="") as f:
                    f.write(neu)


if __name__ == "__main__":
    main(sys.argv[1:])
