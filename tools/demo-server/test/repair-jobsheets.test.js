'use strict';

// The job-sheet list: its fixtures over the statuses, a tab by the statuses' type, each filter
// key, custom fields written "id:value:type", paging, and a deleted sheet gone from the next page.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { api, signIn, CASHIER_NUMBER, sharedServer } = require('../test-support/harness');

const KOZHIKODE = '6650a1000000000000000101';

async function page(server, token, query) {
    const reply = await api(server, 'GET', `repair/jobsheet?${query}&location=${KOZHIKODE}`,
                            { token });
    assert.equal(reply.status, 200, reply.text);
    assert.equal(reply.body.success, true);
    return reply.body.data;
}

test('fixtures cover the list', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const all = await page(server, token, 'type=All&pageNo=0&limit=100');
    assert.equal(all.totalDocs, 31, 'thirty generated beside the written one');
    assert.ok(all.docs.some(j => j.isInvoiced === true), 'one invoiced');
    assert.ok(all.docs.some(j => j.status == null), 'one without a status');
    const spares = all.docs.flatMap(j => j.sparesUsed || []).map(s => s.currentStatus);
    for (const status of ['Requested', 'Approved', 'Allotted', 'Used', 'Rejected']) {
        assert.ok(spares.includes(status), status);
    }
    assert.equal(typeof all.docs[0].customer, 'object', 'customers go out filled in');
    assert.ok(all.docs[0].createdAt > all.docs[1].createdAt, 'newest first');
    const first = await page(server, token, 'type=All&pageNo=0&limit=25');
    assert.equal(first.docs.length, 25);
    assert.equal(first.totalPages, 2);
});

test("the list's invoiced sheets carry their sale whole, for the repair report", async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    // The report sends no tab: every sheet of the location.
    const all = await page(server, token, 'pageNo=0&limit=100');
    assert.equal(all.totalDocs, 31);
    const invoiced = all.docs.filter(j => j.isInvoiced === true);
    assert.ok(invoiced.length >= 1);
    for (const sheet of invoiced) {
        assert.equal(typeof sheet.invoice, 'object', sheet.jobSheetNo);
        assert.ok(sheet.invoice.invoiceNo, 'its number');
        assert.ok(Array.isArray(sheet.invoice.itemLines) && sheet.invoice.itemLines.length > 0);
        assert.equal(typeof sheet.invoice.itemLines[0].product, 'object', 'products filled in');
    }
    assert.ok(all.docs.filter(j => !j.isInvoiced).every(j => j.invoice == null));
});

test('tabs and filters narrow the list', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const inProgress = await page(server, token, 'type=In%20Progress&pageNo=0&limit=25');
    assert.ok(inProgress.totalDocs > 0);
    assert.ok(inProgress.docs.every(j => j.status === 'In Repair'));
    const cases = [
        ['status=Received', j => j.status === 'Received'],
        ['customer=6650a1000000000000000f02', j => j.customer._id === '6650a1000000000000000f02'],
        ['servicer=6650a1000000000000000303', j => j.servicer._id === '6650a1000000000000000303'],
        ['device=6650a1000000000000001532', j => j.device._id === '6650a1000000000000001532'],
        ['search=js-0105', j => j.jobSheetNo === 'JS-0105'],
        ['createdFrom=01-12-2026&createdTo=03-12-2026', j => j.createdAt < '2026-12-04'],
        ['customFields=6650c7f10000000000000001:blu:text', j =>
            j.dataLines.some(l => l.key === 'Colour' && l.value === 'Blue')],
        ['customFields=6650c7f10000000000000003:1:number', j =>
            j.dataLines.some(l => l.key === 'Visits' && l.value === '1')],
    ];
    for (const [query, holds] of cases) {
        const found = await page(server, token, `${query}&pageNo=0&limit=100`);
        assert.ok(found.totalDocs > 0 && found.totalDocs < 31, query);
        assert.ok(found.docs.every(holds), query);
    }
    const halfPair = await page(server, token, 'createdFrom=01-12-2026&pageNo=0&limit=100');
    assert.equal(halfPair.totalDocs, 31, 'one date of a pair narrows nothing');
});

