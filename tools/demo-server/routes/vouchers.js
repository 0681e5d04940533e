'use strict';

// The accounting vouchers the entries write: payments, receipts and journals, posted new or
// patched by the body's "_id", numbered from the series the voucher names (else the
// default series of its kind at its location, else a counter of the kind), kept in `vouchers`
// with the kind as their type, and listed by `payment/search`. A voucher moves the balance of
// every account its lines name: each line's amount leaves its `from` account and reaches its `to`
// account (a journal line names its account twice and its side in `type`: a debit reaches the
// account, a credit leaves it); an edit takes the old lines' moves back first. A journal whose
// debits and credits differ is refused.

const { ok, created, fail, paginate } = require('../lib/reply');
const { seriesNumber } = require('../lib/voucher-series');
const { listOut, out, ownRow, objectBody, bodyId, createOwn, updateOwn, applyGridQuery,
        hasPermission } = require('../lib/helpers');

const KINDS = {
    payment: { series: 'Payment Voucher', prefix: 'PAY', what: 'Payment voucher' },
    receipt: { series: 'Receipt Voucher', prefix: 'RCT', what: 'Receipt voucher' },
    journal: { series: 'Journal Voucher', prefix: 'JRN', what: 'Journal voucher' },
};

const cents = value => Math.round(value * 10000);

const idOf = value => (value && typeof value === 'object' ? value._id : value);

function numberOf(ctx, body, kind) {
    const { series, prefix } = KINDS[kind];
    const named = typeof body.voucherSeries === 'string' && body.voucherSeries !== ''
        ? body.voucherSeries
        : (ctx.store.where('voucherSeries', s => s.business === ctx.business._id &&
                                                 s.type === series && s.isDefault === true &&
                                                 s.location === body.location)[0] || {})._id;
    const number = seriesNumber(ctx, named);
    if (number) return number;
    const n = ctx.store.nextNumber(`${prefix}:${ctx.business._id}`) + 1;
    return `${prefix}-${String(n).padStart(4, '0')}`;
}

function checkVoucher(body, kind) {
    const lines = body.transactionLines;
    if (!Array.isArray(lines) || lines.length === 0) return 'A voucher needs at least one line';
    let debit = 0;
    let credit = 0;
    for (const [i, line] of lines.entries()) {
        if (!line || typeof line !== 'object') return `Line ${i + 1} is not a line`;
        if (typeof line.amount !== 'number' || !Number.isFinite(line.amount)) {
            return `Line ${i + 1} has no amount`;
        }
        if (!idOf(line.from) || !idOf(line.to)) return `Line ${i + 1} needs both accounts`;
        if (line.type === 'journalCredit') credit += cents(line.amount);
        else debit += cents(line.amount);
    }
    if (kind === 'journal' && debit !== credit) {
        return 'Total Credit and Debit amounts should be equal';
    }
    return null;
}

// Each line's amount out of its `from` account and into its `to` account (`sign` -1 undoes it).
function moveBalances(ctx, voucher, sign = 1) {
    for (const line of voucher.transactionLines || []) {
        const amount = sign * (Number(line.amount) || 0);
        const moves = voucher.type === 'journal'
            ? [['to', line.type === 'journalCredit' ? -amount : amount]]
            : [['from', -amount], ['to', amount]];
        for (const [key, by] of moves) {
            const account = ctx.store.find('accounts', idOf(line[key]));
            if (!account || account.business !== ctx.business._id) continue;
            const balance = Math.round(((Number(account.balance) || 0) + by) * 10000) / 10000;
            ctx.store.update('accounts', account._id, { balance });
        }
    }
}

// The bills a line settles (its `bbbmLines`) owe that much less (`sign` -1 gives it back), so the
// open bills asked for next show what is still due.
function settleBills(ctx, voucher, sign = 1) {
    for (const line of voucher.transactionLines || []) {
        for (const bill of Array.isArray(line.bbbmLines) ? line.bbbmLines : []) {
            const table = bill && bill.voucherType === 'Sales' ? 'sales' : 'purchases';
            const row = bill && ctx.store.find(table, bill.voucher_Id);
            if (!row || row.business !== ctx.business._id) continue;
            const due = Math.max(0, Math.round(((Number(row.dueAmount) || 0) -
                                                sign * (Number(bill.amountPaid) || 0)) * 10000) /
                                    10000);
            ctx.store.update(table, row._id, { dueAmount: due, isPaid: due === 0 });
        }
    }
}

function createVoucher(kind) {
    return async ctx => {
        const body = objectBody(ctx);
        const error = checkVoucher(body, kind);
        if (error) return fail(400, error);
        const voucher = createOwn(ctx, 'vouchers', body, {
            type: kind,
            voucherNo: numberOf(ctx, body, kind),
            addedBy: ctx.user._id,
        });
        moveBalances(ctx, voucher);
        settleBills(ctx, voucher);
        return created(voucher, `${KINDS[kind].what} saved`);
    };
}

function updateVoucher(kind) {
    return async ctx => {
        const body = objectBody(ctx);
        const id = bodyId(body);
        const stored = ownRow(ctx, 'vouchers', id, KINDS[kind].what);
        const error = checkVoucher(body, kind);
        if (error) return fail(400, error);
        moveBalances(ctx, stored, -1);
        settleBills(ctx, stored, -1);
        const voucher = updateOwn(ctx, 'vouchers', id,
                                  { ...body, type: stored.type || kind, voucherNo: stored.voucherNo,
                                    addedBy: stored.addedBy },
                                  KINDS[kind].what);
        moveBalances(ctx, voucher);
        settleBills(ctx, voucher);
        return ok(voucher, `${KINDS[kind].what} updated`);
    };
}

