'use strict';

// A project's report: its related entries (every kind of document that touched it, with this
// project's share in its project lines) and the accounts' totals over them. The first project
// of the fixtures ("Nair wedding supplies") has sixty entries, one of them split 600 to it and
// 400 to "Hotel Malabar monthly stock", which holds that 400; any other project has none.

const { ok } = require('../lib/reply');
const { ownRow } = require('../lib/helpers');

const WEDDING = '6650a1000000000000001801';
const HOTEL = '6650a1000000000000001802';
const RAHUL = { _id: '6650a1000000000000000f02', name: 'Rahul Nair' };
const CASH = { _id: '6650a1000000000000000f05', name: 'Cash' };
const SUPPLIER = { _id: '6650a1000000000000000f04', name: 'Western Ghats Spice Wholesale' };

// Kinds in the order they repeat over the sixty: [type, refType, trRefType, from, to].
const KINDS = [
    ['sale', 'sales', 'sale', RAHUL, CASH],
    ['receipt', 'receipt', 'receipt', RAHUL, CASH],
    ['payment', 'payment', 'payment', CASH, SUPPLIER],
    ['expensePurchase', 'purchase', 'expensePurchase', SUPPLIER, CASH],
];

const day = n => `2026-${String(1 + Math.floor(n / 28)).padStart(2, '0')}-` +
                 `${String(1 + (n % 28)).padStart(2, '0')}T10:00:00.000`;

function entry(n, [type, refType, trRefType, from, to], amount, fields = {}) {
    return {
        _id: `6650c0000000000000000${String(n).padStart(3, '0')}`, type, refType, trRefType,
        refId: `6650c1000000000000000${String(n).padStart(3, '0')}`,
        voucherNo: `${refType.slice(0, 3).toUpperCase()}-${n}`, date: day(n), from, to,
        description: `${type} ${n}`, amount, byAdvanceBalance: 0,
        projectLines: [{ projectId: WEDDING, name: 'Nair wedding supplies', amount,
                         narration: null }],
        ...fields,
    };
}

function weddingEntries() {
    const out = [];
    for (let n = 1; n <= 56; n += 1) out.push(entry(n, KINDS[n % KINDS.length], 100 + n * 5));
    // A sale return, an expense purchase's return, a receipt with an advance settled, and one
    // without its "from".
    out.push(entry(57, ['sale', 'return', 'saleReturn', CASH, RAHUL], 150));
    out.push(entry(58, ['expensePurchase', 'return', 'expensePurchaseReturn', CASH, SUPPLIER], 50));
    out.push(entry(59, KINDS[1], 300, { byAdvanceBalance: 120, from: null }));
    // Split over two projects: 600 here, 400 to the hotel.
    out.push(entry(60, KINDS[0], 1000, {
        projectLines: [
            { projectId: WEDDING, name: 'Nair wedding supplies', amount: 600, narration: null },
            { projectId: HOTEL, name: 'Hotel Malabar monthly stock', amount: 400, narration: null },
        ],
    }));
    // Listed newest first: the client puts them in order.
    return out.reverse();
}

function accountsOver(entries, projectId) {
    const totals = new Map();
    const add = (account, key, amount) => {
        if (!account) return;
        const row = totals.get(account._id) || { accountId: account._id, accountName: account.name,
                                                 totalCreditAmount: 0, totalDebitAmount: 0,
                                                 accountType: account === CASH ? 'Cash-in-hand'
                                                     : 'sundry' };
        row[key] += amount;
        totals.set(account._id, row);
    };
    for (const e of entries) {
        const share = e.projectLines.filter(l => l.projectId === projectId)
            .reduce((sum, l) => sum + (l.amount || 0), 0);
        add(e.from, 'totalCreditAmount', share);
        add(e.to, 'totalDebitAmount', share);
    }
    return [...totals.values()];
}

function reportOf(projectId) {
    let entries = [];
    if (projectId === WEDDING) entries = weddingEntries();
    if (projectId === HOTEL) entries = weddingEntries().filter(e => e.projectLines.some(
        l => l.projectId === HOTEL));
    return { aioData: entries, accountWiseSummary: accountsOver(entries, projectId) };
}

module.exports = [
    {
        method: 'GET',
        path: 'project/report/:id',
        handler: async ctx => {
            ownRow(ctx, 'projects', ctx.params.id, 'Project');
            return ok(reportOf(ctx.params.id), 'Project report fetched');
        },
    },
];
