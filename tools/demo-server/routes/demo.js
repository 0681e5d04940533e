'use strict';

// A long list for the client's server-paged grids: many day-register-shaped rows (enough for
// dozens of pages), paged, sorted and filtered as every paged list of the server is. The rows
// are made, not stored: the same query always gives the same page.

const { ok, paginate } = require('../lib/reply');
const { applyGridQuery } = require('../lib/helpers');

const ROW_COUNT = 1000;
const USERS = [
    { _id: '6650a1000000000000000301', name: 'Anil Kumar' },
    { _id: '6650a1000000000000000302', name: 'Divya Menon' },
];

function makeRows() {
    const rows = [];
    const first = Date.UTC(2024, 0, 1, 3, 30);
    for (let i = 0; i < ROW_COUNT; i++) {
        const start = new Date(first + i * 86400000);
        const closed = i % 10 !== 9; // every tenth register is still open
        rows.push({
            _id: `6650a10000000000000${(0x10000 + i).toString(16)}`,
            business: '6650a1000000000000000001',
            location: '6650a1000000000000000101',
            number: i + 1,
            startDate: start.toISOString(),
            endDate: closed ? new Date(start.getTime() + 12 * 3600000).toISOString() : null,
            openingBalance: 1000 + (i * 37) % 5000 + 0.5,
            closingBalance: closed ? 2000 + (i * 53) % 7000 : null,
            addedBy: USERS[i % USERS.length],
        });
    }
    return rows;
}

const ROWS = makeRows();

// "limit=0" asks for every row on one page.
async function pagedList(ctx) {
    const rows = applyGridQuery(ROWS, ctx.query, ['number', 'startDate', 'addedBy']);
    const limit = ctx.query.get('limit');
    const query = limit === '0' ? new URLSearchParams({ pageNo: '0',
                                                        limit: String(rows.length || 1) })
                                : ctx.query;
    return ok(paginate(rows, query), 'Records fetched');
}

module.exports = [
    { method: 'GET', path: 'demo/paged', handler: pagedList },
];
