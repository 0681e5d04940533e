'use strict';

// The trial balance worked out from the stored books by double entry: every saved sale,
// purchase, expense purchase and voucher posts equal debits and credits, and each account's
// opening balance is set against the capital account, so the groups' debits and credits always
// come to the same total. Accounts without a stored group fall in the group their type names;
// the sales, purchase, tax and expense sides post to the book's own accounts.

const { ownRows } = require('./helpers');
const { periodOf, inPeriod, locationsOf, atLocations } = require('./report-books');

const BOOK = {
    sales: { name: 'Sales Account', group: 'Sales Accounts' },
    purchase: { name: 'Purchase Account', group: 'Purchase Accounts' },
    tax: { name: 'GST Payable', group: 'Duties & Taxes' },
    expense: { name: 'Expenses Account', group: 'Indirect Expenses' },
    capital: { name: 'Opening Balance Difference', group: 'Capital Account' },
    suspense: { name: 'Suspense Account', group: 'Suspense' },
};

const TYPE_GROUPS = {
    'sundry-debtors': 'Sundry Debtors', 'sundry-creditors': 'Sundry Creditors',
    'cash-in-hand': 'Cash-in-Hand', 'bank accounts': 'Bank Accounts',
};

function accountOf(ctx, ref) {
    const key = ref && typeof ref === 'object' ? ref._id : ref;
    if (!key) return null;
    const row = ctx.store.find('accounts', key);
    const name = row ? row.name : (typeof ref === 'object' && ref.name) || null;
    let group = null;
    const groupId = row && (row.group && typeof row.group === 'object' ? row.group._id : row.group);
    if (groupId) {
        const g = ctx.store.find('accountGroups', groupId);
        group = g ? g.name : null;
    }
    if (!group) {
        const type = String((row && row.type) || '').toLowerCase();
        group = TYPE_GROUPS[type] || (type ? type.replace(/(^|[-\s])\w/g, c => c.toUpperCase())
                                           : 'Ungrouped');
    }
    return { key, name, group };
}

const book = which => ({ key: `book:${which}`, ...BOOK[which] });

// Every posting of the stored books, the period and locations not yet applied.
function postings(ctx) {
    const out = [];
    const post = (date, location, debit, credit, amount) => {
        if (!amount) return;
        out.push({ date, location, debit: debit || book('suspense'),
                   credit: credit || book('suspense'), amount });
    };
    // A document's own side (party against its books), then each of its payment lines.
    const document = (d, date, partyRef, side, bookSide, reversed) => {
        const party = accountOf(ctx, partyRef);
        const total = d.finalTotal || 0;
        const tax = d.taxValue || 0;
        const [dr, cr] = side === 'party-debit' ? [party, null] : [null, party];
        const flip = (a, b, amount) => (reversed ? post(date, d.location, b, a, amount)
                                                 : post(date, d.location, a, b, amount));
        if (side === 'party-debit') {
            flip(dr, book(bookSide), total - tax);
            flip(dr, book('tax'), tax);
        } else {
            flip(book(bookSide), cr, total - tax);
            flip(book('tax'), cr, tax);
        }
        for (const line of d.paymentLines || []) {
            flip(accountOf(ctx, line.to), accountOf(ctx, line.from), line.amount || 0);
        }
    };
    for (const s of ownRows(ctx, 'sales', r => r.status !== 'draft' && !r.isQuotation)) {
        document(s, s.saleDate, s.customer, 'party-debit', 'sales', !!s.isSaleReturn);
    }
    for (const p of ownRows(ctx, 'purchases', r => r.status !== 'draft')) {
        document(p, p.purchaseDate, p.supplier, 'party-credit', 'purchase', !!p.isPurchaseReturn);
    }
    for (const p of ownRows(ctx, 'expensePurchases', r => r.status !== 'draft')) {
        document(p, p.purchaseDate || p.date, p.supplier, 'party-credit', 'expense',
                 !!p.isPurchaseReturn);
    }
    for (const v of ownRows(ctx, 'vouchers')) {
        for (const line of v.transactionLines || []) {
            post(v.date, v.location, accountOf(ctx, line.to), accountOf(ctx, line.from),
                 line.amount || 0);
        }
    }
    return out;
}

function openings(ctx) {
    const out = [];
    for (const a of ownRows(ctx, 'accounts', r => (r.openingBalance || 0) !== 0)) {
        const account = accountOf(ctx, a._id);
        const amount = a.openingBalance;
        out.push(amount > 0 ? { debit: account, credit: book('capital'), amount }
                            : { debit: book('capital'), credit: account, amount: -amount });
    }
    return out;
}

const round = n => Math.round(n * 100) / 100;

// The groups in name order, each with its accounts: a group's debit is what its accounts in
// debit come to and its credit what those in credit come to, so one group may carry both.
function trialBalance(ctx, query) {
    const period = periodOf(query);
    const locations = locationsOf(query);
    const nets = new Map();
    const move = (account, amount) => {
        const entry = nets.get(account.key) || { ...account, net: 0 };
        entry.net += amount;
        nets.set(account.key, entry);
    };
    const moved = postings(ctx).filter(p => inPeriod(period, p.date) &&
                                            atLocations(locations, p.location));
    for (const p of [...openings(ctx), ...moved]) {
        move(p.debit, p.amount);
        move(p.credit, -p.amount);
    }
    const groups = new Map();
    for (const a of nets.values()) {
        const net = round(a.net);
        if (net === 0) continue;
        const group = groups.get(a.group) ||
            { groupName: a.group, debitBalance: 0, creditBalance: 0, subItems: [] };
        const item = { name: a.name, debitBalance: net > 0 ? net : 0,
                       creditBalance: net < 0 ? -net : 0 };
        group.debitBalance = round(group.debitBalance + item.debitBalance);
        group.creditBalance = round(group.creditBalance + item.creditBalance);
        group.subItems.push(item);
        groups.set(a.group, group);
    }
    return [...groups.values()].sort((a, b) => a.groupName.localeCompare(b.groupName));
}

module.exports = { trialBalance, postings };
