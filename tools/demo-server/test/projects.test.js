'use strict';

// The projects list the client pages, searches, narrows, sorts and filters by column, a
// project's removal (kept), and the location's dashboard worked out from the stored projects.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { tempDataDir, startServer, api, signIn, sharedServer } = require('../test-support/harness');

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
    const server = await sharedServer();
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
    const server = await sharedServer();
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
    const server = await sharedServer();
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

// The masters' forms and the project form: each write kept, in the next list and the detail.
test('the masters and projects the forms send are kept', async t => {
    const server = await startServer(t, { dataDir: tempDataDir(t) });
    const { token } = await signIn(server);
    const send = async (method, path, body) => {
        const reply = await api(server, method, path, { token, body });
        assert.equal(reply.status, 200, `${method} ${path}: ${reply.text}`);
        assert.equal(reply.body.success, true, path);
        return reply.body.data;
    };

    const group = await send('POST', 'project/group',
                             { _id: null, name: 'X "quoted" 🎉', description: '', isChild: true,
                               parant: '' });
    assert.equal(group.name, 'X "quoted" 🎉');
    assert.equal(group.parant, null, 'an empty parent reads as none');
    await send('PATCH', 'project/group', { _id: group._id, name: 'Y', description: 'd',
                                           isChild: true, parant: '' });
    const groups = await data(server, token, 'project/group');
    assert.equal(groups.length, 5);
    assert.equal(groups.find(g => g._id === group._id).name, 'Y');
    const bare = groups.find(g => g.name === 'Maintenance');
    assert.ok(!('parant' in bare) && !('isChild' in bare), 'one group stored without a parent');

    await send('POST', 'project/stage/create', { name: 'Design review', description: '' });
    let stages = await data(server, token, 'project/stage/get/all');
    assert.equal(stages.length, 31);
    const added = stages.find(s => s.name === 'Design review');
    await send('PATCH', `project/stage/update/${added._id}`, { name: 'Design check', description: 'x' });
    stages = await data(server, token, 'project/stage/get/all');
    assert.equal(stages.find(s => s._id === added._id).name, 'Design check');

    const line = { stage: { _id: added._id, name: 'Design check', addedBy: null, description: 'x' },
                   percentage: 12.5,
                   tasks: [{ title: 'T', isChild: null, isCompleted: null, priority: 'Low',
                             description: null, checkLists: [{ title: 'Buy', isCompleted: false }],
                             childTasks: [{ title: 'Sub', isChild: null, isCompleted: null,
                                            priority: 'High', description: null, checkLists: [],
                                            childTasks: [], parentTask: null,
                                            completionPercentage: 5 }],
                             parentTask: null, completionPercentage: 10 }] };
    await send('POST', 'project/stage-group/create',
               { business: null, _id: null, name: 'Review', isPrivate: true, stageLines: [line] });
    let stageGroups = await data(server, token, 'project/stage-group/get/all');
    const review = stageGroups.find(g => g.name === 'Review');
    assert.equal(review.stageLines[0].tasks[0].childTasks[0].title, 'Sub');
    assert.ok(stageGroups.filter(g => g.stageLines.some(l => l.tasks.some(
        task => task.childTasks.length > 0))).length >= 3, 'groups with sub-tasks');
    await send('PATCH', `project/stage-group/update/${review._id}`,
               { business: review.business, _id: review._id, name: 'Review 2', isPrivate: true,
                 stageLines: [] });
    stageGroups = await data(server, token, 'project/stage-group/get/all');
    assert.equal(stageGroups.find(g => g._id === review._id).name, 'Review 2');

    const body = { _id: null, business: null, location: KOZHIKODE,
                   customer: { _id: FATHIMA, name: 'Fathima Traders' }, name: 'New shop',
                   group: { _id: group._id }, description: 'd', projectId: '',
                   assignedStaff: null, status: 'Pending', priority: 'High',
                   startDate: '2024-05-01T00:00:00.000', endDate: '2024-05-20T00:00:00.000',
                   agreedFee: 5000.0, isActive: true,
                   stages: [{ ...line, isCompleted: false }] };
    const project = await send('POST', 'project', body);
    const listed = await data(server, token,
                              `project?location=${KOZHIKODE}&limit=25&pageNo=0&search=New shop`);
    assert.deepEqual(listed.docs.map(p => p.name), ['New shop']);
    assert.equal(listed.docs[0].group.name, 'Y');
    await send('PATCH', 'project', { ...body, _id: project._id, name: 'New shop 2' });
    const detail = await data(server, token, `project/detail/${project._id}`);
    assert.equal(detail.name, 'New shop 2');
    assert.equal(detail.stages[0].tasks[0].checkLists[0].title, 'Buy');

    const refused = await api(server, 'POST', 'project', { token, body: { ...body, customer: null } });
    assert.equal(refused.status, 400);
});

// The report of the first project: sixty entries of every kind, one split with the hotel's
// project, which holds the other 400.
test('a project report lists its entries and the accounts over them', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const wedding = await data(server, token, 'project/report/6650a1000000000000001801');
    assert.equal(wedding.aioData.length, 60);
    const kinds = new Set(wedding.aioData.map(e => `${e.type}/${e.refType}`));
    for (const k of ['sale/sales', 'sale/return', 'receipt/receipt', 'payment/payment',
                     'expensePurchase/purchase', 'expensePurchase/return']) {
        assert.ok(kinds.has(k), k);
    }
    assert.ok(wedding.aioData.some(e => e.from === null), 'one without "from"');
    assert.ok(wedding.aioData.some(e => e.byAdvanceBalance > 0), 'an advance settled');
    const split = wedding.aioData.find(e => e.projectLines.length === 2);
    assert.deepEqual(split.projectLines.map(l => l.amount), [600, 400]);
    assert.ok(wedding.accountWiseSummary.every(a => typeof a.accountName === 'string'));
    const hotel = await data(server, token, 'project/report/6650a1000000000000001802');
    assert.equal(hotel.aioData.length, 1);
    const missing = await api(server, 'GET', 'project/report/nope', { token });
    assert.equal(missing.status, 404);
});
