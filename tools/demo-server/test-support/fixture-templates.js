'use strict';

// Prints every print template the demo server starts with (fixtures/templates.json, then the
// generated samples in file order, as lib/store.js seeds them) as one JSON list on stdout, for
// the client's preview tests to draw the demo's own designs.
//
//     node tools/demo-server/test-support/fixture-templates.js

const fs = require('node:fs');
const path = require('node:path');

const fixtures = path.join(__dirname, '..', 'fixtures');
const rows = JSON.parse(fs.readFileSync(path.join(fixtures, 'templates.json'), 'utf8'));
for (const file of fs.readdirSync(fixtures).filter(f => f.endsWith('.js')).sort()) {
    const generated = require(path.join(fixtures, file));
    if (Array.isArray(generated.templates))
        rows.push(...generated.templates);
}
process.stdout.write(JSON.stringify(rows));
