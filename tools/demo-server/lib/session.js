'use strict';

const { newToken, tokenDigest, nowIso } = require('./store');

// The login of an employee in their own portal: its user is a staff record, not a user.
const EMPLOYEE_TYPE = 'orvane_hrm_user';

// "Bearer <token>" → token; anything else → null. The client sends "Bearer " with nothing after
// it when it holds no token, which counts as no token.
function bearerToken(header) {
    if (typeof header !== 'string') return null;
    const m = /^Bearer (\S+)$/.exec(header.trim());
    return m ? m[1] : null;
}

function findSession(store, token) {
    if (!token) return undefined;
    const digest = tokenDigest(token);
    return store.rows('sessions').find(s => s.tokenDigest === digest);
}

// A new login: the token goes to the client once; the store keeps only its digest.
function createSession(store, { user, userType, business }) {
    const token = newToken();
    store.insert('sessions', {
        tokenDigest: tokenDigest(token),
        user: user._id,
        userType,
        business: business ? business._id : null,
        financialYear: null,
        lastUsedAt: nowIso(),
    });
    return token;
}

// The records a signed-in request works with, or null when the login cannot be used. The
// business is the one chosen at the last sign-in check; before that, the user's own business.
// `withoutBusiness`: a user who has no business yet is let through, with none.
// An employee's login holds while the staff member is active and not deleted; it carries
// `employee: true`, so that only the routes that serve the portal take it.
function employeeContext(store, session) {
    const staff = store.find('hrmUsers', session.user);
    if (!staff || staff.isActive === false || staff.isDeleted === true) return null;
    const business = store.find('businesses', staff.business);
    if (!business) return null;
    const locations = store.where('locations', l => l.business === business._id);
    return { session, user: staff, business, locations, employee: true };
}

function sessionContext(store, session, withoutBusiness = false) {
    if (session.userType === EMPLOYEE_TYPE) return employeeContext(store, session);
    const user = store.find('users', session.user);
    if (!user || user.isBlocked === true || user.isLoginAllowed === false) return null;
    const business = store.find('businesses', session.business || user.business);
    if (!business) {
        const hasNone = !session.business && !store.find('businesses', user.business);
        return withoutBusiness && hasNone ? { session, user, business: null, locations: [] }
                                          : null;
    }
    const locations = store.where('locations', l => l.business === business._id);
    return { session, user, business, locations };
}

module.exports = { EMPLOYEE_TYPE, bearerToken, findSession, createSession, sessionContext };
