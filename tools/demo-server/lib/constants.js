'use strict';

// The demo login, also written in the README: the admin's number and the one code the demo
// accepts (the demo sends no WhatsApp message; the code is printed on the console instead).
const DEMO_PHONE = '+91 9876543210';
const DEMO_OTP = '123456';

module.exports = { DEMO_PHONE, DEMO_OTP };
