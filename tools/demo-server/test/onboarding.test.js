'use strict';

// Login devices (allow, block, delete) and business onboarding (registration of a playground,
// looking it up, signing in to it and switching back).

const assert = require('node:assert/strict');
const { test } = require('node:test');

const {
    CASHIER_NUMBER, DEMO_OTP, api, verifyLogin, signIn, sharedServer,
} = require('../test-support/harness');

const BUSINESS = '6650a1000000000000000001';
const RUPEE = '6650a1000000000000000c01';

function registration({ name, playground, currency = RUPEE }) {
    return {
        businessData: JSON.stringify({ name, currency: { _id: currency }, mailId: 'a@b.example',
                                       country: 'India', gstin: '', logo: '' }),
        locationData: JSON.stringify({ name, address: { address1: 'MG Road', state: 'Kerala' },
                                       taxNo: '' }),
        userData: JSON.stringify({ name: 'Anil Kumar', mailId: 'a@b.example', password: '' }),
        playgroundData: JSON.stringify(playground),
    };
}

test('an administrator blocks, allows and deletes a login device', async t => {
    const server = await sharedServer();
    const { token, login } = await signIn(server);
    const devices = (await api(server, 'GET', 'app/devices', { token })).body.data;
    assert.equal(devices.length, 1, 'the sign-in recorded its device');
    const id = devices[0]._id;
    assert.equal(devices[0].user._id, login.user._id, 'the device names its user as a record');

    const blocked = await api(server, 'GET', `app/devices/block/${id}`, { token });
    assert.equal(blocked.status, 200, blocked.text);
    assert.equal(blocked.body.success, true);
    assert.deepEqual([blocked.body.data.isWhitelisted, blocked.body.data.isBlacklisted],
                     [false, true]);

    // The blocked device is refused at its next sign-in check, with its record.
    const refused = await verifyLogin(server, token, BUSINESS);
    assert.equal(refused.body.success, false);
    assert.equal(refused.body.data.isBlacklisted, true);

    const allowed = await api(server, 'GET', `app/devices/unblock/${id}`, { token });
    assert.equal(allowed.body.data.isWhitelisted, true);
    assert.equal((await verifyLogin(server, token, BUSINESS)).body.success, true);

    const deleted = await api(server, 'DELETE', `app/devices/delete/${id}`, { token, rawBody: '' });
    assert.equal(deleted.status, 200, deleted.text);
    assert.equal(deleted.body.success, true);
    assert.deepEqual((await api(server, 'GET', 'app/devices', { token })).body.data, []);

    const cases = [
        { name: 'unknown device', method: 'GET', path: 'app/devices/block/ffffffffffffffffffffffff',
          status: 404 },
        { name: 'deleted device', method: 'DELETE', path: `app/devices/delete/${id}`, status: 404 },
    ];
    for (const c of cases) {
        const reply = await api(server, c.method, c.path, { token });
        assert.equal(reply.status, c.status, c.name);
        assert.equal(reply.body.success, false, c.name);
    }
});

test('only an administrator manages devices', async t => {
    const server = await sharedServer();
    const admin = await signIn(server);
    const cashier = await signIn(server, CASHIER_NUMBER);
    const devices = (await api(server, 'GET', 'app/devices', { token: admin.token })).body.data;
    for (const path of [`app/devices/block/${devices[0]._id}`,
                        `app/devices/unblock/${devices[0]._id}`]) {
        const reply = await api(server, 'GET', path, { token: cashier.token });
        assert.equal(reply.status, 403, path);
    }
    const reply = await api(server, 'DELETE', `app/devices/delete/${devices[0]._id}`,
                            { token: cashier.token });
    assert.equal(reply.status, 403);
});