test('a deleted sheet is gone from the next page', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const before = await page(server, token, 'type=All&pageNo=0&limit=100');
    const gone = before.docs[3]._id;
    const reply = await api(server, 'DELETE', `repair/jobsheet/delete/${gone}`, { token });
    assert.equal(reply.status, 200, reply.text);
    assert.equal(reply.body.success, true);
    const after = await page(server, token, 'type=All&pageNo=0&limit=100');
    assert.equal(after.totalDocs, 30);
    assert.ok(!after.docs.some(j => j._id === gone));
    const again = await api(server, 'DELETE', `repair/jobsheet/delete/${gone}`, { token });
    assert.equal(again.status, 404);
});

test("a sheet's page: its history, and its invoice paid or due", async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const detail = async id => {
        const reply = await api(server, 'GET',
                                `repair/jobsheet/detail?_id=${id}&location=${KOZHIKODE}`, { token });
        assert.equal(reply.status, 200, reply.text);
        return reply.body.data;
    };
    const sheetId = n => `6650c700${n.toString(16).padStart(16, '0')}`;
    const busy = await detail(sheetId(4));
    assert.equal(busy.status, 'In Repair');
    assert.deepEqual(busy.logs.map(l => l.date.slice(0, 10)),
                     ['2026-11-30', '2026-12-01', '2026-12-01'], 'two days across a month end');
    assert.deepEqual(busy.logs.map(l => l.status), ['Received', 'Diagnosing', 'In Repair']);
    assert.deepEqual(busy.notes.map(n => n.isPrivate), [true, false]);
    assert.equal(busy.notes[1].attachments.length, 1);
    assert.equal(busy.followUpLogs.length, 2);
    assert.equal(typeof busy.followUpLogs[0].addedBy, 'object');
    const original = busy.sparesUsed.find(s => s.originalSpare);
    assert.equal(original.currentStatus, 'Received By Technician');
    assert.equal(original.originalSpare.quantity, 1);
    assert.ok(new Set(busy.sparesUsed.map(s => s.currentStatus)).size > 3);
    assert.ok(busy.dataLines.length > 0);

    const paid = await detail(sheetId(6));
    assert.equal(typeof paid.invoice, 'object', 'the page gets the sale whole');
    assert.equal(paid.invoice.invoiceNo, 'INV-0001');
    assert.equal(paid.invoice.isPaid, true);
    const due = await detail(sheetId(12));
    assert.equal(due.invoice.isPaid, false);
    assert.ok(due.invoice.dueAmount > 0);
    const fresh = await detail(sheetId(1));
    assert.equal(fresh.isInvoiced, false);
    assert.deepEqual(fresh.notes, []);

    const list = await page(server, token, 'type=All&pageNo=0&limit=100');
    assert.equal(list.docs.find(j => j._id === sheetId(6)).invoice._id,
                 paid.invoice._id, 'the list carries the same sale');
});

test('a spare request joins the parts used, refused when it does not read', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const sheetId = n => `6650c700${n.toString(16).padStart(16, '0')}`;
    const detail = async id => (await api(server, 'GET',
        `repair/jobsheet/detail?_id=${id}&location=${KOZHIKODE}`, { token })).body.data;
    const before = await detail(sheetId(2));
    const item = { _id: '6650a1000000000000000d01', name: 'Black Pepper 250 g' };
    const line = { _id: null, item, variation: null, qty: 2, cost: 10, salePrice: 25.5,
                   isHidden: false, lineNote: null, partNumber: null, logs: [],
                   currentStatus: 'Requested', requestedBy: null, approvedBy: null,
                   allottedBy: null, originalSpare: null };
    const kept = await api(server, 'POST', `repair/jobsheet/spares/request/${sheetId(2)}`,
                           { token, body: [line] });
    assert.equal(kept.status, 200, kept.text);
    assert.equal(kept.body.success, true);
    const after = await detail(sheetId(2));
    assert.equal(after.sparesUsed.length, before.sparesUsed.length + 1);
    const added = after.sparesUsed.at(-1);
    assert.equal(added.currentStatus, 'Requested');
    assert.equal(typeof added._id, 'string');
    assert.equal(added.logs.length, 1);
    for (const bad of [{ ...line, qty: 1.5 }, { ...line, currentStatus: 'Lost' },
                       { ...line, item: { _id: 'nope' } }]) {
        const refused = await api(server, 'POST',
                                  `repair/jobsheet/spares/request/${sheetId(2)}`,
                                  { token, body: [bad] });
        assert.equal(refused.status, 400, JSON.stringify(bad));
    }
    const invoiced = await api(server, 'POST', `repair/jobsheet/spares/request/${sheetId(6)}`,
                               { token, body: [line] });
    assert.equal(invoiced.status, 400);
    assert.equal((await detail(sheetId(2))).sparesUsed.length, after.sparesUsed.length);
});

