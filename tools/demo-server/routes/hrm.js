'use strict';

// Human resources: staff (a page, or one), departments and shifts (kept when the client writes
// them), attendance days and punches (pages), and the attendance QR code. Staff name their
// shift, department and salary account by id, a punch its staff member, and an attendance day
// its staff member, shift, punches and projects; all go out with those records filled in.

const { ok, created, paginate, badRequest } = require('../lib/reply');
const {
    listOut, ownRows, ownRow, out, objectBody, requiredText, createOwn, updateOwn, removeOwn,
} = require('../lib/helpers');
const { expand, expandAll } = require('../lib/records');
const { newCode } = require('../lib/attendance-codes');
const { dateFilter, attendanceOut, minutesBetween } = require('../lib/hrm-days');

function pageOut(ctx, collection, predicate) {
    const page = paginate(ownRows(ctx, collection, predicate), ctx.query);
    return { ...page, docs: expandAll(ctx.store, collection, page.docs) };
}

function only(ctx, name, key = name) {
    const value = ctx.query.get(name) || '';
    return row => value === '' || row[key] === value;
}

// "limit=all" is every row on one page.
function pageOfAll(rows, query) {
    if (query.get('limit') !== 'all') return paginate(rows, query);
    return { docs: rows, totalDocs: rows.length, totalPages: rows.length ? 1 : 0,
             limit: rows.length, pageNo: 0, from: rows.length ? 1 : 0, to: rows.length };
}

function attendancePage(ctx, predicate) {
    const dates = dateFilter(ctx);
    const page = pageOfAll(ownRows(ctx, 'hrmAttendances', r => dates(r) && predicate(r)),
                           ctx.query);
    return { ...page, docs: page.docs.map(row => attendanceOut(ctx, row)) };
}

// A day's project filter: the days with a project line for that project ("project=" an id).
function projectFilter(ctx) {
    const project = ctx.query.get('project') || '';
    const idOf = line => (line && typeof line.project === 'object' && line.project
        ? line.project._id : line && line.project);
    return row => project === '' || (row.projectLines || []).some(line => idOf(line) === project);
}

// A day as the attendance sheet sends it: the staff member required; the punches entered by
// hand kept as punches of their own (mode "manual"), the day naming them; the projects by id;
// the first "In", the last "Out", the minutes worked between each "In" and the "Out" after it
// and whether the day is closed worked out from the punches, as the real server does.
function attendanceBody(ctx, existing = null) {
    const body = objectBody(ctx);
    const user = body.user && typeof body.user === 'object' ? body.user._id : body.user;
    if (typeof user !== 'string' || user === '') throw badRequest('Staff member is required');
    if (Number.isNaN(Date.parse(body.date || ''))) throw badRequest('A valid date is required');
    const lines = Array.isArray(body.punchLines) ? body.punchLines : [];
    const kept = new Set((existing && existing.punchLines) || []);
    const punchIds = lines.map(line => {
        if (line && typeof line._id === 'string' && kept.has(line._id)) return line._id;
        const stored = ctx.store.insert('hrmPunches', {
            business: ctx.business._id, mode: 'manual', location: line.location || body.location,
            user, type: line.type === 'Out' ? 'Out' : 'In', date: line.date, userData: user,
            image: line.image ?? null,
        });
        return stored._id;
    });
    const punches = punchIds.map(id => ctx.store.find('hrmPunches', id)).filter(Boolean);
    let worked = 0;
    let openIn = null;
    for (const p of punches) {
        if (p.type === 'In') openIn = p.date;
        else if (openIn) { worked += minutesBetween(openIn, p.date); openIn = null; }
    }
    const ins = punches.filter(p => p.type === 'In');
    const outs = punches.filter(p => p.type === 'Out');
    const projectLines = (Array.isArray(body.projectLines) ? body.projectLines : []).map(line => ({
        ...line,
        project: line && line.project && typeof line.project === 'object' ? line.project._id
                                                                           : line && line.project,
    }));
    const { _id, business, ...rest } = body;
    return {
        ...rest, user, punchLines: punchIds, projectLines,
        workForceLines: Array.isArray(body.workForceLines) ? body.workForceLines : [],
        punchInTime: ins.length ? ins[0].date : null,
        punchOutTime: outs.length ? outs[outs.length - 1].date : null,
        isCompleted: punches.length > 0 && punches[punches.length - 1].type === 'Out',
        isAbsent: body.isAbsent === true,
        totalWorkMinutes: worked,
        addedBy: (existing && existing.addedBy) || ctx.user._id || null,
    };
}

// A department's body: its name, description and icon, the name required.
function departmentBody(ctx) {
    const body = objectBody(ctx);
    requiredText(body, 'name', 'Department name');
    return { name: body.name, description: body.description ?? '', icon: body.icon ?? 'support' };
}

function shiftBody(ctx) {
    const body = objectBody(ctx);
    requiredText(body, 'name', 'Shift name');
    return body;
}

