#pragma once

#include <QString>

// The symbol shown before prices: the session currency's (the selected location's, or the
// rupee when it has none), "N/A" when that currency carries no symbol.
QString getCurrencySymbol();
