#!/usr/bin/python3
"""The peer of bench_trial_balance_print: the same A4 trial balance by reportlab's platypus.
The letterhead on the first page, then the table (S.No, Account Name, Debit, Credit: the head
row and the total row on #EDE7F6, each group on #F5F5F5 in bold, its accounts under it) flowing
from page to page between its rows, each row as tall as the statement's own, and the footer
"Orvane" | "Page No: n" | the time in thirds at the foot of every page. Questrial embedded,
Helvetica for the GST line; 20-point margins; no stream compressed, as the statement writes it.
Written to memory. Prints {"ms": N, "pages": N}.

Debian's python3 with python3-reportlab (`apt install python3-reportlab`).

    bench/peers/reportlab_trial_balance.py statement.json
"""
import io
import json
import os
import sys
import time

from reportlab.lib import colors
from reportlab.lib.pagesizes import A4
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.platypus import BaseDocTemplate, Frame, PageTemplate, Spacer, Table, TableStyle

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
MARGIN = 20
SHARES = (1, 4, 2, 2)
HEAD = colors.HexColor("#EDE7F6")
GROUP = colors.HexColor("#F5F5F5")
CHUNK = 50


def main():
    pdfmetrics.registerFont(
        TTFont("Questrial", os.path.join(ROOT, "assets", "fonts", "Questrial-Regular.ttf")))
    with open(sys.argv[1], encoding="utf-8") as f:
        s = json.load(f)
    start = time.perf_counter()
    width = A4[0] - 2 * MARGIN
    widths = [width * x / sum(SHARES) for x in SHARES]
    footer = s["footerHeight"]

    def letterhead(canvas, doc):
        canvas.saveState()
        y = A4[1] - MARGIN
        for text, font, size, height in s["letterhead"]:
            y -= height
            canvas.setFont(font, size)
            canvas.drawCentredString(A4[0] / 2, y + height * 0.25, text)
        canvas.restoreState()
        foot(canvas, doc)

    def foot(canvas, doc):
        canvas.saveState()
        canvas.setFont("Questrial", 8)
        for i, text in enumerate(("Orvane", "Page No: %d" % doc.page, s["time"])):
            canvas.drawCentredString(MARGIN + width * (2 * i + 1) / 6, MARGIN + 2, text)
        canvas.restoreState()

    story = [Spacer(0, s["letterheadHeight"])]
    rows = s["rows"]
    for at in range(0, len(rows), CHUNK):
        part = rows[at:at + CHUNK]
        style = [
            ("GRID", (0, 0), (-1, -1), 0.5, colors.black),
            ("ALIGN", (0, 0), (-1, -1), "CENTER"),
            ("ALIGN", (1, 0), (1, -1), "LEFT"),
            ("VALIGN", (0, 0), (-1, -1), "MIDDLE"),
            ("PADDING", (0, 0), (-1, -1), 5),
        ]
        heights = []
        for r, (serial, name, debit, credit, kind) in enumerate(part):
            bold = kind != "account"
            style.append(("FONT", (0, r), (-1, r), "Questrial", 8 if kind == "head" else 7))
            if kind in ("head", "total"):
                style.append(("BACKGROUND", (0, r), (-1, r), HEAD))
            elif kind == "group":
                style.append(("BACKGROUND", (0, r), (-1, r), GROUP))
            heights.append(s["headRow"] if kind == "head" else s["row"])
        story.append(Table([r[:4] for r in part], colWidths=widths, rowHeights=heights,
                           style=TableStyle(style)))
    out = io.BytesIO()
    doc = BaseDocTemplate(out, pagesize=A4, pageCompression=0, title=s["title"])
    frame = Frame(MARGIN, MARGIN + footer, width, A4[1] - 2 * MARGIN - footer, leftPadding=0,
                  rightPadding=0, topPadding=0, bottomPadding=0)
    doc.addPageTemplates([PageTemplate(id="first", frames=[frame], onPage=letterhead,
                                       autoNextPageTemplate="rest"),
                          PageTemplate(id="rest", frames=[frame], onPage=foot)])
    doc.build(story)
    data = out.getvalue()
    count = data.count(b"/Type /Page\n")
    json.dump({"ms": (time.perf_counter() - start) * 1e3, "pages": count}, sys.stdout)


main()