// Staff "search" (name, staff id, phone, mail), "department" and "shift" (ids).
function staffFilter(ctx) {
    const search = (ctx.query.get('search') || '').toLowerCase();
    const department = only(ctx, 'department');
    const shift = only(ctx, 'shift');
    return row => department(row) && shift(row) && (search === '' ||
        [row.firstName, row.lastName, row.uId, row.mailId, row.phone]
            .some(v => v !== null && v !== undefined && String(v).toLowerCase().includes(search)));
}

// A staff member's body: the whole record as the staff form sends it, its shift, department and
// salary account as records (kept by id); the names and the phone required.
function staffBody(ctx) {
    const body = objectBody(ctx);
    requiredText(body, 'firstName', 'First name');
    requiredText(body, 'lastName', 'Last name');
    if (typeof body.phone !== 'number') throw badRequest('Phone is required');
    const { _id, business, ...rest } = body;
    return rest;
}

module.exports = [
    {
        method: 'POST',
        path: 'hrm/user/create',
        handler: async ctx => created(createOwn(ctx, 'hrmUsers', staffBody(ctx)),
                                      'HRM user created'),
    },
    {
        method: 'PATCH',
        path: 'hrm/user/update/:id',
        handler: async ctx => ok(updateOwn(ctx, 'hrmUsers', ctx.params.id, staffBody(ctx),
                                           'Staff member'),
                                 'HRM user updated'),
    },
    {
        method: 'GET',
        path: 'hrm/user/get/all',
        handler: async ctx => ok(pageOut(ctx, 'hrmUsers', staffFilter(ctx)), 'Staff fetched'),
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
        method: 'POST',
        path: 'hrm/department/create',
        handler: async ctx => created(createOwn(ctx, 'hrmDepartments', departmentBody(ctx)),
                                      'Department created'),
    },
    {
        method: 'PATCH',
        path: 'hrm/department/update/:id',
        handler: async ctx => ok(updateOwn(ctx, 'hrmDepartments', ctx.params.id,
                                           departmentBody(ctx), 'Department'),
                                 'Department updated'),
    },
    {
        method: 'GET',
        path: 'hrm/shift/get/all',
        handler: async ctx => ok(listOut(ctx, 'hrmShifts'), 'Shifts fetched'),
    },
    {
        method: 'POST',
        path: 'hrm/shift/create',
        handler: async ctx => created(createOwn(ctx, 'hrmShifts', shiftBody(ctx)), 'Shift created'),
    },
    {
        method: 'PATCH',
        path: 'hrm/shift/update/:id',
        handler: async ctx => ok(updateOwn(ctx, 'hrmShifts', ctx.params.id, shiftBody(ctx), 'Shift'),
                                 'Shift updated'),
    },
    {
        // A new code on every call, naming the location it was made for: staff scan it to
        // punch in or out there.
        method: 'GET',
        path: 'hrm/attendance/create/qrcode',
        handler: async ctx => {
            const location = ctx.query.get('location') || '';
            return ok(newCode(ctx.store, ctx.business._id, location), 'QR code created');
        },
    },
    {
        method: 'GET',
        path: 'hrm/attendance/get/all',
        handler: async ctx => {
            const user = only(ctx, 'user');
            const shift = only(ctx, 'shift');
            const project = projectFilter(ctx);
            return ok(attendancePage(ctx, r => user(r) && shift(r) && project(r)),
                      'Attendance fetched');
        },
    },
    {
        method: 'POST',
        path: 'hrm/attendance/create/mannual',
        handler: async ctx => created(attendanceOut(ctx, createOwn(ctx, 'hrmAttendances',
                                                                   attendanceBody(ctx))),
                                      'Attendance added'),
    },
    {
        method: 'PATCH',
        path: 'hrm/attendance/update/:id',
        handler: async ctx => {
            const existing = ownRow(ctx, 'hrmAttendances', ctx.params.id, 'Attendance');
            return ok(attendanceOut(ctx, updateOwn(ctx, 'hrmAttendances', ctx.params.id,
                                                   attendanceBody(ctx, existing), 'Attendance')),
                      'Attendance updated');
        },
    },
    {
        method: 'DELETE',
        path: 'hrm/attendance/delete/:id',
        handler: async ctx => {
            removeOwn(ctx, 'hrmAttendances', ctx.params.id, 'Attendance');
            return ok(null, 'Attendance deleted');
        },
    },
    {
        method: 'GET',
        path: 'hrm/punchings/get/all',
        handler: async ctx => {
            // "location" is a list of ids joined with ","; empty, every location.
            const locations = (ctx.query.get('location') || '').split(',').filter(Boolean);
            const location = r => locations.length === 0 || locations.includes(r.location);
            const user = only(ctx, 'user');
            const dates = dateFilter(ctx);
            const page = pageOut(ctx, 'hrmPunches', r => location(r) && user(r) && dates(r));
            // A sample photo ("/media/<name>") goes out at this server's own address.
            const base = ctx.fileUrl('').replace(/\/files\/$/, '');
            const docs = page.docs.map(p => (typeof p.image === 'string' && p.image.startsWith('/media/')
                ? { ...p, image: base + p.image } : p));
            return ok({ ...page, docs }, 'Punches fetched');
        },
    },
];
