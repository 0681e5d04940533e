'use strict';

// Tasks, human resources and the recorded report replies: rows go out with their nested records
// filled in, as the client's readers take them only as objects.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { tempDataDir, startServer, api, signIn } = require('../test-support/harness');

const KOZHIKODE = '6650a1000000000000000101';
const isObject = v => v !== null && typeof v === 'object' && !Array.isArray(v);

async function getData(server, token, path) {
    const reply = await api(server, 'GET', path, { token });
    assert.equal(reply.status, 200, `${path}: ${reply.text}`);
    assert.equal(reply.body.success, true, path);
    return reply.body.data;
}

test('tasks and the task board', async t => {
    const server = await startServer(t, { dataDir: tempDataDir(t) });
    const { token } = await signIn(server);

    const page = await getData(server, token, 'task/get/all?pageNo=0&limit=2');
    assert.equal(page.totalDocs, 3);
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
    assert.deepEqual(board.map(s => s.taskLines.length), [1, 1, 1]);
    assert.equal(board[2].taskLines[0].history.length, 1, 'a task keeps its history');
});

test('staff, shifts, attendance and punches', async t => {
    const server = await startServer(t, { dataDir: tempDataDir(t) });
    const { token } = await signIn(server);

    const staff = await getData(server, token, 'hrm/user/get/all?limit=10&pageNo=0');
    assert.equal(staff.totalDocs, 2);
    for (const s of staff.docs) {
        assert.ok(isObject(s.shift) && isObject(s.department) && isObject(s.salaryAccount));
        assert.ok(s.locations.every(l => typeof l === 'string'), 'locations stay ids');
        assert.equal(typeof s.phone, 'number');
    }
    const shifts = await getData(server, token, 'hrm/shift/get/all');
    assert.ok(shifts.every(s => Array.isArray(s.overTimeTariff.rates) && !('business' in s)));

    const days = await getData(server, token, 'hrm/attendance/get/all?pageNo=0&limit=10');
    assert.equal(days.totalDocs, 3);
    for (const day of days.docs) {
        assert.ok(isObject(day.user) && isObject(day.shift));
        assert.ok(day.punchLines.every(p => isObject(p) && typeof p.date === 'string'));
        assert.ok(day.projectLines.every(l => isObject(l.project) && 'agreedFee' in l.project));
    }
    const meera = await getData(server, token,
                                'hrm/attendance/get/all?user=6650a1000000000000002f01');
    assert.equal(meera.totalDocs, 1);
    const fifth = await getData(server, token,
                                'hrm/attendance/get/all?from=2026-04-05&to=2026-04-05');
    assert.deepEqual(fifth.docs.map(d => d.isAbsent), [true]);

    const punches = await getData(server, token,
                                  `hrm/punchings/get/all?location=${KOZHIKODE}&pageNo=0`);
    assert.equal(punches.totalDocs, 4);
    assert.ok(punches.docs.every(p => isObject(p.userData) && typeof p.user === 'string'));
});

test('one recorded reply per report', async t => {
    const server = await startServer(t, { dataDir: tempDataDir(t) });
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
    const dashboard = await getData(server, token, 'hrm/app/dashboard/report');
    assert.ok(Number.isInteger(dashboard.totalSalary));
});
