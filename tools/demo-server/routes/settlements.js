'use strict';

// What the quick vouchers' neighbours write: a party's open sales, purchases and expense
// purchases listed for a settlement (each with what is still due, "byDue"), the settlement kept
// and settling those dues against each other, and the expense categories the category form
// sends (kept; nothing lists them).

const { ok, created, fail } = require('../lib/reply');
const { ownRows, objectBody, createOwn } = require('../lib/helpers');

// The settlement screen's type labels, the collection of each and the type its rows carry.
const KINDS = {
    Sales: { table: 'sales', type: 'sale', party: 'customer', number: 'invoiceNo', receivable: true },
    Purchases: { table: 'purchases', type: 'purchase', party: 'supplier', number: 'voucherNo' },
    'Expense Purchases': { table: 'expensePurchases', type: 'expensePurchase',
                           party: 'supplier', number: 'voucherNo' },
};

const idOf = value => (value && typeof value === 'object' ? value._id : value);
const round4 = value => Math.round(value * 10000) / 10000;

function openOf(ctx, kind, partyId) {
    const party = ctx.store.find('accounts', partyId);
    return ownRows(ctx, kind.table, r => idOf(r[kind.party]) === partyId &&
                                         !r.isSaleReturn && !r.isPurchaseReturn &&
                                         (Number(r.dueAmount) || 0) > 0)
        .map(r => ({
            _id: r._id,
            type: kind.type,
            voucherNo: r[kind.number] || null,
            to: { _id: partyId, name: party ? party.name : null },
            amount: Number(r.finalTotal) || 0,
            byDue: Number(r.dueAmount) || 0,
            date: r.saleDate || r.purchaseDate || r.createdAt || null,
        }));
}

// "?type=Sales", "Purchases" or "Expense Purchases": that type's open vouchers; another type,
// every kind.
function settlementVouchers(ctx) {
    const partyId = ctx.params.id;
    const kind = KINDS[ctx.query.get('type') || ''];
    const kinds = kind ? [kind] : Object.values(KINDS);
    return ok(kinds.flatMap(k => openOf(ctx, k, partyId)), 'Vouchers fetched');
}

// The dues of the lines the settlement names are paid off against each other: what the party
// owes (its sales) against what is owed to it (its purchases and expense purchases), up to the
// smaller side, each side in the lines' order.
function settle(ctx, lines) {
    const rowsOf = receivable => lines.map(line => {
        const kind = Object.values(KINDS).find(k => k.type === line.voucherType);
        if (!kind || Boolean(kind.receivable) !== receivable) return null;
        const row = ctx.store.find(kind.table, line.voucherId);
        return row && row.business === ctx.business._id ? { kind, row } : null;
    }).filter(Boolean);
    const owed = rowsOf(true);
    const owing = rowsOf(false);
    const sum = side => side.reduce((s, { row }) => s + (Number(row.dueAmount) || 0), 0);
    let left = Math.min(sum(owed), sum(owing));
    const settled = left;
    for (const side of [owed, owing]) {
        left = settled;
        for (const { kind, row } of side) {
            const due = Number(row.dueAmount) || 0;
            const take = Math.min(due, left);
            left = round4(left - take);
            const rest = round4(due - take);
            ctx.store.update(kind.table, row._id,
                             { dueAmount: rest, isPaid: rest === 0,
                               paymentStatus: rest === 0 ? 'paid' : 'due' });
        }
    }
    return round4(settled);
}

function createSettlement(ctx) {
    const body = objectBody(ctx);
    const lines = body.voucherLines;
    if (!Array.isArray(lines) || lines.length === 0) return fail(400, 'No vouchers selected');
    if (!idOf(body.account)) return fail(400, 'The settlement needs its account');
    for (const [i, line] of lines.entries()) {
        if (!line || typeof line.voucherId !== 'string' || typeof line.voucherType !== 'string') {
            return fail(400, `Line ${i + 1} names no voucher`);
        }
    }
    const n = ctx.store.nextNumber(`ZOZ:${ctx.business._id}`) + 1;
    const settled = settle(ctx, lines);
    const settlement = createOwn(ctx, 'zozSettlements', body, {
        voucherNo: `ZOZ-${String(n).padStart(4, '0')}`,
        account: idOf(body.account),
        settledAmount: settled,
        addedBy: ctx.user._id,
    });
    return created(settlement, 'ZOZ Settlement Voucher Created');
}

function createExpenseCategory(ctx) {
    const body = objectBody(ctx);
    if (typeof body.title !== 'string' || body.title.trim() === '') {
        return fail(400, 'Title is required');
    }
    if (!idOf(body.parentAccount)) return fail(400, 'Please select parent account');
    const category = createOwn(ctx, 'expenseCategories', body, {
        parentAccount: idOf(body.parentAccount),
        parentCategory: idOf(body.parentCategory) || null,
        addedBy: ctx.user._id,
    });
    return created(category, 'Expense category created');
}

module.exports = [
    { method: 'GET', path: 'accounts/zoz/get-vouchers/:id', handler: settlementVouchers },
    { method: 'POST', path: 'accounts/zoz/create-voucher', handler: createSettlement },
    { method: 'POST', path: 'expenseCategory', handler: createExpenseCategory },
];
