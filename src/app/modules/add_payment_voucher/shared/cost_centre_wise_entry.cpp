#include "app/modules/add_payment_voucher/shared/cost_centre_wise_entry.h"

#include "app/core/toast_center.h"
#include "app/helpers/entry_screen.h"
#include "app/modules/add_payment_voucher/shared/voucher_line.h"
#include "app/utils/decimal_sum.h"
#include "app/utils/formatting.h"

#include <vector>

using namespace Qt::StringLiterals;

CostCentreWiseEntryController::CostCentreWiseEntryController(int decimalPoints, QObject *parent)
    : QObject(parent)
    , m_decimalPoints(decimalPoints)
{}

bool CostCentreWiseEntryController::callsForSplit(const std::optional<AccountModel> &account)
{
    static const QStringList heads{u"Expenses (Direct/Mfg.)"_s, u"Expenses (Indirect/Admin.)"_s,
                                   u"Indirect Expenses"_s,      u"Indirect Income"_s,
                                   u"Direct Expenses"_s,        u"Direct Income"_s,
                                   u"Misc. Expenses"_s,         u"Fixed Assets"_s};
    return account && account->type && heads.contains(*account->type, Qt::CaseSensitive);
}

void CostCentreWiseEntryController::open(const QList<CostCentreLine> &split)
{
    dialogCostCentreLines.assign(split);
}

void CostCentreWiseEntryController::chooseCategory(const CostCategoryModel &category)
{
    costCategoryText = category.name.value_or(QString());
    selectedCostCategory = category;
}

void CostCentreWiseEntryController::chooseCentre(const CostCentreModel &centre)
{
    costCentreText = centre.name.value_or(QString());
    selectedCostCentre = centre;
}

bool CostCentreWiseEntryController::addCostCentreButtonHandler()
{
    const CostCentreModel centre = selectedCostCentre();
    if (!centre.id || centre.id->isEmpty()) {
        snackbarV2(AlertType::error, u"Cost centre is not selected"_s);
        return false;
    }
    const QString typed = costCentreAmountText().trimmed();
    // The field takes any text: one that is no number is named, not read as 0.
    const std::optional<double> amount =
        typed.isEmpty() ? std::optional<double>(0) : entry_screen::number(typed);
    if (!amount) {
        snackbarV2(AlertType::error, entry_screen::notANumber(u"Amount"));
        return false;
    }
    if (!(*amount > 0)) {
        snackbarV2(AlertType::error, u"Amount is not valid"_s);
        return false;
    }
    const bool already =
        std::any_of(dialogCostCentreLines.get().cbegin(), dialogCostCentreLines.get().cend(),
                    [&](const CostCentreLine &line) {
                        return line.costCentre && line.costCentre->id == centre.id;
                    });
    if (already) {
        snackbarV2(AlertType::error, u"Cost centre already added"_s);
        return false;
    }
    CostCentreLine share;
    share.costCentre = centre;
    share.amount = *amount;
    share.narration = QString();
    dialogCostCentreLines.append(share);
    // The category stays, so the next cost centre of it follows at once.
    selectedCostCentre = CostCentreModel{};
    costCentreAmountText = QString();
    costCentreText = QString();
    return true;
}

void CostCentreWiseEntryController::removeCostCentreLineHandler(qsizetype index)
{
    if (index >= 0 && index < dialogCostCentreLines.size())
        dialogCostCentreLines.removeAt(index);
}

double CostCentreWiseEntryController::allotted() const
{
    std::vector<double> amounts;
    for (const CostCentreLine &line : dialogCostCentreLines.get())
        amounts.push_back(line.amount.value_or(0));
    return decimal_sum::sum(amounts);
}

QString CostCentreWiseEntryController::remainingText(double lineAmount) const
{
    const double terms[] = {lineAmount, -allotted()};
    // Plus zero: an exact match shows "0.0", never "-0.0".
    return u"Remaining "_s + formatting::plainNumber(decimal_sum::sum(terms) + 0.0) + u" of "_s +
           formatting::amount(lineAmount, 2);
}

QString CostCentreWiseEntryController::amountText(const CostCentreLine &line) const
{
    return line.amount ? formatting::amount(*line.amount, m_decimalPoints) : QString();
}

std::optional<QList<transaction_model::CostCentreLine>>
CostCentreWiseEntryController::saveCostCentreButtonHandler(double amountNow)
{
    if (voucher_line::round4(allotted()) != voucher_line::round4(amountNow)) {
        snackbarV2(AlertType::error, u"Amount paying is not fully used / Over used"_s);
        return std::nullopt;
    }
    QList<CostCentreLine> split = dialogCostCentreLines.get();
    dialogCostCentreLines.assign(QList<CostCentreLine>{});
    selectedCostCategory = CostCategoryModel{};
    selectedCostCentre = CostCentreModel{};
    costCategoryText = QString();
    costCentreText = QString();
    costCentreAmountText = QString();
    return split;
}
