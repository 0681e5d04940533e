#!/usr/bin/python3
"""The peer of bench_trial_balance's PrintPdf: the same A4 trial balance by reportlab's
platypus. The letterhead once (business, location, address, "Ph: +", "GST/UIN:", the title),
then one table of every line (S.No, Account Name, Debit, Credit in shares 1:4:2:2, 0.5-point
lines, 5-point insets, the head and total lines on #EDE7F6, the groups on #F5F5F5) that
breaks between rows, and on every page the footer "Orvane" | "Page No: n" | the time. Questrial
embedded for every text but the GST line; 20-point margins; no stream compressed, as the print
writes it. Written to memory. Prints {"ms": N, "pages": N}.

Debian's python3 with python3-reportlab (`apt install python3-reportlab`).

    bench/peers/reportlab_trial_balance.py trial.json
"""
import io
import json
import os
import sys
import time

from reportlab.lib import colors
from reportlab.lib.enums import TA_CENTER, TA_LEFT
from reportlab.lib.pagesizes import A4
from reportlab.lib.styles import ParagraphStyle
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.platypus import Paragraph, SimpleDocTemplate, Spacer, Table, TableStyle

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
MARGIN = 20
SHARES = (1, 4, 2, 2)
HEAD = colors.HexColor("#EDE7F6")
GROUP = colors.HexColor("#F5F5F5")


def style(name, font, size, align=TA_CENTER):
    return ParagraphStyle(name, fontName=font, fontSize=size, leading=size * 1.2, alignment=align)


def main():
    pdfmetrics.registerFont(
        TTFont("Questrial", os.path.join(ROOT, "assets", "fonts", "Questrial-Regular.ttf")))
    with open(sys.argv[1], encoding="utf-8") as f:
        statement = json.load(f)
    start = time.perf_counter()
    width = A4[0] - 2 * MARGIN
    widths = [width * s / sum(SHARES) for s in SHARES]
    story = [
        Paragraph(statement["business"], style("business", "Questrial", 12)),
        Paragraph(statement["location"], style("location", "Questrial", 10)),
        Paragraph(statement["address"], style("address", "Questrial", 9)),
        Paragraph("Ph: +" + statement["contact"], style("phone", "Questrial", 9)),
        Paragraph("GST/UIN:" + statement["gstin"], style("gst", "Helvetica", 7)),
        Spacer(0, 5),
        Paragraph("Trial Balance", style("title", "Questrial", 10)),
        Spacer(0, 10),
    ]
    table = [["S.No", "Account Name", "Debit", "Credit"]]
    commands = [
        ("GRID", (0, 0), (-1, -1), 0.5, colors.black),
        ("FONT", (0, 0), (-1, 0), "Questrial", 8),
        ("FONT", (0, 1), (-1, -1), "Questrial", 7),
        ("ALIGN", (0, 0), (-1, -1), "CENTER"),
        ("ALIGN", (1, 1), (1, -1), "LEFT"),
        ("VALIGN", (0, 0), (-1, -1), "MIDDLE"),
        ("LEFTPADDING", (0, 0), (-1, -1), 5),
        ("RIGHTPADDING", (0, 0), (-1, -1), 5),
        ("TOPPADDING", (0, 0), (-1, -1), 5),
        ("BOTTOMPADDING", (0, 0), (-1, -1), 5),
        ("BACKGROUND", (0, 0), (-1, 0), HEAD),
    ]
    for index, (serial, name, debit, credit, group) in enumerate(statement["rows"], start=1):
        table.append([serial, name, debit, credit])
        if group:
            commands.append(("BACKGROUND", (0, index), (-1, index), GROUP))
    table.append(["", "Total"] + statement["total"])
    commands.append(("BACKGROUND", (0, -1), (-1, -1), HEAD))
    story.append(Table(table, colWidths=widths, style=TableStyle(commands)))

    stamp = statement["footerTime"]

    def footer(canvas, doc):
        canvas.saveState()
        canvas.setFont("Questrial", 8)
        third = width / 3
        y = MARGIN / 2 + 2
        canvas.drawCentredString(MARGIN + third / 2, y, "Orvane")
        canvas.drawCentredString(MARGIN + third * 1.5, y, "Page No: %d" % doc.page)
        canvas.drawCentredString(MARGIN + third * 2.5, y, stamp)
        canvas.restoreState()

    out = io.BytesIO()
    doc = SimpleDocTemplate(out, pagesize=A4, leftMargin=MARGIN, rightMargin=MARGIN,
                            topMargin=MARGIN, bottomMargin=MARGIN + 12, pageCompression=0,
                            title="Trial Balance")
    doc.build(story, onFirstPage=footer, onLaterPages=footer)
    data = out.getvalue()
    count = data.count(b"/Type /Page\n")
    json.dump({"ms": (time.perf_counter() - start) * 1e3, "pages": count}, sys.stdout)


main()
