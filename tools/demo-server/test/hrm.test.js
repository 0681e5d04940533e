'use strict';

// Tasks, human resources and the recorded report replies: rows go out with their nested records
// filled in, as the client's readers take them only as objects.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, sharedServer } = require('../test-support/harness');

const KOZHIKODE = '6650a1000000000000000101';
const isObject = v => v !== null && typeof v === 'object' && !Array.isArray(v);

async function getData(server, token, path) {
    const reply = await api(server, 'GET', path, { token });
    assert.equal(reply.status, 200, `${path}: ${reply.text}`);
    assert.equal(reply.body.success, true, path);
    return reply.body.data;
}

test('tasks and the task board', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);

    const page = await getData(server, token, 'task/get/all?pageNo=0&limit=2');
    assert.equal(page.totalDocs, 12);
    assert.equal(page.docs.length, 2);
    for (const task of page.docs) {
        assert.ok(isObject(task.project) && isObject(task.parentStage) && isObject(task.taskGroup),
                  task.title);
        assert.ok(task.assignedStaffs.every(isObject), task.title);
    }
    const child = await getData(server, token, 'task/get/6650a1000000000000002c03');
    assert.equal(child.parentTask.title, 'Pack the spice hampers');
    assert.equal((await api(server, 'GET', 'task/get/nope', { token })).status, 404);

    const board = await getData(server, token, 'task/stage/get/all');
    assert.deepEqual(board.map(s => s.name), ['To do', 'In progress', 'Done']);
    assert.ok(board.every(s => !('business' in s) && Number.isInteger(s.sortIndex)));
    assert.deepEqual(board.map(s => s.taskLines.length), [4, 4, 4]);
    assert.equal(board[2].taskLines[0].history.length, 1, 'a task keeps its history');
});

test('staff, shifts, attendance and punches', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);

    const staff = await getData(server, token, 'hrm/user/get/all?limit=all&pageNo=0');
    assert.equal(staff.totalDocs, 30);
    for (const s of staff.docs.slice(0, 2)) {
        assert.ok(isObject(s.shift) && isObject(s.department) && isObject(s.salaryAccount));
    }
    for (const s of staff.docs) {
        assert.ok(s.locations.every(l => typeof l === 'string'), 'locations stay ids');
        assert.equal(typeof s.phone, 'number');
    }
    const farhan = staff.docs.find(s => s.firstName === 'Farhan');
    assert.equal(farhan.shift, null);
    assert.equal(farhan.department, null);
    assert.ok(staff.docs.filter(s => !s.isActive).map(s => s.firstName).includes('Lakshmi'));
    const shifts = await getData(server, token, 'hrm/shift/get/all');
    assert.ok(shifts.every(s => Array.isArray(s.overTimeTariff.rates) && !('business' in s)));

    const days = await getData(server, token,
                               'hrm/attendance/get/all?pageNo=0&limit=10&from=2026-04-01&to=2026-04-30');
    assert.equal(days.totalDocs, 3);
    for (const day of days.docs) {
        assert.ok(isObject(day.user) && isObject(day.shift));
        assert.ok(day.punchLines.every(p => isObject(p) && typeof p.date === 'string'));
        assert.ok(day.projectLines.every(l => isObject(l.project) && 'agreedFee' in l.project));
    }
    const meera = await getData(server, token,
                                'hrm/attendance/get/all?user=6650a1000000000000002f01');
    assert.equal(meera.totalDocs, 7, 'a day in April, two records today and four in December');
    const fifth = await getData(server, token,
                                'hrm/attendance/get/all?from=2026-04-05&to=2026-04-05');
    assert.deepEqual(fifth.docs.map(d => d.isAbsent), [true]);

    const punches = await getData(server, token,
                                  `hrm/punchings/get/all?location=${KOZHIKODE}&pageNo=0&from=2026-04-01&to=2026-04-30`);
    assert.equal(punches.totalDocs, 4);
    assert.ok(punches.docs.every(p => isObject(p.userData) && typeof p.user === 'string'));
});

