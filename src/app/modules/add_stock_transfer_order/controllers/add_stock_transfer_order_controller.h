#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/location_model.h"
#include "app/helpers/entry_save.h"
#include "app/modules/add_stock_transfer_order/controllers/sto_line.h"
#include "app/routes/arguments/stock.h"

#include <QObject>

#include <QCoroTask>

#include <functional>

// A stock transfer order while it is drafted: a date, a series, the source and destination
// locations, a narration and the lines, each with the batch lines that say which variation
// moves and how much. Products come in through the entry row (by SKU or by name) and are
// appended from it. Save checks the order and sends it, a new one to be created and an edited
// one changed; the server sets its number and status. Holds no widget.
class AddStockTransferOrderController : public QObject
{
    Q_OBJECT
public:
    static inline constexpr QStringView voucherType = u"Stock Transfer Order";
    static inline constexpr QStringView saved = u"Stock Transfer Order Saved Successfully";
    static inline constexpr QStringView updated = u"Stock Transfer Order Updated Successfully";

    explicit AddStockTransferOrderController(QObject *parent = nullptr);
    ~AddStockTransferOrderController() override;

    // Opening, with the route's arguments (none when it was opened without); the constructor
    // runs it with those of the route shown.
    void onInit(const std::optional<route_args::AddStockTransferOrder> &arguments);
    // "Edit Stock Transfer Order" for an edit, else "Add Stock Transfer Order".
    static QStringList getPermissions(bool edit);

    // ---- State
    Rx<bool> isLoading{false};
    Rx<bool> isEditMode{false};
    const int decimalPoints;
    // The tax type of an order opened for editing; a new order is untaxed.
    QString gstType;
    StockTransferOrder order;
    std::function<void()> closeCallback = [] {};

    DateField dateController{QStringLiteral("Date"), rule::required};
    ChoiceField voucherSeries{QStringLiteral("Voucher Series"),
                              rule::hint(QStringLiteral("Select Voucher Series"))};
    PickerField<LocationModel> sourceLocation{
        QStringLiteral("Source Location"),
        [](const LocationModel &l) { return l.name.value_or(QString()); },
        rule::hint(QStringLiteral("Select your location"))};
    PickerField<LocationModel> destinationLocation{
        QStringLiteral("Destination Location"),
        [](const LocationModel &l) { return l.name.value_or(QString()); },
        rule::hint(QStringLiteral("Select your location"))};
    MultiLineField narrationController{QStringLiteral("Narration")};

    RxList<StoLine> itemLines;
    Rx<StoLine> staticProductLine;

    // A figure as the cells write it: "5", "5.5", "5.56" at 2 decimals.
    QString format(double value) const;
    // A figure the program wrote as `text`, holding the number the text says.
    static EntryFigure written(const QString &text);
    // The sum of the lines' quantities, a blank or one not above 0 counting 1.
    double qtyTotal() const;

    // ---- Lines
    // Checks a product and fills the entry row with it; false (told) when it cannot move.
    bool selectProductHandler(const ProductModel &product);
    void addProductHandler(const ProductModel &product, const ProductVariationModel &variation);
    QCoro::Task<bool> searchProductWithSku(QString sku);
    // The entry row appended as a line (`isStatic`), or line `index`'s batch lines confirmed;
    // false (told) when refused.
    bool confirmAddProductHandler(bool isStatic, qsizetype index = -1);
    // The batch selection step: the chosen batch lines of a variable or expiry-dated product.
    // None can be chosen yet.
    QList<stock_transfer_order::VariationLine>
    selectVariationHandler(const QList<stock_transfer_order::VariationLine> &current);
    // The line total, item tax and cost with tax from the quantity and cost before tax, or
    // the cost before tax from the cost with tax; of the entry row or of line `index`.
    void subTotalAmountHandler(bool isStatic, qsizetype index = -1);
    void convertIncExcAmountHandler(bool isStatic, qsizetype index = -1);
    void resetStaticProductLine();
    void addProductHandlerForEdit(const stock_transfer_order::ItemLine &line);
    void removeProduct(qsizetype index);
    void editProduct(const ProductModel &product, qsizetype index);
    void setEditMode(qsizetype index, bool on);
    // A figure as its cell writes it: read once, here (a text that is no number keeps the last
    // number and is marked unread, and its cell says so); line -1 is the entry row.
    void setLineText(qsizetype index, EntryFigure StoLine::*member, const QString &text);

    // ---- Saving
    // The order as it would be sent, or the first refusal's text: the locations, the lines,
    // the busy flag, then each line's figures.
    struct Built
    {
        std::optional<StockTransferOrder> record;
        QString refusal;
    };
    Built buildOrder() const;
    // Sends the order built; once the server took it the screen closes and says so, and the
    // list it was opened from reloads. False where nothing was saved: the screen keeps all.
    QCoro::Task<bool> saveButtonHandler();
    // The save's answers, asked of the user unless a test answers them.
    std::function<QCoro::Task<bool>(StockTransferOrder, QString, QString)> askOpenSaved;
    entry_save::Ask askCheckAgain;

    QString title() const;

private:
    // The one save's state between saves.
    std::optional<entry_save::Unanswered> m_unanswered;
    QString sourceId() const;
    double taxOnExc(const std::optional<ProductModel> &product, double amount) const;
    double taxInInc(const std::optional<ProductModel> &product, double amount) const;
    // The batch line of a product that is neither variable nor expiry-dated.
    stock_transfer_order::VariationLine batchLine(const ProductModel &product,
                                                  const std::optional<ProductVariationModel> &from,
                                                  double quantity) const;
    template<typename F>
    void change(bool isStatic, qsizetype index, F &&edit);
    const StoLine *lineOf(bool isStatic, qsizetype index) const;
};
