'use strict';

// The employees' own portal: today's figures, their attendance days, and the punch, proven by
// the newest QR code of a location and a photo. Every route answers for the signed-in employee
// only, from the same days and punches the business's HRM screens read.

const { ok, badRequest, paginate } = require('../lib/reply');
const { objectBody } = require('../lib/helpers');
const { checkCode } = require('../lib/attendance-codes');
const {
    dateFilter, attendanceOut, minutesBetween, localDay, localTime,
} = require('../lib/hrm-days');

// The action the portal sends → the type of the punch it records.
const PUNCH_TYPES = { 'Punch In': 'In', 'Break': 'Break', 'Punch Out': 'Out' };

function ownDays(ctx, predicate = () => true) {
    return ctx.store.where('hrmAttendances', r => r.business === ctx.business._id &&
                                                 r.user === ctx.user._id && predicate(r));
}

const byTime = (a, b) => String(a.date || '').localeCompare(String(b.date || '')) ||
    String(a.punchInTime || '').localeCompare(String(b.punchInTime || ''));

// Today's days of the employee, in the order they were worked; the last is the current one.
function todaysDays(ctx) {
    const today = localDay();
    return ownDays(ctx, r => String(r.date || '').slice(0, 10) === today).sort(byTime);
}

// A day's punches in time order. A day entered on the sheet without punches has only its in and
// out times: they count as its punches.
function dayPunches(store, day) {
    const punches = (day.punchLines || []).map(id => store.find('hrmPunches', id))
        .filter(Boolean).sort((a, b) => String(a.date).localeCompare(String(b.date)));
    if (day.punchInTime && !punches.some(p => p.type === 'In')) {
        punches.unshift({ type: 'In', date: day.punchInTime });
    }
    if (day.isCompleted === true && day.punchOutTime && !punches.some(p => p.type === 'Out')) {
        punches.push({ type: 'Out', date: day.punchOutTime });
    }
    return punches;
}

// Where the employee stands in a day: "out" (not in yet, or gone), "working" or "break".
function standing(store, day) {
    const punches = day ? dayPunches(store, day) : [];
    const last = punches[punches.length - 1];
    if (!last || last.type === 'Out') return 'out';
    return last.type === 'Break' ? 'break' : 'working';
}

// The day's times worked out from its punches: work runs from an "In" to the next "Break" or
// "Out", a break from a "Break" to the next "In" (or the "Out").
function daySummary(punches) {
    let worked = 0;
    let onBreak = 0;
    let openIn = null;
    let openBreak = null;
    for (const p of punches) {
        if (openIn && p.type !== 'In') worked += minutesBetween(openIn, p.date);
        if (openBreak && p.type !== 'Break') onBreak += minutesBetween(openBreak, p.date);
        openIn = p.type === 'In' ? p.date : null;
        openBreak = p.type === 'Break' ? p.date : null;
    }
    const ins = punches.filter(p => p.type === 'In');
    const last = punches[punches.length - 1];
    const completed = !!last && last.type === 'Out';
    return {
        punchInTime: ins.length ? ins[0].date : null,
        punchOutTime: completed ? last.date : null,
        isCompleted: completed,
        totalWorkMinutes: worked,
        breakMinutesTaken: onBreak,
    };
}

// Which buttons the portal dims, by where the employee stands now.
const FLAGS = {
    out: { isPunchInDisabled: false, isBreakDisabled: true, isPunchOutDisabled: true },
    working: { isPunchInDisabled: true, isBreakDisabled: false, isPunchOutDisabled: false },
    break: { isPunchInDisabled: false, isBreakDisabled: true, isPunchOutDisabled: false },
};

// Why an action cannot be taken now, or null.
function actionRefusal(type, stands) {
    if (type === 'In' && stands === 'working') return 'You have already punched in';
    if (type === 'Break' && stands === 'break') return 'You are already on a break';
    if (type !== 'In' && stands === 'out') return 'Please punch in first';
    return null;
}

const sum = (days, key) => Math.round(days.reduce((n, d) => n + (Number(d[key]) || 0), 0));

