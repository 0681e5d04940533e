// Parses a CSV file with SheetJS, every field kept as the text it holds, and prints the rows as
// a JSON list of lists of texts.
const fs = require('fs');
const XLSX = require('xlsx');

const text = fs.readFileSync(process.argv[2], 'utf8');
const workbook = XLSX.read(text, {type: 'string', raw: true});
const sheet = workbook.Sheets[workbook.SheetNames[0]];
const rows = XLSX.utils.sheet_to_json(sheet, {header: 1, raw: true, defval: '', blankrows: true});
process.stdout.write(JSON.stringify(rows.map((row) => row.map((cell) => String(cell)))));
