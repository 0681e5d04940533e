#pragma once

// "/ledger-aio": one account's all-in-one ledger and its print.
void registerLedgerAioScreens();
