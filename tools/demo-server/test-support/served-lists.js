'use strict';

// Prints what the demo server serves for the client's business records, as one JSON object
// from each request path to the reply's "data", on stdout. The client's record tests read every
// one of them with the client's own readers, so a fixture the client cannot read is caught there.
//
//     node tools/demo-server/test-support/served-lists.js

const fs = require('node:fs');

const { DEMO_OTP, tempDataDir, startServer, api, signIn } = require('./harness');

const PATHS = [
    'accounts', 'accounts?payable=1&location=', 'accounts?payable=-1&location=', 'accounts/group',
    'inventory/price-groups/get/all',
    'cost-centre/get/all?limit=100', 'cost-centre/category/get/all?limit=100', 'dayRegister',
    'dayRegister/get', 'product', 'product/search?search=&location=6650a1000000000000000102',
    'user', 'unit?search=', 'brand', 'category', 'variation',
    'project?limit=100', 'project/detail/6650a1000000000000001801', 'project/group',
    'project/stage/get/all', 'project/stage-group/get/all',
    // The CRM.
    'crm/pipeline/get', 'crm/pipeline/stages/get?parent=6650a1000000000000001901',
    'crm/lead/search?limit=100', 'crm/lead/details/6650a1000000000000001941',
    'crm/contact/search?limit=100', 'crm/contact/get/6650a1000000000000001921',
    'crm/reminder/get/all?limit=100', 'crm/settings/lead-sources', 'crm/dashboard/get',
    'sale?type=Sales&pageNo=0&location=6650a1000000000000000101',
    'sale?type=Sales&pageNo=0&location=6650a1000000000000000102',
    'sale?type=Return&pageNo=0&location=6650a1000000000000000101', 'draft/sale?pageNo=0',
    // The all-sales grid's: both locations, with the profit figures.
    'sale?pageNo=0&limit=25&type=Return&profitReport=true&location=6650a1000000000000000101%2C6650a1000000000000000102',
    'sale?pageNo=0&limit=100&profitReport=true&location=6650a1000000000000000101%2C6650a1000000000000000102',
    'sale/detail?id=6650a1000000000000003003', 'order?type=All&isPaid=false&isCompleted=false',
    'order?type=All&limit=100', 'table', 'table/group', 'order/kot?pageNo=0', 'booking/get/all?pageNo=0',
    // Purchases, vouchers, stock movements and manufacturing.
    'purchase/search?pageNo=0&limit=100', 'purchase/single?id=6650a1000000000000005001',
    'payment/search?pageNo=0&limit=100&location=6650a1000000000000000101',
    'settings/voucherSeries/get/all?location=6650a1000000000000000101', 'stockTransfer',
    'inventory/physical-stock-voucher/get/all?pageNo=0&limit=100',
    'landed-cost/get?pageNo=0&limit=100', 'inventory/stock-journal/get/all?pageNo=0&limit=100',
    'manufacturing/bom/get/all?pageNo=0&limit=100', 'manufacturing/voucher/get/all?pageNo=0&limit=100',
    // The repair module.
    'repair/status/get/all', 'repair/checklist/get/all', 'repair/suggestion/get/all?type=complaints',
    'repair/device', 'repair/model?pageNo=0', 'repair/accessories/get/all',
    'repair/jobsheet?location=6650a1000000000000000101&pageNo=0&limit=10',
    'repair/jobsheet/detail?_id=6650a1000000000000001701&location=6650a1000000000000000101',
    'quotation/get/all?location=6650a1000000000000000101&pageNo=0',
    // Tasks and human resources.
    'task/get/all?pageNo=0&limit=100', 'task/get/6650a1000000000000002c02', 'task/stage/get/all',
    'hrm/user/get/all?limit=100&pageNo=0', 'hrm/user/get/single/6650a1000000000000002f01',
    'hrm/department/get/all', 'hrm/shift/get/all', 'hrm/attendance/get/all?pageNo=0&limit=100',
    'hrm/punchings/get/all?location=6650a1000000000000000101&pageNo=0&limit=100',
    // The reports.
    'ledger/aio/6650a1000000000000000f05?from=2026-04-01&to=2026-04-30',
    'reports/v2/day-book?from=2026-04-01', 'reports/v2/trial-balance/v3?from=2026-04-01',
    'reports/v2/balance-sheet/v3?from=2026-04-01', 'reports/receivable?from=2026-04-01',
    'reports/payable?from=2026-04-01', 'reports/pl?from=2026-04-01&to=2026-04-30&location=',
    'reports/v2/sales-profit-loss?from=2026-04-01', 'reports/v2/dsep?location=',
    'reports/v2/product/stock-movement?from=2026-04-01&product=6650a1000000000000000d02',
    'reports/stock-summary?location=6650a1000000000000000101',
];

// What the employees' portal reads, asked as Meera Pillai signed in to it.
const EMPLOYEE_NUMBER = '919847011122';
const EMPLOYEE_PATHS = ['hrm/app/dashboard/report', 'hrm/app/attendance/get/all?pageNo=0&limit=100'];

async function employeeToken(server) {
    await api(server, 'GET', `auth/hrm/otp/get/${EMPLOYEE_NUMBER}`, { token: '' });
    const verified = await api(server, 'POST', `auth/hrm/otp/verify/${EMPLOYEE_NUMBER}`,
                               { token: '', body: { password: DEMO_OTP } });
    if (verified.status !== 200) throw new Error(`employee sign-in: ${verified.text}`);
    return verified.body.token;
}

async function main() {
    const cleanups = [];
    const t = { after: f => cleanups.push(f) };
    try {
        const server = await startServer(t, { dataDir: tempDataDir(t) });
        const { token } = await signIn(server);
        const served = {};
        const employee = await employeeToken(server);
        const asked = [...PATHS.map(path => [path, token]),
                       ...EMPLOYEE_PATHS.map(path => [path, employee])];
        for (const [path, as] of asked) {
            const reply = await api(server, 'GET', path, { token: as });
            if (reply.status !== 200 || reply.body.success !== true) {
                throw new Error(`${path}: ${reply.status} ${reply.text}`);
            }
            served[path] = reply.body.data;
        }
        fs.writeSync(1, JSON.stringify(served));
    } finally {
        for (const f of cleanups.reverse()) await f();
    }
}

if (require.main === module) {
    main().catch(e => {
        process.stderr.write(`${e.stack || e}\n`);
        process.exitCode = 1;
    });
}

module.exports = { PATHS, EMPLOYEE_PATHS, employeeToken };
