#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/location_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/stock_transfer_model.h"
#include "app/helpers/entry_save.h"
#include "app/modules/stock_transfer/controllers/transfer_line.h"
#include "app/routes/route.h"
#include "app/widgets/entry_lines.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <functional>
#include <optional>

namespace stock_transfer {
// What the entry page is opened with: a stored transfer to edit, or nothing for a new one.
struct EntryArguments
{
    bool isEditMode = false;
    StockTransferModel transfer;
};
// The entry page has no route of its own: the list pushes it by this name.
inline constexpr Route<EntryArguments> entryPage{u"AddStockTransferView"};
} // namespace stock_transfer

// One stock transfer while it is entered or edited: batches moved from the From location to the
// To location, each valued at its cost before tax plus the product's tax. Holds no widget: both
// layouts show its values and call its handlers. Every amount written into a text has exactly
// two decimals, rounded as every amount the screens show (formatting::amount: 1.005 is "1.01").
class AddStockTransferController : public QObject
{
    Q_OBJECT
public:
    explicit AddStockTransferController(
        const std::optional<stock_transfer::EntryArguments> &args = std::nullopt,
        QObject *parent = nullptr);

    // The right the page asks: "Edit Stock Transfer" for an edit, else "Add Stock Transfer".
    static QStringList getPermissions(bool edit);

    // ---- State
    Rx<bool> isLoading{false};
    Rx<bool> isEditMode{false};
    // The record being edited (its `_id` and stored fields), or an empty one.
    StockTransferModel transfer;
    QDateTime transferDate = QDateTime::currentDateTime();

    DateField dateController{QStringLiteral("Date"), rule::required};
    TextField voucherNoController{QStringLiteral("Voucher No"), rule::hint(QStringLiteral("auto"))};
    TextField staffNoteController{QStringLiteral("Narration"),
                                  rule::hint(QStringLiteral("optional"))};
    PickerField<LocationModel> fromLocation{
        QStringLiteral("From"), [](const LocationModel &l) { return l.name.value_or(QString()); },
        rule::hint(QStringLiteral("Select Location"))};
    PickerField<LocationModel> toLocation{
        QStringLiteral("To"), [](const LocationModel &l) { return l.name.value_or(QString()); },
        rule::hint(QStringLiteral("Select Location"))};

    RxList<TransferLine> productLines;
    Rx<TransferLine> staticProductLine;

    // How a batch is chosen among several (the picker dialog; tests answer themselves). Unset,
    // no batch is chosen.
    using BatchPicker = std::function<QCoro::Task<std::optional<ProductVariationModel>>(
        ProductModel, QList<ProductVariationModel>)>;
    BatchPicker batchPicker;

    // ---- Lines
    // True once the entry row holds the product and a batch.
    QCoro::Task<bool> selectProductHandler(ProductModel product);
    QCoro::Task<bool> selectVariationHandler(ProductModel product);
    void addProductHandler(const ProductModel &product, const ProductVariationModel &batch);
    // Line total and tax of the entry row (`isStatic`) or of line `index`, from its texts;
    // false (nothing written) while its quantity or cost is no number yet.
    bool subTotalAmountHandler(bool isStatic, qsizetype index = -1);
    // Adds the entry row as a line and clears it; false (with the reason shown) without a
    // product and batch.
    bool confirmAddProductHandler(const QString &toVariationId = {});
    void resetStaticProductLine();
    void removeProduct(qsizetype index);
    // The product picked in line `index`'s cell; its batch and texts stay until the next
    // recompute.
    void editProduct(qsizetype index, const ProductModel &product);
    // A line's or the entry row's text or figure as its cell writes it (a figure is read once,
    // here: a text that is no number keeps the last number and is marked unread, and its cell
    // says so).
    template<typename M>
    void setLineText(qsizetype index, M TransferLine::*member, const QString &text)
    {
        entry_lines::typeInto(productLines, index, member, text);
    }
    template<typename M>
    void setEntryText(M TransferLine::*member, const QString &text)
    {
        entry_lines::typeInto(staticProductLine, member, text);
    }
    QCoro::Task<bool> searchProductWithSku(QString sku);

    // ---- Totals (the added lines only)
    double totalTax() const;
    double grandTotal() const;
    static QString currencySymbol();

    // ---- Saving
    struct Built
    {
        std::optional<StockTransferModel> record;
        QString refusal;
    };
    // Every line recomputed from its texts and checked, then the record as it would be sent,
    // or the first refusal's text.
    Built buildTransfer();
    // Sends the transfer; once the server has taken it, closes the page and says so. A second
    // press while one is on its way does nothing.
    QCoro::Task<bool> saveHandler();
    // The save's answers, asked of the user unless a test answers them.
    std::function<QCoro::Task<bool>(StockTransferModel, QString, QString)> askOpenSaved;
    entry_save::Ask askCheckAgain;

    QString title() const;

private:
    // The one save's state between saves.
    std::optional<entry_save::Unanswered> m_unanswered;
    void loadForEdit(const StockTransferModel &stored);
    std::optional<QString> fromLocationId() const;
};
