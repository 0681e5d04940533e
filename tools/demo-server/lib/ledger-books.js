'use strict';

// An account's ledger worked out from what the store holds: its sales and purchases (and their
// returns), the payments made with them, the vouchers' lines and the sample books of
// `ledgerSamples`, each as an entry on the account's debit or credit side with the running
// balance after it. A saved sale, purchase or voucher moves the ledger and the balance at once.

const { ownRows } = require('./helpers');

const DEBIT = new Set(['debit', 'expensePurchaseReturn', 'purchaseReturn', 'sale', 'journalDebit']);
const CREDIT = new Set(['credit', 'expensePurchase', 'saleReturn', 'purchase', 'journalCredit']);

// The client's rule: false debit, true credit, null neither (a payment from an account to itself
// moves nothing in its ledger).
function sideOf(type, fromId, toId, account) {
    if (type === 'payment' || type === 'receipt') {
        const isTo = toId === account;
        const isFrom = fromId === account;
        if (isTo && isFrom) return null;
        if (isTo) return false;
        if (isFrom) return true;
        return null;
    }
    if (DEBIT.has(type)) return false;
    if (CREDIT.has(type)) return true;
    return null;
}

function party(ctx, id) {
    if (!id) return null;
    const key = typeof id === 'object' ? id._id : id;
    const row = ctx.store.find('accounts', key);
    return { _id: key, name: row ? row.name : (typeof id === 'object' ? id.name : null) };
}

function itemLine(line) {
    const product = line.product && typeof line.product === 'object' ? line.product : {};
    return {
        sku: line.sku ?? product.sku ?? null, subSku: line.subSku ?? null,
        productId: product._id ?? line.productId ?? null, name: line.name ?? product.name ?? null,
        sellLineNote: line.sell_line_note || null, unit: line.unit ?? null,
        quantity: line.quantity ?? null,
        price: line.unit_price_inc_tax ?? line.unit_price ?? line.unitPrice ?? line.price ?? null,
        tax: line.item_tax ?? line.tax ?? null, type: line.actionType ?? line.type ?? null,
        variationData: line.variationData || [],
    };
}

// Every entry of the store that touches `account`, in one shape: kind (the entry's type), the
// document's kind and id, its number, day, amount, parties and item lines.
function entriesOf(ctx, account) {
    const entries = [];
    const add = e => entries.push(e);
    for (const s of ownRows(ctx, 'sales', r => r.status !== 'draft' && !r.isQuotation)) {
        const kind = s.isSaleReturn ? 'saleReturn' : 'sale';
        const customer = party(ctx, s.customer);
        if (customer && customer._id === account) {
            add({ kind, doc: 'sale', refType: kind, refId: s._id, no: s.invoiceNo, date: s.saleDate,
                  location: s.location, amount: s.finalTotal, description: `Sale ${s.invoiceNo}`,
                  from: customer, to: customer, itemLines: (s.itemLines || []).map(itemLine) });
        }
        for (const p of s.paymentLines || []) {
            const from = party(ctx, p.from);
            const to = party(ctx, p.to);
            if ((from && from._id === account) || (to && to._id === account)) {
                add({ kind: 'receipt', doc: 'transaction', refType: 'receipt', refId: s._id,
                      no: s.invoiceNo, date: p.date || s.saleDate, location: s.location,
                      amount: p.amount, description: `Received for ${s.invoiceNo}`, from, to,
                      narration: p.narration || null });
            }
        }
    }
    for (const p of ownRows(ctx, 'purchases', r => r.status !== 'draft')) {
        const kind = p.isPurchaseReturn ? 'purchaseReturn' : 'purchase';
        const supplier = party(ctx, p.supplier);
        if (supplier && supplier._id === account) {
            add({ kind, doc: 'purchase', refType: kind, refId: p._id, no: p.voucherNo,
                  date: p.purchaseDate, location: p.location, amount: p.finalTotal,
                  description: `Purchase ${p.voucherNo}`, from: supplier, to: supplier,
                  itemLines: (p.itemLines || []).map(itemLine) });
        }
        for (const line of p.paymentLines || []) {
            const from = party(ctx, line.from);
            const to = party(ctx, line.to);
            if ((from && from._id === account) || (to && to._id === account)) {
                add({ kind: 'payment', doc: 'transaction', refType: 'payment', refId: p._id,
                      no: p.voucherNo, date: line.date || p.purchaseDate, location: p.location,
                      amount: line.amount, description: `Paid for ${p.voucherNo}`, from, to });
            }
        }
    }
    for (const v of ownRows(ctx, 'vouchers')) {
        for (const line of v.transactionLines || []) {
            const from = party(ctx, line.from);
            const to = party(ctx, line.to);
            if ((from && from._id === account) || (to && to._id === account)) {
                // A payment's or receipt's lines carry no type: the voucher's names them.
                add({ kind: line.type || v.type, doc: 'transaction', refType: 'voucher', refId: v._id,
                      no: v.voucherNo, date: line.date || v.date, location: v.location,
                      amount: line.amount, description: v.description || line.name || '',
                      from, to, narration: line.narration || null });
            }
        }
    }
    for (const s of ownRows(ctx, 'ledgerSamples', r => r.account === account)) {
        add({ ...s, from: party(ctx, s.from), to: party(ctx, s.to) });
    }
    return entries;
}

