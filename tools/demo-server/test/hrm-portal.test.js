'use strict';

// The employees' portal: an employee's sign-in, what their login may reach, today's figures
// following the punches, the punch proven by the newest QR code of a location, and their own
// attendance days.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const {
    API_KEY, DEMO_OTP, api, signIn, verifyLogin, sharedServer,
} = require('../test-support/harness');

const BUSINESS = '6650a1000000000000000001';
const KOZHIKODE = '6650a1000000000000000101';
const KOCHI = '6650a1000000000000000102';
const SNEHA = { number: '919847055506', id: '6650c301' + (6).toString(16).padStart(16, '0') };
const MEERA = { number: '919847011122', id: '6650a1000000000000002f01' };
const LAKSHMI_NUMBER = '919847055504'; // inactive

async function employeeLogin(server, number) {
    const asked = await api(server, 'GET', `auth/hrm/otp/get/${number}`, { token: '' });
    assert.equal(asked.status, 200, asked.text);
    const verified = await api(server, 'POST', `auth/hrm/otp/verify/${number}`,
                               { token: '', body: { password: DEMO_OTP } });
    assert.equal(verified.status, 200, verified.text);
    return verified.body;
}

async function data(server, token, method, path, body) {
    const reply = await api(server, method, path, { token, body });
    assert.equal(reply.status, 200, `${method} ${path}: ${reply.text}`);
    return reply.body;
}

const todayText = () => {
    const d = new Date();
    const pad = n => String(n).padStart(2, '0');
    return { iso: `${d.getFullYear()}-${pad(d.getMonth() + 1)}-${pad(d.getDate())}`,
             shown: `${pad(d.getDate())}-${pad(d.getMonth() + 1)}-${d.getFullYear()}` };
};

test('an employee signs in with the one-time password and the sign-in check', async t => {
    const server = await sharedServer();
    const refusals = [
        { name: 'no staff member', number: '919000000009', status: 404,
          response: 'No employee account found for this number' },
        { name: 'inactive staff member', number: LAKSHMI_NUMBER, status: 403,
          response: 'This employee account is inactive' },
        { name: 'a user, not staff', number: '919876543210', status: 404 },
    ];
    for (const r of refusals) {
        const reply = await api(server, 'GET', `auth/hrm/otp/get/${r.number}`, { token: '' });
        assert.equal(reply.status, r.status, r.name);
        assert.equal(reply.body.success, false, r.name);
        if (r.response) assert.equal(reply.body.response, r.response, r.name);
    }

    // A code asked for the employee login does not open a user's login, nor the other way.
    assert.equal((await api(server, 'GET', `auth/hrm/otp/get/${SNEHA.number}`,
                            { token: '' })).status, 200);
    const crossed = await api(server, 'POST', `auth/otp/get/${SNEHA.number}`,
                              { token: '', body: { password: DEMO_OTP } });
    assert.equal(crossed.status, 400, crossed.text);
    const wrong = await api(server, 'POST', `auth/hrm/otp/verify/${SNEHA.number}`,
                            { token: '', body: { password: '654321' } });
    assert.equal(wrong.status, 401);

    const login = await employeeLogin(server, SNEHA.number);
    assert.equal(login.userType, 'orvane_hrm_user');
    assert.match(login.token, /^[0-9a-f]{64}$/);
    assert.equal(login.user._id, SNEHA.id);
    assert.equal(login.user.firstName, 'Sneha');
    assert.equal(login.user.phone, 9847055506);
    assert.equal(login.user.department.name, 'Sales floor');
    // As a user's locations are: records (the client keeps their ids).
    assert.deepEqual(login.user.locations.map(l => l._id), [KOZHIKODE]);
    assert.equal(login.business._id, BUSINESS);
    const again = await api(server, 'POST', `auth/hrm/otp/verify/${SNEHA.number}`,
                            { token: '', body: { password: DEMO_OTP } });
    assert.equal(again.status, 400, 'a code is good for one login');

    const check = await verifyLogin(server, login.token, BUSINESS);
    assert.equal(check.status, 200, check.text);
    assert.equal(check.body.token, login.token);
    assert.equal(check.body.user._id, SNEHA.id);
    assert.equal(check.body.user.uId, 'EMP-008');
    assert.equal(check.body.business._id, BUSINESS);
    assert.equal(check.body.allLocations.length, 3);
    assert.equal(check.body.userSettings, null);
    assert.equal(typeof check.body.financialYear._id, 'string');
    assert.equal((await verifyLogin(server, login.token, '6650a1000000000000000002')).status, 403,
                 'another business');
});

