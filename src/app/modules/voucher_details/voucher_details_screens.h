#pragma once

// "/voucher-details".
void registerVoucherDetailsScreens();