test('a playground is registered, found by name, signed in to and left again', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);

    const missing = await api(server, 'GET', 'settings/playground/get?name=Sandbox', { token });
    assert.equal(missing.status, 200);
    assert.deepEqual(missing.body.data, { isSignUpRequired: true });

    const made = await api(server, 'POST', 'app/register', {
        token,
        body: registration({
            name: 'Sandbox',
            playground: { isForPlayground: true, parentBusiness: BUSINESS, name: 'Sandbox' },
        }),
    });
    assert.equal(made.status, 200, made.text);
    assert.equal(made.body.data.isPlayground, true);
    const playgroundId = made.body.data.businessId;
    assert.match(playgroundId, /^[0-9a-f]{24}$/);

    // Found whatever the letter case; the business list of the switch offers it too.
    const found = await api(server, 'GET', 'settings/playground/get?name=sandbox', { token });
    assert.equal(found.body.data.businessDoc._id, playgroundId);
    assert.deepEqual(found.body.data.businessDoc.playground,
                     { isForPlayground: true, parentBusiness: BUSINESS, name: 'Sandbox' });
    const listed = (await api(server, 'GET', 'business/app/all', { token })).body.data;
    assert.deepEqual(listed.map(b => b._id).sort(), [BUSINESS, playgroundId].sort());

    const again = await api(server, 'POST', 'app/register', {
        token,
        body: registration({ name: 'SANDBOX', playground: { isForPlayground: true } }),
    });
    assert.equal(again.status, 409, 'a second playground of the same name');

    // The sign-in check for the playground gives a complete business with its own location,
    // settings and open financial year.
    const inside = await verifyLogin(server, token, playgroundId);
    assert.equal(inside.status, 200, inside.text);
    assert.equal(inside.body.business._id, playgroundId);
    assert.equal(inside.body.allLocations.length, 1);
    assert.equal(inside.body.allLocations[0].business, playgroundId);
    assert.equal(inside.body.financialYear.business, playgroundId);
    assert.equal(inside.body.financialYear.isActive, true);
    assert.ok(inside.body.businessSettings.repairModuleSettings.formFieldLines);
    const categories = await api(server, 'GET', 'category', { token });
    assert.deepEqual(categories.body.data, [], 'the playground starts without the real data');

    // Back to the real business: an ordinary switch.
    const back = await verifyLogin(server, token, BUSINESS);
    assert.equal(back.body.business._id, BUSINESS);
    assert.ok((await api(server, 'GET', 'category', { token })).body.data.length > 0);
});

test('registration refuses what it cannot make a business of', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const playground = { isForPlayground: true };
    const cases = [
        { name: 'business that is not JSON text',
          body: { ...registration({ name: 'X', playground }), businessData: { name: 'X' } },
          status: 400 },
        { name: 'broken JSON text',
          body: { ...registration({ name: 'X', playground }), locationData: '{"name":' },
          status: 400 },
        { name: 'no name', body: registration({ name: '  ', playground }), status: 400 },
        { name: 'unknown currency',
          body: registration({ name: 'X', playground, currency: 'ffffffffffffffffffffffff' }),
          status: 400 },
        { name: 'a second business of the account',
          body: registration({ name: 'Second Shop', playground: { isForPlayground: false } }),
          status: 409 },
    ];
    for (const c of cases) {
        const reply = await api(server, 'POST', 'app/register', { token, body: c.body });
        assert.equal(reply.status, c.status, `${c.name}: ${reply.text}`);
        assert.equal(reply.body.success, false, c.name);
    }
    const empty = await api(server, 'GET', 'settings/playground/get?name=', { token });
    assert.equal(empty.status, 400);
    const listed = (await api(server, 'GET', 'business/app/all', { token })).body.data;
    assert.equal(listed.length, 1, 'nothing was registered');
});

test('a new number signed up without a business reads the currencies and registers one', async t => {
    const server = await sharedServer();
    const number = '919000000077';
    assert.equal((await api(server, 'GET', `auth/otp/get/${number}?isSignUp=true`,
                            { token: '' })).status, 200);
    const { token } = (await api(server, 'POST', `auth/otp/get/${number}`,
                                 { token: '', body: { password: DEMO_OTP } })).body;

    const currencies = await api(server, 'GET', 'currency/all', { token });
    assert.equal(currencies.status, 200, currencies.text);
    assert.ok(currencies.body.data.some(c => c._id === RUPEE));
    // Everything else still needs a business.
    assert.equal((await api(server, 'GET', 'location', { token })).status, 401);

    const made = await api(server, 'POST', 'app/register',
                           { token, body: registration({ name: 'Das Stores', playground: { isForPlayground: false } }) });
    assert.equal(made.status, 200, made.text);
    assert.equal(made.body.data.isPlayground, false);
    const check = await verifyLogin(server, token, made.body.data.businessId);
    assert.equal(check.body.success, true);
    assert.equal(check.body.business.name, 'Das Stores');
    assert.equal(check.body.user.isProfileCompleted, true);
});
