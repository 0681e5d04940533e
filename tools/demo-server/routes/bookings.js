'use strict';

// Service bookings: the paged list, a new booking (numbered by the business) and the change of
// one. The client sends the customer and the booked products whole; the store keeps the
// customer's id and the lines as they came, so the list shows what was booked.

const { ok, created, fail, badRequest, paginate } = require('../lib/reply');
const { nowIso } = require('../lib/store');
const { listOut, ownRow, objectBody, createOwn, updateOwn } = require('../lib/helpers');

const STATUSES = ['Requested', 'Confirmed', 'Completed', 'Cancelled'];

// What every saved booking needs: a customer, a day and at least one line of a positive
// quantity, in one of the four states.
function checked(body) {
    const customer = body.customer;
    const customerId = customer && typeof customer === 'object' ? customer._id : customer;
    if (typeof customerId !== 'string' || customerId === '') throw badRequest('Please Select A Customer');
    if (typeof body.bookingDate !== 'string' || Number.isNaN(Date.parse(body.bookingDate))) {
        throw badRequest('Booking date is required');
    }
    if (!Array.isArray(body.itemLines) || body.itemLines.length === 0) {
        throw badRequest('Items List Is Empty');
    }
    if (body.itemLines.some(l => !l || typeof l.quantity !== 'number' || !(l.quantity > 0))) {
        throw badRequest('Every booked item needs a quantity above 0');
    }
    if (body.status !== undefined && body.status !== null && !STATUSES.includes(body.status)) {
        throw badRequest(`Unknown booking status "${body.status}"`);
    }
    return body;
}

function locationOf(ctx, body) {
    const location = body.location || (ctx.locations[0] && ctx.locations[0]._id);
    return ctx.locations.some(l => l._id === location) ? location : null;
}

async function createBooking(ctx) {
    const body = checked(objectBody(ctx));
    const location = locationOf(ctx, body);
    if (!location) return fail(400, 'Please select a location');
    const number = ctx.store.nextNumber(`bookingId:${ctx.business._id}`);
    // Past the written fixtures' numbers.
    const bookingId = `BK-${String(number + 100).padStart(4, '0')}`;
    const booking = createOwn(ctx, 'bookings', body, {
        location,
        bookingId,
        addedBy: ctx.user._id,
        bookingCreatedOn: nowIso(),
        status: body.status || 'Requested',
        paymentStatus: body.paymentStatus || 'due',
    });
    return created(booking, 'Booking Added');
}

// The booking keeps its number, its author, its creation time and, unless the client sends
// another of the business's locations, its location.
async function updateBooking(ctx) {
    const id = ctx.params.id;
    const stored = ownRow(ctx, 'bookings', id, 'Booking');
    const body = checked(objectBody(ctx));
    const { bookingId, addedBy, bookingCreatedOn, ...changes } = body; // eslint-disable-line
    changes.location = locationOf(ctx, body) || stored.location;
    return ok(updateOwn(ctx, 'bookings', id, changes, 'Booking'), 'Booking Updated');
}

module.exports = [
    {
        method: 'GET',
        path: 'booking/get/all',
        handler: async ctx => {
            const rows = listOut(ctx, 'bookings')
                .sort((a, b) => String(b.bookingCreatedOn).localeCompare(String(a.bookingCreatedOn)));
            return ok(paginate(rows, ctx.query), 'Bookings fetched');
        },
    },
    { method: 'POST', path: 'booking/create', handler: createBooking },
    { method: 'PATCH', path: 'booking/update/:id', handler: updateBooking },
];
