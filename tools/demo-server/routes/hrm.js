'use strict';

// Human resources, read only: staff (a page, or one), departments, shifts, attendance days and
// punches (pages). Staff name their shift, department and salary account by id, a punch its
// staff member, and an attendance day its staff member, shift, punches and projects; all go out
// with those records filled in.

const { ok, paginate } = require('../lib/reply');
const { listOut, ownRows, ownRow, out } = require('../lib/helpers');
const { expand, expandAll } = require('../lib/records');

function pageOut(ctx, collection, predicate) {
    const page = paginate(ownRows(ctx, collection, predicate), ctx.query);
    return { ...page, docs: expandAll(ctx.store, collection, page.docs) };
}

// "from=" and "to=" as dates (the time of day left out): the rows whose `date` falls between.
function dateFilter(ctx) {
    const day = name => (ctx.query.get(name) || '').slice(0, 10);
    const from = day('from');
    const to = day('to');
    return row => {
        const date = String(row.date || '').slice(0, 10);
        return (from === '' || date >= from) && (to === '' || date <= to);
    };
}

function only(ctx, name, key = name) {
    const value = ctx.query.get(name) || '';
    return row => value === '' || row[key] === value;
}

// The projects of a day's project lines, filled in as the other nested records are.
function attendanceOut(ctx, row) {
    const day = expand(ctx.store, 'hrmAttendances', row);
    const projectLines = (day.projectLines || []).map(line => {
        const project = typeof line.project === 'string' ? ctx.store.find('projects', line.project)
                                                         : line.project;
        return { ...line, project: project ? expand(ctx.store, 'projects', project) : null };
    });
    return { ...day, projectLines };
}

function attendancePage(ctx, predicate) {
    const dates = dateFilter(ctx);
    const page = paginate(ownRows(ctx, 'hrmAttendances', r => dates(r) && predicate(r)),
                          ctx.query);
    return { ...page, docs: page.docs.map(row => attendanceOut(ctx, row)) };
}

module.exports = [
    {
        method: 'GET',
        path: 'hrm/user/get/all',
        handler: async ctx => ok(pageOut(ctx, 'hrmUsers'), 'Staff fetched'),
    },
    {
        method: 'GET',
        path: 'hrm/user/get/single/:id',
        handler: async ctx => ok(out(ctx, 'hrmUsers',
                                     ownRow(ctx, 'hrmUsers', ctx.params.id, 'Staff member')),
                                 'Staff member fetched'),
    },
    {
        method: 'GET',
        path: 'hrm/department/get/all',
        handler: async ctx => ok(listOut(ctx, 'hrmDepartments'), 'Departments fetched'),
    },
    {
        method: 'GET',
        path: 'hrm/shift/get/all',
        handler: async ctx => ok(listOut(ctx, 'hrmShifts'), 'Shifts fetched'),
    },
    {
        method: 'GET',
        path: 'hrm/attendance/get/all',
        handler: async ctx => {
            const user = only(ctx, 'user');
            const shift = only(ctx, 'shift');
            return ok(attendancePage(ctx, r => user(r) && shift(r)), 'Attendance fetched');
        },
    },
    {
        method: 'GET',
        path: 'hrm/punchings/get/all',
        handler: async ctx => {
            const location = only(ctx, 'location');
            const user = only(ctx, 'user');
            const dates = dateFilter(ctx);
            return ok(pageOut(ctx, 'hrmPunches', r => location(r) && user(r) && dates(r)),
                      'Punches fetched');
        },
    },
];
