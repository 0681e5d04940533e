#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/production_voucher_model.h"
#include "app/modules/add_production_voucher/controllers/production_costing.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <functional>
#include <optional>

namespace route_args {
struct AddProductionVoucher;
}

// "/add-production-voucher": one production voucher while it is entered or edited. It works on a
// copy of the opener's voucher, so a save that fails leaves the list's record as it was; the
// opener's reload (`callback`) runs when the entry goes, saved or not. The figures are worked out
// by production_costing; the texts typed are kept as typed, and one that is no number (or a date
// that is no day) is refused under its field, nothing sent.
class AddProductionVoucherController : public QObject
{
    Q_OBJECT
public:
    explicit AddProductionVoucherController(QObject *parent = nullptr);
    ~AddProductionVoucherController() override;

    void onInit(const std::optional<route_args::AddProductionVoucher> &arguments);

    // ---- State
    Rx<bool> isEdit{false};
    // A save under way: Save is disabled meanwhile, so one press sends one request.
    Rx<bool> isLoading{false};
    std::function<void()> callback;
    int decimalPoints = 2;
    Rx<ProductionVoucherModel> voucher;
    // The header as the form shows it. The quantities are kept as typed (read by outQuantity
    // and addExpenses); the pickers' choices go into the voucher as they are made.
    TextField voucherNoController{QStringLiteral("Voucher No"), rule::readOnly,
                                  rule::hint(QStringLiteral("(Auto)"))};
    DateField startDateController{QStringLiteral("Start Date"), rule::marked};
    DateField endDateController{QStringLiteral("End Date"), rule::marked};
    ChoiceField status{QStringLiteral("Status"), rule::choices(statusChoices()),
                       QStringLiteral("Completed")};
    PickerField<LocationModel> sourceLocationController{
        QStringLiteral("Source Location"), &locationName, rule::marked,
        rule::hint(QStringLiteral("Select Location"))};
    PickerField<LocationModel> targetLocationController{
        QStringLiteral("Target Location"), &locationName, rule::marked,
        rule::hint(QStringLiteral("Select Location"))};
    TextField narrationController{QStringLiteral("Narration"),
                                  rule::hint(QStringLiteral("Note..."))};
    PickerField<BillOfMaterialModel> bomNameController{QStringLiteral("B.O.M"), &bomName,
                                                       rule::marked,
                                                       rule::hint(QStringLiteral("Select B.O.M"))};
    TextField quantityController{QStringLiteral("Quantity"), rule::marked, rule::unsignedDecimal(),
                                 QStringLiteral("1")};
    TextField addExpensesController{QStringLiteral("Add. Expenses"), rule::unsignedDecimal(),
                                    QStringLiteral("0")};

    // One text a line, as typed: a consumed line's Used and Wastage, a produced line's quantity
    // and rate.
    QStringList usedTexts;
    QStringList wastageTexts;
    QStringList producedTexts;
    QStringList rateTexts;

    // The refusal under a field, by the field's label ("Quantity*", "Start Date*", "Used Qty 2");
    // empty when the field is right.
    Rx<QHash<QString, QString>> fieldErrors;

    QString title() const;
    static QList<std::pair<QString, QString>> statusChoices();
    static QString locationName(const LocationModel &location);
    static QString bomName(const BillOfMaterialModel &bom);

    // ---- Figures
    // The typed quantity and additional expenses read as numbers; none while they are no number.
    std::optional<double> outQuantity() const;
    std::optional<double> addExpenses() const;
    production_costing::Costs costs() const;
    // "Total Production Cost: " and "Production Cost/Unit: " at the business's places; the
    // cost per unit reads "Infinity" (or "NaN") for a quantity of 0, as worked out.
    QString totalCostText() const;
    QString costPerUnitText() const;

    // ---- Actions
    // The selected location into both pickers.
    void setDefaultLocation();
    void setSourceLocation(const LocationModel &location);
    void setTargetLocation(const LocationModel &location);
    void setBom(const BillOfMaterialModel &bom);
    // The lines of the chosen bill for the typed quantity; false, with its message, when refused.
    bool generateButtonHandler();
    void handleConsumedProductQtyChange(qsizetype index, const QString &used,
                                        const QString &wastage);
    void handleOutProductQtyChange(qsizetype index, const QString &text);
    void handleOutProductPriceChange(qsizetype index, const QString &text);
    // What the batch dialog of consumed line `index` opens with: the line's batches, its product
    // and the voucher's source location, whose stock the line is taken from. None, told, for a
    // line without product.
    struct BatchRequest
    {
        QList<production_voucher_model::Variation> batches;
        ProductModel product;
        QString locationId;
    };
    std::optional<BatchRequest> batchRequest(qsizetype index) const;
    // What the batch dialog gave for consumed line `index`: accepted, the line takes the batches
    // and their rate; refused, it keeps its batches and is marked.
    bool applyBatchResult(qsizetype index,
                          const QList<production_voucher_model::Variation> &chosen);

    // The request body, or the refusal (a toast's text; an empty one when a field shows its own
    // under it).
    std::optional<QByteArray> buildBody(QString *refusal);
    // Checks, sends and, once the server took it, closes the entry and says so.
    QCoro::Task<bool> saveHandler();

private:
    void refreshOutputRate();
    void setFieldError(const QString &field, const QString &text);
    // The header field a refusal key names, or null for a line's.
    FieldBase *headerField(const QString &key);
};
