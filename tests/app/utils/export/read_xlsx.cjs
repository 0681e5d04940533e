// Prints the first worksheet of an xlsx file as JSON, the way a spreadsheet program reads it:
// {"rowCount": n, "cells": {"A1": {"type": "string" | "number" | "date" | ..., "value": ...}}}.
const ExcelJS = require('exceljs');

async function main() {
  const workbook = new ExcelJS.Workbook();
  await workbook.xlsx.readFile(process.argv[2]);
  const sheet = workbook.worksheets[0];
  const cells = {};
  sheet.eachRow({includeEmpty: false}, (row) => {
    row.eachCell({includeEmpty: false}, (cell) => {
      let value = cell.value;
      let type = typeof value;
      if (value instanceof Date) {
        type = 'date';
        value = value.toISOString();
      } else if (value !== null && type === 'object') {
        type = 'object';
        value = JSON.stringify(value);
      }
      cells[cell.address] = {type, value};
    });
  });
  process.stdout.write(JSON.stringify({sheetCount: workbook.worksheets.length,
                                       rowCount: sheet.actualRowCount, cells}));
}

main().catch((error) => {
  process.stderr.write(String(error && error.stack || error));
  process.exit(1);
});
