"""Reads a DXF page written by the program and checks what it must contain.

Usage: check_dxf.py FILE. Exit code 0 when every check holds; the failed checks are printed.
"""
import math
import sys

import ezdxf

failures = []


def check(condition, text):
    if not condition:
        failures.append(text)


def close(a, b, tol=1e-6):
    return abs(a - b) <= tol


def as_printed(text):
    """The text as a CAD program prints it: %%% is a percent sign."""
    return text.replace("%%%", "%")


doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()

check(doc.dxfversion == "AC1009", f"version {doc.dxfversion}")
check(doc.header.get("$DWGCODEPAGE") == "ANSI_932", "code page")
check(doc.encoding.lower() in ("cp932", "shift_jis"), f"encoding {doc.encoding}")
limmax = doc.header.get("$LIMMAX")
check(limmax is not None and close(limmax[0], 297) and close(limmax[1], 210), f"limits {limmax}")

layers = {layer.dxf.name for layer in doc.layers}
for name in ("0", "基準線", "方眼", "線幅1", "線幅3"):
    check(name in layers, f"layer {name} missing from {sorted(layers)}")

grid = [e for e in msp.query("LINE") if e.dxf.layer == "方眼"]
check(len(grid) == 30 + 22, f"{len(grid)} grid lines")
check(any(close(e.dxf.start.x, 100) and close(e.dxf.end.x, 100) and close(e.dxf.end.y, 210)
          for e in grid), "grid line x 100 up to the top edge")

inserts = list(msp.query("INSERT"))
check([i.dxf.name for i in inserts] == ["CHART1"], f"inserts {[i.dxf.name for i in inserts]}")
check(inserts and close(inserts[0].dxf.insert.x, 0) and close(inserts[0].dxf.insert.y, 0),
      "chart inserted in place")
chart = doc.blocks.get("CHART1")
check(chart is not None, "block CHART1")
if chart is not None:
    box = [e for e in chart if e.dxftype() == "LINE"]
    check(len(box) == 4, f"{len(box)} box sides")
    corners = {(round(e.dxf.start.x, 6), round(e.dxf.start.y, 6)) for e in box}
    check(corners == {(20, 20), (20, 100), (120, 100), (120, 20)}, f"box corners {corners}")
    check(all(e.dxf.layer == "線幅3" and e.dxf.color == 1 for e in box), "box wide and red")
    arcs = [e for e in chart if e.dxftype() == "ARC"]
    check(len(arcs) == 1, "one arc")
    if arcs:
        a = arcs[0].dxf
        check(close(a.center.x, 70) and close(a.center.y, 60) and close(a.radius, 10),
              f"arc centre {a.center} radius {a.radius}")
        check(close(a.start_angle, 30) and close(a.end_angle, 120),
              f"arc ends {a.start_angle} {a.end_angle}")
        check(a.linetype == "DASHED" and a.color == 5, f"arc {a.linetype} {a.color}")
    circles = [e for e in chart if e.dxftype() == "CIRCLE"]
    check(len(circles) == 1 and close(circles[0].dxf.radius, 5), "circle of radius 5")
    titles = [e for e in chart if e.dxftype() == "TEXT"]
    check([t.dxf.text for t in titles] == ["孔内水位"], "chart text in the block")

check("DASHED" in {lt.dxf.name for lt in doc.linetypes}, "line type DASHED")
style = doc.styles.get("T44")
check(style is not None and close(style.dxf.height, 5.0), "text style T44 of 5 mm")
check(style is not None and style.dxf.font == "msmincho.ttc", "text style font")

texts = {e.dxf.text: e for e in msp.query("TEXT")}
expected = {  # text: insert, halign, valign, rotation
    "左下": ((150, 100), 0, 1, 0),
    "中央": ((150, 110), 1, 2, 0),
    "右上": ((150, 120), 2, 3, 0),
    "回転": ((200, 50), 0, 3, 90),
}
for text, (at, halign, valign, rotation) in expected.items():
    e = texts.get(text)
    check(e is not None, f"text {text} missing from {list(texts)}")
    if e is None:
        continue
    point = e.dxf.align_point if (halign or valign) else e.dxf.insert
    check(close(point.x, at[0]) and close(point.y, at[1]), f"{text} at {point}")
    check(e.dxf.halign == halign and e.dxf.valign == valign,
          f"{text} aligned {e.dxf.halign},{e.dxf.valign}")
    check(close(e.dxf.rotation, rotation), f"{text} rotation {e.dxf.rotation}")
    check(close(e.dxf.height, 5.0) and e.dxf.style == "T44", f"{text} height {e.dxf.height}")

titles = [t for t in texts if t.startswith("題名")]
check(len(titles) == 1, f"title texts {titles}")
if titles:
    check(as_printed(titles[0]) == "題名 第%%d回 計測 終", f"title reads {titles[0]!r}")
check("〓〓" in texts, "missing characters as the geta mark")

auditor = doc.audit()
check(not auditor.has_errors, f"audit errors {[str(e) for e in auditor.errors]}")

for f in failures:
    print("FAILED:", f)
sys.exit(1 if failures else 0)
