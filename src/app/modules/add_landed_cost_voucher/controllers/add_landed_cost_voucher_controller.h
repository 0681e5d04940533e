#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/api/base_api.h"
#include "app/data/models/account_model.h"
#include "app/data/models/landed_cost_voucher_model.h"
#include "app/data/models/purchase_model.h"
#include "app/helpers/entry_save.h"
#include "app/modules/add_landed_cost_voucher/controllers/charge_line.h"
#include "app/modules/add_landed_cost_voucher/controllers/landed_cost_distribution.h"
#include "app/routes/arguments/purchases.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <functional>
#include <optional>

// "/add-landed-cost-voucher": one landed cost voucher while it is entered or edited: the
// purchases it covers, their items, the expenses and how they are spread over the items. The
// screen that opened it is told when it closes (its list reloads).
class AddLandedCostVoucherController : public QObject
{
    Q_OBJECT
public:
    explicit AddLandedCostVoucherController(QObject *parent = nullptr);
    ~AddLandedCostVoucherController() override;

    void onInit(const std::optional<route_args::AddLandedCostVoucher> &arguments);

    // ---- State
    Rx<bool> isEdit{false};
    Rx<bool> isLoading{false};
    std::function<void()> callBackFunction;
    const QStringList distributionMethods{landed_cost::byQuantity.toString(),
                                          landed_cost::byAmount.toString(),
                                          landed_cost::manual.toString()};
    // What the voucher keeps beside the lines: its id, number, series, adder and counts.
    LandedCostVoucherModel voucher;

    DateTimeField dateController{QStringLiteral("Date"), rule::required};
    ChoiceField voucherSeries{QStringLiteral("Voucher Series"), rule::required,
                              rule::hint(QStringLiteral("Select Voucher Series"))};
    TextField narrationController{QStringLiteral("Narration"),
                                  rule::hint(QStringLiteral("Enter Narration"))};
    ChoiceField voucherType{QStringLiteral("Voucher Type"),
                            rule::hint(QStringLiteral("Select Voucher Type"))};
    PickerField<AccountModel> selectedSupplier;
    PickerField<PurchaseModel> selectedPurchase;
    PickerField<AccountModel> crAccount;
    PickerField<AccountModel> drAccount;
    TextField amountController;
    TextField lineNarrationController{QStringLiteral("Narration"), rule::marked,
                                      rule::hint(QStringLiteral("Enter Narration"))};
    ChoiceField amountDistributionMethod{QStringLiteral("Amount Distribution Method"),
                                         rule::hint(QStringLiteral("Amount Distribution Method"))};

    RxList<landed_cost_voucher_model::VoucherLine> purchaseLines;
    RxList<ChargeLine> itemLines;
    RxList<TransactionModel> expenseLines;

    bool isManual() const { return amountDistributionMethod() == landed_cost::manual; }
    // The purchase picker's query: the chosen supplier (empty without one) and the type.
    api::Query purchaseQuery() const;

    // ---- Loading
    QCoro::Task<> getData(QString id);

    // ---- Lines
    bool addPurchaseLineHandler();
    void removePurchaseLineHandler(qsizetype index);
    bool generateItemsListHandler();
    bool addExpenseLineHandler();
    void removeExpenseLineHandler(qsizetype index);
    bool calculateLandedCostHandler();
    // A charge typed under "Manual": the line's landed cost follows it.
    void setCharge(qsizetype index, const QString &text);

    double totalPurchaseAmount() const;
    double totalItemQty() const;
    double totalExpenseAmount() const;

    // ---- Saving
    struct Built
    {
        std::optional<LandedCostVoucherModel> record;
        QString refusal;
    };
    Built buildVoucher() const;
    QCoro::Task<bool> saveHandler();
    // The save's answers, asked of the user unless a test answers them.
    std::function<QCoro::Task<bool>(LandedCostVoucherModel, QString, QString)> askOpenSaved;
    entry_save::Ask askCheckAgain;

    QString title() const;

private:
    // The one save's state between saves.
    std::optional<entry_save::Unanswered> m_unanswered;
    void showItems(const QList<landed_cost::Item> &spread);
    QList<landed_cost::Item> items() const;
};
