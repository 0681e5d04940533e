#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/product_variation_model.h"
#include "app/routes/route.h"

#include <QList>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

class CustomDialogue;
class QWidget;

// The account form of the accounts feature in a dialog, for a voucher, sale or job-sheet form
// that needs a new account without leaving. The new account gets `type` (an account group key,
// "sundry-debtors" for customers) and the session's selected location. `callback` runs when the
// dialog has closed: with the saved account, or with nothing when the user left without saving.
// A user who may add customers only is warned and gets no dialog for any other type (null).
// `name` is what the screen's customer field holds so far: the form starts with it.
CustomDialogue *addAccountDialog(const QString &type,
                                 std::function<void(std::optional<AccountModel>)> callback,
                                 QWidget *context = nullptr, const QString &name = {});

// Lets the user choose one of `candidates`, the variation lines of `product`: on a small window a
// page of the page stack (a sheet above it when `context` sits in a dialog or sheet, which the
// page would open beneath), otherwise a dialog that only a choice or its back control closes.
// Completes with the chosen line, or with nothing when the user left without choosing.
QCoro::Task<std::optional<ProductVariationModel>>
selectVariationHandlerView(ProductModel product, QList<ProductVariationModel> candidates,
                           QWidget *context = nullptr);

namespace quick_add {
// What the small-window chooser is opened with.
struct VariationChoice
{
    ProductModel product;
    QList<ProductVariationModel> candidates;
};
// The page the small-window chooser is pushed as.
inline constexpr Route<VariationChoice> variationPage{u"SelectVariationMobileView"};
// How long the form's controller outlives its dialog.
inline constexpr int controllerGraceMs = 500;
} // namespace quick_add
