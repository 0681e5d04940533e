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

// The groups whose balances are the period's income and expenses rather than what the business
// owns or owes: the balance sheet carries them as one profit and loss line.
const PL_GROUPS = new Set(['Sales Accounts', 'Purchase Accounts', 'Direct Expenses',
                           'Indirect Expenses', 'Direct Income', 'Indirect Income']);
const EXPENSE_GROUPS = new Set(['Direct Expenses', 'Indirect Expenses']);
const INCOME_GROUPS = new Set(['Direct Income', 'Indirect Income']);

// The trial balance's groups of what is owned and owed, and the period's profit (a credit) or
// loss (a debit) as "Profit & Loss A/c", so its two sides come to the same total.
function balanceSheet(ctx, query) {
    const groups = trialBalance(ctx, query);
    let profit = 0;
    const kept = [];
    for (const g of groups) {
        if (PL_GROUPS.has(g.groupName)) profit += g.creditBalance - g.debitBalance;
        else kept.push(g);
    }
    profit = round(profit);
    if (profit !== 0) {
        const side = { debitBalance: profit < 0 ? -profit : 0, creditBalance: profit > 0 ? profit : 0 };
        kept.push({ groupName: 'Profit & Loss A/c', ...side,
                    subItems: [{ name: 'Current Period', ...side }] });
    }
    return kept.sort((a, b) => a.groupName.localeCompare(b.groupName));
}

const sum = (rows, pick) => round(rows.reduce((n, r) => n + (Number(pick(r)) || 0), 0));

// Payments to expense accounts and receipts from income accounts, one entry per account in
// the order first met, with the account's type as stored (absent when it has none).
function accountEntries(ctx, moved, side, groupsOf, amountKey) {
    const entries = new Map();
    for (const p of moved) {
        const account = p[side];
        if (!account || String(account.key).startsWith('book:') || !groupsOf.has(account.group)) {
            continue;
        }
        const row = ctx.store.find('accounts', account.key);
        const entry = entries.get(account.key) || {
            toAccount: account.key, toAccountName: account.name,
            ...(row && row.type ? { type: row.type } : {}), [amountKey]: 0, date: p.date,
        };
        entry[amountKey] = round(entry[amountKey] + p.amount);
        entry.date = p.date;
        entries.set(account.key, entry);
    }
    return [...entries.values()];
}

// The statement for the period and locations asked, worked out from the same books as the
// trial balance: sales and purchases net of tax, expense purchases, the payments and receipts
// of expense and income accounts, and the profit of everything before the period as the
// opening balance.
function profitLoss(ctx, query) {
    const period = periodOf(query);
    const locations = locationsOf(query);
    const here = (date, location) => inPeriod(period, date) && atLocations(locations, location);
    const net = d => (d.finalTotal || 0) - (d.taxValue || 0);
    const sales = ownRows(ctx, 'sales', r => r.status !== 'draft' && !r.isQuotation &&
                                               here(r.saleDate, r.location));
    const purchases = ownRows(ctx, 'purchases', r => r.status !== 'draft' &&
                                                       here(r.purchaseDate, r.location));
    const bought = ownRows(ctx, 'expensePurchases', r => r.status !== 'draft' &&
                                                           here(r.purchaseDate || r.date, r.location));
    const sold = sales.filter(s => !s.isSaleReturn);
    const returned = sales.filter(s => s.isSaleReturn);
    const inward = purchases.filter(p => !p.isPurchaseReturn);
    const outward = purchases.filter(p => p.isPurchaseReturn);
    const moved = postings(ctx).filter(p => here(p.date, p.location));
    const payments = accountEntries(ctx, moved, 'debit', EXPENSE_GROUPS, 'totalPayments');
    const income = accountEntries(ctx, moved, 'credit', INCOME_GROUPS, 'totalReceipts');

    const totalSales = sum(sold, net);
    const totalSellReturn = sum(returned, net);
    const totalPurchases = sum(inward, net);
    const totalPurchaseReturn = sum(outward, net);
    const totalPurchaseCostFromSales = sum(sold, s => s.profitData && s.profitData.totalPurchaseCostInc);
    const totalExpensePurchases = sum(bought.filter(b => !b.isPurchaseReturn), net);
    const totalPayments = sum(payments, e => e.totalPayments);
    const totalReceived = sum(income, e => e.totalReceipts);
    const direct = (list, types, key) => sum(list.filter(e => types.includes(e.type)), e => e[key]);
    const directExpenses = direct(payments, ['Expenses (Direct/Mfg.)', 'Direct Expenses',
                                             'Misc. Expenses'], 'totalPayments');
    const directIncome = direct(income, ['Direct Income'], 'totalReceipts');

    const openingStockValue = 0;
    const closingStockValue = round(Math.max(0, totalPurchases - totalPurchaseReturn -
                                                totalPurchaseCostFromSales));
    const cogs = round(openingStockValue + totalPurchases - totalPurchaseReturn - closingStockValue);
    const grossProfit = round(totalSales - totalSellReturn - cogs - directExpenses + directIncome);
    const netProfitWoOpeningBalance = round(grossProfit + (totalReceived - directIncome) -
                                            (totalPayments - directExpenses) - totalExpensePurchases);
    let openingBalance = 0;
    if (period.from !== null) {
        const before = new Date(period.from - 86400000);
        const day = `${String(before.getUTCDate()).padStart(2, '0')}-` +
                    `${String(before.getUTCMonth() + 1).padStart(2, '0')}-${before.getUTCFullYear()}`;
        const earlier = new URLSearchParams({ location: query.get('location') || '', to: day });
        openingBalance = profitLoss(ctx, earlier).netProfit;
    }
    return {
        sales: { totalSales, totalSellReturn, totalDiscounts: sum(sold, s => s.discount),
                 totalSellRoundOff: sum(sold, s => s.roundOff), data: [] },
        purchases: { totalPurchases, totalPurchaseReturn,
                     totalPurchaseDiscounts: sum(inward, p => p.discount),
                     totalPurchaseRoundOff: sum(inward, p => p.roundOff),
                     totalFreightCharges: sum(inward, p => p.freightCharges),
                     totalPurchaseCostFromSales, data: [] },
        expenses: {
            total: round(totalPayments + totalExpensePurchases),
            payments: { totalPayments, data: payments },
            expensePurchases: { totalExpensePurchases,
                                totalExpensePurchaseReturn: sum(bought.filter(b => b.isPurchaseReturn), net),
                                totalExpensePurchaseDiscounts: sum(bought, b => b.discount),
                                totalExpensePurchaseRoundOff: sum(bought, b => b.roundOff),
                                totalExpenseFreightCharges: sum(bought, b => b.freightCharges),
                                data: [] },
        },
        income: { totalReceived, data: income },
        cogs, openingStockValue, closingStockValue, grossProfit,
        netProfit: round(netProfitWoOpeningBalance + openingBalance), netProfitWoOpeningBalance,
        openingBalance: round(openingBalance),
    };
}

module.exports = { trialBalance, balanceSheet, profitLoss, postings };
