'use strict';

// The settings' imports: products and accounts from a spreadsheet uploaded as "theCsv" (csv, or
// xlsx through SheetJS) with a header row. Products take the locations named in the text field
// "data" ({"locations": [...]}); a row without a name refuses the whole file, naming the row, so
// a file is imported whole or not at all.

const { ok, fail } = require('../lib/reply');
const { parseMultipart } = require('../lib/multipart');
const { ownRows } = require('../lib/helpers');
const { newId, nowIso } = require('../lib/store');
const { sheetRows } = require('../lib/sheets');
const crypto = require('node:crypto');

// What the server read, so a test can tell the file came as it was picked.
const received = file => ({ file: file.filename,
                            sha256: crypto.createHash('sha256').update(file.data).digest('hex') });

function upload(ctx) {
    const { fields, files } = parseMultipart(ctx.headers['content-type'], ctx.rawBytes);
    const file = files.find(f => f.field === 'theCsv');
    return { fields, file };
}

// The data rows under the header, each as {column: text}; the row numbers count the header as 1.
function records(file, columns) {
    const rows = sheetRows(file).filter(r => r.some(cell => String(cell).trim() !== ''));
    const header = (rows[0] || []).map(cell => String(cell).trim().toLowerCase());
    return rows.slice(1).map((row, i) => {
        const record = { row: i + 2 };
        for (const [key, names] of Object.entries(columns)) {
            const at = header.findIndex(h => names.includes(h));
            record[key] = at >= 0 ? String(row[at] ?? '').trim() : '';
        }
        return record;
    });
}

const number = text => {
    const value = Number(String(text).replace(/,/g, ''));
    return Number.isFinite(value) ? value : 0;
};

function unnamed(rows) {
    const row = rows.find(r => r.name === '');
    return row ? fail(400, `Row ${row.row} has no name`) : null;
}

function taxSchemeFor(ctx, rate) {
    const schemes = ownRows(ctx, 'taxSchemes');
    const wanted = number(rate);
    return schemes.find(s => number(String(s.name).replace(/[^0-9.]/g, '')) === wanted) || null;
}

async function importProducts(ctx) {
    const { fields, file } = upload(ctx);
    if (!file) return fail(400, 'No file was uploaded');
    let data = {};
    try {
        data = fields.data ? JSON.parse(fields.data) : {};
    } catch {
        return fail(400, 'data must be JSON');
    }
    const locations = Array.isArray(data.locations) ? data.locations.filter(l => typeof l === 'string' && l) : [];
    if (locations.length === 0) return fail(400, 'No location was named for the products');
    const rows = records(file, { name: ['name'], sku: ['sku'], price: ['price'], tax: ['tax rate', 'tax'] });
    if (rows.length === 0) return { status: 200, body: { success: false, data: null, response: 'The file holds no products' } };
    const refused = unnamed(rows);
    if (refused) return refused;
    const taken = new Set(ownRows(ctx, 'products').map(p => String(p.sku)));
    let next = Math.max(1000, ...[...taken].map(Number).filter(Number.isFinite));
    const made = [];
    for (const row of rows) {
        let sku = row.sku;
        if (sku === '' || taken.has(sku)) {
            do { next += 1; } while (taken.has(String(next)));
            sku = String(next);
        }
        taken.add(sku);
        const id = newId();
        const price = number(row.price);
        const scheme = taxSchemeFor(ctx, row.tax);
        const stamp = nowIso();
        made.push(ctx.store.insert('products', {
            _id: id, business: ctx.business._id, location: locations[0], sku, name: row.name,
            name2: null, description: null,
            locations: locations.map(location => ({ location, inStock: 0, _id: newId() })),
            isStockManaged: true, inStock: 0, openingStock: 0, alertQuantity: 0, isEnabled: true,
            isFeatured: false, category: null, isVariable: false, isPriceFixed: true, warranty: null,
            variations: [],
            variationLines: locations.map(location => ({
                variation1: null, variation2: null, variation3: null, location, _id: newId(),
                batchId: null, business: ctx.business._id, financialYear: null, inStock: 0,
                purchaseQty: 0, openingStock: 0, subSku: sku, purchasePriceExc: 0,
                purchasePriceTax: 0, mrpInc: price, salePriceInc: price, createdAt: stamp,
                updatedAt: stamp, product: id, priceGroupLines: [], landedCost: null,
                addCharges: null, expiresOn: null,
            })),
            brand: null, unit: null, isCombo: false, isDigitalMenu: false, comboLines: [],
            images: [], badges: [], tags: [], isForExpenseOnly: false, isPosHidden: false,
            type: 'Product', taxId: null, taxScheme: scheme ? scheme._id : null,
            isNegativeQuantityAllowed: false, stockManagementMethod: 'Normal',
            salePriceTaxType: 'Inclusive', isExpiryDateMandatory: false, isExpiryDateEnabled: false,
        }));
    }
    return ok({ imported: made.length, ...received(file) }, `${made.length} products imported`);
}

const ACCOUNT_TYPES = new Set(['sundry-debtors', 'sundry-creditors', 'Cash-in-hand', 'Bank Accounts',
                               'expense', 'income']);

async function importAccounts(ctx) {
    const { file } = upload(ctx);
    if (!file) return fail(400, 'No file was uploaded');
    const rows = records(file, { name: ['name'], type: ['type'], balance: ['balance', 'opening balance'] });
    if (rows.length === 0) return { status: 200, body: { success: false, data: null, response: 'The file holds no accounts' } };
    const refused = unnamed(rows);
    if (refused) return refused;
    const strange = rows.find(r => r.type !== '' && !ACCOUNT_TYPES.has(r.type));
    if (strange) return fail(400, `Row ${strange.row} has the unknown type "${strange.type}"`);
    let next = ownRows(ctx, 'accounts').length;
    const locations = ctx.locations.map(l => l._id);
    for (const row of rows) {
        next += 1;
        const type = row.type || 'sundry-debtors';
        const balance = number(row.balance);
        ctx.store.insert('accounts', {
            uId: `ACC-${String(next).padStart(3, '0')}`, business: ctx.business._id, name: row.name,
            type, phone: null, mailId: null, gstin: null, pan: null, customId: null,
            isCustomer: type === 'sundry-debtors', balance, openingBalance: balance, locations,
            address: null, group: null, inventoryPriceGroup: null, sortIndex: next,
            isCostCentreEnabled: false, isFavourite: false, isBlocked: false,
        });
    }
    return ok({ imported: rows.length, ...received(file) }, `${rows.length} accounts imported`);
}

module.exports = [
    { method: 'POST', path: 'product/import', handler: importProducts },
    { method: 'POST', path: 'accounts/csv', handler: importAccounts },
];
