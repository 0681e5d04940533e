'use strict';

// Sign-in: one-time-password login and the sign-in check of a saved login.

const { ok, fail, badRequest } = require('../lib/reply');
const { expand } = require('../lib/records');
const {
    EMPLOYEE_TYPE, bearerToken, findSession, createSession, sessionContext,
} = require('../lib/session');
const { nowIso } = require('../lib/store');
const {
    businessOut, settingsBody, businessSettingsRow, userSettingsRow, objectBody, canUseBusiness,
} = require('../lib/helpers');

const { DEMO_OTP } = require('../lib/constants');

const OTP_LIFETIME_MS = 10 * 60 * 1000;
const USER_TYPE = 'orvane_user';
// An employee's code is kept apart from a user's of the same number: each opens its own login.
const employeeKey = number => `employee:${number}`;

// Codes asked for, per store: number → expiry time. Kept in memory only; after a restart the
// client asks for a new code, as with a real server whose code has run out. Held by the
// store's records, so a reset that begins them again forgets the codes as a restart would.
const pendingCodes = new WeakMap();
function pending(store) {
    if (!pendingCodes.has(store.collections)) pendingCodes.set(store.collections, new Map());
    return pendingCodes.get(store.collections);
}

function checkNumber(number) {
    if (!/^\d{6,15}$/.test(number)) throw badRequest('Please enter a valid Phone Number');
    return number;
}

// The client sends the dial code without "+" followed by the number: "91" + "9876543210".
function userByNumber(store, number) {
    return store.rows('users').find(u => u.phone !== null && u.phone !== undefined &&
                                         `${u.countryCode || ''}${u.phone}` === number);
}

function userRefusal(user) {
    if (!user) return fail(404, 'No account found for this number, please sign up');
    if (user.isBlocked === true) return fail(403, 'This account is blocked');
    if (user.isLoginAllowed === false) return fail(403, 'Login is not allowed for this account');
    return null;
}

async function requestCode(ctx) {
    const number = checkNumber(ctx.params.number);
    const user = userByNumber(ctx.store, number);
    const signUp = ctx.query.get('isSignUp') === 'true';
    if (signUp) {
        if (user) return fail(409, 'An account with this number already exists, please sign in');
    } else {
        const refusal = userRefusal(user);
        if (refusal) return refusal;
    }
    pending(ctx.store).set(number, { expiry: Date.now() + OTP_LIFETIME_MS, signUp });
    ctx.log(`one-time password for +${number}: ${DEMO_OTP}`);
    return ok(null, 'OTP sent successfully');
}

// A new account from a sign-up: no business yet and the profile still to be completed, which
// sends the client to the business registration after its sign-in check. The demo serves Indian
// numbers: the last ten digits are the mobile number, the ones before them the dial code.
function signUpUser(store, number) {
    const split = Math.max(0, number.length - 10);
    return store.insert('users', {
        userName: null,
        name: null,
        countryCode: number.slice(0, split) || null,
        phone: Number(number.slice(split)),
        admin: true,
        isBlocked: false,
        isLoginAllowed: true,
        isProfileCompleted: false,
        business: null,
        locations: [],
        permissions: [],
    });
}

async function verifyCode(ctx) {
    const number = checkNumber(ctx.params.number);
    const body = objectBody(ctx);
    const code = typeof body.password === 'number' ? String(body.password) : body.password;
    if (typeof code !== 'string' || code === '') return fail(400, 'Please enter a valid OTP');

    const codes = pending(ctx.store);
    const asked = codes.get(number);
    if (asked === undefined || asked.expiry < Date.now()) {
        codes.delete(number);
        return fail(400, 'OTP expired or not requested, please request a new OTP');
    }
    if (code !== DEMO_OTP) return fail(401, 'Invalid OTP');

    let user = userByNumber(ctx.store, number);
    if (!user && asked.signUp) user = signUpUser(ctx.store, number);
    const refusal = userRefusal(user);
    if (refusal) return refusal;
    codes.delete(number);

    const business = user.business ? ctx.store.find('businesses', user.business) : undefined;
    const token = createSession(ctx.store, { user, userType: USER_TYPE, business });
    // A user without a business still gets a business object, without an "_id": the client
    // takes a missing or null business for a broken reply.
    return ok(null, 'OTP verified successfully', {
        token,
        userType: USER_TYPE,
        user: expand(ctx.store, 'users', user),
        business: business ? businessOut(ctx.store, business) : {},
    });
}

