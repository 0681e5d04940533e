'use strict';

// Projects with their groups, stages and stage groups: the projects' pages (searched, narrowed,
// sorted and filtered by column as the list asks), a project's removal and the location's
// dashboard worked out from the stored projects.

const { ok, paginate, badRequest } = require('../lib/reply');
const { applyGridQuery, listOut, out, ownRow, removeOwn, searchText, matchesText, objectBody,
        requiredText, createOwn, updateOwn, bodyId } = require('../lib/helpers');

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

// The list's columns by the rows' keys; a column filter's value comes encoded within its entry.
const GRID = { encodedValues: true, fieldOf: { team: 'assignedStaff' } };
const GRID_FIELDS = ['name', 'customer', 'assignedStaff', 'status', 'priority'];

function projectPage(ctx) {
    const rows = applyGridQuery(listOut(ctx, 'projects', projectFilter(ctx)), ctx.query,
                                GRID_FIELDS, GRID);
    return ok(paginate(rows, ctx.query), 'Projects fetched');
}

const PRIORITY_RANK = { High: 0, Medium: 1, Normal: 2, Low: 3 };
// The demo's today: the dashboard's "late" and "upcoming" read the fixtures' dates against it.
const TODAY = process.env.ORVANE_DEMO_TODAY || new Date().toISOString().slice(0, 10);

// Where a project stands today: done, not started, late, or under way in time.
function standing(p) {
    if (p.status === 'Completed') return 'Completed';
    const start = (p.startDate || '').slice(0, 10);
    const end = (p.endDate || '').slice(0, 10);
    if (start && start > TODAY) return 'Upcoming';
    if (end && end < TODAY) return 'Delayed';
    return 'On Time';
}

const COLOURS = { 'Completed': 'green', 'In Progress': 'orange', 'On Time': 'blue',
                  'Delayed': 'red', 'Upcoming': 'primary' };

function dashboard(ctx) {
    const location = ctx.query.get('location') || '';
    const projects = listOut(ctx, 'projects', p => location === '' || p.location === location);
    const counts = { 'Completed': 0, 'In Progress': 0, 'On Time': 0, 'Delayed': 0, 'Upcoming': 0 };
    for (const p of projects) {
        const where = standing(p);
        counts[where] += 1;
        if (where === 'On Time' || where === 'Delayed') counts['In Progress'] += 1;
    }
    const total = projects.length;
    const share = n => total === 0 ? 0 : Math.round((n / total) * 1000) / 10;
    const ongoing = projects
        .filter(p => p.status !== 'Completed')
        .sort((a, b) => (PRIORITY_RANK[a.priority] ?? 9) - (PRIORITY_RANK[b.priority] ?? 9) ||
                        String(a.endDate || '9999').localeCompare(String(b.endDate || '9999')));
    return ok({
        statusWise: Object.entries(counts).map(([status, count]) =>
            ({ status, count, color: COLOURS[status] })),
        totalProjects: total,
        percentageWise: ['Completed', 'On Time', 'Delayed', 'Upcoming'].map(status =>
            ({ status, percentage: share(counts[status]), color: COLOURS[status] })),
        ongoingProjects: ongoing,
    }, 'Dashboard fetched');
}

// A project as the form sends it: a name, a customer and a list of stages.
function checkProject(body) {
    requiredText(body, 'name', 'Name');
    if (!body.customer || typeof body.customer !== 'object' || !body.customer._id) {
        throw badRequest('Please select customer');
    }
    if (!Array.isArray(body.stages)) throw badRequest('stages must be a list');
}

function checkStageGroup(body) {
    if (!Array.isArray(body.stageLines)) throw badRequest('stageLines must be a list');
}

// The masters' writes: what is kept shows in the next list and in the project form's pickers.
const MASTER_WRITES = [
    {
        method: 'POST',
        path: 'project/group',
        handler: async ctx => {
            const body = objectBody(ctx);
            requiredText(body, 'name', 'Name');
            return ok(createOwn(ctx, 'projectGroups', body), 'Project group created');
        },
    },
    {
        method: 'PATCH',
        path: 'project/group',
        handler: async ctx => {
            const body = objectBody(ctx);
            requiredText(body, 'name', 'Name');
            return ok(updateOwn(ctx, 'projectGroups', bodyId(body), body, 'Project group'),
                      'Project group updated');
        },
    },
    {
        method: 'POST',
        path: 'project/stage/create',
        handler: async ctx => {
            const body = objectBody(ctx);
            requiredText(body, 'name', 'Name');
            return ok(createOwn(ctx, 'projectStages', body), 'Project stage created');
        },
    },
    {
        method: 'PATCH',
        path: 'project/stage/update/:id',
        handler: async ctx => {
            const body = objectBody(ctx);
            requiredText(body, 'name', 'Name');
            return ok(updateOwn(ctx, 'projectStages', ctx.params.id, body, 'Project stage'),
                      'Project stage updated');
        },
    },
    {
        method: 'POST',
        path: 'project/stage-group/create',
        handler: async ctx => {
            const body = objectBody(ctx);
            checkStageGroup(body);
            return ok(createOwn(ctx, 'projectStageGroups', body), 'Stage group created');
        },
    },
    {
        method: 'PATCH',
        path: 'project/stage-group/update/:id',
        handler: async ctx => {
            const body = objectBody(ctx);
            checkStageGroup(body);
            return ok(updateOwn(ctx, 'projectStageGroups', ctx.params.id, body, 'Stage group'),
                      'Stage group updated');
        },
    },
    {
        method: 'POST',
        path: 'project',
        handler: async ctx => {
            const body = objectBody(ctx);
            checkProject(body);
            return ok(createOwn(ctx, 'projects', body), 'Project created');
        },
    },
    {
        method: 'PATCH',
        path: 'project',
        handler: async ctx => {
            const body = objectBody(ctx);
            checkProject(body);
            return ok(updateOwn(ctx, 'projects', bodyId(body), body, 'Project'), 'Project updated');
        },
    },
];

module.exports = [
    ...MASTER_WRITES,
    { method: 'GET', path: 'project', handler: async ctx => projectPage(ctx) },
    {
        method: 'GET',
        path: 'project/detail/:id',
        handler: async ctx => ok(out(ctx, 'projects',
                                     ownRow(ctx, 'projects', ctx.params.id, 'Project')),
                                 'Project fetched'),
    },
    {
        method: 'DELETE',
        path: 'project/delete/:id',
        handler: async ctx => {
            removeOwn(ctx, 'projects', ctx.params.id, 'Project');
            return ok(null, 'Project deleted');
        },
    },
    { method: 'GET', path: 'project/app/dashboard/report', handler: async ctx => dashboard(ctx) },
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
