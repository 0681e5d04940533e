'use strict';

// The route table that the route files fill.

const assert = require('node:assert/strict');
const { test } = require('node:test');

const { Router } = require('../lib/router');

const handler = async () => null;

test('a path is matched by its literal segments before its parameters', () => {
    const router = new Router()
        .add([{ method: 'GET', path: 'product/:id', handler }], 'a.js')
        .add([{ method: 'GET', path: 'product/sku', handler },
              { method: 'POST', path: 'product', handler }], 'b.js');
    const cases = [
        { method: 'GET', path: 'product/sku', route: 'product/sku', params: {} },
        { method: 'GET', path: 'product/abc123', route: 'product/:id', params: { id: 'abc123' } },
        { method: 'GET', path: 'product/Dish%20Wash', route: 'product/:id',
          params: { id: 'Dish Wash' } },
        { method: 'GET', path: 'product/a/b', none: true },
        { method: 'GET', path: 'products', none: true },
    ];
    for (const c of cases) {
        const found = router.match(c.method, c.path);
        if (c.none) {
            assert.equal(found, null, c.path);
            continue;
        }
        assert.equal(found.route.path, c.route, c.path);
        assert.deepEqual(found.params, c.params, c.path);
    }
    assert.deepEqual(router.match('DELETE', 'product'), { allowed: ['POST'] });
});

test('mistakes in a route file are reported with the file name', () => {
    const cases = [
        { name: 'the same route in two files',
          routes: [[{ method: 'GET', path: 'brand', handler }, 'a.js'],
                   [{ method: 'get', path: 'brand', handler }, 'b.js']],
          message: /GET brand is declared twice \(a\.js and b\.js\)/ },
        { name: 'a path under the root',
          routes: [[{ method: 'GET', path: '/api/v1/brand', handler }, 'c.js']],
          message: /c\.js: path must be relative/ },
        { name: 'no handler', routes: [[{ method: 'GET', path: 'brand' }, 'd.js']],
          message: /d\.js: GET brand has no handler/ },
        { name: 'unknown token rule',
          routes: [[{ method: 'GET', path: 'brand', auth: 'maybe', handler }, 'e.js']],
          message: /e\.js: GET brand has unknown auth "maybe"/ },
    ];
    for (const c of cases) {
        const router = new Router();
        assert.throws(() => c.routes.forEach(([route, file]) => router.add([route], file)),
                      c.message, c.name);
    }
});
