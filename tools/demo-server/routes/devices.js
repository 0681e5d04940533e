'use strict';

// The login devices of the business: every sign-in records its device (routes/auth.js), and an
// administrator allows, blocks and deletes them here. A blocked device is refused at its next
// sign-in check; a deleted one is recorded afresh, and approved, at its next sign-in.

const { ok, forbidden } = require('../lib/reply');
const { listOut, ownRow, out } = require('../lib/helpers');

function requireAdmin(ctx) {
    if (ctx.user.admin !== true) throw forbidden('Only an administrator can manage devices');
}

function setState(isWhitelisted, status, response) {
    return async ctx => {
        requireAdmin(ctx);
        const device = ownRow(ctx, 'devices', ctx.params.id, 'Device');
        const row = ctx.store.update('devices', device._id, {
            isWhitelisted,
            isBlacklisted: !isWhitelisted,
            status,
        });
        return ok(out(ctx, 'devices', row), response);
    };
}

async function deleteDevice(ctx) {
    requireAdmin(ctx);
    ownRow(ctx, 'devices', ctx.params.id, 'Device');
    ctx.store.remove('devices', ctx.params.id);
    return ok(null, 'Device deleted');
}

module.exports = [
    {
        method: 'GET',
        path: 'app/devices',
        handler: async ctx => ok(listOut(ctx, 'devices'), 'Devices fetched'),
    },
    { method: 'GET', path: 'app/devices/block/:id',
      handler: setState(false, 'Blocked', 'Device blocked') },
    { method: 'GET', path: 'app/devices/unblock/:id',
      handler: setState(true, 'Approved', 'Device allowed') },
    { method: 'DELETE', path: 'app/devices/delete/:id', handler: deleteDevice },
];
