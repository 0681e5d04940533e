'use strict';

const fs = require('node:fs');
const path = require('node:path');

// A route is { method, path, auth, handler }:
//   path    relative to /api/v1, segments starting with ":" are parameters ("product/info/:id")
//   auth    "token" (default): a valid "Authorization: Bearer <token>" is required
//           "none":  no token is looked at (the one-time-password requests)
//           "self":  the handler checks the token itself (app/verifyLogin)
//           "user":  a valid token whose user may have no business yet (a new account reading
//                    what its registration offers and registering its first business)
//           "employee": a valid token of an employee signed in to their own portal
//   employees  true: an employee's token is taken too (the file upload); every other "token"
//           route refuses it, so that the portal never reads the business's books
//   handler async (ctx) => reply, see reply.js
const AUTH_KINDS = new Set(['token', 'none', 'self', 'user', 'employee']);

function escapeRegex(text) {
    return text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
}

function compile(route, origin) {
    const method = String(route.method || '').toUpperCase();
    if (!['GET', 'POST', 'PATCH', 'PUT', 'DELETE'].includes(method)) {
        throw new Error(`${origin}: bad method "${route.method}"`);
    }
    if (typeof route.path !== 'string' || route.path.startsWith('/') || route.path === '') {
        throw new Error(`${origin}: path must be relative to /api/v1, got "${route.path}"`);
    }
    if (typeof route.handler !== 'function') {
        throw new Error(`${origin}: ${method} ${route.path} has no handler`);
    }
    const auth = route.auth || 'token';
    if (!AUTH_KINDS.has(auth)) {
        throw new Error(`${origin}: ${method} ${route.path} has unknown auth "${auth}"`);
    }
    const names = [];
    const source = route.path
        .split('/')
        .map(segment => {
            if (segment.startsWith(':')) {
                names.push(segment.slice(1));
                return '([^/]+)';
            }
            return escapeRegex(segment);
        })
        .join('/');
    return {
        method,
        path: route.path,
        auth,
        employees: route.employees === true,
        handler: route.handler,
        origin,
        names,
        regex: new RegExp(`^${source}$`),
        // Literal segments win over parameters ("category/import" before "category/:id").
        literalCount: route.path.split('/').filter(s => !s.startsWith(':')).length,
    };
}

class Router {
    constructor() {
        this.routes = [];
    }

    add(routes, origin) {
        if (!Array.isArray(routes)) {
            throw new Error(`${origin}: a route file must export an array of routes`);
        }
        for (const route of routes) {
            const compiled = compile(route, origin);
            const clash = this.routes.find(r => r.method === compiled.method &&
                                                r.path === compiled.path);
            if (clash) {
                throw new Error(`${compiled.method} ${compiled.path} is declared twice ` +
                                `(${clash.origin} and ${origin})`);
            }
            this.routes.push(compiled);
        }
        this.routes.sort((a, b) => b.literalCount - a.literalCount);
        return this;
    }

    // Every *.js file of the folder exports its routes; files are read in name order so the
    // table is the same on every start.
    addFolder(folder) {
        const files = fs.readdirSync(folder).filter(f => f.endsWith('.js')).sort();
        for (const file of files) {
            this.add(require(path.resolve(folder, file)), `routes/${file}`);
        }
        return this;
    }

    // Returns { route, params } for a match, { allowed } when the path exists under other
    // methods only, or null. `path` is the raw (still percent-encoded) path below /api/v1/.
    match(method, rawPath) {
        const allowed = [];
        for (const route of this.routes) {
            const m = route.regex.exec(rawPath);
            if (!m) continue;
            if (route.method !== method) {
                allowed.push(route.method);
                continue;
            }
            const params = {};
            route.names.forEach((name, i) => {
                params[name] = decodeURIComponent(m[i + 1]);
            });
            return { route, params };
        }
        return allowed.length ? { allowed } : null;
    }

    list() {
        return this.routes
            .map(r => ({ method: r.method, path: r.path, auth: r.auth, origin: r.origin }))
            .sort((a, b) => a.path.localeCompare(b.path) || a.method.localeCompare(b.method));
    }
}

module.exports = { Router };
