#!/usr/bin/python3
"""The peer of bench_books_year's DayBookXlsx: the same table (the file bench_books_year --peers
writes: its headers and rows, dates as ISO texts) written by openpyxl's write-only mode, the
fastest way it has, with the amounts in "#,##0.00" and the dates in "dd-mm-yyyy" as the
program's writer formats them. The rows are read before the clock starts; the workbook is
saved to memory. Prints {"ms": N}.

    bench/peers/openpyxl_table.py daybook.json
"""
import datetime
import io
import json
import sys
import time

from openpyxl import Workbook
from openpyxl.cell import WriteOnlyCell


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        table = json.load(f)
    rows = []
    for row in table["rows"]:
        cells = list(row)
        cells[0] = datetime.datetime.fromisoformat(cells[0]) if cells[0] else None
        rows.append(cells)
    start = time.perf_counter()
    book = Workbook(write_only=True)
    sheet = book.create_sheet()
    sheet.append(table["headers"])
    for row in rows:
        out = []
        for i, value in enumerate(row):
            cell = WriteOnlyCell(sheet, value=value)
            if i == 0 and value is not None:
                cell.number_format = "dd-mm-yyyy"
            elif isinstance(value, float):
                cell.number_format = "#,##0.00"
            out.append(cell)
        sheet.append(out)
    book.save(io.BytesIO())
    json.dump({"ms": (time.perf_counter() - start) * 1e3}, sys.stdout)


main()