// The device a sign-in comes from is recorded and approved at once; a device that has been
// marked blocked in the data file is refused, with its record.
function recordDevice(store, user, business, body) {
    const deviceId = typeof body.info === 'string' ? body.info : '';
    const os = typeof body.platform === 'string' ? body.platform : '';
    let device = store.rows('devices').find(d => d.business === business._id &&
                                                 d.userId === user._id &&
                                                 d.deviceId === deviceId && d.os === os);
    if (!device) {
        return store.insert('devices', {
            business: business._id,
            userId: user._id,
            user: user._id,
            status: 'Approved',
            isWhitelisted: true,
            isBlacklisted: false,
            os,
            deviceId,
            dateRequestedAt: nowIso(),
        });
    }
    return store.update('devices', device._id, { dateRequestedAt: nowIso() });
}

// The user of a login whose account has no business yet (a new sign-up); null otherwise.
function withoutBusiness(store, session) {
    const user = store.find('users', session.user);
    if (!user || user.business || user.isBlocked === true || user.isLoginAllowed === false) {
        return null;
    }
    return { session, user, business: null, locations: [] };
}

async function verifyLogin(ctx) {
    const { store } = ctx;
    const token = bearerToken(ctx.headers.authorization);
    const session = findSession(store, token);
    const context = session && (sessionContext(store, session) || withoutBusiness(store, session));
    if (!context) return fail(401, 'Session expired, please login again');
    const { user } = context;

    const body = objectBody(ctx);
    if (typeof body.platform !== 'string') return fail(400, 'Device information is required');
    if (context.employee) return verifyEmployeeLogin(ctx, context, token);

    // A missing identifier arrives as the text "null" (or empty, from a login saved without one).
    const asked = ctx.query.get('businessId');
    const businessId = asked && asked !== 'null' ? asked : user.business;
    if (!businessId && !user.business) {
        // A new account: the client sees the user without a business and opens the business
        // registration.
        store.update('sessions', session._id, { lastUsedAt: nowIso() });
        return ok(null, 'Login verified', {
            token,
            business: null,
            allLocations: [],
            businessSettings: null,
            userSettings: null,
            financialYear: null,
            user: expand(store, 'users', user),
        });
    }
    const business = store.find('businesses', businessId);
    if (!business || !canUseBusiness(store, user, business)) {
        return fail(403, 'You do not have access to this business');
    }

    const askedYear = store.find('financialYears', ctx.query.get('financialYear'));
    const financialYear = askedYear && askedYear.business === business._id
        ? askedYear
        : store.find('financialYears', business.financialYear);

    const device = recordDevice(store, user, business, body);
    // Answered with 200: the client reads the device record of a refusal only from a reply its
    // REST client hands on, and that drops the body of every other status.
    if (device.isBlacklisted === true || device.isWhitelisted === false) {
        return {
            status: 200,
            body: {
                success: false,
                data: expand(store, 'devices', device),
                response: device.isBlacklisted === true ? 'This device is blocked'
                                                        : 'This device is waiting for approval',
            },
        };
    }

    store.update('sessions', session._id, {
        business: business._id,
        financialYear: financialYear ? financialYear._id : null,
        lastUsedAt: nowIso(),
    });

    const locations = store.where('locations', l => l.business === business._id);
    return ok(null, 'Login verified', {
        token,
        business: businessOut(store, business),
        allLocations: locations.map(l => expand(store, 'locations', l)),
        businessSettings: settingsBody(businessSettingsRow(store, business._id)),
        userSettings: settingsBody(userSettingsRow(store, business._id, user._id)),
        financialYear: financialYear ? expand(store, 'financialYears', financialYear) : null,
        user: expand(store, 'users', user),
    });
}

