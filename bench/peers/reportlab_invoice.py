#!/usr/bin/python3
"""The peer of bench_pdf's WriteInvoiceOnWorker: the same three-page A4 invoice (a title and
date beside a payment QR code, a 100-line item table whose header repeats on every page,
"Invoice INV_24_7 (continued)" over the later pages, "Page N of M" and "Continued..." under
each) laid out and written by reportlab's platypus, the usual way Python writes such a document, with
its quickest cells (plain strings).
Prints Google Benchmark's JSON. bench_pdf writes on a worker thread, so its CPU time is only
the waiting thread's: compare wall times, a run of each in turn on the same core, e.g.

    for r in 1 2 3 4 5 6 7; do
      taskset -c 2 build/bench/bench/bench_pdf --benchmark_format=json | jq '.benchmarks[0].real_time'
      taskset -c 2 bench/peers/reportlab_invoice.py | jq '.benchmarks[0].real_time'
    done

Debian's python3 with python3-reportlab (`apt install python3-reportlab`; not in scripts/setup,
as no test needs it). Both sides embed the same Rubik faces. "Page N of M"
needs the page count before the first page is finished, so the canvas keeps each page's state
and writes the footers at the end, as reportlab's own recipe does; bench_pdf lays out twice for
the same reason. The document is written to memory; the time is the mean of 30 documents
after one unmeasured document (font loading and imports). The benchmark flags are accepted and
ignored.
"""
import io
import json
import os
import sys
import time

from reportlab.graphics.barcode.qr import QrCodeWidget
from reportlab.graphics.shapes import Drawing
from reportlab.lib import colors
from reportlab.lib.pagesizes import A4
from reportlab.lib.styles import ParagraphStyle
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.pdfgen import canvas
from reportlab.platypus import Paragraph, SimpleDocTemplate, Spacer, Table, TableStyle

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
UPI = ("upi://pay?pa=u@x&pn=B&am=6800.0&tr=INV_24_7&tn=Payment against Invoice No INV_24_7"
       "&cu=INR")


def register_fonts():
    fonts = os.path.join(ROOT, "assets", "fonts")
    pdfmetrics.registerFont(TTFont("Rubik", os.path.join(fonts, "Rubik-Regular.ttf")))
    pdfmetrics.registerFont(TTFont("Rubik-Bold", os.path.join(fonts, "Rubik-Bold.ttf")))


class NumberedCanvas(canvas.Canvas):
    """Holds each page until the count is known, then writes its header and footer."""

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
            self._decorate(count)
            super().showPage()
        super().save()

    def _decorate(self, count):
        number = self._pageNumber
        width, _ = A4
        self.setFont("Rubik", 9)
        if number > 1:
            self.setFont("Rubik-Bold", 9)
            self.drawString(36, A4[1] - 30, "Invoice INV_24_7 (continued)")
            self.setFont("Rubik", 9)
        self.drawString(36, 24, f"Page {number} of {count}")
        if number < count:
            self.drawRightString(width - 36, 24, "Continued...")


def header():
    title = ParagraphStyle("title", fontName="Rubik-Bold", fontSize=16, leading=19)
    body = ParagraphStyle("body", fontName="Rubik", fontSize=9, leading=11)
    qr = QrCodeWidget(UPI)
    left, bottom, right, top = qr.getBounds()
    drawing = Drawing(70, 70, transform=[70 / (right - left), 0, 0, 70 / (top - bottom), 0, 0])
    drawing.add(qr)
    words = [[Paragraph("Tax Invoice", title)], [Paragraph("INV_24_7, 10 July 2023", body)]]
    return Table([[Table(words), drawing]], colWidths=["*", 80],
                 style=[("VALIGN", (0, 0), (-1, -1), "TOP")])


def items():
    # Plain strings, not paragraphs: the quickest cells platypus has, and these never wrap.
    rows = [["#", "Item", "Qty", "Amount"]]
    for i in range(1, 101):
        rows.append([str(i), f"Cotton shirt, blue, size {36 + i % 8}", str(i % 7 + 1),
                     f"{i * 125.5:.2f}"])
    usable = A4[0] - 72
    table = Table(rows, colWidths=[usable * w / 11 for w in (1, 6, 2, 2)], repeatRows=1)
    table.setStyle(TableStyle([
        ("FONT", (0, 0), (-1, 0), "Rubik-Bold", 9),
        ("FONT", (0, 1), (-1, -1), "Rubik", 9),
        ("BACKGROUND", (0, 0), (-1, 0), colors.Color(0xee / 255, 0xee / 255, 0xee / 255)),
        ("GRID", (0, 0), (-1, -1), 0.5, colors.black),
        ("ALIGN", (2, 1), (-1, -1), "RIGHT"),
        ("PADDING", (0, 0), (-1, -1), 4),
    ]))
    return table


def write():
    out = io.BytesIO()
    doc = SimpleDocTemplate(out, pagesize=A4, leftMargin=36, rightMargin=36, topMargin=40,
                            bottomMargin=40)
    doc.build([header(), Spacer(1, 10), items()], canvasmaker=NumberedCanvas)
    return out.getvalue()


def main():
    register_fonts()
    data = write()
    pages = data.count(b"/Type /Page\n") or data.count(b"/Type /Page ")
    rounds = 30
    cpu_start = time.process_time()
    wall_start = time.perf_counter()
    for _ in range(rounds):
        data = write()
    json.dump({"benchmarks": [{
        "name": "ReportlabInvoice",
        "iterations": rounds,
        "real_time": (time.perf_counter() - wall_start) * 1e3 / rounds,
        "cpu_time": (time.process_time() - cpu_start) * 1e3 / rounds,
        "time_unit": "ms",
        "bytes": len(data),
        "pages": pages,
    }]}, sys.stdout)


if __name__ == "__main__":
    main()
