'use strict';

// Devices and device models added and edited from the job-sheet entry's dialogs: both take their
// record's "_id" in the body of a PATCH to the same path. What is saved is offered at once by the
// device and model searches that read the same collections.

const { ok, badRequest } = require('../lib/reply');
const { objectBody, requiredText, bodyId, createOwn, updateOwn } = require('../lib/helpers');

function deviceBody(ctx) {
    const body = objectBody(ctx);
    requiredText(body, 'name', 'Name');
    const { _id, ...rest } = body; // eslint-disable-line no-unused-vars
    return rest;
}

function modelBody(ctx) {
    const body = objectBody(ctx);
    requiredText(body, 'name', 'Name');
    requiredText(body, 'brand', 'Brand');
    const { _id, ...rest } = body; // eslint-disable-line no-unused-vars
    // No check list chosen comes as an empty text: stored as none.
    if (rest.checkList === '') rest.checkList = null;
    return rest;
}

module.exports = [
    {
        method: 'POST',
        path: 'repair/device',
        handler: async ctx => ok(createOwn(ctx, 'repairDevices', deviceBody(ctx)), 'Device added'),
    },
    {
        method: 'PATCH',
        path: 'repair/device',
        handler: async ctx => {
            const id = bodyId(objectBody(ctx));
            return ok(updateOwn(ctx, 'repairDevices', id, deviceBody(ctx), 'Device'),
                      'Device updated');
        },
    },
    {
        method: 'POST',
        path: 'repair/model',
        handler: async ctx => ok(createOwn(ctx, 'repairModels', modelBody(ctx)), 'Model added'),
    },
    {
        method: 'PATCH',
        path: 'repair/model',
        handler: async ctx => {
            const body = objectBody(ctx);
            if (typeof body._id !== 'string' || body._id === '') throw badRequest('Id is required');
            return ok(updateOwn(ctx, 'repairModels', body._id, modelBody(ctx), 'Model'),
                      'Model updated');
        },
    },
];
