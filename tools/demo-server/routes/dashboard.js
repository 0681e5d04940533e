'use strict';

// The dashboard's day report and the global search. The report is computed from what the store
// holds, so a sale the point of sale saves raises the day's figures at the next visit: the day's
// sales and purchases of the location with what is still due on them, the seven days ending on
// that day, the top customers and products of those days, and the cash and bank accounts'
// balances. The expense lines are fixed below. The search finds a
// sale or purchase by invoice number or customer name, or a voucher by its number.

const { ok } = require('../lib/reply');
const { ownRows } = require('../lib/helpers');

// The day's cash and bank movements and the expense split, as the server's accounts would report
// them; the balances and dues are computed below.
const dashboard = {
    revenueFlow: {
        totalCashDr: 18450, totalBankDr: 9200.5, totalCashCr: 4300, totalBankCr: 2750,
        grossProfit: 6120, netProfit: 3480,
        expenseLines: [
            { totalPayments: 6000, toAccount: '6650b5000000000000000e01',
              toAccountName: 'Shop Rent', percentage: 60 },
            { totalPayments: 2500, toAccount: '6650b5000000000000000e02',
              toAccountName: 'Electricity', percentage: 25 },
            { totalPayments: 1500, toAccount: '6650b5000000000000000e03',
              toAccountName: 'Tea and Snacks', percentage: 15 },
        ],
    },
};

// "dd-MM-yyyy" to "yyyy-MM-dd"; null when it is not such a date.
function isoDay(text) {
    const m = /^(\d{2})-(\d{2})-(\d{4})$/.exec(String(text || ''));
    return m ? `${m[3]}-${m[2]}-${m[1]}` : null;
}

// The day a stored date-time falls on, as the demo writes them (local, or UTC for "Z").
function dayOf(value) {
    return typeof value === 'string' ? value.slice(0, 10) : '';
}

function daysBefore(iso, count) {
    const days = [];
    const end = new Date(`${iso}T00:00:00Z`);
    for (let k = count - 1; k >= 0; k--) {
        const d = new Date(end.getTime() - k * 86400000);
        days.push(d.toISOString().slice(0, 10));
    }
    return days;
}

const isSale = s => !s.isSaleReturn && (s.saleType || 'Sales') === 'Sales' &&
    s.status !== 'draft' && !s.isQuotation;
const at = location => r => !location || r.location === location;
const sum = (rows, key) => rows.reduce((t, r) => t + (Number(r[key]) || 0), 0);

function topCustomers(ctx, sales) {
    const totals = new Map();
    for (const s of sales) {
        if (!s.customer) continue;
        const id = typeof s.customer === 'object' ? s.customer._id : s.customer;
        totals.set(id, (totals.get(id) || 0) + (Number(s.finalTotal) || 0));
    }
    return [...totals].sort((a, b) => b[1] - a[1]).slice(0, 5).map(([id, total]) => {
        const account = ctx.store.find('accounts', id) || {};
        return { _id: id, name: account.name, phone: account.phone, totalAmount: total };
    });
}

function topProducts(sales) {
    const totals = new Map();
    for (const s of sales) {
        for (const line of s.itemLines || []) {
            const product = line.product || {};
            const id = typeof product === 'object' ? product._id : product;
            const row = totals.get(id) || { _id: id, productName: product.name, sku: product.sku,
                                           image: product.images || [], quantity: 0,
                                           totalAmount: 0 };
            row.quantity += Number(line.quantity) || 0;
            row.totalAmount += (Number(line.quantity) || 0) * (Number(line.unit_price_inc_tax) || 0);
            totals.set(id, row);
        }
    }
    return [...totals.values()].sort((a, b) => b.totalAmount - a.totalAmount).slice(0, 5);
}

function balanceOf(ctx, type, location) {
    return ownRows(ctx, 'accounts', a => a.type === type &&
        (!location || !Array.isArray(a.locations) || a.locations.length === 0 ||
         a.locations.some(l => (typeof l === 'object' ? l._id : l) === location)))
        .reduce((t, a) => t + (Number(a.balance) || 0), 0);
}