test('a spare line moves only along its flow, by whom it is offered to, with a log', async t => {
    const server = await sharedServer();
    const admin = (await signIn(server)).token;
    // The cashier is the servicer of sheet 4 and holds neither spare right.
    const servicer = (await signIn(server, CASHIER_NUMBER)).token;
    const sheet = `6650c700${(4).toString(16).padStart(16, '0')}`;
    const line = n => `6650c751${n.toString(16).padStart(16, '0')}`;
    const part = n => `6650c752${n.toString(16).padStart(16, '0')}`;
    const detail = async () => (await api(server, 'GET',
        `repair/jobsheet/detail?_id=${sheet}&location=${KOZHIKODE}`, { token: admin })).body.data;
    const og = { note: '', partNumber: 'P-9', partName: 'Old port', quantity: 0, condition: 'Working',
                 disposalStatus: 'Scrap', isVerified: null, verifiedBy: null, verifiedOn: null };
    const move = (token, n, currentStatus, originalSpare = og) =>
        api(server, 'POST', `repair/jobsheet/spares/approve/${sheet}`, { token, body: {
            _id: line(n), jobsheetId: sheet, spareId: part(n), currentStatus,
            comments: 'by the book', originalSpare } });
    const cases = [
        // [who, line, to, accepted]
        [admin, 1, 'Used', false],                      // skips the flow
        [admin, 1, 'Approved', true],
        [admin, 1, 'Allotted', true],
        [admin, 1, 'Received By Technician', false],    // not the sheet's servicer
        [servicer, 2, 'Allotted', false],               // no approval right
        [servicer, 1, 'Received By Technician', true],
        [servicer, 1, 'Used', true],
        [servicer, 1, 'Returned By Technician', false], // used ends the flow
        [admin, 8, 'Approved', false],                  // rejected ends the flow
        [admin, 1, 'Lost', false],
    ];
    for (const [token, n, to, accepted] of cases) {
        const reply = await move(token, n, to);
        assert.equal(reply.status === 200 && reply.body.success === true, accepted,
                     `${n} to ${to}: ${reply.text}`);
    }
    const wrongPart = await api(server, 'POST', `repair/jobsheet/spares/approve/${sheet}`,
        { token: admin, body: { _id: line(2), spareId: part(3), currentStatus: 'Allotted' } });
    assert.equal(wrongPart.status, 400);
    let used = (await detail()).sparesUsed.find(s => s._id === line(1));
    assert.equal(used.currentStatus, 'Used');
    assert.deepEqual(used.logs.map(l => l.action),
                     ['Approved', 'Allotted', 'Received By Technician', 'Used']);
    assert.equal(used.logs[0].comments, 'by the book');
    assert.equal(used.logs[3].performedBy.name, 'Divya Menon');
    assert.equal(used.originalSpare.partName, 'Old port');
    assert.equal(used.originalSpare.isVerified, false);

    const verify = (token, n, currentStatus) =>
        api(server, 'POST', `repair/jobsheet/spares/og-verify/${sheet}`,
            { token, body: { _id: line(n), spareId: part(n), currentStatus } });
    assert.equal((await verify(servicer, 1, 'Verified')).status, 400, 'no approval right');
    assert.equal((await verify(admin, 2, 'Verified')).status, 400, 'not used');
    assert.equal((await verify(admin, 1, 'Maybe')).status, 400);
    assert.equal((await verify(admin, 1, 'Rejected')).body.success, true);
    assert.equal((await verify(admin, 1, 'Verified')).body.success, true, 'checked again');
    used = (await detail()).sparesUsed.find(s => s._id === line(1));
    assert.equal(used.originalSpare.isVerified, true);
    assert.equal(used.originalSpare.isRejected, false);
    assert.equal(used.originalSpare.verifiedBy.name, 'Anil Kumar');
    assert.equal(used.logs.at(-1).action, 'Original Spare Verified');
});

