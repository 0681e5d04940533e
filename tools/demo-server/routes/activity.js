'use strict';

// The business's activity log, newest first, a page at a time.

const { ok, paginate } = require('../lib/reply');
const { listOut } = require('../lib/helpers');

async function activityLog(ctx) {
    const rows = listOut(ctx, 'activityLogs')
        .sort((a, b) => String(b.date).localeCompare(String(a.date)));
    return ok(paginate(rows, ctx.query, 10), 'Activity logs fetched');
}

module.exports = [
    { method: 'GET', path: 'activitylog', handler: activityLog },
];
