'use strict';

// The inventory list's own requests: products moved to another category or brand at once, and
// categories imported from a spreadsheet (csv, or xlsx when SheetJS is installed, as
// scripts/setup does).

const { ok, fail } = require('../lib/reply');
const { parseMultipart } = require('../lib/multipart');
const { objectBody, ownRow, ownRows } = require('../lib/helpers');
const { sheetRows } = require('../lib/sheets');

const isId = value => typeof value === 'string' && value !== '';

// {"ids": [...], "category"?, "brand"?}: every product is checked first, so a bad id changes
// nothing.
async function batchUpdate(ctx) {
    const body = objectBody(ctx);
    if (!Array.isArray(body.ids) || body.ids.length === 0 || !body.ids.every(isId)) {
        return fail(400, 'ids must be a list of product ids');
    }
    const changes = {};
    for (const [key, collection, what] of [['category', 'categories', 'Category'],
                                           ['brand', 'brands', 'Brand']]) {
        if (body[key] === undefined) continue;
        if (!isId(body[key])) return fail(400, `${key} must be an id`);
        ownRow(ctx, collection, body[key], what);
        changes[key] = body[key];
    }
    const products = body.ids.map(id => ownRow(ctx, 'products', id, 'Product'));
    for (const product of products) ctx.store.update('products', product._id, changes);
    return ok({ modified: products.length }, 'Products updated');
}

// A header row names the columns ("Name", "Description", "Code"); without one the first column
// is the name. Names already in the business are left alone.
async function importCategories(ctx) {
    const { files } = parseMultipart(ctx.headers['content-type'], ctx.rawBytes);
    const file = files.find(f => f.field === 'theCsv');
    if (!file) return fail(400, 'No file was uploaded');
    let rows = sheetRows(file).filter(r => r.some(cell => cell.trim() !== ''));
    const header = (rows[0] || []).map(cell => cell.trim().toLowerCase());
    let column = { name: 0, description: -1, code: -1 };
    if (header.includes('name')) {
        column = { name: header.indexOf('name'), description: header.indexOf('description'),
                   code: header.indexOf('code') };
        rows = rows.slice(1);
    }
    const known = new Set(ownRows(ctx, 'categories').map(c => String(c.name).toLowerCase()));
    let next = ownRows(ctx, 'categories').length;
    const made = [];
    for (const row of rows) {
        const name = (row[column.name] || '').trim();
        if (name === '' || known.has(name.toLowerCase())) continue;
        known.add(name.toLowerCase());
        next += 1;
        const text = at => (at >= 0 && (row[at] || '').trim() !== '' ? row[at].trim() : null);
        made.push(ctx.store.insert('categories', {
            business: ctx.business._id, name, uId: text(column.code) ||
                `CAT-${String(next).padStart(3, '0')}`,
            description: text(column.description), image: null, isChild: false,
            isDigitalMenu: false, isPosHidden: false, parentCategory: null,
        }));
    }
    if (rows.length === 0) {
        return { status: 200, body: { success: false, data: null,
                                      response: 'The file holds no categories' } };
    }
    return ok({ imported: made.length }, `${made.length} categories imported`);
}

module.exports = [
    { method: 'PATCH', path: 'inventory/products/batch-update', handler: batchUpdate },
    { method: 'POST', path: 'category/import', handler: importCategories },
];