async function report(ctx) {
    const from = isoDay(ctx.query.get('from'));
    const to = isoDay(ctx.query.get('to')) || from;
    const location = ctx.query.get('location') || '';
    const inPeriod = r => from && dayOf(r.saleDate || r.purchaseDate) >= from &&
        dayOf(r.saleDate || r.purchaseDate) <= to;
    const sales = ownRows(ctx, 'sales', s => isSale(s) && at(location)(s));
    const purchases = ownRows(ctx, 'purchases', p => !p.isReturn && at(location)(p));
    const today = sales.filter(inPeriod);
    const bought = purchases.filter(inPeriod);
    const week = to ? daysBefore(to, 7) : [];
    const weekSales = sales.filter(s => week.includes(dayOf(s.saleDate)));
    return ok({
        totalSales: { sales: sum(today, 'finalTotal'), dues: sum(today, 'dueAmount') },
        totalPurchases: { purchases: sum(bought, 'finalTotal'), dues: sum(bought, 'dueAmount') },
        sevenDaysSalesReport: week.map(day => ({
            date: day,
            sales: sum(weekSales.filter(s => dayOf(s.saleDate) === day), 'finalTotal'),
        })),
        sevenDaysTopData: {
            topCustomers: topCustomers(ctx, weekSales),
            topProducts: topProducts(weekSales),
        },
        revenueFlow: {
            ...dashboard.revenueFlow,
            currentCashBalance: balanceOf(ctx, 'Cash-in-hand', location),
            currentBankBalance: balanceOf(ctx, 'Bank Accounts', location),
            totalReceivableAmount: sum(sales, 'dueAmount'),
            totalPayableAmount: sum(purchases, 'dueAmount'),
        },
    }, 'Dashboard fetched');
}

// A sale or purchase as the ledger's entry card reads it.
function documentEntry(ctx, doc, type) {
    const party = doc.customer || doc.supplier;
    const id = party && typeof party === 'object' ? party._id : party;
    const account = id ? ctx.store.find('accounts', id) || {} : {};
    return {
        _id: doc._id, type, refType: type, date: doc.saleDate || doc.purchaseDate,
        voucherNo: doc.invoiceNo || doc.purchaseNo || doc.voucherNo,
        to: { _id: id || null, name: account.name || null }, amount: Number(doc.finalTotal) || 0,
        itemLines: (doc.itemLines || []).map(l => ({
            sku: l.product && typeof l.product === 'object' ? l.product.sku || null : null,
            name: l.product && typeof l.product === 'object' ? l.product.name : null,
            quantity: Number(l.quantity) || 0, price: Number(l.unit_price_inc_tax) || 0,
            tax: Number(l.item_tax) || 0,
        })),
    };
}

async function search(ctx) {
    const body = ctx.body || {};
    const type = String(body.type || '');
    const query = String(body.query || '').trim().toLowerCase();
    const matches = (...values) => query !== '' &&
        values.some(v => v !== null && v !== undefined && String(v).toLowerCase().includes(query));
    const partyName = doc => {
        const party = doc.customer || doc.supplier;
        const id = party && typeof party === 'object' ? party._id : party;
        return id ? (ctx.store.find('accounts', id) || {}).name : null;
    };
    const wants = kind => type === '' || type === kind;
    // A number typed whole finds its own document before those whose numbers hold it.
    const best = rows => rows.find(r => [r.invoiceNo, r.purchaseNo, r.voucherNo]
        .some(v => v !== undefined && v !== null && String(v).toLowerCase() === query)) || rows[0];
    if (wants('Sales')) {
        const sale = best(ownRows(ctx, 'sales', s => matches(s.invoiceNo, partyName(s))));
        if (sale) return ok(documentEntry(ctx, sale, 'sale'), 'Found');
    }
    if (wants('Purchase')) {
        const purchase = best(ownRows(ctx, 'purchases', p =>
            matches(p.invoiceNo, p.purchaseNo, partyName(p))));
        if (purchase) return ok(documentEntry(ctx, purchase, 'purchase'), 'Found');
    }
    if (wants('Vouchers')) {
        const voucher = best(ownRows(ctx, 'vouchers', v => matches(v.voucherNo, v.description)));
        if (voucher) {
            const account = ref => {
                const id = ref && typeof ref === 'object' ? ref._id : ref;
                const found = id ? ctx.store.find('accounts', id) || {} : {};
                return { _id: id || null, name: found.name || null };
            };
            return ok({ _id: voucher._id, type: 'transaction', refType: voucher.type || null,
                        date: voucher.date, voucherNo: voucher.voucherNo,
                        description: voucher.description || null,
                        from: account(voucher.from), to: account(voucher.to),
                        amount: Number(voucher.finalTotal ?? voucher.amount) || 0 }, 'Found');
        }
    }
    return ok(null, 'Nothing found');
}

module.exports = [
    { method: 'GET', path: 'app/dashboard/report', handler: report },
    { method: 'POST', path: 'search', handler: search },
];
