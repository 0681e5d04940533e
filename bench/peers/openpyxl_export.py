#!/usr/bin/python3
"""The peer of bench_export's Xlsx100kBy10: the same 100,000 x 10 sales table written by
openpyxl's write-only mode, the fastest way it has. Prints Google Benchmark's JSON, so
bench/interleave.py runs it beside the C++ benchmark:

    bench/interleave.py --rounds 9 --cores 2 --filter Xlsx100kBy10 \\
        orvane=build/bench/bench/bench_export openpyxl=bench/peers/openpyxl_export.py

Debian's python3 with python3-openpyxl (scripts/setup). Two ways, one benchmark each:
OpenpyxlWriteOnly100kBy10 appends the values as they are (dates get openpyxl's default date
format, numbers the general one); OpenpyxlWriteOnlyFormatted100kBy10 writes the workbook
writeXlsx writes, the amounts in "#,##0.00" and the dates in "dd-mm-yyyy", through
WriteOnlyCell. The workbook is saved to memory. The table is built before the clock starts. The
benchmark flags are accepted and ignored.
"""
import datetime
import io
import json
import sys
import time

from openpyxl import Workbook
from openpyxl.cell import WriteOnlyCell


def table():
    rows = []
    total = 0.0
    start = datetime.datetime(2024, 4, 1)
    for i in range(100_000):
        taxable = 100 + (i % 997) * 12.75
        total += taxable * 1.18
        rows.append([
            f"INV-{i + 1:06d}",
            start + datetime.timedelta(days=i % 365),
            f"Customer {i % 4999}",
            None if i % 7 == 0 else f"98765{i % 100000:05d}",
            "Main Branch",
            float(i % 9 + 1),
            taxable,
            taxable * 0.18,
            taxable * 1.18,
            "Pending" if i % 5 == 0 else "Paid",
        ])
    header = ["Invoice No", "Date", "Customer", "Phone", "Location", "Qty", "Taxable", "Tax",
              "Amount", "Status"]
    footer = ["Total:", None, None, None, None, None, None, None, total, None]
    return header, rows, footer


AMOUNTS = (6, 7, 8)


def write(header, rows, footer, formatted):
    book = Workbook(write_only=True)
    sheet = book.create_sheet()
    sheet.append(header)
    if formatted:
        for row in rows:
            cells = list(row)
            date = WriteOnlyCell(sheet, value=row[1])
            date.number_format = "dd-mm-yyyy"
            cells[1] = date
            for column in AMOUNTS:
                amount = WriteOnlyCell(sheet, value=row[column])
                amount.number_format = "#,##0.00"
                cells[column] = amount
            sheet.append(cells)
    else:
        for row in rows:
            sheet.append(row)
    for _ in range(5):
        sheet.append([])
    sheet.append(footer)
    out = io.BytesIO()
    book.save(out)
    return out.getvalue()


def measure(name, header, rows, footer, formatted):
    cpu_start = time.process_time()
    wall_start = time.perf_counter()
    size = len(write(header, rows, footer, formatted))
    return {
        "name": name,
        "iterations": 1,
        "real_time": (time.perf_counter() - wall_start) * 1e3,
        "cpu_time": (time.process_time() - cpu_start) * 1e3,
        "time_unit": "ms",
        "bytes": size,
    }


def main():
    header, rows, footer = table()
    json.dump({"benchmarks": [
        measure("OpenpyxlWriteOnly100kBy10", header, rows, footer, False),
        measure("OpenpyxlWriteOnlyFormatted100kBy10", header, rows, footer, True),
    ]}, sys.stdout)


if __name__ == "__main__":
    main()
