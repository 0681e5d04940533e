'use strict';

// Attendance days as the HRM routes and the employees' portal read them.

const { expand } = require('./records');

// "dd-MM-yyyy" (the landing's today) as "yyyy-MM-dd"; anything else as it came.
function isoDay(text) {
    const m = /^(\d{2})-(\d{2})-(\d{4})$/.exec(text);
    return m ? `${m[3]}-${m[2]}-${m[1]}` : text;
}

// "from=" and "to=" as dates (the time of day left out), either "yyyy-MM-dd" or "dd-MM-yyyy":
// the rows whose `date` falls between.
// "useCurrentData" without dates is today.
function dateFilter(ctx) {
    const current = ['1', 'true'].includes(ctx.query.get('useCurrentData') || '');
    const today = localDay();
    const day = name => isoDay((ctx.query.get(name) || '').slice(0, 10)) || (current ? today : '');
    const from = day('from');
    const to = day('to');
    return row => {
        const date = String(row.date || '').slice(0, 10);
        return (from === '' || date >= from) && (to === '' || date <= to);
    };
}

// The projects of a day's project lines, filled in as the other nested records are.
function attendanceOut(ctx, row) {
    const day = expand(ctx.store, 'hrmAttendances', row);
    const projectLines = (day.projectLines || []).map(line => {
        const project = typeof line.project === 'string' ? ctx.store.find('projects', line.project)
                                                         : line.project;
        return { ...line, project: project ? expand(ctx.store, 'projects', project) : null };
    });
    return { ...day, projectLines };
}

const minutesBetween = (from, to) => Math.max(0, Math.round((Date.parse(to) - Date.parse(from)) /
                                                            60000));

const pad = n => String(n).padStart(2, '0');

// This computer's date ("yyyy-MM-dd") and a local date-time as the client writes one
// ("2026-12-28T10:15:00.000"), which is how the stored days and punches are dated.
function localDay(d = new Date()) {
    return `${d.getFullYear()}-${pad(d.getMonth() + 1)}-${pad(d.getDate())}`;
}

function localTime(d = new Date()) {
    return `${localDay(d)}T${pad(d.getHours())}:${pad(d.getMinutes())}:${pad(d.getSeconds())}.000`;
}

module.exports = { isoDay, dateFilter, attendanceOut, minutesBetween, localDay, localTime };
