'use strict';

// The stock summary and the stock movement report, worked out from the stock the store keeps:
// each product's lines (their opening stock and what they hold now) and the ledger of what the
// stored sales, purchases, transfers, counts and journals moved ("stockMoves", written by
// lib/stock-books.js). Both answer for the locations asked for ("a,b"; none: every location),
// an optional period ("dd-MM-yyyy") and an optional product.

const { ownRows } = require('./helpers');
const { periodOf, locationsOf, atLocations } = require('./report-books');

const number = v => (Number.isFinite(Number(v)) ? Number(v) : 0);
const round = n => Math.round(n * 10000) / 10000;

function productsAsked(ctx, query) {
    const product = query.get('product');
    return ownRows(ctx, 'products', p => !product || p._id === product);
}

function movesOf(ctx, locations, productIds) {
    return ownRows(ctx, 'stockMoves', m => productIds.has(m.product) &&
                                           atLocations(locations, m.location))
        .map(m => ({ ...m, at: Date.parse(m.date) }))
        .sort((a, b) => a.at - b.at);
}

function openingOf(product, locations) {
    return (Array.isArray(product.variationLines) ? product.variationLines : [])
        .filter(l => l && atLocations(locations, l.location))
        .reduce((sum, l) => sum + number(l.openingStock), 0);
}

function stockOf(product, locations) {
    return (Array.isArray(product.variationLines) ? product.variationLines : [])
        .filter(l => l && atLocations(locations, l.location))
        .reduce((sum, l) => sum + number(l.inStock), 0);
}

const before = (period, m) => period.from !== null && m.at < period.from;
const within = (period, m) => !before(period, m) && (period.to === null || m.at <= period.to);

// One row a product: its stock when the period opens, what came in and went out during it (in
// all, and by purchases, sales and journals; transfers and counts count in the totals only),
// where it closed, and what it holds now.
function stockSummary(ctx, query) {
    const locations = locationsOf(query);
    const period = periodOf(query);
    const products = productsAsked(ctx, query);
    const moves = movesOf(ctx, locations, new Set(products.map(p => p._id)));
    return products.map(product => {
        const own = moves.filter(m => m.product === product._id);
        const opening = openingOf(product, locations) +
            own.filter(m => before(period, m)).reduce((s, m) => s + number(m.quantity), 0);
        const row = {
            _id: product._id, name: product.name ?? null, sku: product.sku ?? null,
            openingStock: round(opening), quantityIn: 0, quantityOut: 0, closingStock: 0,
            currentStock: round(stockOf(product, locations)), journalIn: 0, journalOut: 0,
            purchaseIn: 0, purchaseOut: 0, saleIn: 0, saleOut: 0, errors: [],
        };
        const split = { sale: 'sale', purchase: 'purchase', journal: 'journal' };
        for (const m of own.filter(x => within(period, x))) {
            const q = number(m.quantity);
            const way = q >= 0 ? 'In' : 'Out';
            row[`quantity${way}`] += Math.abs(q);
            if (split[m.kind]) row[`${split[m.kind]}${way}`] += Math.abs(q);
        }
        for (const k of ['quantityIn', 'quantityOut', 'journalIn', 'journalOut', 'purchaseIn',
                         'purchaseOut', 'saleIn', 'saleOut']) row[k] = round(row[k]);
        row.closingStock = round(row.openingStock + row.quantityIn - row.quantityOut);
        return row;
    });
}

// The type a movement row reads: a sale or purchase (or its return), "voucher" for a count or a
// journal; a transfer goes without one.
function typeOf(move) {
    if (move.kind === 'sale') return move.returned ? 'sales return' : 'sale';
    if (move.kind === 'purchase') return move.returned ? 'purchase return' : 'purchase';
    if (move.kind === 'count' || move.kind === 'journal') return 'voucher';
    return null;
}

function accountOf(ctx, id) {
    const row = id ? ctx.store.find('accounts', id) : null;
    return row ? { accountName: row.name ?? null, accountId: row._id } :
        { accountName: null, accountId: null };
}

// The stock ledger: for each product the stock it held when the period opened (a row of no
// voucher), then one row a movement of the period, in date order; Dr brings stock in, Cr takes
// it out.
function stockMovement(ctx, query) {
    const locations = locationsOf(query);
    const period = periodOf(query);
    const products = productsAsked(ctx, query);
    const moves = movesOf(ctx, locations, new Set(products.map(p => p._id)));
    const rows = [];
    for (const product of products) {
        const own = moves.filter(m => m.product === product._id);
        const opening = openingOf(product, locations) +
            own.filter(m => before(period, m)).reduce((s, m) => s + number(m.quantity), 0);
        const lines = Array.isArray(product.variationLines) ? product.variationLines : [];
        const price = number((lines.find(l => l && atLocations(locations, l.location)) || {})
            .purchasePriceExc);
        const head = { product: product.name ?? null, sku: product.sku ?? null,
                       productId: product._id, variations: null };
        if (opening !== 0) {
            rows.push({
                ...head, date: period.from !== null ? new Date(period.from).toISOString()
                    : (product.createdAt ?? null),
                voucherNo: null, voucherId: null, voucherType: 'Opening Stock',
                accountName: null, accountId: null,
                debitQuantity: opening > 0 ? round(opening) : 0,
                creditQuantity: opening < 0 ? round(-opening) : 0,
                unitPrice: price, unitTax: 0, totalAmount: round(Math.abs(opening) * price),
            });
        }
        for (const m of own.filter(x => within(period, x))) {
            const q = number(m.quantity);
            rows.push({
                ...head, date: m.date, voucherNo: m.voucherNo ?? null, voucherId: m.document ?? null,
                voucherType: typeOf(m), ...accountOf(ctx, m.party),
                debitQuantity: q > 0 ? round(q) : 0, creditQuantity: q < 0 ? round(-q) : 0,
                unitPrice: number(m.unitPrice), unitTax: 0,
                totalAmount: round(Math.abs(q) * number(m.unitPrice)),
            });
        }
    }
    return rows;
}

module.exports = { stockSummary, stockMovement };