// "dd-MM-yyyy" as the day it names, in milliseconds; null for an empty or unreadable text.
function dayOf(text, endOfDay) {
    const m = /^(\d{2})-(\d{2})-(\d{4})$/.exec(text || '');
    if (!m) return null;
    const day = Date.UTC(Number(m[3]), Number(m[2]) - 1, Number(m[1]));
    return endOfDay ? day + 86400000 - 1 : day;
}

// The entries of the period (either end open when empty) in date order, with the balance after
// each: the opening balance, plus every debit and less every credit up to and with the entry.
function ledgerOf(ctx, accountRow, query) {
    const account = accountRow._id;
    const from = dayOf(query.get('from'), false);
    const to = dayOf(query.get('to'), true);
    const location = query.get('location') || '';
    const all = entriesOf(ctx, account)
        .map(e => ({ ...e, side: sideOf(e.kind, e.from && e.from._id, e.to && e.to._id, account),
                     at: Date.parse(e.date) }))
        .sort((a, b) => (a.at - b.at) || String(a.no).localeCompare(String(b.no)));
    let balance = typeof accountRow.openingBalance === 'number' ? accountRow.openingBalance : 0;
    const shown = [];
    for (const e of all) {
        if (e.side === false) balance += e.amount || 0;
        if (e.side === true) balance -= e.amount || 0;
        if ((from !== null && e.at < from) || (to !== null && e.at > to)) continue;
        if (location !== '' && e.location && e.location !== location) continue;
        shown.push({ ...e, balance });
    }
    return { entries: shown, balance };
}

function transactionOf(e) {
    return {
        _id: `${e.refId}-${e.kind}-${e.no}`, type: e.kind, refType: e.refType, refId: e.refId,
        description: e.description, transactionNo: e.no, narration: e.narration || null,
        amount: e.amount, balance: e.balance, date: e.date, from: e.from, to: e.to,
    };
}

function aioItemOf(e) {
    return {
        _id: e.refId, type: e.doc, refType: e.refType, voucherNo: e.no, date: e.date,
        description: e.description, from: e.from || { _id: null, name: null },
        to: e.to || { _id: null, name: null }, amount: e.amount, balance: e.balance,
        itemLines: e.itemLines || [],
    };
}

// The account's balance over every entry the store holds.
function balanceOf(ctx, accountRow) {
    return ledgerOf(ctx, accountRow, new URLSearchParams()).balance;
}

module.exports = { sideOf, entriesOf, ledgerOf, transactionOf, aioItemOf, balanceOf };
