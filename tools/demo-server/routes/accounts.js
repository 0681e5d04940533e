'use strict';

// Ledger accounts: customers and suppliers, cash and bank accounts.

const { ok, created, fail, paginate } = require('../lib/reply');
const { balanceOf } = require('../lib/ledger-books');
const { partiesOwed } = require('../lib/report-books');
const {
    listOut, out, ownRow, objectBody, bodyId, requiredText, createOwn, updateOwn, searchText,
    matchesText, applyGridQuery,
} = require('../lib/helpers');

// "type=sundry-debtors,sundry-creditors", "search=<name, phone or GSTIN>", "location=<id>",
// "customId=<a code or part of one>": every code that holds it ("C10" for "C1"), so a client
// that wants one customer picks the code that is the text.
function accountFilter(ctx) {
    const types = (ctx.query.get('type') || '').split(',').map(t => t.trim()).filter(Boolean);
    const search = searchText(ctx);
    const customId = (ctx.query.get('customId') || '').trim().toLowerCase();
    const location = ctx.query.get('location') || '';
    // The till looks its default customer up by id.
    const id = (ctx.query.get('id') || '').trim();
    return a => (id === '' || a._id === id) &&
                (types.length === 0 || types.includes(a.type)) &&
                (location === '' || !Array.isArray(a.locations) || a.locations.length === 0 ||
                 a.locations.includes(location)) &&
                matchesText(search, a.name, a.phone, a.gstin, a.customId, a.uId) &&
                (customId === '' || String(a.customId || '').toLowerCase().includes(customId));
}

function checkAccount(body) {
    if (body.phone !== undefined && body.phone !== null && !Number.isInteger(body.phone)) {
        return 'Phone must be a number';
    }
    if (body.locations !== undefined && body.locations !== null &&
        (!Array.isArray(body.locations) || body.locations.some(l => typeof l !== 'string'))) {
        return 'locations must be a list of location ids';
    }
    return null;
}

async function addAccount(ctx) {
    const body = objectBody(ctx);
    requiredText(body, 'name', 'Account name');
    const error = checkAccount(body);
    if (error) return fail(400, error);
    const account = createOwn(ctx, 'accounts', body, {
        isCustomer: body.type === 'sundry-debtors',
        isCostCentreEnabled: body.isCostCentreEnabled === true,
        locations: Array.isArray(body.locations) ? body.locations : [],
        balance: typeof body.openingBalance === 'number' ? body.openingBalance : 0,
    });
    return created(account, 'Account created');
}

async function updateAccount(ctx) {
    const body = objectBody(ctx);
    const error = checkAccount(body);
    if (error) return fail(400, error);
    return ok(updateOwn(ctx, 'accounts', bodyId(body), body, 'Account'), 'Account updated');
}

// The contact edit screen changes only these keys; the rest of its body is empty.
async function updateCustomer(ctx) {
    const body = objectBody(ctx);
    const error = checkAccount(body);
    if (error) return fail(400, error);
    const changes = {};
    for (const key of ['name', 'phone', 'gstin', 'address']) {
        if (key in body) changes[key] = body[key];
    }
    if ('address' in changes && changes.address && typeof changes.address === 'object') {
        const current = ownRow(ctx, 'accounts', bodyId(body), 'Customer').address || {};
        changes.address = { ...current, ...changes.address };
    }
    return ok(updateOwn(ctx, 'accounts', bodyId(body), changes, 'Customer'), 'Customer updated');
}

module.exports = [
    {
        method: 'GET',
        path: 'accounts',
        // "payable=1": the suppliers owed, "payable=-1": the customers owing, each with what is
        // open on its bills.
        handler: async ctx => {
            const payable = ctx.query.get('payable');
            if (payable === '1' || payable === '-1') {
                return ok(partiesOwed(ctx, payable === '1' ? 'payable' : 'receivable', ctx.query),
                          'Accounts fetched');
            }
            return ok(listOut(ctx, 'accounts', accountFilter(ctx)), 'Accounts fetched');
        },
    },
    {
        method: 'GET',
        path: 'accounts/search/v2',
        handler: async ctx => {
            const rows = applyGridQuery(listOut(ctx, 'accounts', accountFilter(ctx)), ctx.query,
                                        ['name', 'phone', 'gstin', 'type']);
            return ok(paginate(rows, ctx.query), 'Accounts fetched');
        },
    },
    {
        method: 'GET',
        path: 'accounts/detail',
        // The balance as the account's ledger runs it, so a saved sale, purchase or voucher
        // shows in it at once.
        handler: async ctx => {
            const row = ownRow(ctx, 'accounts', ctx.query.get('id'), 'Account');
            return ok({ ...out(ctx, 'accounts', row), balance: balanceOf(ctx, row) },
                      'Account fetched');
        },
    },
    { method: 'POST', path: 'accounts', handler: addAccount },
    { method: 'PATCH', path: 'accounts', handler: updateAccount },
    { method: 'PATCH', path: 'customer', handler: updateCustomer },
    {
        method: 'GET',
        path: 'accounts/group',
        handler: async ctx => ok(listOut(ctx, 'accountGroups'), 'Account groups fetched'),
    },
];
