#pragma once

#include <QColor>

// The fixed colours of printed documents: a page is printed the same in a light or a dark theme,
// so a document's colours are its own, never the screen's theme roles.
namespace pdf::ink {

inline const QColor black{0, 0, 0};
inline const QColor white{255, 255, 255};
// The all-in-one ledger's blocks: a sale's, a purchase's, a voucher's, a stock journal's.
inline const QColor saleGreen{76, 175, 80};
inline const QColor purchaseBlue{33, 150, 243};
inline const QColor voucherOrange{255, 152, 0};
inline const QColor journalPurple{0x6C, 0x63, 0xFF};
// The project report's labels and rules, its priority's ground and its status's.
inline const QColor labelGrey{0x9E, 0x9E, 0x9E};
inline const QColor ruleGrey{0xEE, 0xEE, 0xEE};
inline const QColor alertRed{0xF4, 0x43, 0x36};
inline const QColor lightOrange{0xFF, 0xF3, 0xE0};

} // namespace pdf::ink
