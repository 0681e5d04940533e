'use strict';

// The rows of an uploaded spreadsheet: csv, or xlsx when SheetJS is installed (scripts/setup
// installs it), each row a list of cell texts.

const { badRequest } = require('./reply');

// One cell text per column of each row of a csv: quoted fields may hold commas, quotes ("") and
// line breaks.
function csvRows(text) {
    const rows = [];
    let row = [];
    let cell = '';
    let quoted = false;
    for (let i = 0; i < text.length; i++) {
        const c = text[i];
        if (quoted) {
            if (c === '"' && text[i + 1] === '"') {
                cell += '"';
                i++;
            } else if (c === '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c === '"') {
            quoted = true;
        } else if (c === ',') {
            row.push(cell);
            cell = '';
        } else if (c === '\n' || c === '\r') {
            if (c === '\r' && text[i + 1] === '\n') i++;
            row.push(cell);
            rows.push(row);
            row = [];
            cell = '';
        } else {
            cell += c;
        }
    }
    if (cell !== '' || row.length) {
        row.push(cell);
        rows.push(row);
    }
    return rows;
}

function sheetRows(file) {
    if (/\.xlsx$/i.test(file.filename)) {
        let XLSX;
        try {
            XLSX = require('xlsx');
        } catch {
            throw badRequest('This demo server reads xlsx files only with SheetJS installed');
        }
        const book = XLSX.read(file.data, { type: 'buffer' });
        const sheet = book.Sheets[book.SheetNames[0]];
        return sheet ? XLSX.utils.sheet_to_json(sheet, { header: 1, defval: '' })
            .map(r => r.map(v => String(v))) : [];
    }
    if (!/\.csv$/i.test(file.filename)) throw badRequest('Only csv and xlsx files can be imported');
    return csvRows(file.data.toString('utf8').replace(/^\uFEFF/, ''));
}

module.exports = { csvRows, sheetRows };
