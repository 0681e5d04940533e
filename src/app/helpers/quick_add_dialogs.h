#pragma once

#include "app/data/models/account_model.h"

#include <QString>

#include <functional>
#include <optional>

class CustomDialogue;
class QWidget;

// The account form of the accounts feature in a dialog, for a voucher, sale or job-sheet form
// that needs a new account without leaving. The new account gets `type` (an account group key,
// "sundry-debtors" for customers) and the session's selected location. `callback` runs when the
// dialog has closed: with the saved account, or with nothing when the user left without saving.
// A user who may add customers only is warned and gets no dialog for any other type (null).
CustomDialogue *addAccountDialog(const QString &type,
                                 std::function<void(std::optional<AccountModel>)> callback,
                                 QWidget *context = nullptr);

namespace quick_add {
// How long the form's controller outlives its dialog.
inline constexpr int controllerGraceMs = 500;
} // namespace quick_add
