'use strict';

// The repair masters' writes: statuses, check lists, accessories and complaint and condition
// suggestions, created, updated and deleted by id. What is saved shows in the next list and in
// the job-sheet pickers that read the same collections.

const { ok, badRequest } = require('../lib/reply');
const { objectBody, requiredText, createOwn, updateOwn, removeOwn } = require('../lib/helpers');

const SUGGESTION_TYPES = ['complaints', 'conditions'];

// Each master: its collection, what its name is called in a refusal, and the check of a body.
const MASTERS = [
    {
        path: 'repair/status',
        collection: 'repairStatuses',
        what: 'Repair status',
        check: body => requiredText(body, 'name', 'Name'),
    },
    {
        path: 'repair/checklist',
        collection: 'repairChecklists',
        what: 'Check list',
        check: body => {
            requiredText(body, 'name', 'Name');
            for (const key of ['checkLines', 'qualityCheckLines']) {
                if (body[key] != null && !Array.isArray(body[key])) {
                    throw badRequest(`${key} must be a list`);
                }
            }
        },
    },
    {
        path: 'repair/accessories',
        collection: 'repairAccessories',
        what: 'Accessory',
        check: body => {
            requiredText(body, 'name', 'Name');
            if (!Array.isArray(body.devices) || body.devices.length === 0) {
                throw badRequest('Please Select At Least One Device');
            }
        },
    },
    {
        path: 'repair/suggestion',
        collection: 'repairSuggestions',
        what: 'Suggestion',
        // A suggestion may be saved without a title: the client's dialog refuses nothing.
        check: body => {
            if (!SUGGESTION_TYPES.includes(body.type)) {
                throw badRequest('type must be complaints or conditions');
            }
        },
    },
];

function routesOf({ path, collection, what, check }) {
    return [
        {
            method: 'POST',
            path: `${path}/create`,
            handler: async ctx => {
                const body = objectBody(ctx);
                check(body);
                return ok(createOwn(ctx, collection, body), `${what} created`);
            },
        },
        {
            method: 'PATCH',
            path: `${path}/update/:id`,
            handler: async ctx => {
                const body = objectBody(ctx);
                check(body);
                return ok(updateOwn(ctx, collection, ctx.params.id, body, what),
                          `${what} updated`);
            },
        },
        {
            method: 'DELETE',
            path: `${path}/delete/:id`,
            handler: async ctx => {
                removeOwn(ctx, collection, ctx.params.id, what);
                return ok(null, `${what} deleted`);
            },
        },
    ];
}

module.exports = MASTERS.flatMap(routesOf);
