'use strict';

// The reply convention, the key and token checks, the one-time-password login and the sign-in
// check.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');

const {
    DEMO_NUMBER, CASHIER_NUMBER, DEMO_OTP, tempDataDir, startServer, api, otpLogin, verifyLogin,
    signIn, waitForOutput, sharedServer,
} = require('../test-support/harness');

function assertRefusal(reply, status, name) {
    assert.equal(reply.status, status, name);
    assert.equal(reply.body.success, false, name);
    assert.equal(typeof reply.body.response, 'string', name);
    assert.notEqual(reply.body.response.trim(), '', `${name}: response text`);
}

test('requests without the API key or a valid token are refused with 401 and a text', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const cases = [
        { name: 'no API key', path: 'brand', opts: { token, key: null },
          response: 'API key is missing' },
        { name: 'wrong API key', path: 'brand', opts: { token, key: 'f'.repeat(64) },
          response: 'Invalid API key' },
        { name: 'wrong API key on the code request', path: `auth/otp/get/${DEMO_NUMBER}`,
          opts: { token: '', key: 'nope' }, response: 'Invalid API key' },
        { name: 'no Authorization header', path: 'brand', opts: {} },
        { name: 'empty token', path: 'brand', opts: { token: '' } },
        { name: 'unknown token', path: 'brand', opts: { token: 'c'.repeat(64) } },
        { name: 'token without the Bearer scheme', path: 'brand',
          opts: { authorization: token } },
        { name: 'token under another scheme', path: 'brand',
          opts: { authorization: `Token ${token}` } },
    ];
    for (const c of cases) {
        const reply = await api(server, 'GET', c.path, c.opts);
        assertRefusal(reply, 401, c.name);
        if (c.response) assert.equal(reply.body.response, c.response, c.name);
    }
    assert.equal((await api(server, 'GET', 'brand', { token })).status, 200, 'the valid token');
});

test('unknown paths and methods answer in the reply convention', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    assertRefusal(await api(server, 'GET', 'no/such/thing', { token }), 404, 'unknown path');
    assertRefusal(await api(server, 'DELETE', 'brand', { token }), 405, 'unknown method');
    assertRefusal(await api(server, 'POST', 'brand', { token, rawBody: '{"name":' }), 400,
                  'body that is not JSON');
    assertRefusal(await api(server, 'GET', 'category/%E0%A4%A', { token }), 400,
                  'broken percent-encoding');
});

test('one-time-password login gives a token for the demo number', async t => {
    const server = await startServer(t, { dataDir: tempDataDir(t) });
    const asked = await api(server, 'GET', `auth/otp/get/${DEMO_NUMBER}?isSignUp=false`,
                            { token: '' });
    assert.equal(asked.status, 200);
    assert.equal(asked.body.success, true);
    // The console line may follow the reply: wait for it, with a deadline.
    await waitForOutput(server.stderr, new RegExp(`\\+${DEMO_NUMBER}: ${DEMO_OTP}`));

    const verified = await api(server, 'POST', `auth/otp/get/${DEMO_NUMBER}`,
                               { token: '', body: { password: DEMO_OTP } });
    assert.equal(verified.status, 200);
    const reply = verified.body;
    assert.match(reply.token, /^[0-9a-f]{64}$/);
    assert.equal(reply.userType, 'orvane_user');
    assert.equal(typeof reply.user._id, 'string');
    assert.equal(reply.user.userName, 'anil');
    assert.equal(reply.user.phone, 9876543210);
    assert.equal(typeof reply.business._id, 'string');

    assertRefusal(await api(server, 'POST', `auth/otp/get/${DEMO_NUMBER}`,
                            { token: '', body: { password: DEMO_OTP } }),
                  400, 'a code is good for one login');
});

