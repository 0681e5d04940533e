#pragma once

#include "app/data/models/currency_model.h"

#include <QString>

// An amount in English words with the currency's names: 1250.5 in rupees gives "one thousand two
// hundred fifty Rupees and fifty Paisa". The whole part is the amount cut toward zero, the
// hundredths the rest rounded (a half away from zero); a part of 0 is left out, so an amount
// below half a hundredth gives the empty text. The unit names take an "s" above one, except a
// smallest unit named "paisa"; paise without rupees are "fifty Paisa", and without a smallest
// unit name the number stands alone. A negative amount is "Minus " and the words of its
// magnitude. The words are in lower case; documents print them in capitals.
QString convertAmountToWords(double amount, const CurrencyModel &currency);
// The same in the session's currency (SessionState::currency: the selected location's, else the
// rupee).
QString convertAmountToWords(double amount);
