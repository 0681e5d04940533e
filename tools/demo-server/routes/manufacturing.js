'use strict';

// What the bill of materials entry writes: a new bill numbered "BOM-0001" on in the business,
// its total cost worked out from its raw materials' purchase costs and its expenses, and a
// change to one that keeps its number. The list (routes/inventory.js) and the production
// voucher entry read the same rows.

const { ok, created, badRequest } = require('../lib/reply');
const { objectBody, createOwn, updateOwn, removeOwn, ownRow, ownRows } = require('../lib/helpers');
const { book, snapshot } = require('../lib/stock-books');

// The cost of one unit of a product before tax: its first stock line's purchase price, as the
// store holds it (the line's copy of the product may be reduced).
function unitCost(ctx, item) {
    if (!item || typeof item !== 'object') return 0;
    const stored = ctx.store.find('products', item._id) || item;
    const line = (stored.variationLines || [])[0];
    return line && typeof line.purchasePriceExc === 'number' ? line.purchasePriceExc : 0;
}

function number(value) {
    return typeof value === 'number' && Number.isFinite(value) ? value : 0;
}

function totalCost(ctx, body) {
    const lines = Array.isArray(body.rawMaterials) ? body.rawMaterials : [];
    const materials = lines.reduce((sum, l) => sum + number(l.quantity) * unitCost(ctx, l.item), 0);
    const total = materials + number(body.expensesPerUnit) * number(body.outQty);
    return Math.round(total * 100) / 100;
}

function nextNumber(ctx) {
    const taken = ownRows(ctx, 'billsOfMaterial')
        .map(b => /^BOM-(\d+)$/.exec(String(b.uId || '')))
        .filter(Boolean)
        .map(m => Number(m[1]));
    return `BOM-${String(Math.max(0, ...taken) + 1).padStart(4, '0')}`;
}

// A bill the client sends: its lines are lists, its output quantity a number above 0.
function checked(body) {
    for (const key of ['rawMaterials', 'byproducts']) {
        if (!Array.isArray(body[key])) throw badRequest(`${key} must be a list`);
    }
    if (typeof body.outQty !== 'number' || !(body.outQty > 0)) {
        throw badRequest('outQty must be a number above 0');
    }
    return body;
}

// Production vouchers are numbered "PV-1" on; the fixtures' older numbers are left alone.
function nextVoucherNumber(ctx) {
    const taken = ownRows(ctx, 'productionVouchers')
        .map(v => /^PV-(\d+)$/.exec(String(v.voucherNo || '')))
        .filter(Boolean)
        .map(m => Number(m[1]));
    return `PV-${Math.max(0, ...taken) + 1}`;
}

// A voucher the entry sends: both locations, both days, its lines as lists and finite figures.
function checkedVoucher(body) {
    for (const key of ['sourceLocation', 'targetLocation']) {
        const value = body[key];
        const id = value && typeof value === 'object' ? value._id : value;
        if (typeof id !== 'string' || id === '') throw badRequest(`${key} is required`);
    }
    for (const key of ['startDate', 'endDate']) {
        if (typeof body[key] !== 'string' || Number.isNaN(Date.parse(body[key]))) {
            throw badRequest(`${key} must be a date`);
        }
    }
    for (const key of ['consumedLines', 'generatedLines']) {
        if (!Array.isArray(body[key])) throw badRequest(`${key} must be a list`);
    }
    for (const key of ['totalCost', 'costPerUnit', 'totalQuantityProduced']) {
        if (body[key] !== null && body[key] !== undefined &&
            !(typeof body[key] === 'number' && Number.isFinite(body[key]))) {
            throw badRequest(`${key} must be a number`);
        }
    }
    return body;
}

const VOUCHERS = 'productionVouchers';

module.exports = [
    {
        method: 'POST',
        path: 'manufacturing/voucher/create',
        handler: async ctx => {
            const body = checkedVoucher(objectBody(ctx));
            const saved = createOwn(ctx, VOUCHERS, body, {
                voucherNo: nextVoucherNumber(ctx),
                addedBy: ctx.user._id,
            });
            book(ctx, 'production', null, ctx.store.find(VOUCHERS, saved._id));
            return created(saved, 'Production voucher created');
        },
    },
    {
        method: 'PATCH',
        path: 'manufacturing/voucher/update/:id',
        handler: async ctx => {
            const body = checkedVoucher(objectBody(ctx));
            const stored = ownRow(ctx, VOUCHERS, ctx.params.id, 'Production voucher');
            const before = snapshot(stored);
            const saved = updateOwn(ctx, VOUCHERS, ctx.params.id,
                                    { ...body, voucherNo: stored.voucherNo,
                                      addedBy: stored.addedBy },
                                    'Production voucher');
            book(ctx, 'production', before, ctx.store.find(VOUCHERS, ctx.params.id));
            return ok(saved, 'Production voucher updated');
        },
    },
    {
        method: 'DELETE',
        path: 'manufacturing/voucher/delete/:id',
        handler: async ctx => {
            book(ctx, 'production',
                 removeOwn(ctx, VOUCHERS, ctx.params.id, 'Production voucher'), null);
            return ok(null, 'Production voucher deleted');
        },
    },
    {
        method: 'POST',
        path: 'manufacturing/bom/create',
        handler: async ctx => {
            const body = checked(objectBody(ctx));
            const saved = createOwn(ctx, 'billsOfMaterial', body, {
                uId: nextNumber(ctx),
                totalCost: totalCost(ctx, body),
            });
            return created(saved, 'Bill of material created');
        },
    },
    {
        method: 'PATCH',
        path: 'manufacturing/bom/update/:id',
        handler: async ctx => {
            const body = checked(objectBody(ctx));
            const stored = ownRow(ctx, 'billsOfMaterial', ctx.params.id, 'Bill of material');
            const saved = updateOwn(ctx, 'billsOfMaterial', ctx.params.id,
                                    { ...body, uId: stored.uId, totalCost: totalCost(ctx, body) },
                                    'Bill of material');
            return ok(saved, 'Bill of material updated');
        },
    },
];
