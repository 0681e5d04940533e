'use strict';
// Socket.IO 4 server for the socket client tests, driven over stdin and reporting on stdout.
//
// Options: --transports polling[,websocket]   --ping-interval ms   --ping-timeout ms
//          --token value   (refuse connections whose "token" query differs)
//
// Lines written: "listening <port>", "connection <transport> <token as JSON>",
// "event <[name, ...args] as JSON>", "disconnect <reason as JSON>", "upgrade <transport>",
// "pong", and "ok <command>" once a command has been carried out.
//
// Commands (one a line):
//   emit <name> <JSON array of arguments>   emit to every client
//   emit-binary <name>                      emit an event carrying a 3-byte buffer
//   message <text>                          send <text> as the body of an Engine.IO message
//   raw <text>                              write <text> as a raw Engine.IO frame / polling
//                                           body, with each "␞" turned into the 0x1e
//                                           record separator
//   ack <JSON array>                        answer the events that ask for an acknowledgement
//                                           with these arguments (the default: none)
//   no-ack                                  leave such events unanswered
//   disconnect                              disconnect every client from the server side
//   mute-pings                              stop the heartbeat of the connected clients
//   stop / start                            stop listening (dropping clients) / listen again
//   reset                                   listen if stopped and drop every client, so that
//                                           the next test finds the server as new

const http = require('http');
const readline = require('readline');
const { Server } = require('socket.io');

const options = { transports: ['polling', 'websocket'] };
let requiredToken = null;
// What acknowledged events are answered with; null leaves them unanswered.
let ackArgs = [];
const argv = process.argv.slice(2);
for (let i = 0; i + 1 < argv.length; i += 2) {
  const [key, value] = [argv[i], argv[i + 1]];
  if (key === '--transports') options.transports = value.split(',');
  else if (key === '--ping-interval') options.pingInterval = Number(value);
  else if (key === '--ping-timeout') options.pingTimeout = Number(value);
  else if (key === '--token') requiredToken = value;
  else throw new Error(`unknown option ${key}`);
}

let port = 0;
let httpServer = null;
let io = null;

function say(...parts) {
  process.stdout.write(parts.join(' ') + '\n');
}

function engineClients() {
  return io ? Object.values(io.engine.clients) : [];
}

function start(done) {
  httpServer = http.createServer();
  io = new Server(httpServer, options);
  if (requiredToken !== null) {
    io.use((socket, next) =>
      socket.handshake.query.token === requiredToken ? next() : next(new Error('unauthorized')));
  }
  io.on('connection', (socket) => {
    say('connection', socket.conn.transport.name, JSON.stringify(socket.handshake.query.token ?? null));
    socket.conn.on('upgrade', (transport) => say('upgrade', transport.name));
    socket.conn.on('packet', (packet) => { if (packet.type === 'pong') say('pong'); });
    socket.onAny((name, ...args) => {
      const answer = typeof args[args.length - 1] === 'function' ? args.pop() : null;
      say('event', JSON.stringify([name, ...args]));
      if (answer && ackArgs !== null) answer(...ackArgs);
    });
    socket.on('disconnect', (reason) => say('disconnect', JSON.stringify(reason)));
  });
  httpServer.listen(port, '127.0.0.1', () => {
    port = httpServer.address().port;
    done();
  });
}

// Writes a frame the encoder would never produce: straight onto the websocket, or as the whole
// body of the pending long-poll response.
function writeRaw(conn, text, done) {
  const transport = conn.transport;
  if (transport.name === 'websocket') {
    transport.socket.send(text, done);
  } else if (transport.writable) {
    transport.writable = false;
    transport.write(text, {});
    done();
  } else {
    setTimeout(() => writeRaw(conn, text, done), 5);
  }
}

function run(line) {
  const space = line.indexOf(' ');
  const command = space < 0 ? line : line.slice(0, space);
  const rest = space < 0 ? '' : line.slice(space + 1);
  const ok = () => say('ok', command);
  switch (command) {
    case 'emit': {
      const nameEnd = rest.indexOf(' ');
      const name = nameEnd < 0 ? rest : rest.slice(0, nameEnd);
      const args = nameEnd < 0 ? [] : JSON.parse(rest.slice(nameEnd + 1));
      io.emit(name, ...args);
      return ok();
    }
    case 'emit-binary':
      io.emit(rest, Buffer.from([1, 2, 3]));
      return ok();
    case 'message':
      engineClients().forEach((conn) => conn.sendPacket('message', rest));
      return ok();
    case 'raw': {
      const text = rest.replaceAll('\u241e', '\x1e');
      const clients = engineClients();
      let pending = clients.length;
      if (pending === 0) return ok();
      clients.forEach((conn) => writeRaw(conn, text, () => { if (--pending === 0) ok(); }));
      return;
    }
    case 'ack':
      ackArgs = JSON.parse(rest);
      return ok();
    case 'no-ack':
      ackArgs = null;
      return ok();
    case 'disconnect':
      io.disconnectSockets(true);
      return ok();
    case 'mute-pings':
      engineClients().forEach((conn) => {
        clearTimeout(conn.pingIntervalTimer);
        conn.schedulePing = () => {};
      });
      return ok();
    case 'stop': {
      const server = httpServer;
      io.close(() => ok());
      server.closeAllConnections();
      io = null;
      return;
    }
    case 'start':
      return start(ok);
    case 'reset': {
      ackArgs = [];
      const dropAll = () => {
        engineClients().forEach((conn) => conn.close(true));
        // A polling client may take a moment to go; its "disconnect" line must come before "ok".
        const settled = () => (io.engine.clientsCount === 0 && io.of('/').sockets.size === 0
          ? ok() : setTimeout(settled, 10));
        settled();
      };
      return io ? dropAll() : start(dropAll);
    }
    default:
      throw new Error(`unknown command ${command}`);
  }
}

start(() => say('listening', port));
const input = readline.createInterface({ input: process.stdin });
input.on('line', (line) => { if (line.trim()) run(line); });
input.on('close', () => process.exit(0));
