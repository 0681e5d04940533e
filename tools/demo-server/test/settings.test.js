'use strict';

// The settings screen's saves: kept for the next sign-in, refused to a user without the right,
// and the control that makes the next save fail or answer without "success".

const assert = require('node:assert/strict');
const { test } = require('node:test');

const {
    API_KEY, CASHIER_NUMBER, tempDataDir, startServer, api, control, signIn, sharedServer,
} = require('../test-support/harness');

const BOUNDARY = 'orvane-settings-boundary';

function profileForm(data) {
    return Buffer.from(`--${BOUNDARY}\r\nContent-Disposition: form-data; name="data"\r\n\r\n` +
                       `${JSON.stringify(data)}\r\n--${BOUNDARY}--\r\n`);
}

async function saveProfile(server, token, data) {
    const res = await fetch(`${server.origin}/api/v1/business/self-update`, {
        method: 'PATCH',
        headers: {
            'Content-Type': `multipart/form-data; boundary=${BOUNDARY}`,
            Authorization: `Bearer ${token}`,
            'x-api-key': API_KEY,
        },
        body: profileForm(data),
    });
    return { status: res.status, body: await res.json() };
}

const inventory = {
    isPriceGroupEnabled: true, isStrictBatchingEnabled: false, isProductImageEnabled: false,
    isMrpDisabled: false, isStockTransferEnabled: true,
};

test('a told answer replaces the next save, and only that one', async t => {
    const server = await startServer(t, { dataDir: tempDataDir(t), args: ['--control'] });
    const { token } = await signIn(server);
    const path = 'settings/business-settings/update';

    const cases = [
        { name: 'a failure', told: { status: 500, body: { success: false, data: null,
                                                          response: 'Server down' } } },
        { name: 'no success', told: { body: { data: { inventorySettings: inventory },
                                              response: 'Business Settings Updated' } } },
    ];
    for (const c of cases) {
        const set = await control(server, 'POST', 'answer', { method: 'PATCH', path, ...c.told });
        assert.equal(set.status, 200, c.name);
        const answered = await api(server, 'PATCH', path,
                                   { token, body: { inventorySettings: inventory } });
        assert.equal(answered.status, c.told.status ?? 200, c.name);
        assert.deepEqual(answered.body, c.told.body, c.name);
        const unchanged = (await signIn(server)).check.businessSettings.inventorySettings;
        assert.equal(unchanged.isPriceGroupEnabled, false, `${c.name}: nothing was saved`);
    }

    const saved = await api(server, 'PATCH', path, { token, body: { inventorySettings: inventory } });
    assert.equal(saved.body.success, true);
    assert.deepEqual((await signIn(server)).check.businessSettings.inventorySettings, inventory);

    for (const bad of [{ method: 'PATCH', path }, { method: 'PATCH', path, body: 1, status: 99 },
                       { path, body: {} }, { method: 'PATCH', path, body: {}, times: 0 }]) {
        assert.equal((await control(server, 'POST', 'answer', bad)).status, 400,
                     JSON.stringify(bad));
    }
});

test('the profile keeps its number a number; the user settings come back at sign-in', async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);

    const saved = await saveProfile(server, token,
                                    { name: 'X', contactNo: '9876500000', folder: 'logos' });
    assert.equal(saved.status, 200, JSON.stringify(saved.body));
    assert.equal(saved.body.data.contactNo, 9876500000);
    const business = (await signIn(server)).check.business;
    assert.equal(business.name, 'X');
    assert.equal(business.contactNo, 9876500000);
    assert.equal((await saveProfile(server, token, { contactNo: '98-76' })).status, 400);

    const security = { isMPINEnabled: true, isBiometricEnabled: false, mpin: '1234' };
    const user = await api(server, 'PATCH', 'settings/user-settings/update',
                           { token, body: { security } });
    assert.equal(user.body.success, true);
    assert.deepEqual((await signIn(server)).check.userSettings.security, security);

    // The cashier's own settings are theirs to change; the business's are not.
    const cashier = (await signIn(server, CASHIER_NUMBER)).token;
    const refused = await api(server, 'PATCH', 'settings/business-settings/update',
                              { token: cashier, body: { inventorySettings: inventory } });
    assert.equal(refused.status, 403);
});

test('the repair section is merged by key: the form lines alone keep the rest, the reply is whole',
     async t => {
    const server = await sharedServer();
    const { token } = await signIn(server);
    const path = 'settings/business-settings/update';
    const before = (await signIn(server)).check.businessSettings.repairModuleSettings;

    const lines = { additional: [], general: [{ _id: '6650c7f10000000000000004', title: 'Warranty Card',
                                                type: 'text' }] };
    const placed = await api(server, 'PATCH', path,
                             { token, body: { repairModuleSettings: { formFieldLines: lines } } });
    assert.equal(placed.body.success, true);
    const reply = placed.body.data.repairModuleSettings;
    assert.deepEqual(reply.formFieldLines, lines);
    assert.deepEqual(reply.features, before.features);
    assert.deepEqual(reply.labels, before.labels);
    assert.equal(reply.defaultStatus, before.defaultStatus);

    const shaped = await api(server, 'PATCH', path, { token, body: { repairModuleSettings: {
        features: { ...before.features, postRepairCheckList: { isEnabled: true, isRequired: false } },
        spareParts: null, bundleEntry: { isEnabled: true }, labels: { ...before.labels, jobSheet: 'Ticket' },
    } } });
    assert.equal(shaped.body.success, true);
    const kept = (await signIn(server)).check.businessSettings.repairModuleSettings;
    assert.deepEqual(kept.formFieldLines, lines, 'the form lines stay');
    assert.equal(kept.labels.jobSheet, 'Ticket');
    assert.deepEqual(kept.bundleEntry, { isEnabled: true });
    assert.equal(kept.features.postRepairCheckList.isEnabled, true);

    const broken = await api(server, 'PATCH', path,
                             { token, body: { repairModuleSettings: { features: null } } });
    assert.equal(broken.status, 400, 'a merge that leaves no features is refused');
});
