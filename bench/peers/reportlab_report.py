#!/usr/bin/python3
"""The peer of bench_report_print: the same A4 sales report by reportlab's platypus.
On every page the header (location in 12, address and phone in 9, the GST line and the period
in Helvetica 7, "SALES REPORT", a rule) and the footer "Orvane" | "Page No: n" | the time in
thirds; the body: "Invoices", the invoices in tables of 40 (the head row above the first only,
widths 1, 2, 2, 3, 2, 2, 2, 2, 2, a 0.5-point black grid, cells 7 and the date and number 6),
the "Total", "Sales Return", "Final" and "Payment Wise (Sales)" blocks and the items in tables
of 35 (widths 1, 4, 3, 3, the name over the SKU), each row as tall as the document's own, so
as many sheets. Questrial embedded, 20-point margins, no stream compressed. Written to memory.
Prints {"ms": N, "pages": N}.

Debian's python3 with python3-reportlab (`apt install python3-reportlab`).

    bench/peers/reportlab_report.py report.json
"""
import io
import json
import os
import sys
import time

from reportlab.lib import colors
from reportlab.lib.pagesizes import A4
from reportlab.lib.styles import ParagraphStyle
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.platypus import (BaseDocTemplate, Frame, PageTemplate, Paragraph, Spacer, Table,
                                TableStyle)

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
MARGIN = 20
INVOICE_SHARES = (1, 2, 2, 3, 2, 2, 2, 2, 2)
ITEM_SHARES = (1, 4, 3, 3)


def main():
    pdfmetrics.registerFont(
        TTFont("Questrial", os.path.join(ROOT, "assets", "fonts", "Questrial-Regular.ttf")))
    with open(sys.argv[1], encoding="utf-8") as f:
        s = json.load(f)
    start = time.perf_counter()
    width = A4[0] - 2 * MARGIN
    HEADER = s["headerHeight"]
    FOOTER = s["footerHeight"]

    def shares(parts):
        return [width * x / sum(parts) for x in parts]

    def page(canvas, doc):
        canvas.saveState()
        middle = A4[0] / 2
        y = A4[1] - MARGIN - 12
        canvas.setFont("Questrial", 12)
        canvas.drawCentredString(middle, y, s["location"])
        canvas.setFont("Questrial", 9)
        y -= 12
        canvas.drawCentredString(middle, y, s["address"])
        y -= 12
        canvas.drawCentredString(middle, y, s["phone"])
        canvas.setFont("Helvetica", 7)
        y -= 10
        canvas.drawCentredString(middle, y, s["gst"])
        canvas.setFont("Helvetica", 12)
        y -= 19
        canvas.drawCentredString(middle, y, "SALES REPORT")
        canvas.setFont("Helvetica", 7)
        y -= 10
        canvas.drawString(MARGIN, y, "From:  " + s["from"])
        canvas.drawRightString(A4[0] - MARGIN, y, "To:  " + s["to"])
        y -= 8
        canvas.setLineWidth(0.5)
        canvas.line(MARGIN, y, A4[0] - MARGIN, y)
        canvas.setFont("Questrial", 8)
        for i, text in enumerate(("Orvane", "Page No: %d" % doc.page, s["time"])):
            canvas.drawCentredString(MARGIN + width * (2 * i + 1) / 6, MARGIN + 2, text)
        canvas.restoreState()

    grid = [("GRID", (0, 0), (-1, -1), 0.5, colors.black), ("VALIGN", (0, 0), (-1, -1), "TOP"),
            ("FONT", (0, 0), (-1, -1), "Questrial", 7)]
    head = ParagraphStyle("head", fontName="Questrial", fontSize=8, leading=10, alignment=1)
    cell = ParagraphStyle("cell", fontName="Questrial", fontSize=7, leading=9)
    small = ParagraphStyle("small", parent=cell, fontSize=6, leading=8)
    centred = ParagraphStyle("centred", parent=cell, alignment=1)
    title = ParagraphStyle("title", fontName="Questrial", fontSize=9, leading=11, alignment=1)
    gap = Spacer(0, 5)

    title.leading = s["titleHeight"]
    story = [Paragraph("Invoices", title), gap]
    heads = ["S/n", "Date", "Invoice No", "Customer", "Taxable Amount", "Tax Amount",
             "Discount Amount", "Total Amount", "Quantity"]
    rows = s["invoices"]
    for at in range(0, len(rows), 40):
        data = [[Paragraph(h, head) for h in heads]] if at == 0 else []
        heights = [s["headRow"]] if at == 0 else []
        first = len(data)
        for r in rows[at:at + 40]:
            data.append(list(r))
            heights.append(s["row"])
        style = grid + [("PADDING", (0, 0), (-1, -1), 2),
                        ("FONT", (1, first), (2, -1), "Questrial", 6)]
        story.append(Table(data, colWidths=shares(INVOICE_SHARES), rowHeights=heights,
                           style=TableStyle(style)))
    story.append(gap)

    def block(name, titles, values):
        data = [[Paragraph(t, head) for t in titles]]
        data += [[Paragraph(v, centred) for v in line] for line in values]
        story.append(Paragraph(name, title))
        story.append(gap)
        story.append(Table(data, colWidths=shares([1] * len(titles)),
                           style=TableStyle(grid + [("PADDING", (0, 0), (-1, -1), 5)])))

    t = s["totals"]
    block("Total", ["Taxable Value", "Tax Value", "Discount", "Total Amount", "Total Quantity"],
          [t])
    story.append(gap)
    block("Sales Return", ["Taxable Value", "Tax Value", "Discount", "Total Amount (SR)"],
          [["0.00"] * 4])
    story.append(gap)
    block("Final", ["Total Sale", "Total Sale Return", "Final"], [[t[3], "0.00", t[3]]])
    story.append(gap)
    block("Payment Wise (Sales)", ["Account", "Amount"], s["accounts"] + [["DUE", s["due"]]])
    story.append(gap)
    story.append(Paragraph("Item Wise (Summary)", title))
    story.append(gap)
    items = s["items"]
    for at in range(0, len(items), 35):
        data = [[Paragraph(h, head) for h in ("S.No.", "Item", "Quantity", "Amount")]] \
            if at == 0 else []
        heights = [s["headRow"]] if at == 0 else []
        for serial, name, sku, qty, amount in items[at:at + 35]:
            data.append([serial, name + "\n" + sku, qty, amount])
            heights.append(s["itemRow"])
        style = grid + [("PADDING", (0, 0), (-1, -1), 5), ("ALIGN", (2, 0), (-1, -1), "CENTER")]
        story.append(Table(data, colWidths=shares(ITEM_SHARES), rowHeights=heights,
                           style=TableStyle(style)))

    out = io.BytesIO()
    doc = BaseDocTemplate(out, pagesize=A4, pageCompression=0, title="Sales Report")
    frame = Frame(MARGIN, MARGIN + FOOTER, width, A4[1] - 2 * MARGIN - FOOTER - HEADER,
                  leftPadding=0, rightPadding=0, topPadding=0, bottomPadding=0)
    doc.addPageTemplates([PageTemplate(id="page", frames=[frame], onPage=page)])
    doc.build(story)
    data = out.getvalue()
    count = data.count(b"/Type /Page\n")
    json.dump({"ms": (time.perf_counter() - start) * 1e3, "pages": count}, sys.stdout)


main()