test('one recorded reply per report', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);

    const ledger = await getData(server, token, 'ledger/aio/6650a1000000000000000f05?from=x');
    assert.ok(ledger.every(l => isObject(l.from) && isObject(l.to)));
    const groups = await getData(server, token, 'reports/v2/trial-balance/v3?from=x');
    assert.ok(groups.every(g => typeof g.creditBalance === 'number' &&
                                typeof g.debitBalance === 'number'));
    const dsep = await getData(server, token, 'reports/v2/dsep?location=');
    assert.ok(dsep.primaryTable.every(r => typeof r.id === 'string' && !('_id' in r)));
    const pl = await getData(server, token, 'reports/pl?from=x');
    assert.ok(isObject(pl.income) && Array.isArray(pl.income.data));
});

// The landing's day: "limit=all" with today as "dd-MM-yyyy" and "useCurrentData".
function todayText(now = new Date()) {
    const pad = n => String(n).padStart(2, '0');
    return `${pad(now.getDate())}-${pad(now.getMonth() + 1)}-${now.getFullYear()}`;
}

test("today's attendance, the QR code, departments and shifts kept", async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);

    const day = todayText();
    const today = await getData(server, token,
                                `hrm/attendance/get/all?pageNo=0&limit=all&useCurrentData=1&from=${day}&to=${day}`);
    assert.equal(today.totalDocs, 5);
    assert.equal(today.docs.length, 5, 'every record of the day on one page');
    assert.equal(today.docs.filter(d => d.punchInTime === null).length, 2);
    assert.equal(today.docs.filter(d => d.isAbsent).length, 1);
    assert.equal(today.docs.filter(d => d.user.firstName === 'Meera').length, 2);
    const current = await getData(server, token,
                                  'hrm/attendance/get/all?pageNo=0&limit=all&useCurrentData=1');
    assert.equal(current.totalDocs, 5, 'useCurrentData without dates is today');

    const first = await getData(server, token, `hrm/attendance/create/qrcode?location=${KOZHIKODE}`);
    const second = await getData(server, token, `hrm/attendance/create/qrcode?location=${KOZHIKODE}`);
    assert.ok(first.includes(KOZHIKODE));
    assert.notEqual(first, second, 'a new code per call');

    const made = await api(server, 'POST', 'hrm/department/create',
                           { token, body: { name: 'Kitchen', description: '', icon: 'dev' } });
    assert.equal(made.status, 201);
    const id = made.body.data._id;
    const renamed = await api(server, 'PATCH', `hrm/department/update/${id}`,
                              { token, body: { name: 'Bakery', description: 'Ovens', icon: 'design' } });
    assert.equal(renamed.status, 200);
    const departments = await getData(server, token, 'hrm/department/get/all');
    const bakery = departments.find(d => d._id === id);
    assert.deepEqual([bakery.name, bakery.description, bakery.icon], ['Bakery', 'Ovens', 'design']);
    assert.equal((await api(server, 'POST', 'hrm/department/create',
                            { token, body: { name: '' } })).status, 400);

    const shift = { _id: null, locations: [KOZHIKODE], name: 'Night', inTime: '22:0',
                    outTime: '6:0', lateMinutesAllowed: 10, breakMinutesAllowed: 30,
                    minWorkingHours: 8, xValue: null, yValue: null, isOvertimeAllowed: false,
                    isDeductLateFee: false,
                    overTimeTariff: { cycle: null, ignoreBeforeIn: false, ignoreAfterOut: false,
                                      rates: [] } };
    const night = await api(server, 'POST', 'hrm/shift/create', { token, body: shift });
    assert.equal(night.status, 201);
    const shiftId = night.body.data._id;
    await api(server, 'PATCH', `hrm/shift/update/${shiftId}`,
              { token, body: { ...shift, _id: shiftId, inTime: '21:30' } });
    const shifts = await getData(server, token, 'hrm/shift/get/all');
    assert.equal(shifts.find(s => s._id === shiftId).inTime, '21:30');
});

