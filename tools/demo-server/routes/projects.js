'use strict';

// Projects with their groups, stages and stage groups. Read only here.

const { ok, paginate } = require('../lib/reply');
const { listOut, out, ownRow, searchText, matchesText } = require('../lib/helpers');

// "search=<name or reference>", "customer=<id>", "status=<text>", "priority=<text>",
// "location=<id>".
function projectFilter(ctx) {
    const search = searchText(ctx);
    const only = name => {
        const value = ctx.query.get(name) || '';
        return row => value === '' || row === value;
    };
    const customer = only('customer');
    const status = only('status');
    const priority = only('priority');
    const location = only('location');
    return p => customer(p.customer) && status(p.status) && priority(p.priority) &&
                location(p.location) && matchesText(search, p.name, p.projectId);
}

module.exports = [
    {
        method: 'GET',
        path: 'project',
        handler: async ctx => ok(paginate(listOut(ctx, 'projects', projectFilter(ctx)), ctx.query),
                                 'Projects fetched'),
    },
    {
        method: 'GET',
        path: 'project/detail/:id',
        handler: async ctx => ok(out(ctx, 'projects',
                                     ownRow(ctx, 'projects', ctx.params.id, 'Project')),
                                 'Project fetched'),
    },
    {
        method: 'GET',
        path: 'project/group',
        handler: async ctx => ok(listOut(ctx, 'projectGroups'), 'Project groups fetched'),
    },
    {
        method: 'GET',
        path: 'project/stage/get/all',
        handler: async ctx => ok(listOut(ctx, 'projectStages'), 'Project stages fetched'),
    },
    {
        method: 'GET',
        path: 'project/stage-group/get/all',
        handler: async ctx => ok(listOut(ctx, 'projectStageGroups'), 'Stage groups fetched'),
    },
];
