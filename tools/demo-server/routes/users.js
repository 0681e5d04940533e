'use strict';

// Users of the business and their roles.

const { ok, created, fail } = require('../lib/reply');
const {
    listOut, objectBody, bodyId, requiredText, createOwn, updateOwn, removeOwn, ownRows,
    requirePermission,
} = require('../lib/helpers');

// Passwords are not kept: the demo signs users in by one-time password only, so neither the
// password nor the typed one the user dialog sends as "userHashKey" is stored. A photo without
// an address is no photo.
function userFields(body) {
    const { password, userHashKey, ...rest } = body; // eslint-disable-line no-unused-vars
    if (rest.dpImage && typeof rest.dpImage === 'object' && !rest.dpImage.path) rest.dpImage = null;
    return rest;
}

function checkPhone(ctx, body, ownId) {
    if (body.phone === undefined || body.phone === null) return null;
    if (!Number.isInteger(body.phone)) return fail(400, 'Phone must be a number');
    const clash = ownRows(ctx, 'users', u => u.phone === body.phone && u._id !== ownId);
    return clash.length ? fail(409, 'A user with this phone number already exists') : null;
}

async function addUser(ctx) {
    requirePermission(ctx, 'Manage All Users');
    const body = objectBody(ctx);
    requiredText(body, 'name', 'Name');
    const refusal = checkPhone(ctx, body, null);
    if (refusal) return refusal;
    const user = createOwn(ctx, 'users', userFields(body), {
        countryCode: ctx.user.countryCode || '91',
        isProfileCompleted: true,
    });
    return created(user, 'User created');
}

async function updateUser(ctx) {
    requirePermission(ctx, 'Manage All Users');
    const body = objectBody(ctx);
    const id = bodyId(body);
    const refusal = checkPhone(ctx, body, id);
    if (refusal) return refusal;
    return ok(updateOwn(ctx, 'users', id, userFields(body), 'User'), 'User updated');
}

async function deleteRole(ctx) {
    requirePermission(ctx, 'Manage All Users');
    if (ownRows(ctx, 'users', u => u.role === ctx.params.id).length) {
        return fail(409, 'This role is given to users; change their role first');
    }
    removeOwn(ctx, 'roles', ctx.params.id, 'Role');
    return ok(null, 'Role deleted');
}

module.exports = [
    { method: 'GET', path: 'user', handler: async ctx => ok(listOut(ctx, 'users'), 'Users fetched') },
    { method: 'POST', path: 'user', handler: addUser },
    { method: 'PATCH', path: 'user', handler: updateUser },

    {
        method: 'GET',
        path: 'user-role/all',
        handler: async ctx => ok(listOut(ctx, 'roles'), 'Roles fetched'),
    },
    {
        method: 'POST',
        path: 'user-role/create',
        handler: async ctx => {
            requirePermission(ctx, 'Manage All Users');
            const body = objectBody(ctx);
            requiredText(body, 'name', 'Role name');
            return created(createOwn(ctx, 'roles', body), 'Role created');
        },
    },
    {
        method: 'PATCH',
        path: 'user-role/update',
        handler: async ctx => {
            requirePermission(ctx, 'Manage All Users');
            const body = objectBody(ctx);
            return ok(updateOwn(ctx, 'roles', bodyId(body), body, 'Role'), 'Role updated');
        },
    },
    { method: 'DELETE', path: 'user-role/delete/:id', handler: deleteRole },
];
