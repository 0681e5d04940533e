#pragma once

#include <QString>

// A refusal of what the user asked (a product that may not come onto a document, a figure that
// is no number, a step out of order), told as an error toast. Declared apart from the toast
// centre so that the entry kit, read by most screens, need not read the toasts' header.
void refuse(const QString &message);
