'use strict';

// The rest of the repair module, read only: complaint and condition suggestions, devices, their
// models and accessories, and a job sheet's detail (the list is routes/repair-jobsheets.js,
// quotations routes/quotations.js). Rows name their devices, users and customers by id and go
// out with those records filled in.

const { ok } = require('../lib/reply');
const { listOut, ownRow, out, searchText, matchesText } = require('../lib/helpers');

module.exports = [
    {
        method: 'GET',
        path: 'repair/suggestion/get/all',
        handler: async ctx => {
            const type = ctx.query.get('type');
            return ok(listOut(ctx, 'repairSuggestions', s => !type || s.type === type),
                      'Suggestions fetched');
        },
    },
    {
        method: 'GET',
        path: 'repair/device',
        handler: async ctx => ok(listOut(ctx, 'repairDevices'), 'Devices fetched'),
    },
    {
        method: 'GET',
        path: 'repair/device/search',
        handler: async ctx => {
            const search = searchText(ctx);
            return ok(listOut(ctx, 'repairDevices', d => matchesText(search, d.name)),
                      'Devices fetched');
        },
    },
    {
        method: 'GET',
        path: 'repair/model',
        // The models screen's filter: "device=<id>" and "checkList=<id>", each optional.
        handler: async ctx => {
            const device = ctx.query.get('device');
            const checkList = ctx.query.get('checkList');
            return ok(listOut(ctx, 'repairModels',
                              m => (!device || m.device === device) &&
                                   (!checkList || m.checkList === checkList)),
                      'Models fetched');
        },
    },
    // The job-sheet form sends "device=<id>" once a device is chosen; a filter panel without one
    // sends "device=" (every device).
    {
        method: 'GET',
        path: 'repair/model/search',
        handler: async ctx => {
            const search = searchText(ctx);
            const device = ctx.query.get('device');
            return ok(listOut(ctx, 'repairModels',
                              m => matchesText(search, m.name) && (!device || m.device === device)),
                      'Models fetched');
        },
    },
    {
        method: 'GET',
        path: 'repair/accessories/get/all',
        handler: async ctx => {
            const device = ctx.query.get('device');
            return ok(listOut(ctx, 'repairAccessories',
                              a => !device || (a.devices || []).includes(device)),
                      'Accessories fetched');
        },
    },
    {
        method: 'GET',
        path: 'repair/jobsheet/detail',
        // The sheet's own page shows its invoice: the sale comes whole here, while the lists
        // keep it as the id they hold.
        handler: async ctx => {
            const sheet = out(ctx, 'jobSheets',
                              ownRow(ctx, 'jobSheets', ctx.query.get('_id'), 'Job sheet'));
            if (typeof sheet.invoice === 'string') {
                const sale = ctx.store.find('sales', sheet.invoice);
                if (sale) sheet.invoice = out(ctx, 'sales', sale);
            }
            // A call logged from the client is kept with its user and customer by id; they go
            // out as the records, like the sample calls'.
            if (Array.isArray(sheet.followUpLogs)) {
                const record = (collection, id) => {
                    if (typeof id !== 'string') return id ?? null;
                    const row = ctx.store.find(collection, id);
                    return row ? out(ctx, collection, row) : null;
                };
                sheet.followUpLogs = sheet.followUpLogs.map(log => ({
                    ...log,
                    addedBy: typeof log.addedBy === 'string'
                        ? (u => (u ? { _id: u._id, name: u.name } : null))(ctx.store.find('users', log.addedBy))
                        : log.addedBy ?? null,
                    customer: record('accounts', log.customer),
                }));
            }
            return ok(sheet, 'Job sheet fetched');
        },
    },
];