test('the staff search keeps "&" and "#" inside one value', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const found = await getData(server, token, 'hrm/user/get/all?limit=25&pageNo=0&search=Rajesh');
    assert.deepEqual(found.docs.map(s => s.lastName), ['Kumar']);
    const none = await getData(server, token,
                               `hrm/user/get/all?limit=25&pageNo=0&search=${encodeURIComponent('a&b#c')}`);
    assert.equal(none.totalDocs, 0);
});

test('staff filtered, added and edited, the photo served where the upload says', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const all = await getData(server, token, 'hrm/user/get/all?limit=25&pageNo=1');
    assert.equal(all.totalDocs, 30);
    assert.equal(all.docs.length, 5);
    const departments = new Set((await getData(server, token, 'hrm/user/get/all?limit=all&pageNo=0'))
        .docs.map(s => s.department && s.department.name));
    assert.ok(['Sales floor', 'Stores', 'Kitchen'].every(d => departments.has(d)));
    const kitchen = await getData(server, token,
        'hrm/user/get/all?limit=25&pageNo=0&search=&department=6650c4010000000000000001&shift=');
    assert.ok(kitchen.totalDocs > 0 && kitchen.docs.every(s => s.department.name === 'Kitchen'));
    const byId = await getData(server, token, 'hrm/user/get/all?limit=25&pageNo=0&search=emp-103');
    assert.deepEqual(byId.docs.map(s => s.firstName), ['Chandran']);
    const byPhone = await getData(server, token, 'hrm/user/get/all?limit=25&pageNo=0&search=9847066604');
    assert.equal(byPhone.docs[0].uId, null, 'Devika has no staff id');

    const shift = (await getData(server, token, 'hrm/shift/get/all'))[0];
    const made = await api(server, 'POST', 'hrm/user/create', { token, body: {
        locations: [KOZHIKODE], firstName: 'Zara', lastName: 'Iqbal', shift, department: null,
        phone: 9847012345, mailId: '', uId: '4821937465', salary: 12000, salaryType: 'Monthly',
        image: '/media/photo.png', attachments: [], isActive: true } });
    assert.equal(made.status, 201, made.text);
    const id = made.body.data._id;
    const single = await getData(server, token, `hrm/user/get/single/${id}`);
    assert.equal(single.shift.name, shift.name, 'the shift goes back out as its record');
    assert.equal(single.image, '/media/photo.png');
    await api(server, 'PATCH', `hrm/user/update/${id}`,
              { token, body: { ...single, image: null, phone2: null, salary: 0 } });
    const edited = await getData(server, token, `hrm/user/get/single/${id}`);
    assert.equal(edited.image, null);
    assert.equal(edited.salary, 0);
    const found = await getData(server, token, 'hrm/user/get/all?limit=25&pageNo=0&search=zara');
    assert.deepEqual(found.docs.map(s => s._id), [id]);
    const bad = await api(server, 'POST', 'hrm/user/create', { token, body: { firstName: 'X' } });
    assert.equal(bad.status, 400);
});

test('punches of a list of locations', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const all = await getData(server, token, 'hrm/punchings/get/all?location=&pageNo=0&limit=25');
    const here = await getData(server, token,
                               `hrm/punchings/get/all?location=${KOZHIKODE}&pageNo=0&limit=25`);
    const both = await getData(server, token,
        `hrm/punchings/get/all?location=${KOZHIKODE},6650a1000000000000000102&pageNo=0&limit=25`);
    assert.ok(here.docs.every(p => p.location === KOZHIKODE));
    assert.ok(both.totalDocs >= here.totalDocs);
    assert.equal(all.totalDocs, both.totalDocs);
    assert.ok(all.totalDocs >= 34);
    const photo = all.docs.find(p => p.image && p.image.includes('/media/'));
    assert.ok(photo && photo.image.startsWith('http://'), 'the sample photo at the server');
    assert.equal((await fetch(photo.image)).status, 200);
    assert.ok(photo.userData && photo.userData.firstName, 'the staff member filled in');
});

