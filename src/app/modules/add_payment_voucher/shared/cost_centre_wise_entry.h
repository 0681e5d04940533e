#pragma once

#include "app/core/rx.h"
#include "app/data/models/account_model.h"
#include "app/data/models/cost_category_model.h"
#include "app/data/models/cost_centre_model.h"
#include "app/data/models/transaction_model.h"

#include <QObject>
#include <QString>

#include <optional>

// The split of a voucher row's amount over cost centres: what its dialog keeps while the entry
// is open. Opening copies the row's shares in; only a save hands the dialog's shares back, and
// a cancel keeps the category, cost centre and texts chosen for the next opening, whichever row
// that is for.
class CostCentreWiseEntryController : public QObject
{
    Q_OBJECT
public:
    using CostCentreLine = transaction_model::CostCentreLine;

    explicit CostCentreWiseEntryController(int decimalPoints, QObject *parent = nullptr);

    // Income, expense and fixed-asset heads call for a split; any other account, and one of
    // those types written in another case, does not.
    static bool callsForSplit(const std::optional<AccountModel> &account);

    Rx<CostCategoryModel> selectedCostCategory;
    Rx<CostCentreModel> selectedCostCentre;
    Rx<QString> costCategoryText;
    Rx<QString> costCentreText;
    Rx<QString> costCentreAmountText;
    RxList<CostCentreLine> dialogCostCentreLines;

    // The dialog opens on a copy of the row's shares.
    void open(const QList<CostCentreLine> &split);
    void chooseCategory(const CostCategoryModel &category);
    void chooseCentre(const CostCentreModel &centre);

    // The chosen cost centre with the typed amount, as a share; false with the reason told.
    bool addCostCentreButtonHandler();
    void removeCostCentreLineHandler(qsizetype index);

    // "Remaining 600.0 of 1000.00": what the shares leave of `lineAmount`, negative when they
    // exceed it.
    QString remainingText(double lineAmount) const;
    QString amountText(const CostCentreLine &line) const;

    // The shares, once they add up to the row's amount as it reads now (both to four decimals),
    // and the dialog's state emptied; none, with the reason told, otherwise.
    std::optional<QList<CostCentreLine>> saveCostCentreButtonHandler(double amountNow);

private:
    double allotted() const;

    int m_decimalPoints;
};
