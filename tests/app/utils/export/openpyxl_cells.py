# Prints the first worksheet of an xlsx file as openpyxl reads it:
# {"sheetCount": n, "cells": {"A1": {"type": "s" | "n" | "d" | ..., "value": ..., "format": ...}}}.
import datetime
import json
import sys
import warnings

import openpyxl

warnings.simplefilter("ignore")
workbook = openpyxl.load_workbook(sys.argv[1])
sheet = workbook.worksheets[0]
cells = {}
for row in sheet.iter_rows():
    for cell in row:
        if cell.value is None:
            continue
        value = cell.value
        if isinstance(value, (datetime.datetime, datetime.date, datetime.time)):
            value = value.isoformat()
        cells[cell.coordinate] = {"type": cell.data_type, "value": value,
                                  "format": cell.number_format}
json.dump({"sheetCount": len(workbook.worksheets), "cells": cells}, sys.stdout)
