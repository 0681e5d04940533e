'use strict';

const path = require('node:path');

const DEFAULT_PORT = 8750; // the client's default server address is http://127.0.0.1:8750/api/v1
const DEFAULT_DATA_DIR = path.join(__dirname, '..', 'data');

const USAGE = `Usage: node tools/demo-server/server.js [options]

Serves a sample business to the Orvane client on http://127.0.0.1:<port>/api/v1.

Options:
  --api-key <key>    the key the client sends in "x-api-key" (or set ORVANE_API_KEY;
                     the environment keeps it out of the process list)
  --port <n>         port on 127.0.0.1 (default ${DEFAULT_PORT}; 0 picks a free port)
  --data-dir <dir>   where the records written by the client are kept
                     (default tools/demo-server/data)
  --reset            start again from the fixtures, dropping what was written
  --control          enable the test control endpoints under /__control
  --year-books <dir> also serve the business year bench/year_books wrote into <dir>
                     (bench_year_books <dir>): its sales, purchases, vouchers and
                     accounts, never saved with what the client writes
  --help             show this text
`;

class OptionsError extends Error {}

// Reads the command line and the environment into the server's options. Throws OptionsError with
// a message meant for the person starting the server.
function parseOptions(argv, env) {
    const options = {
        port: DEFAULT_PORT,
        dataDir: DEFAULT_DATA_DIR,
        reset: false,
        control: false,
        yearBooks: null,
        help: false,
        apiKey: env.ORVANE_API_KEY,
    };

    const takeValue = (i, name) => {
        const value = argv[i + 1];
        if (value === undefined || value.startsWith('--')) {
            throw new OptionsError(`${name} needs a value`);
        }
        return value;
    };

    for (let i = 0; i < argv.length; ++i) {
        let arg = argv[i];
        let inlineValue;
        const eq = arg.indexOf('=');
        if (arg.startsWith('--') && eq > 0) {
            inlineValue = arg.slice(eq + 1);
            arg = arg.slice(0, eq);
        }
        const value = () => {
            if (inlineValue !== undefined) return inlineValue;
            const v = takeValue(i, arg);
            ++i;
            return v;
        };
        switch (arg) {
        case '--api-key':
            options.apiKey = value();
            break;
        case '--port': {
            const text = value();
            const port = Number(text);
            if (!/^\d+$/.test(text) || port > 65535) {
                throw new OptionsError(`--port must be a number from 0 to 65535, not "${text}"`);
            }
            options.port = port;
            break;
        }
        case '--data-dir':
            options.dataDir = path.resolve(value());
            break;
        case '--reset':
            options.reset = true;
            break;
        case '--control':
            options.control = true;
            break;
        case '--year-books':
            options.yearBooks = path.resolve(value());
            break;
        case '--help':
        case '-h':
            options.help = true;
            break;
        default:
            throw new OptionsError(`unknown option "${argv[i]}"`);
        }
    }

    if (options.help) return options;

    if (options.apiKey === undefined || options.apiKey.trim() === '') {
        throw new OptionsError(
            'no API key given: pass --api-key <key> or set ORVANE_API_KEY to the key the client ' +
            'is configured with (the demo server has no key of its own)');
    }
    if (/\s/.test(options.apiKey)) {
        throw new OptionsError('the API key must not contain blanks');
    }
    return options;
}

module.exports = { parseOptions, OptionsError, USAGE, DEFAULT_PORT, DEFAULT_DATA_DIR };
