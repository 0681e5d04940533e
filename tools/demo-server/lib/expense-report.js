'use strict';

// "reports/expenses": the stored vouchers of a period that book an expense: an expense voucher,
// or one with a line whose debit ("to") account is of the type "Direct Expenses" or "Indirect
// Expenses". An empty end leaves that side open. Each goes out whole, its lines' accounts as
// records, in date order.

const { ownRows, out } = require('./helpers');
const { periodOf, inPeriod } = require('./report-books');

const EXPENSE_TYPES = ['Direct Expenses', 'Indirect Expenses'];
const refId = ref => (ref && typeof ref === 'object' ? ref._id : ref) || null;

function accountType(ctx, ref) {
    if (ref && typeof ref === 'object' && ref.type) return ref.type;
    const id = refId(ref);
    const row = id ? ctx.store.find('accounts', id) : null;
    return row ? row.type : null;
}

function isExpense(ctx, voucher) {
    if (voucher.type === 'expense') return true;
    return (voucher.transactionLines || []).some(l => EXPENSE_TYPES.includes(accountType(ctx, l.to)));
}

function expenseReport(ctx, query) {
    const period = periodOf(query);
    const rows = ownRows(ctx, 'vouchers', v => inPeriod(period, v.date) && isExpense(ctx, v));
    rows.sort((a, b) => Date.parse(a.date) - Date.parse(b.date));
    return rows.map(v => out(ctx, 'vouchers', v));
}

module.exports = { expenseReport };
