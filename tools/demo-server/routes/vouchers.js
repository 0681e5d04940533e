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
const { listOut, ownRow, objectBody, bodyId, createOwn, updateOwn, applyGridQuery } =
    require('../lib/helpers');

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

// "voucherType=payment" (or "type=Payment", as the older lists ask), "location=<id>", then the
// grid's sort and filters; the newest first.
function searchVouchers(ctx) {
    const wanted = (ctx.query.get('voucherType') || ctx.query.get('type') || '').toLowerCase();
    const location = ctx.query.get('location');
    const rows = listOut(ctx, 'vouchers', v => (!wanted || String(v.type).toLowerCase() === wanted) &&
                                              (!location || v.location === location))
        .sort((a, b) => String(b.date).localeCompare(String(a.date)));
    const shown = applyGridQuery(rows, ctx.query, ['voucherNo', 'description', 'finalTotal']);
    return ok(paginate(shown, ctx.query), 'Vouchers fetched');
}

module.exports = [
    { method: 'GET', path: 'payment/search', handler: searchVouchers },
    ...Object.keys(KINDS).flatMap(kind => [
        { method: 'POST', path: kind, handler: createVoucher(kind) },
        { method: 'PATCH', path: kind, handler: updateVoucher(kind) },
    ]),
];
