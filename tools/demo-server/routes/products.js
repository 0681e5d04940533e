'use strict';

// Products with their variation lines (stock and prices per location).

const { ok, created, fail, paginate } = require('../lib/reply');
const { collapse } = require('../lib/records');
const { newId, nowIso } = require('../lib/store');
const {
    listOut, out, ownRow, ownRows, objectBody, requiredText, searchText, matchesText,
    applyGridQuery, removeOwn,
} = require('../lib/helpers');

// The client cannot read a product without these four flags, and one such product would make
// every list that holds it unreadable, so a product without them is refused.
const REQUIRED_FLAGS = ['isStockManaged', 'isEnabled', 'isVariable', 'isPriceFixed'];

// The next code of a location follows the highest number among the products added there (or
// listed there, for one added nowhere in particular); a code another location's product already
// uses is passed over, so a proposal never repeats one.
function nextSku(ctx, location = '') {
    const rows = ownRows(ctx, 'products');
    const taken = new Set(rows.map(p => String(p.sku ?? '').trim()));
    const addedThere = p => !location || p.location === location ||
                            (!p.location && atLocation(location)(p));
    const numbers = rows.filter(addedThere)
        .map(p => Number(p.sku))
        .filter(n => Number.isInteger(n) && n >= 0);
    let next = numbers.length ? Math.max(...numbers) + 1 : 1001;
    while (taken.has(String(next))) next += 1;
    return next;
}

// Variation lines carry the product's id (as text) and are given ids of their own.
function prepareLines(ctx, productId, lines, location) {
    if (lines === undefined || lines === null) return lines;
    if (!Array.isArray(lines)) return undefined;
    return lines
        .filter(line => line && typeof line === 'object')
        .map(line => ({
            ...line,
            _id: typeof line._id === 'string' && line._id !== '' ? line._id : newId(),
            product: productId,
            business: ctx.business._id,
            location: line.location || location,
            createdAt: line.createdAt || nowIso(),
            updatedAt: nowIso(),
        }));
}

function checkProduct(product) {
    const missing = REQUIRED_FLAGS.filter(k => typeof product[k] !== 'boolean');
    if (missing.length) return `${missing.join(', ')} must be true or false`;
    if (product.variationLines !== undefined && product.variationLines !== null &&
        !Array.isArray(product.variationLines)) {
        return 'variationLines must be a list';
    }
    return null;
}

function productFields(body) {
    const { _id, business, createdAt, updatedAt, ...rest } = body; // eslint-disable-line
    return collapse('products', rest);
}

async function addProduct(ctx) {
    const body = objectBody(ctx);
    requiredText(body, 'name', 'Product name');
    const error = checkProduct(body);
    if (error) return fail(400, error);
    const id = newId();
    const fields = productFields(body);
    const location = fields.location || (ctx.locations[0] && ctx.locations[0]._id) || null;
    const product = ctx.store.insert('products', {
        ...fields,
        _id: id,
        business: ctx.business._id,
        location,
        sku: typeof fields.sku === 'string' && fields.sku.trim() !== '' ? fields.sku.trim()
                                                                       : String(nextSku(ctx)),
        variationLines: prepareLines(ctx, id, fields.variationLines, location) ?? [],
    });
    return created(out(ctx, 'products', product), 'Product created');
}

async function updateProduct(ctx) {
    const current = ownRow(ctx, 'products', ctx.params.id, 'Product');
    const fields = productFields(objectBody(ctx));
    const error = checkProduct({ ...current, ...fields });
    if (error) return fail(400, error);
    if ('variationLines' in fields) {
        fields.variationLines = prepareLines(ctx, current._id, fields.variationLines,
                                             fields.location || current.location);
    }
    const product = ctx.store.update('products', current._id, fields);
    return ok(out(ctx, 'products', product), 'Product updated');
}

function atLocation(location) {
    return p => !location || !Array.isArray(p.locations) || p.locations.length === 0 ||
                p.locations.some(l => l && l.location === location);
}

// The product page asks for the batches of a stock state ("inStock", "outOfStock", "all") at
// some locations ("location=<id>,<id>"); without the keys every batch comes.
function batchesAsked(ctx, product) {
    const stockType = ctx.query.get('stockType') || 'all';
    const locations = (ctx.query.get('location') || '').split(',').filter(Boolean);
    const kept = (product.variationLines || []).filter(line => {
        const stock = Number(line.inStock) || 0;
        if (stockType === 'inStock' && !(stock > 0)) return false;
        if (stockType === 'outOfStock' && stock > 0) return false;
        return locations.length === 0 || locations.includes(line.location);
    });
    return { ...product, variationLines: kept };
}

async function searchProducts(ctx) {
    const search = searchText(ctx);
    const sku = (ctx.query.get('sku') || '').trim();
    const category = ctx.query.get('category') || '';
    const rows = listOut(ctx, 'products', p =>
        p.isEnabled !== false && atLocation(ctx.query.get('location'))(p) &&
        (category === '' || p.category === category) &&
        (sku === '' || p.sku === sku ||
         (p.variationLines || []).some(l => l && l.subSku === sku)) &&
        matchesText(search, p.name, p.name2, p.sku));
    return ok(rows, 'Products fetched');
}

async function productPage(ctx) {
    const search = searchText(ctx);
    const category = ctx.query.get('category') || '';
    let rows = listOut(ctx, 'products', p =>
        (category === '' || category === 'all' || p.category === category) &&
        matchesText(search, p.name, p.name2, p.sku));
    rows = applyGridQuery(rows, ctx.query, ['name', 'name2', 'sku', 'category', 'brand']);
    return ok(paginate(rows, ctx.query), 'Products fetched');
}

// The batches of one product a production voucher may take from: those at the location asked
// ("availablity=inStock": only those with stock), as the stock books keep them.
async function variationSearch(ctx) {
    const product = ctx.store.find('products', ctx.query.get('productId') || '');
    if (!product || product.business !== ctx.business._id) return ok([], 'Batches fetched');
    const location = ctx.query.get('location') || '';
    const inStockOnly = (ctx.query.get('availablity') || '') === 'inStock';
    const lines = (product.variationLines || []).filter(line => line &&
        (location === '' || line.location === location) &&
        (!inStockOnly || (Number(line.inStock) || 0) > 0));
    return ok(lines, 'Batches fetched');
}

module.exports = [
    { method: 'GET', path: 'product/variation/search', handler: variationSearch },
    { method: 'GET', path: 'product', handler: async ctx => ok(listOut(ctx, 'products'),
                                                               'Products fetched') },
    { method: 'GET', path: 'product/search', handler: searchProducts },
    { method: 'GET', path: 'product/search/v2', handler: productPage },
    {
        method: 'GET',
        path: 'product/info/:id',
        handler: async ctx => ok(batchesAsked(ctx, out(ctx, 'products',
                                                       ownRow(ctx, 'products', ctx.params.id,
                                                              'Product'))),
                                 'Product fetched'),
    },
    {
        method: 'GET',
        path: 'product/sku',
        handler: async ctx => ok(nextSku(ctx, ctx.query.get('id') || ''), 'Next SKU'),
    },
    { method: 'POST', path: 'product', handler: addProduct },
    { method: 'PATCH', path: 'product/:id', handler: updateProduct },
    {
        method: 'DELETE',
        path: 'product/:id',
        handler: async ctx => {
            removeOwn(ctx, 'products', ctx.params.id, 'Product');
            return ok(null, 'Product deleted');
        },
    },
];
