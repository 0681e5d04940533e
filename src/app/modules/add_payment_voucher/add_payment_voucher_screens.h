#pragma once

void registerAddPaymentVoucherScreens();
