'use strict';

// Repair masters read at sign-in: job-sheet statuses and check lists.

const { ok } = require('../lib/reply');
const { listOut } = require('../lib/helpers');

module.exports = [
    {
        method: 'GET',
        path: 'repair/status/get/all',
        handler: async ctx => ok(listOut(ctx, 'repairStatuses')
                                     .sort((a, b) => (a.sortOrder ?? 0) - (b.sortOrder ?? 0)),
                                 'Repair statuses fetched'),
    },
    {
        method: 'GET',
        path: 'repair/checklist/get/all',
        handler: async ctx => ok(listOut(ctx, 'repairChecklists'), 'Check lists fetched'),
    },
];
