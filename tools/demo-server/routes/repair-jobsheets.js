'use strict';

// The job-sheet list of the repairs screen: a page of the location's sheets under a status
// tab ("type", the statuses' type; "All" is every one) or the filter panel's keys, newest
// first; and deleting a sheet, after which it is gone from the next page.

const { ok, paginate } = require('../lib/reply');
const { ownRows, removeOwn } = require('../lib/helpers');
const { expandAll } = require('../lib/records');

// "dd-MM-yyyy" as the first or last millisecond of the day it names; null when empty.
function dayOf(text, endOfDay) {
    const m = /^(\d{2})-(\d{2})-(\d{4})$/.exec(text || '');
    if (!m) return null;
    const day = Date.UTC(Number(m[3]), Number(m[2]) - 1, Number(m[1]));
    return endOfDay ? day + 86400000 - 1 : day;
}

function within(stamp, from, to) {
    if (from === null || to === null) return true;
    const at = Date.parse(stamp && !/Z$|[+-]\d\d:\d\d$/.test(stamp) ? `${stamp}Z` : stamp);
    return Number.isFinite(at) && at >= from && at <= to;
}

// "customFields=<id>:<value>:<type>,…": a text field holds the value (any letter case), a
// number field equals it. The value itself may hold ":" (the type is the last part).
function customFieldTests(text) {
    if (!text) return [];
    return text.split(',').map(part => {
        const first = part.indexOf(':');
        const last = part.lastIndexOf(':');
        if (first < 0 || last <= first) return () => true;
        const id = part.slice(0, first);
        const value = part.slice(first + 1, last);
        const type = part.slice(last + 1);
        return row => (row.dataLines || []).some(line => line.customFieldId === id && (
            type === 'number'
                ? Number(line.value) === Number(value)
                : String(line.value || '').toLowerCase().includes(value.toLowerCase())));
    });
}

function jobSheetFilter(ctx) {
    const q = ctx.query;
    const location = q.get('location');
    const type = q.get('type');
    const typeOf = new Map(ownRows(ctx, 'repairStatuses').map(s => [s.name, s.type]));
    const search = (q.get('search') || '').toLowerCase();
    const equal = key => {
        const wanted = q.get(key);
        return row => !wanted || row[key] === wanted;
    };
    const tests = [
        row => !location || row.location === location,
        row => !type || type === 'All' || typeOf.get(row.status) === type,
        row => !search || [row.jobSheetNo, row.serialNumber]
            .some(text => String(text || '').toLowerCase().includes(search)),
        equal('status'), equal('customer'), equal('servicer'), equal('device'),
        equal('deviceModel'), equal('addedBy'), equal('advisor'),
        row => within(row.updatedAt, dayOf(q.get('from'), false), dayOf(q.get('to'), true)),
        row => within(row.createdAt, dayOf(q.get('createdFrom'), false),
                      dayOf(q.get('createdTo'), true)),
        ...customFieldTests(q.get('customFields')),
    ];
    return row => tests.every(test => test(row));
}

module.exports = [
    {
        method: 'GET',
        path: 'repair/jobsheet',
        handler: async ctx => {
            const rows = ownRows(ctx, 'jobSheets', jobSheetFilter(ctx))
                .sort((a, b) => String(b.createdAt || '').localeCompare(String(a.createdAt || '')));
            const page = paginate(rows, ctx.query);
            return ok({ ...page, docs: expandAll(ctx.store, 'jobSheets', page.docs) },
                      'Job sheets fetched');
        },
    },
    {
        method: 'DELETE',
        path: 'repair/jobsheet/delete/:id',
        handler: async ctx => {
            removeOwn(ctx, 'jobSheets', ctx.params.id, 'Job sheet');
            return ok(null, 'JobSheet Deleted Successfully');
        },
    },
];