test('one-time-password refusals', async t => {
    const server = await sharedServer();
    const get = (number, signUp = false) =>
        api(server, 'GET', `auth/otp/get/${number}?isSignUp=${signUp}`, { token: '' });
    const verify = (number, password) =>
        api(server, 'POST', `auth/otp/get/${number}`, { token: '', body: { password } });

    assertRefusal(await verify(DEMO_NUMBER, DEMO_OTP), 400, 'verify without asking for a code');
    assertRefusal(await get('919000000000'), 404, 'number without an account');
    assertRefusal(await get(DEMO_NUMBER, true), 409, 'sign-up with a known number');
    assertRefusal(await get('98765abc'), 400, 'number with letters');
    assertRefusal(await api(server, 'GET', `auth/hrm/otp/get/${DEMO_NUMBER}`, { token: '' }), 404,
                  'employee portal');

    assert.equal((await get(DEMO_NUMBER)).status, 200);
    const wrong = await verify(DEMO_NUMBER, '654321');
    assertRefusal(wrong, 401, 'wrong code');
    assert.equal(wrong.body.response, 'Invalid OTP');
    assert.equal((await verify(DEMO_NUMBER, DEMO_OTP)).status, 200, 'right code after a wrong one');
});

test('sign-up of a new number gives a user without a business and a sign-in check without one', async t => {
    const server = await sharedServer();
    const number = '919000000001';
    assert.equal((await api(server, 'GET', `auth/otp/get/${number}?isSignUp=true`,
                            { token: '' })).status, 200);
    const verified = await api(server, 'POST', `auth/otp/get/${number}`,
                               { token: '', body: { password: DEMO_OTP } });
    assert.equal(verified.status, 200);
    const reply = verified.body;
    assert.equal(reply.userType, 'orvane_user');
    assert.match(reply.token, /^[0-9a-f]{64}$/);
    // The client refuses a missing or null business: an object without "_id" says "none yet".
    assert.deepEqual(reply.business, {});
    assert.equal(reply.user.isProfileCompleted, false);
    assert.equal(reply.user.phone, 9000000001);
    assert.ok(!reply.user.business);

    // The saved login has no business id; the sign-in check names none.
    for (const businessId of ['null', '']) {
        const check = await api(server, 'POST',
                                `app/verifyLogin?businessId=${businessId}&financialYear=null`,
                                { token: reply.token, body: { platform: 'windows', info: 'x' } });
        assert.equal(check.status, 200, `businessId=${businessId}`);
        assert.equal(check.body.token, reply.token);
        assert.equal(check.body.user.isProfileCompleted, false);
        assert.equal(check.body.business, null);
    }
    // A second sign-up with the same number is refused; a login of it works.
    assert.equal((await api(server, 'GET', `auth/otp/get/${number}?isSignUp=true`,
                            { token: '' })).status, 409);
    assert.equal((await api(server, 'GET', `auth/otp/get/${number}?isSignUp=false`,
                            { token: '' })).status, 200);
});

test('the sign-in check answers with every record the client stores', async t => {
    const server = await sharedServer();
    const login = await otpLogin(server);
    const reply = await verifyLogin(server, login.token, login.business._id);
    assert.equal(reply.status, 200);
    const r = reply.body;

    assert.equal(r.success, true);
    assert.equal(r.token, login.token, 'the saved key stays usable');

    assert.equal(r.business._id, login.business._id);
    assert.equal(r.business.name, 'Malabar Fresh Mart');
    assert.match(r.business.gstin, /^32/, 'a Kerala GSTIN');
    assert.equal(r.business.isActive, true);
    assert.equal(r.business.currency.shortName, 'INR');
    // Kozhikode, Kochi and the stock transfers' Thrissur godown.
    assert.equal(r.business.locations.length, 3);

    assert.equal(r.allLocations.length, 3);
    for (const location of r.allLocations) {
        assert.equal(typeof location._id, 'string');
        assert.equal(location.address.State, 'Kerala');
        assert.equal(location.address.Country, 'India');
        assert.ok(Number.isInteger(location.address.pincode));
        assert.equal(typeof location.currency, 'object');
    }

    const repair = r.businessSettings.repairModuleSettings;
    assert.ok(Array.isArray(repair.formFieldLines.additional));
    assert.ok(Array.isArray(repair.formFieldLines.general));
    assert.equal(typeof repair.features, 'object');
    assert.equal(Object.values(repair.labels).filter(v => typeof v === 'string').length, 19);
    assert.equal(r.businessSettings.taxSettings.isGSTEnabled, true);
    for (const section of ['crmModuleSettings', 'inventorySettings', 'generalSettings',
                           'posSettings', 'accountingSettings', 'notificationSettings']) {
        assert.equal(typeof r.businessSettings[section], 'object', section);
    }

    assert.equal(r.userSettings.posSettings.taxTreatment, 'Inclusive');
    assert.equal(r.userSettings.security.isMPINEnabled, false, 'no MPIN page in the demo');

    assert.equal(r.financialYear._id, r.business.financialYear._id, 'the current year');
    assert.equal(r.financialYear.status, 'Open');

    assert.equal(r.user._id, login.user._id);
    assert.equal(r.user.admin, true);
    assert.equal(r.user.isProfileCompleted, true);
    assert.ok(Array.isArray(r.user.role.permissions));
    assert.deepEqual(r.user.locations.map(l => typeof l._id), ['string', 'string']);
    assert.equal('countryCode' in r.user, false, 'store-only keys stay in the store');
});