// "dd-MM-yyyy" as the day it names, or null.
function dayOf(text) {
    const match = /^(\d{2})-(\d{2})-(\d{4})$/.exec(text || '');
    return match ? `${match[3]}-${match[2]}-${match[1]}` : null;
}

// The voucher's day where the shop is (India, UTC+5:30), as "yyyy-MM-dd".
function localDay(iso) {
    const time = Date.parse(iso);
    return Number.isNaN(time) ? '' : new Date(time + 330 * 60000).toISOString().slice(0, 10);
}

// The stored accounts a voucher's lines name, on either side.
function accountsOf(ctx, voucher) {
    return (voucher.transactionLines || []).flatMap(line => [line.from, line.to])
        .map(idOf).filter(Boolean).map(id => ctx.store.find('accounts', id)).filter(Boolean);
}

// "voucherType=payment" (or "type=Payment", as the older lists ask), then the panel's account
// "type", "group" and "account" (any account of its lines), its "from" and "to" days, then the
// grid's sort and filters, the location; the newest first.
function searchVouchers(ctx) {
    const listed = ctx.query.get('voucherType');
    const wanted = (listed || ctx.query.get('type') || '').toLowerCase();
    const accountType = listed ? ctx.query.get('type') || '' : '';
    const group = ctx.query.get('group') || '';
    const account = ctx.query.get('account') || '';
    const from = dayOf(ctx.query.get('from'));
    const to = dayOf(ctx.query.get('to'));
    const location = ctx.query.get('location');
    const rows = listOut(ctx, 'vouchers', v => {
        if (wanted && String(v.type).toLowerCase() !== wanted) return false;
        if (location && v.location !== location) return false;
        const day = localDay(v.date);
        if ((from && day < from) || (to && day > to)) return false;
        const accounts = accountType || group || account ? accountsOf(ctx, v) : [];
        if (accountType && !accounts.some(a => a.type === accountType)) return false;
        if (group && !accounts.some(a => idOf(a.group) === group)) return false;
        if (account && !(v.transactionLines || []).some(l => idOf(l.from) === account ||
                                                             idOf(l.to) === account)) {
            return false;
        }
        return true;
    }).sort((a, b) => String(b.date).localeCompare(String(a.date)));
    const shown = applyGridQuery(rows, ctx.query, ['voucherNo', 'description', 'finalTotal']);
    return ok(paginate(shown, ctx.query), 'Vouchers fetched');
}

function voucherDetail(ctx) {
    const row = ownRow(ctx, 'vouchers', ctx.params.id, 'Voucher');
    const location = ctx.query.get('location');
    if (location && row.location !== location) return fail(404, 'Voucher not found');
    return ok(out(ctx, 'vouchers', row), 'Voucher fetched');
}

// The rights a delete of each kind accepts: its own, or the one over every voucher.
const DELETE_RIGHTS = { payment: 'Delete Payment Vouchers', receipt: 'Delete Receipt Vouchers',
                        journal: 'Delete Journals' };

function mayDelete(ctx, kind) {
    return hasPermission(ctx, 'Delete All Vouchers') || hasPermission(ctx, DELETE_RIGHTS[kind]);
}

// The voucher leaves the lists, its accounts' balances and the bills it settled.
function removeVoucher(ctx, row) {
    moveBalances(ctx, row, -1);
    settleBills(ctx, row, -1);
    ctx.store.remove('vouchers', row._id);
}

// DELETE "receipt" (payments and receipts) or "journal" with {"_id": id}.
function deleteVoucher(kinds) {
    return async ctx => {
        const row = ownRow(ctx, 'vouchers', bodyId(objectBody(ctx)), 'Voucher');
        const kind = String(row.type).toLowerCase();
        if (!kinds.includes(kind)) return fail(400, 'This voucher is not deleted here');
        if (!mayDelete(ctx, kind)) return fail(403, 'You Are Not Authorized For This');
        removeVoucher(ctx, row);
        return ok({ _id: row._id }, 'Voucher deleted');
    };
}

// DELETE "payment/bulk" with {"_id": [ids], "type": "Payment"}: all of them or none.
function bulkDelete(ctx) {
    const body = objectBody(ctx);
    const ids = body._id;
    if (!Array.isArray(ids) || ids.length === 0 || ids.some(i => typeof i !== 'string')) {
        return fail(400, 'Ids are required');
    }
    const kind = String(body.type || '').toLowerCase();
    if (!KINDS[kind]) return fail(400, 'Type is required');
    const rows = ids.map(i => ownRow(ctx, 'vouchers', i, 'Voucher'));
    if (rows.some(r => String(r.type).toLowerCase() !== kind)) {
        return fail(400, 'Every voucher must be of the type given');
    }
    if (!mayDelete(ctx, kind)) return fail(403, 'You Are Not Authorized For This');
    for (const row of rows) removeVoucher(ctx, row);
    return ok({ deleted: rows.length }, 'Vouchers deleted');
}

module.exports = [
    { method: 'GET', path: 'payment/search', handler: searchVouchers },
    { method: 'GET', path: 'payment/detail/:id', handler: voucherDetail },
    { method: 'DELETE', path: 'payment/bulk', handler: bulkDelete },
    { method: 'DELETE', path: 'receipt', handler: deleteVoucher(['payment', 'receipt']) },
    { method: 'DELETE', path: 'journal', handler: deleteVoucher(['journal']) },
    ...Object.keys(KINDS).flatMap(kind => [
        { method: 'POST', path: kind, handler: createVoucher(kind) },
        { method: 'PATCH', path: kind, handler: updateVoucher(kind) },
    ]),
];
