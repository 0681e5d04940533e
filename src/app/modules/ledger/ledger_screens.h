#pragma once

// "/ledger": one account's ledger, its statement and its exports.
void registerLedgerScreens();
