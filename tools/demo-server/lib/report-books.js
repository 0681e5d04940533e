'use strict';

// The accounts reports worked out from what the store holds: the day book of a period at some
// locations (stored sales, purchases, expense purchases, stock journals and vouchers, with the
// sample entries of `dayBookSamples`), the bills still open and the parties owed or owing (the
// due purchases and sales with `billSamples`), and the daily sales, expense and payment summary
// with its payment accounts. A saved document moves every one of them at once.

const { ownRows, out } = require('./helpers');

// "dd-MM-yyyy" as the first or last millisecond of the day it names; null when empty.
function dayOf(text, endOfDay) {
    const m = /^(\d{2})-(\d{2})-(\d{4})$/.exec(text || '');
    if (!m) return null;
    const day = Date.UTC(Number(m[3]), Number(m[2]) - 1, Number(m[1]));
    return endOfDay ? day + 86400000 - 1 : day;
}

function periodOf(query) {
    return { from: dayOf(query.get('from'), false), to: dayOf(query.get('to'), true) };
}

function inPeriod(period, when) {
    const at = Date.parse(when);
    if (Number.isNaN(at)) return period.from === null && period.to === null;
    return (period.from === null || at >= period.from) && (period.to === null || at <= period.to);
}

// "a,b": the locations asked for; none asked, every location.
function locationsOf(query) {
    return (query.get('location') || '').split(',').map(l => l.trim()).filter(Boolean);
}

function atLocations(locations, location) {
    return locations.length === 0 || locations.includes(location);
}

function party(ctx, ref) {
    if (!ref) return null;
    const key = typeof ref === 'object' ? ref._id : ref;
    const row = key ? ctx.store.find('accounts', key) : null;
    return { _id: key || null, name: row ? row.name : (typeof ref === 'object' ? ref.name : null) };
}

function accountType(ctx, ref) {
    const key = ref && typeof ref === 'object' ? ref._id : ref;
    const row = key ? ctx.store.find('accounts', key) : null;
    return String((row && row.type) || (ref && ref.type) || '').toLowerCase();
}

const isCash = type => type.startsWith('cash');
const isBank = type => type.startsWith('bank');

// The part of a document's payment lines that went through cash and through a bank, the
// money's own account being `side` of each line ("to" for money in, "from" for money out).
function settled(ctx, lines, side) {
    let cash = 0;
    let bank = 0;
    for (const line of lines || []) {
        const type = accountType(ctx, line[side]);
        if (isCash(type)) cash += line.amount || 0;
        else if (isBank(type)) bank += line.amount || 0;
    }
    return { cash, bank };
}

function quantityOf(lines, kind) {
    return (lines || []).filter(l => !kind || l.actionType === kind)
        .reduce((sum, l) => sum + (Number(l.quantity) || 0), 0);
}