test('the sign-in check follows the asked financial year and refuses what it must', async t => {
    const server = await sharedServer();
    const login = await otpLogin(server);
    const business = login.business._id;
    const years = (await api(server, 'GET', 'financialYear/all', { token: login.token })).body.data;
    const closed = years.find(y => y.name === '2025-26');

    const cases = [
        { name: 'a closed year', year: closed._id, expect: '2025-26' },
        { name: 'no year yet', year: 'null', expect: '2026-27' },
        { name: 'an unknown year', year: 'f'.repeat(24), expect: '2026-27' },
    ];
    for (const c of cases) {
        const reply = await verifyLogin(server, login.token, business, c.year);
        assert.equal(reply.body.financialYear.name, c.expect, c.name);
    }

    assertRefusal(await verifyLogin(server, login.token, 'e'.repeat(24)), 403, 'another business');
    const expired = await verifyLogin(server, 'd'.repeat(64), business);
    assertRefusal(expired, 401, 'unknown token');
    assert.equal(expired.body.response, 'Session expired, please login again');
    assertRefusal(await api(server, 'POST', `app/verifyLogin?businessId=${business}`,
                            { token: login.token, rawBody: '[]' }),
                  400, 'no device information');
});

test('a year switch is accepted for the business\'s own years only', async t => {
    const server = await sharedServer();
    const { token, check } = await signIn(server);
    const path_ = 'settings/business-settings/switch-financial-year';
    const years = (await api(server, 'GET', 'financialYear/all', { token })).body.data;
    const other = years.find(y => y._id !== check.financialYear._id);

    const ok = await api(server, 'POST', path_,
                         { token, body: { id: other._id, isCarryForwardEnabled: true } });
    assert.equal(ok.body.success, true);
    assertRefusal(await api(server, 'POST', path_,
                            { token, body: { id: 'f'.repeat(24), isCarryForwardEnabled: false } }),
                  404, 'unknown year');
});

test('a device marked as blocked is refused with its device record', async t => {
    const dataDir = tempDataDir(t);
    let server = await startServer(t, { dataDir });
    const { token, login } = await signIn(server);
    await server.stop();

    const file = path.join(dataDir, 'demo-data.json');
    const data = JSON.parse(fs.readFileSync(file, 'utf8'));
    assert.equal(data.collections.devices.length, 1, 'the sign-in recorded its device');
    Object.assign(data.collections.devices[0], { isBlacklisted: true, isWhitelisted: false });
    fs.writeFileSync(file, JSON.stringify(data));

    server = await startServer(t, { dataDir });
    const reply = await verifyLogin(server, token, login.business._id);
    assertRefusal(reply, 200, 'blocked device: the client reads the record of a 200 only');
    assert.equal(reply.body.data.isBlacklisted, true);
    assert.equal(reply.body.data.user._id, login.user._id);
});

test('a user without admin rights signs in with the same code and is held to the role',
     async t => {
    const server = await sharedServer();
    const { token, check } = await signIn(server, CASHIER_NUMBER);
    assert.equal(check.user.admin, false);
    assert.equal(check.user.role.name, 'Cashier');
    assertRefusal(await api(server, 'PATCH', 'settings/business-settings/update',
                            { token, body: { generalSettings: { decimalPoints: 3 } } }),
                  403, 'no "Modify Settings"');
});
