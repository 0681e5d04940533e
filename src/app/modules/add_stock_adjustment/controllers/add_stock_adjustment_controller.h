#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/location_model.h"
#include "app/data/models/physical_stock_voucher.h"
#include "app/data/models/product_model.h"
#include "app/helpers/entry_save.h"
#include "app/modules/add_stock_adjustment/controllers/count_line.h"
#include "app/routes/arguments/stock.h"
#include "app/widgets/entry_lines.h"

#include <QObject>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

// "/add-stock-adjustment": one physical stock voucher while it is entered or edited: each counted
// variation against the book stock, the difference valued at its unit cost. The voucher's
// location is its own: choosing one here leaves the session's location alone, and an edit keeps
// the stored one. Numbers are written as their shortest decimal text ("3.0", "-2.5").
class AddStockAdjustmentController : public QObject
{
    Q_OBJECT
public:
    explicit AddStockAdjustmentController(QObject *parent = nullptr);

    void onInit(const std::optional<route_args::AddStockAdjustment> &arguments);

    // ---- State
    Rx<bool> isLoading{false};
    Rx<bool> isEditMode{false};
    QString voucherId;
    QString voucherNo;
    DateField dateController{QStringLiteral("Date"), rule::required};
    ChoiceField voucherSeries{QStringLiteral("Voucher Series"),
                              rule::hint(QStringLiteral("Select Voucher Series"))};
    ChoiceField locationId{QStringLiteral("Location"), rule::required,
                           rule::hint(QStringLiteral("Select your location"))};
    TextField narrationController{QStringLiteral("Narration")};

    RxList<CountLine> adjustmentLines;
    Rx<CountLine> staticProductLine;

    using BatchPicker = std::function<QCoro::Task<std::optional<ProductVariationModel>>(
        ProductModel, QList<ProductVariationModel>)>;
    BatchPicker batchPicker;

    // The voucher's location, from the business's locations.
    LocationModel location() const;

    // ---- Loading
    QCoro::Task<> getData(QString id);
    // False when a stored line could not be loaded: what came before it stays, and the voucher
    // cannot be saved (it would lose the rest).
    bool editModeHandler(const PhysicalStockVoucher &voucher);

    // ---- Lines
    QCoro::Task<bool> selectProductHandler(ProductModel product);
    QCoro::Task<bool> searchProductWithSku(QString sku);
    void changeQuantityHandler(bool isStatic, qsizetype index = -1);
    bool confirmAddProductHandler();
    void resetStaticProductLine();
    QCoro::Task<bool> changeProductHandler(qsizetype index, ProductModel product);
    void removeProductHandler(qsizetype index);
    // A line's or the entry row's text or figure as its cell writes it (a figure is read once,
    // here: a text that is no number keeps the last number, and its cell says so); a new
    // physical count works the difference out again.
    template<typename M>
    void setLineText(qsizetype index, M CountLine::*member, const QString &text)
    {
        if (entry_lines::typeInto(adjustmentLines, index, member, text) &&
            entry_lines::is(member, &CountLine::physicalQuantity))
            changeQuantityHandler(false, index);
    }
    template<typename M>
    void setEntryText(M CountLine::*member, const QString &text)
    {
        if (entry_lines::typeInto(staticProductLine, member, text) &&
            entry_lines::is(member, &CountLine::physicalQuantity))
            changeQuantityHandler(true);
    }

    // ---- Saving
    struct Built
    {
        std::optional<PhysicalStockVoucher> record;
        QString refusal;
    };
    Built buildVoucher() const;
    QCoro::Task<bool> saveButtonHandler();
    // The save's answers, asked of the user unless a test answers them.
    std::function<QCoro::Task<bool>(PhysicalStockVoucher, QString, QString)> askOpenSaved;
    entry_save::Ask askCheckAgain;

    QString title() const;
    bool isPartlyLoaded() const { return m_partlyLoaded; }

private:
    // The one save's state between saves.
    std::optional<entry_save::Unanswered> m_unanswered;
    // The variation of `product` at the voucher's location, asked for when it has several.
    QCoro::Task<std::optional<ProductVariationModel>> variationAtLocation(ProductModel product);
    bool m_partlyLoaded = false;
};