// Every entry of the day book in one shape, the period and locations not yet applied.
function dayBookEntries(ctx) {
    const entries = [];
    for (const s of ownRows(ctx, 'sales', r => r.status !== 'draft' && !r.isQuotation)) {
        const paid = settled(ctx, s.paymentLines, 'to');
        entries.push({
            _id: s._id, type: s.isSaleReturn ? 'saleReturn' : 'sale', location: s.location,
            date: s.saleDate, voucherNo: s.invoiceNo || null, refNo: s.refNo || null,
            paymentType: s.paymentStatus || null, from: party(ctx, s.customer),
            to: { _id: null, name: 'Sales' }, voucherValue: s.finalTotal ?? null, inward: null,
            outward: quantityOf(s.itemLines), byBank: paid.bank, byCash: paid.cash,
            byAdvanceBalance: null, byDue: s.dueAmount ?? null, byAdj: null,
            description: s.isSaleReturn ? 'Sale return' : 'Sale',
        });
    }
    const purchaseEntry = (p, type) => {
        const paid = settled(ctx, p.paymentLines, 'from');
        return {
            _id: p._id, type, location: p.location, date: p.purchaseDate,
            voucherNo: p.voucherNo || null, refNo: p.refNo || null,
            paymentType: p.paymentStatus || null, from: { _id: null, name: 'Purchase' },
            to: party(ctx, p.supplier), voucherValue: p.finalTotal ?? null,
            inward: quantityOf(p.itemLines), outward: null, byBank: paid.bank, byCash: paid.cash,
            byAdvanceBalance: null, byDue: p.dueAmount ?? null, byAdj: null,
            description: p.narration || null,
        };
    };
    for (const p of ownRows(ctx, 'purchases', r => r.status !== 'draft')) {
        entries.push(purchaseEntry(p, p.isPurchaseReturn ? 'purchaseReturn' : 'purchase'));
    }
    for (const p of ownRows(ctx, 'expensePurchases', r => r.status !== 'draft')) {
        entries.push(purchaseEntry(p, p.isPurchaseReturn ? 'expensePurchaseReturn' : 'expensePurchase'));
    }
    for (const j of ownRows(ctx, 'stockJournals')) {
        entries.push({
            _id: j._id, type: 'stockJournal', location: j.consumedLocation || j.generatedLocation,
            date: j.date, voucherNo: j.voucherNo || null, refNo: null, paymentType: null,
            from: null, to: null, voucherValue: j.totalGeneratedValue ?? null,
            inward: j.totalGeneratedQuantity ?? quantityOf(j.itemLines, 'Generated'),
            outward: j.totalConsumedQuantity ?? quantityOf(j.itemLines, 'Consumed'),
            byBank: null, byCash: null, byAdvanceBalance: null, byDue: null, byAdj: null,
            description: j.narration || null,
        });
    }
    for (const v of ownRows(ctx, 'vouchers')) {
        const type = String(v.type || '').toLowerCase();
        const lines = v.transactionLines || [];
        const first = lines[0] || {};
        const money = type === 'receipt' ? settled(ctx, lines, 'to') : settled(ctx, lines, 'from');
        entries.push({
            _id: v._id, type, location: v.location, date: v.date, voucherNo: v.voucherNo || null,
            refNo: v.refNo || null, paymentType: v.mode || null, from: party(ctx, first.from),
            to: party(ctx, first.to), voucherValue: v.finalTotal ?? null,
            inward: type === 'receipt' ? v.finalTotal ?? null : null,
            outward: type === 'payment' ? v.finalTotal ?? null : null,
            byBank: type === 'journal' ? null : money.bank,
            byCash: type === 'journal' ? null : money.cash,
            byAdvanceBalance: null, byDue: null, byAdj: null, description: v.description || null,
        });
    }
    for (const e of ownRows(ctx, 'dayBookSamples')) {
        entries.push(structuredClone(e));
    }
    return entries;
}

// The day book of the query's period and locations, oldest first.
function dayBook(ctx, query) {
    const period = periodOf(query);
    const locations = locationsOf(query);
    return dayBookEntries(ctx)
        .filter(e => inPeriod(period, e.date) && atLocations(locations, e.location))
        .sort((a, b) => (Date.parse(a.date) - Date.parse(b.date)) ||
                        String(a.voucherNo).localeCompare(String(b.voucherNo)))
        .map(({ location, business, ...e }) => e);
}

// The bills still due on one side ("payable": purchases, "receivable": sales), in one shape.
function openBills(ctx, kind) {
    const bills = [];
    const add = (b, partyRef) => {
        const who = party(ctx, partyRef);
        bills.push({
            _id: b._id, billNo: b.billNo, date: b.date, customerId: who ? who._id : null,
            customerName: who ? who.name : null, taxableValue: b.taxableValue ?? null,
            dueAmount: b.dueAmount, taxValue: b.taxValue ?? null, finalTotal: b.finalTotal,
            type: kind === 'payable' ? 'Purchase' : 'Sale', location: b.location,
            category: b.category || null, group: who ? groupOf(ctx, who._id) : null,
        });
    };
    if (kind === 'payable') {
        for (const p of ownRows(ctx, 'purchases', r => r.status !== 'draft' && !r.isPurchaseReturn &&
                                                    (r.dueAmount || 0) > 0)) {
            add({ ...p, billNo: p.voucherNo, date: p.purchaseDate }, p.supplier);
        }
    } else {
        for (const s of ownRows(ctx, 'sales', r => r.status !== 'draft' && !r.isQuotation &&
                                                !r.isSaleReturn && (r.dueAmount || 0) > 0)) {
            add({ ...s, billNo: s.invoiceNo, date: s.saleDate }, s.customer);
        }
    }
    for (const b of ownRows(ctx, 'billSamples', r => r.kind === kind)) add(b, b.supplier);
    return bills;
}

function groupOf(ctx, accountId) {
    const row = accountId ? ctx.store.find('accounts', accountId) : null;
    const group = row && row.group;
    return group && typeof group === 'object' ? group._id : group || null;
}