function dashboard(ctx) {
    const { store } = ctx;
    const days = todaysDays(ctx);
    const current = days[days.length - 1];
    const ins = days.map(d => daySummary(dayPunches(store, d)).punchInTime).filter(Boolean).sort();
    const month = localDay().slice(0, 7);
    const monthDays = ownDays(ctx, r => String(r.date || '').slice(0, 7) === month);
    const datesWhere = test => new Set(monthDays.filter(test).map(r => String(r.date).slice(0, 10)));
    const shift = store.find('hrmShifts', ctx.user.shift);
    return {
        date: `${localDay()}T00:00:00.000`,
        punchInTime: ins[0] || null,
        punchOutTime: current ? daySummary(dayPunches(store, current)).punchOutTime : null,
        ...FLAGS[standing(store, current)],
        totalPresentDays: datesWhere(r => r.isAbsent !== true && !!r.punchInTime).size,
        totalAbsentDays: datesWhere(r => r.isAbsent === true && !r.punchInTime).size,
        totalSalary: sum(days, 'totalSalary'),
        baseSalary: sum(days, 'baseSalary'),
        bonusAmount: sum(days, 'bonusAmount'),
        deductionAmount: sum(days, 'deductionAmount'),
        lateMinutes: sum(days, 'lateMinutes'),
        overTimeMinutes: sum(days, 'overTimeMinutes'),
        totalWorkingHours: Math.floor(sum(days, 'totalWorkMinutes') / 60),
        targetWorkingHours: Math.round(Number(shift && shift.minWorkingHours) || 0),
    };
}

// A refusal the portal shows in its failure dialog: answered with 200, since the client hands
// on the words of a successful reply only.
const refused = response => ({ status: 200, body: { success: false, data: null, response } });

function punch(ctx) {
    const { store } = ctx;
    const body = objectBody(ctx);
    const type = PUNCH_TYPES[body.action];
    if (!type) throw badRequest('Action must be "Punch In", "Break" or "Punch Out"');
    if (typeof body.qrCode !== 'string') throw badRequest('QR code is required');
    if (body.image !== undefined && body.image !== null && typeof body.image !== 'string') {
        throw badRequest('Image must be a text');
    }

    const proof = checkCode(store, ctx.business._id, body.qrCode);
    if (proof.refusal) return refused(proof.refusal);
    const staff = ctx.user;
    const location = store.find('locations', proof.location);
    if (!location || location.business !== ctx.business._id ||
        !(staff.locations || []).includes(location._id)) {
        return refused('You are not assigned to this location');
    }

    const days = todaysDays(ctx);
    let day = days[days.length - 1];
    const stands = standing(store, day);
    const refusal = actionRefusal(type, stands);
    if (refusal) return refused(refusal);

    const stored = store.insert('hrmPunches', {
        business: ctx.business._id, mode: 'QR', location: location._id, user: staff._id, type,
        date: localTime(), userData: staff._id, image: body.image || null,
    });
    // A punch-in after the day's last "Out" opens a new day, as a second shift does; a day
    // without punches yet (or marked absent) is the one the employee now came in on.
    if (!day || (type === 'In' && stands === 'out' && day.isCompleted === true)) {
        const shift = store.find('hrmShifts', staff.shift);
        day = store.insert('hrmAttendances', {
            business: ctx.business._id, location: location._id, addedBy: null, user: staff._id,
            punchLines: [], projectLines: [], workForceLines: [], date: `${localDay()}T00:00:00.000`,
            isCompleted: false, totalSalary: 0, baseSalary: 0, lateMinutes: 0, overTimeMinutes: 0,
            noOfShifts: 1, shift: staff.shift || null, deductionAmount: 0, bonusAmount: 0,
            isAbsent: false, totalWorkMinutes: 0, punchInTime: null, punchOutTime: null,
            salaryType: staff.salaryType || null,
            breakMinutesAllowed: Number(shift && shift.breakMinutesAllowed) || 0,
            breakMinutesTaken: 0, earlyOutMinutes: 0,
        });
    }
    const punchLines = [...(day.punchLines || []), stored._id];
    const punches = dayPunches(store, { ...day, punchLines });
    day = store.update('hrmAttendances', day._id,
                       { punchLines, isAbsent: false, ...daySummary(punches) });
    return ok(attendanceOut(ctx, day), `${body.action} Successful`);
}

module.exports = [
    {
        method: 'GET',
        path: 'hrm/app/dashboard/report',
        auth: 'employee',
        handler: async ctx => ok(dashboard(ctx), 'Dashboard fetched'),
    },
    {
        // "from=" and "to=" ("dd-MM-yyyy") bound the dates; without them every day. Newest first.
        method: 'GET',
        path: 'hrm/app/attendance/get/all',
        auth: 'employee',
        handler: async ctx => {
            const dates = dateFilter(ctx);
            const rows = ownDays(ctx, dates).sort(byTime).reverse();
            const page = paginate(rows, ctx.query);
            return ok({ ...page, docs: page.docs.map(row => attendanceOut(ctx, row)) },
                      'Attendance fetched');
        },
    },
    {
        method: 'POST',
        path: 'hrm/attendance/verify/qrcode',
        auth: 'employee',
        handler: async ctx => punch(ctx),
    },
];