test('attendance days: the list by project and period, and a day entered, edited and deleted',
     async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const all = await getData(server, token, 'hrm/attendance/get/all?pageNo=0&limit=25&useCurrentData=false');
    assert.equal(all.totalDocs, 40);
    assert.equal(all.docs.length, 25);
    const december = await getData(server, token,
        'hrm/attendance/get/all?pageNo=0&limit=all&useCurrentData=false&from=01-12-2026&to=20-12-2026');
    assert.equal(new Set(december.docs.map(d => d.user._id)).size, 8);
    assert.ok(december.docs.some(d => d.salaryType === 'Agent' && d.workForceLines.length));
    assert.ok(december.docs.some(d => d.punchInTime === null && !d.isAbsent));
    const wedding = '6650a1000000000000001801';
    const byProject = await getData(server, token,
        `hrm/attendance/get/all?pageNo=0&limit=all&useCurrentData=false&project=${wedding}`);
    assert.ok(byProject.totalDocs > 0 && byProject.totalDocs < all.totalDocs);
    assert.ok(byProject.docs.every(d => d.projectLines.some(l => l.project._id === wedding)));

    const meera = (await getData(server, token, 'hrm/user/get/single/6650a1000000000000002f01'));
    const body = {
        _id: null, business: null, location: KOZHIKODE, addedBy: null, user: meera,
        punchLines: [{ _id: null, type: 'In', date: '2024-05-01T09:15:00.000' },
                     { _id: null, type: 'Out', date: '2024-05-01T17:30:00.000' }],
        projectLines: [{ project: { _id: wedding, name: 'Nair wedding supplies' }, amount: 100 }],
        workForceLines: [], date: '2024-05-01T00:00:00.000', totalSalary: 530,
        noOfShifts: 1, shift: meera.shift, bonusAmount: 50, deductionAmount: 20,
    };
    const added = await api(server, 'POST', 'hrm/attendance/create/mannual', { token, body });
    assert.equal(added.status, 201, added.text);
    assert.equal(added.body.success, true);
    const id = added.body.data._id;
    const may = await getData(server, token,
        'hrm/attendance/get/all?pageNo=0&limit=25&useCurrentData=false&from=01-05-2024&to=01-05-2024');
    assert.deepEqual(may.docs.map(d => d._id), [id]);
    const day = may.docs[0];
    assert.equal(day.user.firstName, 'Meera');
    assert.equal(day.punchInTime, '2024-05-01T09:15:00.000');
    assert.equal(day.punchOutTime, '2024-05-01T17:30:00.000');
    assert.equal(day.totalWorkMinutes, 495);
    assert.equal(day.isCompleted, true);
    assert.deepEqual(day.punchLines.map(p => [p.type, p.mode]), [['In', 'manual'], ['Out', 'manual']]);
    assert.equal(day.projectLines[0].project.name, 'Nair wedding supplies');

    const patched = await api(server, 'PATCH', `hrm/attendance/update/${id}`, {
        token, body: { ...day, totalSalary: 1060, noOfShifts: 2,
                       punchLines: [...day.punchLines,
                                    { type: 'In', date: '2024-05-01T18:00:00.000' }] },
    });
    assert.equal(patched.status, 200, patched.text);
    const edited = (await getData(server, token,
        'hrm/attendance/get/all?pageNo=0&limit=25&useCurrentData=false&from=01-05-2024&to=01-05-2024')).docs[0];
    assert.equal(edited.totalSalary, 1060);
    assert.equal(edited.punchLines.length, 3);
    assert.equal(edited.isCompleted, false);

    const refused = await api(server, 'POST', 'hrm/attendance/create/mannual',
                              { token, body: { ...body, user: null } });
    assert.equal(refused.status, 400);
    assert.equal((await api(server, 'DELETE', `hrm/attendance/delete/${id}`, { token })).status, 200);
    const gone = await getData(server, token,
        'hrm/attendance/get/all?pageNo=0&limit=25&useCurrentData=false&from=01-05-2024&to=01-05-2024');
    assert.equal(gone.totalDocs, 0);
    assert.equal((await api(server, 'DELETE', `hrm/attendance/delete/${id}`, { token })).status, 404);
});
