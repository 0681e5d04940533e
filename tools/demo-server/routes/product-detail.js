'use strict';

// The product page's writes: a batch's prices and price-group prices, a new batch of a
// product, and the business's price groups.

const { ok, created, fail, badRequest } = require('../lib/reply');
const { newId, nowIso } = require('../lib/store');
const {
    ownRow, ownRows, objectBody, requiredText, requirePermission, createOwn, updateOwn,
    removeOwn, listOut,
} = require('../lib/helpers');

// A price the client sends as typed: a text of a number, or a number.
function price(value, what) {
    const text = typeof value === 'number' ? String(value) : value;
    if (typeof text !== 'string' || text.trim() === '' || !Number.isFinite(Number(text))) {
        return { error: `${what} must be a number` };
    }
    return { value: Number(text) };
}

function groupLines(ctx, lines) {
    if (!Array.isArray(lines)) return { error: 'priceGroupLines must be a list' };
    const known = new Set(ownRows(ctx, 'priceGroups').map(g => g._id));
    const out = [];
    for (const line of lines) {
        if (!line || typeof line.group !== 'string' || !known.has(line.group)) {
            return { error: 'priceGroupLines names an unknown price group' };
        }
        if (typeof line.price !== 'number' || !Number.isFinite(line.price)) {
            return { error: 'a price group line needs a number as its price' };
        }
        out.push({ group: line.group, price: line.price });
    }
    return { value: out };
}

// What a batch takes of the body: its prices, price-group prices and sub-SKU.
function batchFields(ctx, body) {
    const mrp = price(body.mrpInc, 'mrpInc');
    if (mrp.error) return mrp;
    const sale = price(body.salePriceInc, 'salePriceInc');
    if (sale.error) return sale;
    const groups = groupLines(ctx, body.priceGroupLines ?? []);
    if (groups.error) return groups;
    return {
        value: {
            mrpInc: mrp.value, salePriceInc: sale.value, priceGroupLines: groups.value,
            subSku: typeof body.subSku === 'string' ? body.subSku : '',
        },
    };
}

function saveLines(ctx, product, lines) {
    return ctx.store.update('products', product._id, { variationLines: lines });
}

async function updateBatch(ctx) {
    requirePermission(ctx, 'Inventory Management');
    const body = objectBody(ctx);
    const product = ownRow(ctx, 'products', requiredText(body, 'product', 'Product'), 'Product');
    const lines = product.variationLines || [];
    const at = lines.findIndex(l => l && l._id === ctx.params.id);
    if (at < 0) return fail(404, 'Variation not found');
    const fields = batchFields(ctx, body);
    if (fields.error) return fail(400, fields.error);
    // A batch stays where it is stocked, whatever location the client names.
    const next = lines.slice();
    next[at] = { ...lines[at], ...fields.value, updatedAt: nowIso() };
    saveLines(ctx, product, next);
    return ok(next[at], 'Variation updated');
}

async function createBatch(ctx) {
    requirePermission(ctx, 'Inventory Management');
    const body = objectBody(ctx);
    const product = ownRow(ctx, 'products', requiredText(body, 'product', 'Product'), 'Product');
    if (product.isVariable) return fail(400, 'A variable product takes no new batch');
    const fields = batchFields(ctx, body);
    if (fields.error) return fail(400, fields.error);
    const location = typeof body.location === 'string' && body.location !== ''
        ? body.location : (ctx.locations[0] && ctx.locations[0]._id) || null;
    const line = {
        _id: newId(), business: ctx.business._id, product: product._id, location,
        batchId: null, inStock: 0, openingStock: 0, purchasePriceExc: 0, purchasePriceTax: 0,
        landedCost: null, expiresOn: null, variation1: null, variation2: null, variation3: null,
        ...fields.value, createdAt: nowIso(), updatedAt: nowIso(),
    };
    saveLines(ctx, product, [...(product.variationLines || []), line]);
    return created(line, 'Variation created');
}

function groupBody(ctx) {
    const body = objectBody(ctx);
    const title = requiredText(body, 'title', 'Title').trim();
    if (typeof body.isActive !== 'boolean') throw badRequest('isActive must be true or false');
    return {
        title, description: typeof body.description === 'string' ? body.description : '',
        isActive: body.isActive,
    };
}

module.exports = [
    { method: 'PATCH', path: 'product/variation/create', handler: createBatch },
    { method: 'PATCH', path: 'product/variation/update/:id', handler: updateBatch },
    {
        method: 'POST',
        path: 'inventory/price-groups/create',
        handler: async ctx => created(createOwn(ctx, 'priceGroups', groupBody(ctx)),
                                      'Price group created'),
    },
    {
        method: 'PATCH',
        path: 'inventory/price-groups/update/:id',
        handler: async ctx => ok(updateOwn(ctx, 'priceGroups', ctx.params.id, groupBody(ctx),
                                           'Price group'),
                                 'Price group updated'),
    },
    {
        method: 'DELETE',
        path: 'inventory/price-groups/delete/:id',
        handler: async ctx => {
            removeOwn(ctx, 'priceGroups', ctx.params.id, 'Price group');
            return ok(listOut(ctx, 'priceGroups'), 'Price group deleted');
        },
    },
];
