'use strict';

// The stock the documents move, kept as the business server keeps it: every variation (batch)
// line of a product holds its own stock at its own location, and the product's entry of that
// location and its total follow the line. A document moves its stock when it is stored, moves
// it back when it is removed, and a change does both: the stored document's moves are undone,
// then the new one's made. A landed cost moves no quantity but the cost of the batches it names.
//
// Each kind says what its lines move (`movesOf`): the product, the line (by id), the location,
// the signed quantity, and for a line not stocked there yet the line it is made like (a batch a
// purchase brings in, the destination of a transfer).

const { newId, nowIso } = require('./store');

const round = n => Math.round(n * 10000) / 10000;
const idOf = v => (v && typeof v === 'object' ? (v._id ?? v.id ?? null) : (v ?? null));
const quantity = v => (Number.isFinite(Number(v)) ? Number(v) : 0);
const linesOf = (doc, key = 'itemLines') => (doc && Array.isArray(doc[key]) ? doc[key] : [])
    .filter(l => l && typeof l === 'object');

// A line of the same variation or batch: what a line is looked for by at another location.
const SAME = ['variation1', 'variation2', 'variation3'];
function sameKind(a, b) {
    const value = v => (v && typeof v === 'object' ? `${v.id ?? ''}:${v.value ?? ''}` : v ?? null);
    return SAME.every(k => value(a[k]) === value(b[k])) &&
        (a.batchId ?? null) === (b.batchId ?? null);
}

// What a stored line keeps of the line it is made like: everything but its stock and its place.
function madeLike(like, product, location, id) {
    const now = nowIso();
    const { _id, inStock, purchaseQty, openingStock, location: l, createdAt, updatedAt, // eslint-disable-line
            ...rest } = like || {};
    return {
        variation1: null, variation2: null, variation3: null, batchId: null, landedCost: null,
        addCharges: null, expiresOn: null, priceGroupLines: [], ...rest,
        _id: id || newId(), product: product._id, business: product.business, location,
        inStock: 0, openingStock: 0, purchaseQty: 0, createdAt: now, updatedAt: now,
    };
}

// The line a move changes: the one it names when that one stands at the move's location, else
// the product's line of the same kind there, else a new one made like it. Null when the product
// has no line to go by.
function lineFor(product, move) {
    const lines = product.variationLines;
    const named = move.line ? lines.find(l => l && l._id === move.line) : undefined;
    const location = move.location || (named && named.location) || null;
    if (named && (!location || !named.location || named.location === location)) return named;
    const like = named || move.like || lines.find(l => l && l._id === idOf(move.likeId));
    if (!named && move.like && move.line) {
        // A batch the document brings in: made under the id the document carries.
        const made = madeLike(move.like, product, location, move.line);
        lines.push(made);
        return made;
    }
    const there = lines.filter(l => l && (!location || l.location === location));
    const same = like ? there.find(l => sameKind(l, like)) : there[0];
    if (same) return same;
    const model = like || lines.find(Boolean);
    if (!model) return null;
    const made = madeLike(model, product, location);
    lines.push(made);
    return made;
}

function moveProduct(product, move, sign, record) {
    if (!Array.isArray(product.variationLines)) product.variationLines = [];
    const line = lineFor(product, move);
    if (!line) return;
    const delta = sign * move.quantity;
    if (record) record(product, line, delta, move);
    const now = nowIso();
    line.inStock = round(quantity(line.inStock) + delta);
    line.updatedAt = now;
    if (!Array.isArray(product.locations)) product.locations = [];
    let entry = product.locations.find(e => e && e.location === line.location);
    if (!entry && line.location) {
        entry = { location: line.location, inStock: 0, _id: newId() };
        product.locations.push(entry);
    }
    if (entry) entry.inStock = round(quantity(entry.inStock) + delta);
    product.inStock = round(quantity(product.inStock) + delta);
    product.updatedAt = now;
}

// A combo holds no stock of its own: its components move, as many of each as a combo takes.
function expandCombo(product, move) {
    return linesOf(product, 'comboLines').map(c => ({
        product: idOf(c.product), line: idOf(c.variation_id), location: move.location,
        quantity: move.quantity * (quantity(c.quantity) || 1),
    }));
}

