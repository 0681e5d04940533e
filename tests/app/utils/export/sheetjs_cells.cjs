// Prints the first worksheet of an xlsx file as SheetJS reads it, with the text a spreadsheet
// program shows for each cell under its number format:
// {"sheetCount": n, "cells": {"A1": {"type": "s" | "n" | ..., "value": ..., "shown": "..."}}}.
const XLSX = require('xlsx');

const workbook = XLSX.readFile(process.argv[2], {cellNF: true});
const sheet = workbook.Sheets[workbook.SheetNames[0]];
const cells = {};
for (const address of Object.keys(sheet)) {
  if (address.startsWith('!')) continue;
  const cell = sheet[address];
  cells[address] = {type: cell.t, value: cell.v, shown: cell.w === undefined ? null : cell.w,
                    format: cell.z === undefined ? null : String(cell.z)};
}
process.stdout.write(JSON.stringify({sheetCount: workbook.SheetNames.length, cells}));
