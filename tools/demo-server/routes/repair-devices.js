'use strict';

// Devices and device models added and edited from the job-sheet entry's dialogs: both take their
// record's "_id" in the body of a PATCH to the same path. What is saved is offered at once by the
// device and model searches that read the same collections.

const { ok, badRequest } = require('../lib/reply');
const { objectBody, requiredText, bodyId, createOwn, updateOwn, removeOwn, ownRow, ownRows } =
    require('../lib/helpers');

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

// The brand of an imported model is named, not picked: the business's brand of that name (in any
// case), or a new one.
function brandNamed(ctx, name) {
    const wanted = String(name).trim().toLowerCase();
    const known = ownRows(ctx, 'brands', b => String(b.name ?? '').trim().toLowerCase() === wanted);
    if (known.length) return known[0]._id;
    return createOwn(ctx, 'brands', { name: String(name), image: null })._id;
}

// A batch or an import names its device and check list by id; an empty check list is none.
function ownOrNone(ctx, collection, id, what) {
    if (id === undefined) return undefined;
    if (id === null || id === '') return null;
    ownRow(ctx, collection, id, what);
    return id;
}

module.exports = [
    {
        method: 'DELETE',
        path: 'repair/device/:id',
        handler: async ctx => {
            removeOwn(ctx, 'repairDevices', ctx.params.id, 'Device');
            return ok(true, 'Device deleted');
        },
    },
    {
        // The chosen device and check list given to every listed model; a key left out keeps
        // the models' own.
        method: 'PATCH',
        path: 'repair/model/batch',
        handler: async ctx => {
            const body = objectBody(ctx);
            if (!Array.isArray(body.ids) || body.ids.length === 0) throw badRequest('Ids are required');
            const change = {};
            const device = ownOrNone(ctx, 'repairDevices', body.device, 'Device');
            const checkList = ownOrNone(ctx, 'repairChecklists', body.checkList, 'Check list');
            if (device !== undefined) change.device = device;
            if (checkList !== undefined) change.checkList = checkList;
            for (const id of body.ids) ownRow(ctx, 'repairModels', id, 'Model');
            for (const id of body.ids) ctx.store.update('repairModels', id, change);
            return ok(true, 'Models updated');
        },
    },
    {
        // Every listed model created with the one device and check list of the import.
        method: 'POST',
        path: 'repair/model/import',
        handler: async ctx => {
            const body = objectBody(ctx);
            if (!Array.isArray(body.models) || body.models.length === 0) throw badRequest('No models');
            const device = ownOrNone(ctx, 'repairDevices', body.device, 'Device');
            if (!device) throw badRequest('Device is required');
            const checkList = ownOrNone(ctx, 'repairChecklists', body.checkList, 'Check list') ?? null;
            body.models.forEach((m, i) => {
                if (typeof m?.name !== 'string' || m.name === '') throw badRequest(`Model ${i + 1}: Name is required`);
                if (typeof m?.brand?.name !== 'string' || m.brand.name === '') throw badRequest(`Model ${i + 1}: Brand is required`);
            });
            const made = body.models.map(m => createOwn(ctx, 'repairModels', {
                name: m.name,
                description: m.description ?? null,
                brand: brandNamed(ctx, m.brand.name),
                device,
                checkList,
            }));
            return ok(made.length, 'Models imported');
        },
    },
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
