#pragma once

#include "app/core/toast_center.h"

#include <QString>

// A refusal of what the user asked (a product that may not come onto a document, a figure that
// is no number, a step out of order), told as an error toast.
inline void refuse(const QString &message)
{
    snackbarV2(AlertType::error, message);
}
