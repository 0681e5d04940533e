'use strict';

// Quotations: the location's paged list, searched by number or customer name and narrowed to one
// customer; a new quotation numbered in the business's default "Quotation" series (or the series
// it names), the change of one, and its deletion. The client sends the customer and the lines'
// products whole; the store keeps the customer's id and the lines as they came.

const { ok, created, badRequest, paginate } = require('../lib/reply');
const { nowIso } = require('../lib/store');
const { listOut, ownRow, objectBody, createOwn, updateOwn, removeOwn, searchText, matchesText }
    = require('../lib/helpers');
const { seriesNumber } = require('../lib/voucher-series');

function idOf(value) {
    return value && typeof value === 'object' ? value._id : value;
}

// What every saved quotation needs: a customer, a date and at least one line.
function checked(body) {
    const customer = idOf(body.customer);
    if (typeof customer !== 'string' || customer === '') throw badRequest('Please select a customer');
    if (typeof body.date !== 'string' || Number.isNaN(Date.parse(body.date))) {
        throw badRequest('Quotation date is required');
    }
    if (!Array.isArray(body.itemLines) || body.itemLines.length === 0) {
        throw badRequest('Items List Is Empty');
    }
    return body;
}

function locationOf(ctx, body) {
    const location = body.location || (ctx.locations[0] && ctx.locations[0]._id);
    return ctx.locations.some(l => l._id === location) ? location : null;
}

function defaultSeries(ctx) {
    const series = ctx.store.where('voucherSeries', s => s.business === ctx.business._id &&
                                   s.type === 'Quotation');
    return (series.find(s => s.isDefault) || series[0] || {})._id;
}

async function listQuotations(ctx) {
    const location = ctx.query.get('location');
    const search = searchText(ctx);
    const customer = ctx.query.get('customer') || '';
    const rows = listOut(ctx, 'quotations', q => !location || q.location === location)
        .filter(q => !customer || idOf(q.customer) === customer)
        .filter(q => matchesText(search, q.voucherNo, q.customer && q.customer.name))
        .sort((a, b) => String(b.date).localeCompare(String(a.date)));
    return ok(paginate(rows, ctx.query), 'Quotations fetched');
}

async function createQuotation(ctx) {
    const body = checked(objectBody(ctx));
    const location = locationOf(ctx, body);
    if (!location) throw badRequest('Please select a location');
    const series = typeof body.voucherSeries === 'string' && body.voucherSeries !== ''
        ? body.voucherSeries : defaultSeries(ctx);
    const number = ctx.store.nextNumber(`quotation:${ctx.business._id}`);
    const voucherNo = body.voucherNo || seriesNumber(ctx, series) ||
        `QT-${String(number + 100).padStart(4, '0')}`;
    const { uId, ...rest } = body; // eslint-disable-line no-unused-vars
    const quotation = createOwn(ctx, 'quotations', rest, {
        location,
        voucherNo,
        voucherSeries: series || null,
        uId: `QT-U${String(number + 100).padStart(4, '0')}`,
        addedBy: ctx.user._id,
    });
    return created(quotation, 'Quotation Added');
}

// A quotation keeps its number, public id, author and creation time.
async function updateQuotation(ctx) {
    const id = ctx.params.id;
    const stored = ownRow(ctx, 'quotations', id, 'Quotation');
    const body = checked(objectBody(ctx));
    const { voucherNo, uId, addedBy, ...changes } = body; // eslint-disable-line no-unused-vars
    changes.location = locationOf(ctx, body) || stored.location;
    return ok(updateOwn(ctx, 'quotations', id, changes, 'Quotation'), 'Quotation Updated');
}

async function deleteQuotation(ctx) {
    removeOwn(ctx, 'quotations', ctx.params.id, 'Quotation');
    return ok(null, 'Quotation Deleted');
}

module.exports = [
    { method: 'GET', path: 'quotation/get/all', handler: listQuotations },
    { method: 'POST', path: 'quotation/create', handler: createQuotation },
    { method: 'PATCH', path: 'quotation/update/:id', handler: updateQuotation },
    { method: 'DELETE', path: 'quotation/delete/:id', handler: deleteQuotation },
];
