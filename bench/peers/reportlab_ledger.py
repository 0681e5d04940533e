#!/usr/bin/python3
"""The peer of bench_ledger's StatementPdf: the same A4 account statement by reportlab's
platypus. Each page of entries starts a sheet of its own with the business's and the account's
heading, a table of its entries (Date, Id, Description, Credit, Debit, Balance: a head row, the
entries last first, the page's credit and debit sums), "continued..." under it, and on the last
page the totals over every entry. Questrial is embedded where the statement names it, Helvetica
elsewhere; 25-point margins; no stream compressed, as the statement writes it. Dates and amounts
are formatted here, inside the timed part, as the statement formats them. Written to memory.
Prints {"ms": N, "pages": N}.

Debian's python3 with python3-reportlab (`apt install python3-reportlab`).

    bench/peers/reportlab_ledger.py statement.json
"""
import datetime
import io
import json
import os
import sys
import time

from reportlab.lib import colors
from reportlab.lib.enums import TA_CENTER, TA_RIGHT
from reportlab.lib.pagesizes import A4
from reportlab.lib.styles import ParagraphStyle
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.platypus import (PageBreak, Paragraph, SimpleDocTemplate, Spacer, Table,
                                TableStyle)

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
MARGIN = 25
SHARES = (2, 1, 4, 2, 2, 2)


def money(value):
    return "" if value is None else f"{value:.2f}"


def day(value):
    return datetime.datetime.fromisoformat(value).strftime("%d-%m-%Y")


def style(name, font, size, align=TA_CENTER):
    return ParagraphStyle(name, fontName=font, fontSize=size, leading=size * 1.2, alignment=align)


def main():
    pdfmetrics.registerFont(
        TTFont("Questrial", os.path.join(ROOT, "assets", "fonts", "Questrial-Regular.ttf")))
    with open(sys.argv[1], encoding="utf-8") as f:
        statement = json.load(f)
    start = time.perf_counter()
    size = statement["pageSize"]
    rows = statement["rows"]
    pages = max(1, (len(rows) + size - 1) // size)
    width = A4[0] - 2 * MARGIN
    widths = [width * s / sum(SHARES) for s in SHARES]
    business = style("business", "Questrial", 14)
    q10 = style("q10", "Questrial", 10)
    right10 = style("right10", "Questrial", 10, TA_RIGHT)
    helvetica10 = style("h10", "Helvetica", 10)
    rule = style("rule", "Helvetica", 12)
    account = style("account", "Questrial", 12)
    grid = TableStyle([
        ("GRID", (0, 0), (-1, -1), 0.5, colors.black),
        ("FONT", (0, 0), (-1, 0), "Questrial", 10),
        ("FONT", (0, 1), (-1, -2), "Questrial", 9),
        ("FONT", (0, -1), (-1, -1), "Questrial", 10),
        ("ALIGN", (0, 0), (2, 0), "CENTER"),
        ("ALIGN", (3, 0), (-1, -1), "RIGHT"),
        ("ALIGN", (2, -1), (2, -1), "RIGHT"),
        ("VALIGN", (0, 0), (-1, -2), "MIDDLE"),
        ("LEFTPADDING", (0, 0), (-1, -1), 3),
        ("RIGHTPADDING", (0, 0), (-1, -1), 3),
        ("TOPPADDING", (0, 0), (-1, -1), 1.5),
        ("BOTTOMPADDING", (0, 0), (-1, -1), 1.5),
        ("LEFTPADDING", (3, 0), (-1, 0), 5),
        ("RIGHTPADDING", (3, 0), (-1, 0), 5),
        ("LEFTPADDING", (0, -1), (-1, -1), 8),
        ("RIGHTPADDING", (0, -1), (-1, -1), 8),
        ("TOPPADDING", (0, -1), (-1, -1), 4),
        ("BOTTOMPADDING", (0, -1), (-1, -1), 4),
    ])
    summary = TableStyle([
        ("GRID", (0, 0), (-1, -1), 0.5, colors.black),
        ("FONT", (0, 0), (-1, -1), "Questrial", 9),
        ("ALIGN", (0, 0), (-1, -1), "CENTER"),
        ("PADDING", (0, 0), (-1, -1), 3),
    ])
    line = "-" * 112 + " "
    story = []
    total_credit = total_debit = 0.0
    for page in range(pages):
        shown = rows[len(rows) - 1 - page * size::-1][:size] if rows else []
        story += [
            Paragraph(statement["business"], business),
            Paragraph(statement["location"], q10),
            Paragraph("PH: +" + statement["phone"], q10),
            Paragraph(line, rule),
            Paragraph("<u>" + statement["account"] + "</u>", account),
            Paragraph("Phone:  " + statement["accountLine"], helvetica10),
            Paragraph(line, rule),
            Table([["Date:    " + statement["period"], "Page " + str(page + 1)]],
                  colWidths=[width * 0.8, width * 0.2],
                  style=[("FONT", (0, 0), (-1, -1), "Questrial", 10),
                         ("ALIGN", (1, 0), (1, 0), "RIGHT"), ("PADDING", (0, 0), (-1, -1), 0)]),
            Spacer(0, 10),
        ]
        table = [["Date", "Id", "Description", "Credit", "Debit", "Balance"]]
        credit = debit = 0.0
        for date, number, description, cr, dr, balance in shown:
            credit += cr or 0
            debit += dr or 0
            table.append([day(date), number, description, money(cr), money(dr), money(balance)])
        total_credit += credit
        total_debit += debit
        table.append(["", "", "Total", money(credit), money(debit), ""])
        story.append(Table(table, colWidths=widths, style=grid))
        if page == pages - 1:
            story += [
                Spacer(0, 10),
                Table([["Total Credit Value", "Total Debit Value", "Balance"],
                       [money(total_credit), money(total_debit), money(statement["balance"])]],
                      colWidths=[width * 3 / 12, width * 3 / 12, width * 6 / 12], style=summary),
            ]
        else:
            story += [Paragraph("continued...", right10), PageBreak()]
    out = io.BytesIO()
    doc = SimpleDocTemplate(out, pagesize=A4, leftMargin=MARGIN, rightMargin=MARGIN,
                            topMargin=MARGIN, bottomMargin=MARGIN, pageCompression=0,
                            title=statement["account"])
    doc.build(story)
    data = out.getvalue()
    count = data.count(b"/Type /Page\n")
    json.dump({"ms": (time.perf_counter() - start) * 1e3, "pages": count}, sys.stdout)


main()
