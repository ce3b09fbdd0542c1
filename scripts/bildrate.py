#!/usr/bin/env python3
"""Counts the frames drawn on an X display: watches the screen's damage
(X DAMAGE extension, through libXdamage) and counts bursts of damage that
are separated by a quiet gap, one burst per presented frame.

Usage: bildrate.py SECONDS [GAP_MS (8)]
Prints one line per ten seconds ("<t> s: <frames per second>") and at the
end "frames=<n> seconds=<s> fps=<n/s>". Needs DISPLAY.
"""

import ctypes
import ctypes.util
import select
import sys
import time


def main():
    dauer = float(sys.argv[1])
    luecke = (float(sys.argv[2]) if len(sys.argv) > 2 else 8.0) / 1000.0
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    damage = ctypes.CDLL(ctypes.util.find_library("Xdamage") or "libXdamage.so.1")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x11.XPending.argtypes = [ctypes.c_void_p]
    x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    damage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
    damage.XDamageCreate.restype = ctypes.c_ulong
    damage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
    damage.XDamageSubtract.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]

    anzeige = x11.XOpenDisplay(None)
    if not anzeige:
        raise SystemExit("bildrate.py: no X display")
    basis, fehler = ctypes.c_int(), ctypes.c_int()
    if not damage.XDamageQueryExtension(anzeige, ctypes.byref(basis), ctypes.byref(fehler)):
        raise SystemExit("bildrate.py: the display has no DAMAGE extension")
    wurzel = x11.XDefaultRootWindow(anzeige)
    # XDamageReportNonEmpty (3): one event whenever the damage becomes
    # non-empty; it is subtracted at once so that the next drawing reports
    # again.
    dmg = damage.XDamageCreate(anzeige, wurzel, 3)
    x11.XFlush(anzeige)
    fd = x11.XConnectionNumber(anzeige)
    ereignis = ctypes.create_string_buffer(256)

    start = time.monotonic()
    ende = start + dauer
    letzte = None
    bilder = 0
    fenster_bilder = 0
    fenster_start = start
    while True:
        jetzt = time.monotonic()
        if jetzt >= ende:
            break
        if jetzt - fenster_start >= 10.0:
            print("%d s: %.1f" % (round(jetzt - start), fenster_bilder / (jetzt - fenster_start)), flush=True)
            fenster_bilder = 0
            fenster_start = jetzt
        if not x11.XPending(anzeige):
            select.select([fd], [], [], min(0.1, ende - jetzt))
            continue
        x11.XNextEvent(anzeige, ereignis)
        typ = ctypes.cast(ereignis, ctypes.POINTER(ctypes.c_int))[0]
        if typ != basis.value:
            continue
        damage.XDamageSubtract(anzeige, dmg, 0, 0)
        jetzt = time.monotonic()
        if letzte is None or jetzt - letzte > luecke:
            bilder += 1
            fenster_bilder += 1
        letzte = jetzt
    sekunden = time.monotonic() - start
    print("frames=%d seconds=%.1f fps=%.2f" % (bilder, sekunden, bilder / sekunden if sekunden > 0 else 0.0), flush=True)


if __name__ == "__main__":
    main()
