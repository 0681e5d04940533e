#!/usr/bin/python3
"""The peer of bench_books_year's LedgerPdf: the same ledger table (the file bench_books_year
--peers writes) as an A4 report by reportlab's platypus: the title over the table, its header row
repeated on every page, "Page No: N of M" in every footer, 8-point Rubik (the faces the program
embeds), plain strings as cells (platypus's quickest). Written to memory. Prints {"ms": N,
"pages": N}.

Debian's python3 with python3-reportlab (`apt install python3-reportlab`).

    bench/peers/reportlab_table.py ledger.json
"""
import datetime
import io
import json
import os
import sys
import time

from reportlab.lib import colors
from reportlab.lib.pagesizes import A4
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.pdfgen import canvas
from reportlab.platypus import Paragraph, SimpleDocTemplate, Table, TableStyle
from reportlab.lib.styles import ParagraphStyle

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


class NumberedCanvas(canvas.Canvas):
    """Holds each page until the count is known, then writes its footer."""

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self._pages = []

    def showPage(self):
        self._pages.append(dict(self.__dict__))
        self._startPage()

    def save(self):
        count = len(self._pages)
        for page in self._pages:
            self.__dict__.update(page)
            self.setFont("Rubik", 8)
            self.drawString(20, 12, f"Page No: {self._pageNumber} of {count}")
            super().showPage()
        super().save()


def text(value, column):
    if value is None:
        return ""
    if column == 0:
        return datetime.datetime.fromisoformat(value).strftime("%d-%m-%Y")
    if isinstance(value, float):
        return f"{value:,.2f}"
    return value


def main():
    fonts = os.path.join(ROOT, "assets", "fonts")
    pdfmetrics.registerFont(TTFont("Rubik", os.path.join(fonts, "Rubik-Regular.ttf")))
    pdfmetrics.registerFont(TTFont("Rubik-Bold", os.path.join(fonts, "Rubik-Bold.ttf")))
    with open(sys.argv[1], encoding="utf-8") as f:
        table = json.load(f)
    start = time.perf_counter()
    rows = [table["headers"]] + [[text(v, i) for i, v in enumerate(row)] for row in table["rows"]]
    out = io.BytesIO()
    doc = SimpleDocTemplate(out, pagesize=A4, leftMargin=20, rightMargin=20, topMargin=20,
                            bottomMargin=24)
    title = Paragraph("Ledger: Cash - Kozhikode Main",
                      ParagraphStyle("title", fontName="Rubik-Bold", fontSize=10))
    grid = Table(rows, repeatRows=1)
    grid.setStyle(TableStyle([
        ("FONT", (0, 0), (-1, 0), "Rubik-Bold", 8),
        ("FONT", (0, 1), (-1, -1), "Rubik", 8),
        ("GRID", (0, 0), (-1, -1), 0.25, colors.grey),
        ("ALIGN", (4, 1), (-1, -1), "RIGHT"),
        ("PADDING", (0, 0), (-1, -1), 2),
    ]))
    doc.build([title, grid], canvasmaker=NumberedCanvas)
    data = out.getvalue()
    pages = data.count(b"/Type /Page\n")
    json.dump({"ms": (time.perf_counter() - start) * 1e3, "pages": pages}, sys.stdout)


main()