function apply(ctx, moves, sign, record) {
    const pending = [...moves];
    for (let guard = 0; pending.length && guard < 10000; ++guard) {
        const move = pending.shift();
        if (!move || !move.quantity) continue;
        const product = ctx.store.find('products', idOf(move.product));
        if (!product || product.business !== ctx.business._id) continue;
        if (product.isCombo) {
            pending.push(...expandCombo(product, move));
            continue;
        }
        if (product.isStockManaged === false) continue;
        moveProduct(product, move, sign, record);
    }
}

// A sale takes its lines' stock out of its location, a return brings it back; drafts and
// quotations move nothing.
function saleMoves(doc) {
    if (!doc || doc.status === 'draft' || doc.isQuotation) return [];
    const sign = doc.isSaleReturn || doc.saleType === 'Return' ? 1 : -1;
    return linesOf(doc).map(l => ({
        product: idOf(l.product), line: idOf(l.variation_id), location: idOf(doc.location),
        quantity: sign * quantity(l.quantity), unitPrice: quantity(l.unit_price),
    }));
}

// The batches a purchase line names with the quantity of each; a line whose batches came as
// bare ids has its counts in "variationLines".
function purchaseBatches(line) {
    const batches = (Array.isArray(line.variations) ? line.variations : [])
        .filter(v => v && typeof v === 'object');
    if (batches.length) return batches.map(v => ({ batch: v, qty: quantity(v.purchaseQty) }));
    return linesOf(line, 'variationLines').map(v => ({ batch: { _id: v.id }, qty: quantity(v.quantity) }));
}

// A purchase brings its batches in at its location (a batch it makes is made there); a return
// sends them back from the batches it names.
function purchaseMoves(doc) {
    if (!doc) return [];
    const sign = doc.isPurchaseReturn || doc.type === 'Return' ? -1 : 1;
    return linesOf(doc).flatMap(l => purchaseBatches(l).map(({ batch, qty }) => ({
        product: idOf(l.product) || idOf(batch.product), line: idOf(batch),
        location: idOf(batch.location) || idOf(doc.location), quantity: sign * qty,
        like: sign > 0 ? batch : undefined, unitPrice: quantity(l.unit_price),
    })));
}

// A transfer takes each line out of the line it names at its location and puts it into the
// destination's line (the one it names, else the same kind there, else a new one).
function transferMoves(doc) {
    if (!doc) return [];
    return linesOf(doc).flatMap(l => {
        const q = quantity(l.quantity);
        const from = idOf(l.variation_id);
        return [
            { product: idOf(l.product), line: from, location: idOf(doc.location), quantity: -q },
            { product: idOf(l.product), line: idOf(l.toVariation_id), likeId: from,
              location: idOf(doc.toLocation), quantity: q },
        ];
    });
}

// A count moves each batch by what was found over what the books said.
function countMoves(doc) {
    if (!doc) return [];
    return linesOf(doc, 'adjustmentLines').map(l => ({
        product: idOf(l.product), line: idOf(l.variation), location: idOf(doc.location),
        quantity: l.diffQuantity !== null && l.diffQuantity !== undefined
            ? quantity(l.diffQuantity)
            : quantity(l.physicalQuantity) - quantity(l.bookQuantity),
    }));
}

// A journal consumes at one location and generates at another.
function journalMoves(doc) {
    if (!doc) return [];
    return linesOf(doc).map(l => {
        const generated = l.actionType === 'Generated';
        return {
            product: idOf(l.product), line: idOf(l.variation), likeId: idOf(l.variation),
            location: idOf(generated ? doc.generatedLocation : doc.consumedLocation),
            quantity: (generated ? 1 : -1) * quantity(l.quantity),
        };
    });
}

// A production run takes each consumed line out of the batches it names at its source (the
// line's own stock line when it names none) and puts each produced line in at its target.
function productionMoves(doc) {
    if (!doc) return [];
    const source = idOf(doc.sourceLocation);
    const target = idOf(doc.targetLocation);
    const taken = linesOf(doc, 'consumedLines').flatMap(l => {
        const batches = (Array.isArray(l.variations) ? l.variations : [])
            .filter(v => v && typeof v === 'object');
        if (batches.length) {
            return batches.map(b => ({ product: idOf(l.item), line: idOf(b.variation),
                                       location: source, quantity: -quantity(b.quantity) }));
        }
        return [{ product: idOf(l.item), line: idOf(l.variation), location: source,
                  quantity: -quantity(l.quantity) }];
    });
    const made = linesOf(doc, 'generatedLines').map(l => ({
        product: idOf(l.item), line: idOf(l.variation), location: target,
        quantity: quantity(l.quantity),
    }));
    return [...taken, ...made];
}