// "accGroup", "supplier" or "customer", "from" with "to", "category", "location": each only
// when sent.
function billReport(ctx, kind, query) {
    const period = periodOf(query);
    const locations = locationsOf(query);
    const group = query.get('accGroup') || '';
    const who = query.get(kind === 'payable' ? 'supplier' : 'customer') || '';
    const categories = (query.get('category') || '').split(',').filter(Boolean);
    return openBills(ctx, kind)
        .filter(b => (group === '' || b.group === group) && (who === '' || b.customerId === who) &&
                     inPeriod(period, b.date) && atLocations(locations, b.location) &&
                     (categories.length === 0 || categories.includes(b.category)))
        .sort((a, b) => Date.parse(a.date) - Date.parse(b.date))
        .map(({ location, category, group: _, ...b }) => b);
}

// "payable=1": the suppliers owed, "payable=-1": the customers owing, each with what is open
// on its bills at the locations asked for.
function partiesOwed(ctx, kind, query) {
    const locations = locationsOf(query);
    const owed = new Map();
    for (const b of openBills(ctx, kind)) {
        if (!b.customerId || !atLocations(locations, b.location)) continue;
        owed.set(b.customerId, (owed.get(b.customerId) || 0) + (b.dueAmount || 0));
    }
    return [...owed.entries()].map(([accountId, balance]) => {
        const row = ctx.store.find('accounts', accountId);
        return { ...(row ? out(ctx, 'accounts', row) : { _id: accountId }), balance };
    });
}

// The summary of a period at some locations: one line per kind of document with what it came
// to and how it was settled, and the cash and bank accounts' movement.
function dsep(ctx, query) {
    const period = periodOf(query);
    const locations = locationsOf(query);
    const lines = new Map();
    const line = (key, name, isCredit) => {
        if (!lines.has(key)) {
            lines.set(key, {
                id: key, name, isCredit, totalAmount: 0, actualAmount: 0, dueAmount: 0,
                bankDebit: 0, bankCredit: 0, cashDebit: 0, cashCredit: 0, advanceBalance: 0,
                adjustment: 0,
            });
        }
        return lines.get(key);
    };
    const NAMES = {
        sale: ['Sales', true], saleReturn: ['Sales Return', false],
        purchase: ['Purchase', false], purchaseReturn: ['Purchase Return', true],
        expensePurchase: ['Expense', false], expensePurchaseReturn: ['Expense Return', true],
        receipt: ['Receipt', true], payment: ['Payment', false],
    };
    for (const e of dayBookEntries(ctx)) {
        const named = NAMES[e.type];
        if (!named || !inPeriod(period, e.date) || !atLocations(locations, e.location)) continue;
        const l = line(e.type, named[0], named[1]);
        const bank = e.byBank || 0;
        const cash = e.byCash || 0;
        l.totalAmount += e.voucherValue || 0;
        l.dueAmount += e.byDue || 0;
        l.advanceBalance += e.byAdvanceBalance || 0;
        l.adjustment += e.byAdj || 0;
        l.actualAmount += bank + cash + (e.byAdvanceBalance || 0);
        // Money in is a debit of the cash or bank account, money out a credit.
        if (named[1]) {
            l.bankDebit += bank;
            l.cashDebit += cash;
        } else {
            l.bankCredit += bank;
            l.cashCredit += cash;
        }
    }
    const round = n => Math.round(n * 100) / 100;
    const primaryTable = [...lines.values()].map(l => {
        const out = { ...l };
        for (const [k, v] of Object.entries(out)) if (typeof v === 'number') out[k] = round(v);
        return out;
    });
    const paymentAccounts = ownRows(ctx, 'accounts', a => {
        const type = String(a.type || '').toLowerCase();
        return isCash(type) || isBank(type);
    }).map(a => {
        const type = String(a.type).toLowerCase();
        const mine = isCash(type) ? 'byCash' : 'byBank';
        let before = 0;
        let debit = 0;
        let credit = 0;
        for (const e of dayBookEntries(ctx)) {
            const named = NAMES[e.type];
            if (!named || !atLocations(locations, e.location)) continue;
            const amount = (named[1] ? 1 : -1) * (e[mine] || 0);
            const at = Date.parse(e.date);
            if (period.from !== null && at < period.from) before += amount;
            else if (inPeriod(period, e.date)) {
                if (amount >= 0) debit += amount;
                else credit -= amount;
            }
        }
        const opening = (a.openingBalance || 0) + before;
        return {
            id: a._id, name: a.name, openingBalance: round(opening), totalDebit: round(debit),
            totalCredit: round(credit), closingBalance: round(opening + debit - credit),
        };
    });
    return { primaryTable, paymentAccounts };
}

module.exports = {
    dayBook, billReport, partiesOwed, dsep, dayBookEntries, periodOf, inPeriod, locationsOf,
    atLocations,
};