test('an employee login reaches the portal and the upload only; a user login not the portal',
     async t => {
    const server = await sharedServer();
    const employee = (await employeeLogin(server, SNEHA.number)).token;
    const { token: user } = await signIn(server);
    const cases = [
        { token: employee, method: 'GET', path: 'hrm/user/get/all', status: 403 },
        { token: employee, method: 'GET', path: 'brand', status: 403 },
        { token: employee, method: 'GET', path: 'hrm/attendance/create/qrcode?location=x',
          status: 403 },
        { token: employee, method: 'GET', path: 'hrm/app/dashboard/report', status: 200 },
        { token: user, method: 'GET', path: 'hrm/app/dashboard/report', status: 403 },
        { token: user, method: 'GET', path: 'hrm/app/attendance/get/all', status: 403 },
        { token: user, method: 'POST', path: 'hrm/attendance/verify/qrcode', status: 403 },
    ];
    for (const c of cases) {
        const reply = await api(server, c.method, c.path,
                                { token: c.token, body: c.method === 'GET' ? undefined : {} });
        assert.equal(reply.status, c.status, `${c.method} ${c.path}: ${reply.text}`);
    }

    // A staff member made inactive loses the login at once.
    const { token: admin } = await signIn(server);
    const other = (await employeeLogin(server, MEERA.number)).token;
    const meera = (await data(server, admin, 'GET', `hrm/user/get/single/${MEERA.id}`)).data;
    const inactive = { ...meera, isActive: false, shift: meera.shift._id,
                       department: meera.department._id, salaryAccount: meera.salaryAccount._id };
    assert.equal((await api(server, 'PATCH', `hrm/user/update/${MEERA.id}`,
                            { token: admin, body: inactive })).status, 200);
    assert.equal((await api(server, 'GET', 'hrm/app/dashboard/report', { token: other })).status,
                 401);

    // The photo of a punch goes up as any upload does.
    const boundary = 'portal-boundary';
    const body = Buffer.concat([
        Buffer.from(`--${boundary}\r\nContent-Disposition: form-data; name="data"\r\n\r\n` +
                    `{"folder":"hrm_attendance"}\r\n--${boundary}\r\nContent-Disposition: ` +
                    'form-data; name="theFile"; filename="punch.jpg"\r\n' +
                    'Content-Type: image/jpeg\r\n\r\n'),
        Buffer.from([0xff, 0xd8, 0xff, 0xd9]), Buffer.from(`\r\n--${boundary}--\r\n`),
    ]);
    const res = await fetch(`${server.origin}/api/v1/files`, {
        method: 'POST', body,
        headers: { 'Content-Type': `multipart/form-data; boundary=${boundary}`,
                   Authorization: `Bearer ${employee}`, 'x-api-key': API_KEY },
    });
    assert.equal(res.status, 200);
    assert.match((await res.json()).data.path, /\/files\//);
});

test('a day of punches: the QR code proves the place, the figures follow', async t => {
    const server = await sharedServer();
    const employee = (await employeeLogin(server, SNEHA.number)).token;
    const { token: admin } = await signIn(server);
    const today = todayText();
    const figures = async () => (await data(server, employee, 'GET',
                                            'hrm/app/dashboard/report')).data;
    const flags = f => [f.isPunchInDisabled, f.isBreakDisabled, f.isPunchOutDisabled];
    const qr = async location => (await data(server, admin, 'GET',
                                             `hrm/attendance/create/qrcode?location=${location}`)).data;
    const punch = (action, qrCode, image = '') => data(server, employee, 'POST',
                                                       'hrm/attendance/verify/qrcode',
                                                       { action, qrCode, image });

    let f = await figures();
    assert.equal(f.date, `${today.iso}T00:00:00.000`);
    assert.equal(f.punchInTime, null);
    assert.equal(f.punchOutTime, null);
    assert.deepEqual(flags(f), [false, true, true], 'nothing yet: only "Punch In"');

    const older = await qr(KOZHIKODE);
    const code = await qr(KOZHIKODE);
    const kochi = await qr(KOCHI);
    const refusals = [
        { name: 'not a code', qrCode: 'hello', response: 'This is not an attendance QR code' },
        { name: 'another business', qrCode: code.replace(BUSINESS, '6650a1000000000000000002'),
          response: 'This QR code belongs to another business' },
        { name: 'an older code', qrCode: older,
          response: 'This QR code has expired, please scan the code shown now' },
        { name: 'a location she does not work at', qrCode: kochi,
          response: 'You are not assigned to this location' },
        { name: 'a break before punching in', qrCode: code, action: 'Break',
          response: 'Please punch in first' },
        { name: 'out before punching in', qrCode: code, action: 'Punch Out',
          response: 'Please punch in first' },
    ];
    for (const r of refusals) {
        const reply = await punch(r.action || 'Punch In', r.qrCode);
        assert.equal(reply.success, false, r.name);
        assert.equal(reply.response, r.response, r.name);
    }
    const noAction = await api(server, 'POST', 'hrm/attendance/verify/qrcode',
                               { token: employee, body: { action: 'Lunch', qrCode: code } });
    assert.equal(noAction.status, 400);
    const punchesOf = async () => (await data(server, admin, 'GET',
        `hrm/punchings/get/all?user=${SNEHA.id}&limit=50`)).data.docs;
    assert.equal((await punchesOf()).length, 0, 'a refused punch is not recorded');

    const photo = 'http://127.0.0.1/files/punch-in.jpg';
    const taken = await punch('Punch In', code, photo);
    assert.equal(taken.success, true);
    assert.equal(taken.response, 'Punch In Successful');
    f = await figures();
    assert.ok(f.punchInTime.startsWith(today.iso), f.punchInTime);
    assert.deepEqual(flags(f), [true, false, false], 'working');
    assert.equal((await punch('Punch In', code)).response, 'You have already punched in');

    assert.equal((await punch('Break', code)).success, true);
    assert.deepEqual(flags(await figures()), [false, true, false], 'on a break');
    assert.equal((await punch('Break', code)).response, 'You are already on a break');
    assert.equal((await punch('Punch In', code)).success, true, 'back from the break');
    assert.equal((await punch('Punch Out', code)).success, true);
    f = await figures();
    assert.deepEqual(flags(f), [false, true, true], 'gone: a new punch-in may follow');
    assert.ok(f.punchOutTime.startsWith(today.iso), f.punchOutTime);

    // The business's screens read the same books: the punches with the photo, and the day.
    const punches = await punchesOf();
    assert.deepEqual(punches.map(p => p.type).sort(), ['Break', 'In', 'In', 'Out']);
    assert.ok(punches.every(p => p.mode === 'QR' && p.location === KOZHIKODE));
    assert.equal(punches.filter(p => p.image === photo).length, 1);
    const days = (await data(server, admin, 'GET',
        `hrm/attendance/get/all?user=${SNEHA.id}&from=${today.iso}&to=${today.iso}`)).data.docs;
    assert.equal(days.length, 1);
    assert.equal(days[0].punchLines.length, 4);
    assert.equal(days[0].isCompleted, true);
    assert.equal(days[0].punchInTime, f.punchInTime);
    assert.equal(days[0].punchOutTime, f.punchOutTime);

    const own = (await data(server, employee, 'GET',
        `hrm/app/attendance/get/all?pageNo=0&limit=25&from=${today.shown}&to=${today.shown}`)).data;
    assert.deepEqual(own.docs.map(d => d._id), [days[0]._id]);

    // A second punch-in on the same day opens a second day, as a second shift does.
    assert.equal((await punch('Punch In', code)).success, true);
    const after = (await data(server, employee, 'GET',
        `hrm/app/attendance/get/all?from=${today.shown}&to=${today.shown}`)).data.docs;
    assert.equal(after.length, 2);
    assert.equal((await figures()).punchInTime, f.punchInTime, 'the day\'s first punch-in');
});

test('an employee\'s attendance days: their own only, by date, paged', async t => {
    const server = await sharedServer();
    const employee = (await employeeLogin(server, MEERA.number)).token;
    const { token: admin } = await signIn(server);
    const all = (await data(server, admin, 'GET',
                            `hrm/attendance/get/all?user=${MEERA.id}&limit=all`)).data.docs;
    assert.ok(all.length > 3, 'the fixtures give her days on several dates');

    const page = async query => (await data(server, employee, 'GET',
                                            `hrm/app/attendance/get/all?${query}`)).data;
    const every = await page('pageNo=0&limit=100');
    assert.deepEqual(every.docs.map(d => d._id).sort(), all.map(d => d._id).sort());
    assert.ok(every.docs.every(d => d.user._id === MEERA.id));
    const dates = every.docs.map(d => d.date);
    assert.deepEqual(dates, [...dates].sort().reverse(), 'newest first');

    const first = await page('pageNo=0&limit=2');
    const second = await page('pageNo=1&limit=2');
    assert.deepEqual([first.totalDocs, first.limit, first.pageNo, first.from, first.to],
                     [all.length, 2, 0, 1, 2]);
    assert.deepEqual([second.pageNo, second.from], [1, 3]);
    assert.deepEqual([...first.docs, ...second.docs].map(d => d._id),
                     every.docs.slice(0, 4).map(d => d._id));

    const today = todayText();
    const todays = await page(`from=${today.shown}&to=${today.shown}`);
    assert.equal(todays.totalDocs, 2, 'a finished morning and an open afternoon');
    assert.ok(todays.docs.every(d => d.date.startsWith(today.iso)));

    // Her open afternoon was entered without punches: punching out closes it, its in time kept.
    const open = todays.docs.find(d => d.isCompleted !== true);
    const code = (await data(server, admin, 'GET',
                             `hrm/attendance/create/qrcode?location=${KOZHIKODE}`)).data;
    const figures = (await data(server, employee, 'GET', 'hrm/app/dashboard/report')).data;
    assert.equal(figures.isPunchInDisabled, true, 'she is at work');
    assert.equal(figures.punchInTime, todays.docs.map(d => d.punchInTime).sort()[0]);
    const out = await data(server, employee, 'POST', 'hrm/attendance/verify/qrcode',
                           { action: 'Punch Out', qrCode: code, image: '' });
    assert.equal(out.success, true, out.response);
    const closed = (await page(`from=${today.shown}&to=${today.shown}`)).docs
        .find(d => d._id === open._id);
    assert.equal(closed.isCompleted, true);
    assert.equal(closed.punchInTime, open.punchInTime);
    assert.ok(closed.punchOutTime.startsWith(today.iso));
    assert.equal(closed.punchLines.length, 1);
    assert.equal(closed.punchLines[0].image, null, 'a punch without a photo path');
});
