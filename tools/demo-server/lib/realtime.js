'use strict';

const { Server } = require('socket.io');
const { bearerToken, findSession, sessionContext } = require('./session');
const { reorderLead } = require('./crm-socket');
const { taskEvents } = require('./task-socket');

const businessRoom = id => `business:${id}`;

// The live-update side: a Socket.IO v4 server on the same port as the REST API, default
// namespace. The client puts "Bearer <token>" into the handshake query "token"; a connection
// without a valid one is refused with the error "Unauthorized". Each connection joins the room
// of its business, and changes are sent to that room only.
function attachRealtime(httpServer, { store, log }) {
    const io = new Server(httpServer, { serveClient: false });
    // Handshakes still to refuse, as a server that is starting up again may (tests only).
    let refusals = 0;
    // The events clients sent, oldest first, and how acknowledged ones are answered: "answer"
    // (do the work), "refuse" ({"success": false}, nothing done) or "none" (never answered).
    let clientEmits = [];
    let ackMode = 'answer';

    io.use((socket, next) => {
        if (refusals > 0) {
            refusals -= 1;
            next(new Error('Server is restarting'));
            return;
        }
        const session = findSession(store, bearerToken(socket.handshake.query.token));
        const ctx = session && sessionContext(store, session);
        if (!ctx) {
            next(new Error('Unauthorized'));
            return;
        }
        socket.data.user = ctx.user._id;
        // An employee's socket joins no business room: the business's live updates are its
        // books, which the portal does not show.
        socket.data.business = ctx.business && !ctx.employee ? ctx.business._id : null;
        next();
    });

    io.on('connection', socket => {
        if (socket.data.business) socket.join(businessRoom(socket.data.business));
        log(`socket ${socket.id} connected (user ${socket.data.user}, ` +
            `${socket.conn.transport.name})`);
        socket.on('disconnect', reason => log(`socket ${socket.id} disconnected: ${reason}`));
        socket.onAny((event, ...args) => {
            const ack = typeof args[args.length - 1] === 'function' ? args.pop() : null;
            clientEmits.push({ event, args, acknowledged: Boolean(ack), user: socket.data.user });
            const known = event === 'onCRMStageItemIndexUpdated' || event in taskEvents;
            if (!known || ackMode === 'none') return;
            if (ackMode === 'refuse') {
                if (ack) ack({ success: false, response: 'Refused' });
                return;
            }
            if (event in taskEvents) {
                const answer = taskEvents[event](store, socket.data.business, args[0]);
                if (ack) ack(answer);
                return;
            }
            const { result, broadcast } = reorderLead(store, socket.data.business, args[0]);
            if (ack) ack(result);
            if (broadcast) io.to(businessRoom(socket.data.business)).emit('onDocumentUpdated', broadcast);
        });
    });

    return {
        io,
        // Sends to the sockets of one business, or to every socket when business is empty.
        // Returns how many sockets the event went to.
        emit(event, payload, business) {
            const target = business ? io.to(businessRoom(business)) : io;
            const count = business
                ? (io.sockets.adapter.rooms.get(businessRoom(business)) || new Set()).size
                : io.sockets.sockets.size;
            target.emit(event, payload);
            return count;
        },
        sockets() {
            return [...io.sockets.sockets.values()].map(s => ({
                id: s.id,
                user: s.data.user,
                business: s.data.business,
                transport: s.conn.transport.name,
            }));
        },
        clientEmits: () => clientEmits,
        clearClientEmits() {
            clientEmits = [];
        },
        setAckMode(mode) {
            ackMode = mode;
        },
        refuseNext(count) {
            refusals = count;
        },
        // Back to how a start leaves it: no sockets, nothing heard, acknowledgements answered.
        reset() {
            io.disconnectSockets(true);
            refusals = 0;
            clientEmits = [];
            ackMode = 'answer';
        },
        // Ends every connection from the server's side.
        disconnectAll() {
            const count = io.sockets.sockets.size;
            io.disconnectSockets(true);
            return count;
        },
        close() {
            return new Promise(resolve => io.close(() => resolve()));
        },
    };
}

module.exports = { attachRealtime };