const KINDS = {
    production: productionMoves,
    sale: saleMoves,
    purchase: purchaseMoves,
    transfer: transferMoves,
    count: countMoves,
    journal: journalMoves,
};

// A landed cost adds its charge per unit to the cost of each batch it names; its removal takes
// the charge off again, so the batch's cost is its purchase cost plus what every voucher added.
function chargeBatches(ctx, doc, sign) {
    for (const l of linesOf(doc)) {
        const charge = quantity(l.addCharges);
        const product = ctx.store.find('products', idOf(l.product));
        if (!charge || !product || product.business !== ctx.business._id) continue;
        const ids = new Set((Array.isArray(l.variations) ? l.variations : []).map(idOf));
        for (const batch of product.variationLines || []) {
            if (!batch || !ids.has(batch._id)) continue;
            const added = round(quantity(batch.addCharges) + sign * charge);
            batch.addCharges = added;
            batch.landedCost = round(quantity(batch.purchasePriceExc) + added);
            batch.updatedAt = nowIso();
        }
    }
}

// The ledger of what each stored document moved ("stockMoves"), a row a line it changed, as the
// stock summary and the stock movement report read it. A document's rows stand for what it
// moves now: a change writes them again, a removal takes them away.
const DATE_KEYS = { sale: 'saleDate', purchase: 'purchaseDate' };
function movedBy(ctx, kind, doc) {
    const date = doc[DATE_KEYS[kind]] || doc.date || doc.createdAt || nowIso();
    return (product, line, delta, move) => {
        ctx.store.rows('stockMoves').push({
            _id: newId(), business: ctx.business._id, kind, document: doc._id ?? null,
            voucherNo: doc.invoiceNo ?? doc.voucherNo ?? null,
            returned: Boolean(doc.isSaleReturn || doc.isPurchaseReturn ||
                              doc.saleType === 'Return' || doc.type === 'Return'),
            party: idOf(doc.customer) ?? idOf(doc.supplier) ?? null,
            date, product: product._id, line: line._id, location: line.location ?? null,
            quantity: delta, unitPrice: move.unitPrice ?? quantity(line.purchasePriceExc),
        });
    };
}

function unbook(ctx, doc) {
    if (!doc || !doc._id) return;
    const rows = ctx.store.rows('stockMoves');
    for (let i = rows.length - 1; i >= 0; --i) {
        if (rows[i].business === ctx.business._id && rows[i].document === doc._id) rows.splice(i, 1);
    }
}

// What a stored document of `kind` moved is undone (`before`) and what it moves now is made
// (`after`); either may be absent (a new document, a removed one). One write for all of it.
function book(ctx, kind, before, after) {
    if (kind === 'landedCost') {
        if (before) chargeBatches(ctx, before, -1);
        if (after) chargeBatches(ctx, after, 1);
    } else {
        const movesOf = KINDS[kind];
        if (!movesOf) throw new Error(`no stock moves for ${kind}`);
        if (before) {
            apply(ctx, movesOf(before), -1);
            unbook(ctx, before);
        }
        if (after) apply(ctx, movesOf(after), 1, movedBy(ctx, kind, after));
    }
    ctx.store.save();
}

// A purchase's batch without an id is a batch it brings in: it gets its id before the purchase
// is stored, so that the stored purchase, its return and its removal name the same batch.
function withBatchIds(body) {
    if (!body || !Array.isArray(body.itemLines)) return body;
    const itemLines = body.itemLines.map(line => {
        if (!line || typeof line !== 'object' || !Array.isArray(line.variations)) return line;
        const variations = line.variations.map(v => (v && typeof v === 'object' &&
                                                      (typeof v._id !== 'string' || v._id === '')
            ? { ...v, _id: newId() } : v));
        return { ...line, variations };
    });
    return { ...body, itemLines };
}

// A copy of a stored row as it stands, before a change writes over it.
const snapshot = row => (row ? structuredClone(row) : row);

module.exports = { book, withBatchIds, snapshot };
