#pragma once

#include <QString>

class QLineEdit;

namespace pos_entry {

// What the POS's amount inputs keep of a typed text: its longest leading run of digits with at
// most one decimal point, so a second point or a letter is dropped as it is typed.
inline const QString amountFilter = QStringLiteral("^\\d*\\.?\\d*");

// Gives `edit` that filter and the decimal keyboard.
void numberEntry(QLineEdit *edit);

} // namespace pos_entry
