'use strict';

// The projects list the client pages, searches, narrows, sorts and filters by column, a
// project's removal (kept), and the location's dashboard worked out from the stored projects.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { tempDataDir, startServer, api, signIn } = require('../test-support/harness');

const KOZHIKODE = '6650a1000000000000000101';
const KOCHI = '6650a1000000000000000102';
const FATHIMA = '6650a1000000000000000f03';

async function data(server, token, path, method = 'GET') {
    const reply = await api(server, method, path, { token });
    assert.equal(reply.status, 200, `${path}: ${reply.text}`);
    assert.equal(reply.body.success, true, path);
    return reply.body.data;
}

// A column filter as the client writes it: the value encoded within its entry, then the whole
// parameter encoded.
const filter = entries => encodeURIComponent(
    entries.map(([field, op, value]) => `${field}:${op}:${encodeURIComponent(value)}`).join(','));

test('the projects list pages, narrows, sorts and filters as the client asks', async t => {
    const server = await startServer(t, { dataDir: tempDataDir(t) });
    const { token } = await signIn(server);
    const all = await data(server, token, `project?location=${KOZHIKODE}&limit=25&pageNo=0`);
    const kochi = await data(server, token, `project?location=${KOCHI}&limit=25&pageNo=0`);
    assert.ok(all.totalDocs + kochi.totalDocs >= 12, 'a dozen projects over both locations');
    const statuses = new Set([...all.docs, ...kochi.docs].map(p => p.status));
    for (const s of ['Pending', 'Processing', 'Completed']) assert.ok(statuses.has(s), s);
    const priorities = new Set([...all.docs, ...kochi.docs].map(p => p.priority));
    for (const p of ['Low', 'Normal', 'Medium', 'High']) assert.ok(priorities.has(p), p);
    assert.ok(all.docs.some(p => p.customer === null), 'one without a customer');
    assert.ok(all.docs.some(p => p.assignedStaff === null), 'one without staff');
    assert.equal(typeof all.docs[0].customer, 'object', 'the customer goes out as a record');

    const cases = [
        { query: 'limit=4&pageNo=1', docs: 4, pageNo: 1, from: 5 },
        { query: 'search=racks', names: ['Fathima Traders godown racks'] },
        { query: `customer=${FATHIMA}&status=Processing`, names: ['Staff uniforms 50%'] },
        { query: 'priority=Low&sort=name:descending',
          names: ['Spice counter display', 'Shop fit-out', 'Festival stall #2'] },
        { query: `filter=${filter([['name', 'Search', 'stall #2']])}`,
          names: ['Festival stall #2'] },
        { query: `filter=${filter([['name', 'Search', 'uniforms 50%']])}`,
          names: ['Staff uniforms 50%'] },
        { query: `filter=${filter([['name', 'Starts with', 'onam'], ['customer', 'Equals',
                                                                     'rahul nair']])}`,
          names: ['Onam gift hampers'] },
        { query: `filter=${filter([['team', 'Search', 'divya']])}&sort=team:ascending`,
          total: 2 },
        // A "," and a ":" inside a value stay in it: nothing is named so.
        { query: `filter=${filter([['name', 'Search', 'a,b:c']])}`, total: 0 },
    ];
    for (const c of cases) {
        const page = await data(server, token, `project?location=${KOZHIKODE}&${c.query}`);
        if ('docs' in c) assert.equal(page.docs.length, c.docs, c.query);
        if ('pageNo' in c) assert.equal(page.pageNo, c.pageNo, c.query);
        if ('from' in c) assert.equal(page.from, c.from, c.query);
        if ('names' in c) assert.deepEqual(page.docs.map(p => p.name), c.names, c.query);
        if ('total' in c) assert.equal(page.totalDocs, c.total, c.query);
    }
});

test('a deleted project is gone from the list and its dashboard', async t => {
    const server = await startServer(t, { dataDir: tempDataDir(t) });
    const { token } = await signIn(server);
    const before = await data(server, token, `project/app/dashboard/report?location=${KOCHI}`);
    const page = await data(server, token, `project?location=${KOCHI}&limit=25&pageNo=0`);
    const removed = page.docs.find(p => p.name === 'Kochi branch signboard');
    await data(server, token, `project/delete/${removed._id}`, 'DELETE');
    const after = await data(server, token, `project?location=${KOCHI}&limit=25&pageNo=0`);
    assert.equal(after.totalDocs, page.totalDocs - 1);
    assert.ok(!after.docs.some(p => p._id === removed._id));
    const dashboard = await data(server, token, `project/app/dashboard/report?location=${KOCHI}`);
    assert.equal(dashboard.totalProjects, before.totalProjects - 1);
    const again = await api(server, 'DELETE', `project/delete/${removed._id}`, { token });
    assert.equal(again.status, 404);
});

test('the dashboard counts the location\'s projects by where they stand', async t => {
    const server = await startServer(t, { dataDir: tempDataDir(t) });
    const { token } = await signIn(server);
    const page = await data(server, token, `project?location=${KOZHIKODE}&limit=25&pageNo=0`);
    const d = await data(server, token, `project/app/dashboard/report?location=${KOZHIKODE}`);
    assert.equal(d.totalProjects, page.totalDocs);
    const count = status => d.statusWise.find(s => s.status === status).count;
    assert.deepEqual(d.statusWise.map(s => s.status),
                     ['Completed', 'In Progress', 'On Time', 'Delayed', 'Upcoming']);
    assert.equal(count('Completed'), page.docs.filter(p => p.status === 'Completed').length);
    assert.equal(count('On Time') + count('Delayed') + count('Upcoming') + count('Completed'),
                 d.totalProjects);
    assert.equal(count('In Progress'), count('On Time') + count('Delayed'));
    const shares = d.percentageWise.reduce((sum, s) => sum + s.percentage, 0);
    assert.ok(Math.abs(shares - 100) < 0.5, `shares add up to ${shares}`);
    assert.equal(d.ongoingProjects.length, d.totalProjects - count('Completed'));
    assert.ok(d.ongoingProjects.every(p => p.status !== 'Completed'));
    assert.equal(d.ongoingProjects[0].priority, 'High', 'by priority first');
    const nowhere = await data(server, token, 'project/app/dashboard/report?location=nowhere');
    assert.equal(nowhere.totalProjects, 0);
    assert.ok(nowhere.percentageWise.every(s => s.percentage === 0));
});
