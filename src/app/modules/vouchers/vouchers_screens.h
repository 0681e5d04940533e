#pragma once

// "/payments", "/receipts" and "/journal".
void registerVouchersScreens();
