#pragma once

// "/add-zoz-settlement": a party's open vouchers settled in one voucher; the "All Accounts"
// page offers it, a party picked first.
void registerAddZozSettlementScreens();