// Staff carry their mobile number without a dial code; the client sends "91" before it.
function staffByNumber(store, number) {
    return store.rows('hrmUsers').find(s => s.isDeleted !== true &&
                                            s.phone !== null && s.phone !== undefined &&
                                            [`${s.phone}`, `91${s.phone}`].includes(number));
}

function staffRefusal(staff) {
    if (!staff) return fail(404, 'No employee account found for this number');
    if (staff.isActive === false) return fail(403, 'This employee account is inactive');
    return null;
}

// The staff record as the portal reads it: its shift, department and salary account filled in
// and its locations as records, as a user's are (the client keeps their ids).
function employeeOut(store, staff) {
    const locations = (staff.locations || []).map(id => store.find('locations', id))
        .filter(Boolean).map(l => expand(store, 'locations', l));
    return { ...expand(store, 'hrmUsers', staff), locations };
}

async function requestEmployeeCode(ctx) {
    const number = checkNumber(ctx.params.number);
    const refusal = staffRefusal(staffByNumber(ctx.store, number));
    if (refusal) return refusal;
    pending(ctx.store).set(employeeKey(number), { expiry: Date.now() + OTP_LIFETIME_MS });
    ctx.log(`one-time password for employee +${number}: ${DEMO_OTP}`);
    return ok(null, 'OTP sent successfully');
}

async function verifyEmployeeCode(ctx) {
    const number = checkNumber(ctx.params.number);
    const body = objectBody(ctx);
    const code = typeof body.password === 'number' ? String(body.password) : body.password;
    if (typeof code !== 'string' || code === '') return fail(400, 'Please enter a valid OTP');

    const codes = pending(ctx.store);
    const asked = codes.get(employeeKey(number));
    if (asked === undefined || asked.expiry < Date.now()) {
        codes.delete(employeeKey(number));
        return fail(400, 'OTP expired or not requested, please request a new OTP');
    }
    if (code !== DEMO_OTP) return fail(401, 'Invalid OTP');
    const staff = staffByNumber(ctx.store, number);
    const refusal = staffRefusal(staff);
    if (refusal) return refusal;
    codes.delete(employeeKey(number));

    const business = ctx.store.find('businesses', staff.business);
    if (!business) return fail(404, 'No employee account found for this number');
    const token = createSession(ctx.store, { user: staff, userType: EMPLOYEE_TYPE, business });
    return ok(null, 'OTP verified successfully', {
        token,
        userType: EMPLOYEE_TYPE,
        user: employeeOut(ctx.store, staff),
        business: businessOut(ctx.store, business),
    });
}

// The sign-in check of an employee: only their own business, no user settings (those are a
// user's), and no device record (the devices screen lists the users' devices).
function verifyEmployeeLogin(ctx, context, token) {
    const { store } = ctx;
    const { user: staff, business, session } = context;
    const asked = ctx.query.get('businessId');
    if (asked && asked !== 'null' && asked !== business._id) {
        return fail(403, 'You do not have access to this business');
    }
    const financialYear = store.find('financialYears', business.financialYear);
    store.update('sessions', session._id, { lastUsedAt: nowIso() });
    const locations = store.where('locations', l => l.business === business._id);
    return ok(null, 'Login verified', {
        token,
        business: businessOut(store, business),
        allLocations: locations.map(l => expand(store, 'locations', l)),
        businessSettings: settingsBody(businessSettingsRow(store, business._id)),
        userSettings: null,
        financialYear: financialYear ? expand(store, 'financialYears', financialYear) : null,
        user: employeeOut(store, staff),
    });
}

const routes = [
    { method: 'GET', path: 'auth/otp/get/:number', auth: 'none', handler: requestCode },
    { method: 'POST', path: 'auth/otp/get/:number', auth: 'none', handler: verifyCode },
    { method: 'GET', path: 'auth/hrm/otp/get/:number', auth: 'none', handler: requestEmployeeCode },
    { method: 'POST', path: 'auth/hrm/otp/verify/:number', auth: 'none',
      handler: verifyEmployeeCode },
    { method: 'POST', path: 'app/verifyLogin', auth: 'self', handler: verifyLogin },
];

module.exports = routes;