test('spare orders: every spare line as a request, by status and filter, moves shown', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const list = async query => {
        const reply = await api(server, 'GET',
            `repair/jobsheet/spares/requests/get/all?${query}&location=${KOZHIKODE}`, { token });
        assert.equal(reply.status, 200, reply.text);
        return reply.body.data;
    };
    const all = await list('status=All');
    assert.equal(all.length, 30);
    for (const status of ['Requested', 'Approved', 'Allotted', 'Received By Technician', 'Used',
                          'Returned By Technician', 'Return Received', 'Rejected']) {
        const some = await list(`status=${encodeURIComponent(status)}`);
        assert.ok(some.length > 0, status);
        assert.ok(some.every(r => r.status === status), status);
    }
    const first = all.find(r => r.jobSheetNo === 'JS-0104');
    assert.equal(typeof first.servicer.name, 'string');
    assert.equal(typeof first.item.name, 'string');
    assert.equal(typeof first.customer.name, 'string');
    assert.equal(typeof first.jobSheetId, 'string');
    const servicer = '6650a1000000000000000302';
    const theirs = await list(`status=All&servicer=${servicer}`);
    assert.ok(theirs.length > 0 && theirs.length < 30);
    assert.ok(theirs.every(r => r.servicer._id === servicer));
    const item = all[0].item._id;
    assert.deepEqual((await list(`status=All&item=${item}`)).map(r => r._id), [all[0]._id]);
    assert.deepEqual((await list('status=All&from=03-12-2026&to=03-12-2026')).map(r => r.item.name),
                     ['Battery 3']);
    assert.equal((await list('status=All&from=01-12-2026')).length, 30, 'one day alone: no period');
    assert.equal((await list('status=All&from=01-01-2020&to=02-01-2020')).length, 0);
    assert.equal((await list('status=All&servicer=nobody')).length, 0);

    const requested = (await list('status=Requested'))[0];
    const moved = await api(server, 'POST',
        `repair/jobsheet/spares/approve/${requested.jobSheetId}`,
        { token, body: { _id: requested._id, jobsheetId: requested.jobSheetId,
                         spareId: requested.item._id, currentStatus: 'Approved', comments: '',
                         originalSpare: { partName: '' } } });
    assert.equal(moved.body.success, true, moved.text);
    assert.ok(!(await list('status=Requested')).some(r => r._id === requested._id));
    const now = (await list('status=Approved')).find(r => r._id === requested._id);
    assert.equal(now.logs.at(-1).action, 'Approved');
});

test('the repairs dashboard is computed from the stored sheets of its period', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const board = async query => {
        const reply = await api(server, 'GET', `repair/dashboard?location=${KOZHIKODE}&${query}`,
                                { token });
        return reply;
    };
    const reply = await board('from=01-12-2026&to=10-12-2026');
    assert.equal(reply.status, 200, reply.text);
    const data = reply.body.data;
    assert.equal(data.statusWise['Newly Created'], 9, 'sheet 4 was entered in November');
    const byStatus = Object.entries(data.statusWise).filter(([k]) => k !== 'Newly Created');
    assert.equal(byStatus.reduce((sum, [, n]) => sum + n, 0), 9);
    const shares = Object.values(data.percentageWise);
    assert.ok(Math.abs(shares.reduce((a, b) => a + b, 0) - 100) < 0.5);
    assert.deepEqual(data.dateWise.map(d => d.date),
                     ['2026-12-04', '2026-12-05', '2026-12-06', '2026-12-07', '2026-12-08',
                      '2026-12-09', '2026-12-10']);
    assert.deepEqual(data.dateWise.map(d => d.count), [0, 1, 1, 1, 1, 1, 1]);
    assert.ok(data.staffWise.length > 0);
    assert.ok(data.staffWise.every(s => typeof s.servicer === 'string' && s.servicerId));
    const none = (await board('from=01-01-2020&to=01-01-2020')).body.data;
    assert.equal(none.statusWise['Newly Created'], 0);
    assert.deepEqual(none.percentageWise, {});
    assert.equal((await board('from=10-12-2026&to=01-12-2026')).status, 400);
});
