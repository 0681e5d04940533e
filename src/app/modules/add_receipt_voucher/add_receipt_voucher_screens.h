#pragma once

void registerAddReceiptVoucherScreens();
