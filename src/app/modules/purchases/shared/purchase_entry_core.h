#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/api/api_result.h"
#include "app/data/models/account_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/purchase_model.h"
#include "app/helpers/entry_product_search.h"
#include "app/helpers/entry_save.h"
#include "app/helpers/entry_screen.h"
#include "app/modules/purchases/shared/purchase_document.h"
#include "app/modules/purchases/shared/purchase_line.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTime>

#include <QCoroTask>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

// What every purchase entry (the purchase, its return, the expense purchase and its return)
// holds and does alike: the document's fields, the lines and the entry row, the product search,
// the row arithmetic and the totals summed from the lines' figures. How a figure is read and
// written and what a line's quantity counts as are the entry's `purchase_line::Rules`, given
// once; how a line is settled is each entry's own, so the entries keep their own rules on one
// body of code; what only some entries have is a part
// they hold beside it (the payments: `PurchasePayments`). Holds no widget.
class PurchaseEntryCore : public QObject
{
    Q_OBJECT
public:
    explicit PurchaseEntryCore(purchase_line::Rules rules, QObject *parent = nullptr);
    // The opener's callback runs here, whether or not anything was saved.
    ~PurchaseEntryCore() override;

    // ---- Document
    Rx<bool> isLoading{false};
    Rx<bool> isEdit{false};
    // The business's decimal places as they stood when the entry opened: the places of every
    // amount the entry and its sheets write (formatting::amount(value, decimalPoints)).
    int decimalPoints = 2;
    std::function<void()> onCloseCallback = [] {};
    PurchaseModel purchaseData;
    QDateTime openedAt = QDateTime::currentDateTime();
    DateField purchaseDateController{QStringLiteral("Date"), rule::required};
    TextField refNoController{QStringLiteral("Ref. No")};
    PickerField<AccountModel> supplier{
        QStringLiteral("Supplier"),
        [](const AccountModel &a) { return a.name.value_or(QString()); }, rule::required};
    Rx<QString> gstType; // "" (no tax), "LGST", "IGST", "Domestic", "Intra GCC", "Outside GCC"
    // The tax type fields of each regime; both edit `gstType`.
    ChoiceField gstChoice{QStringLiteral("Tax"), rule::hint(QStringLiteral("Tax Type"))};
    ChoiceField vatChoice{QStringLiteral("VAT"), rule::hint(QStringLiteral("Tax Type"))};
    Rx<LocationModel> location;
    Rx<QString> voucherSeriesId;
    // Refreshed, never changed: the totals are shown again on it.
    Rx<QString> totalsTrigger;
    TextField discountController{QStringLiteral("Discount Amount"), rule::hint(QStringLiteral("0")),
                                 rule::unsignedDecimal(), QStringLiteral("0")};
    TextField freightChargesController{QStringLiteral("Freight Charges"),
                                       rule::hint(QStringLiteral("0")), rule::unsignedDecimal(),
                                       QStringLiteral("0")};
    TextField purchaseNoteController{QStringLiteral("Purchase Note")};

    // ---- Lines: the document's, and the entry row they grow from.
    RxList<PurchaseLine> itemLines;
    Rx<PurchaseLine> staticProductLine;

    // ---- Product search (the small layout's panel)
    EntryProductSearch search{*this, isLoading};

    // The batch-wise entry of `product` over the entry's batches as loaded for it: the batches
    // the user saved, or nothing when they left without saving. Unset, nothing is entered.
    using BatchEntry = std::function<QCoro::Task<std::optional<QList<ProductVariationModel>>>(
        ProductModel product)>;
    BatchEntry batchEntry;

    // ---- Lines
    // Puts the product into the entry row; false (with the reason shown) when it may not be.
    virtual bool selectProductHandler(const ProductModel &product) = 0;
    // The entry row into the document (`isStaticLine`), or placed line `index` settled. False,
    // with the reason shown, when nothing changed.
    virtual QCoro::Task<bool> confirmAddProductHandler(bool isStaticLine, qsizetype index = -1) = 0;
    // The entry row filled from the product and the stored variation chosen for it.
    void addProductHandler(const ProductModel &product, const ProductVariationModel &variation);
    // A stored line into the document as it was saved (its tax is not worked out again).
    void addProductHandlerForEdit(const ProductModel &product,
                                  const QList<ProductVariationModel> &variations, double mrp,
                                  double price, double cost, double qty, double tax);
    // The lines of a stored document, as they were saved.
    void loadStoredLines(const PurchaseModel &stored);
    // True when the entry row took the product of the code; a code of no product, or of one the
    // entry refuses, leaves the row as it was (the reason shown).
    QCoro::Task<bool> searchProductWithSku(QString sku);
    // A code the camera read: "" and "-1" (a cancelled scan) look nothing up.
    QCoro::Task<> scanBarcodeSku(QString scanned);
    // The row's line total, tax and cost with tax from its quantity and cost before tax.
    void subTotalAmountHandler(bool isStaticLine, qsizetype index = -1);
    // The row's cost before tax from its cost with tax.
    void convertIncExcAmountHandler(bool isStaticLine, qsizetype index = -1);
    // One more unit, unless the entry refuses it (with the reason shown).
    void increment(qsizetype index);
    // Read as a number: "1.000" is one unit, and the last unit's minus takes the line away.
    void decrement(qsizetype index);
    void removeProduct(qsizetype index);
    // A placed line's product replaced by another (its batches to be settled again); the line
    // shows the new product's name, and its code unless the entry keeps the line's own.
    void editProduct(const ProductModel &product, qsizetype index);
    void resetStaticProductLine();
    // A row's code or name as its cell writes it.
    void setLineText(bool isStaticLine, qsizetype index, QString PurchaseLine::*member,
                     const QString &text);
    // A row's figure as its cell writes it: read once, here, as the figure's number (a text that
    // is no number keeps the last one and is marked unread); the row's figures follow when the
    // entry works them out as it is typed.
    void setLineText(bool isStaticLine, qsizetype index, PurchaseFigure member,
                     const QString &text);
    const PurchaseLine *lineAt(bool isStaticLine, qsizetype index) const;
    // A line's figure as this entry counts it: nothing when it is no figure (yet).
    std::optional<double> readFigure(const EntryFigure &figure) const;

    // ---- Totals, summed from the lines' figures each time
    double qtyTotal() const;
    double totalTax() const;
    double totalDiscount() const;
    double totalFreightCharges() const;
    // The line totals, less the discount, plus the freight.
    virtual double grandTotal() const;
    // The same without what the entry adds to it (the purchase's round-off).
    double getGrandTotal() const { return PurchaseEntryCore::grandTotal(); }

    bool hasSupplier() const { return supplier() && !supplier()->id.value_or(QString()).isEmpty(); }
    // The discount or the freight typed as no number, named; or nothing.
    QString chargesRefusal() const;
    virtual QString title() const = 0;

    // ---- Saving
    // The document as it would be sent, or the first refusal's text.
    struct Built
    {
        std::optional<PurchaseModel> record;
        QString refusal;
    };
    // The save's answers, asked of the user unless a test answers them.
    std::function<QCoro::Task<bool>(PurchaseModel, QString, QString)> askOpenSaved;
    entry_save::Ask askCheckAgain;

protected:
    // Whether a line whose product is replaced keeps its own code (the expense purchase) rather
    // than showing the new product's.
    virtual bool keepsCodeOnProductChange() const { return false; }
    // The entry's own refusal of one more unit on a line; empty when it may.
    virtual QString incrementRefusal(const PurchaseLine &) const { return {}; }
    // The row a confirm acts on; nothing, with the reason shown, while it holds no product.
    const PurchaseLine *confirmableRow(bool isStaticLine, qsizetype index) const;
    // Sends what the entry built through the one save, or tells its refusal: `send` (the stored
    // document's edit when `editing`) runs once with `busy` up until its answer, its failure
    // told once (the client's text, then the kind's name of what failed); once the server took
    // it the screen closes and says `added` or `updated`. False where nothing was saved, so nothing
    // entered is lost. A new document whose answer never came is looked for, before it is sent
    // again, among the supplier's latest of its kind (`LookedFor::latest`, one request), so that it
    // is never booked twice.
    using Send = std::function<QCoro::Task<api::Result<bool>>(PurchaseModel record, bool editing)>;
    struct LookedFor
    {
        std::function<QCoro::Task<api::Result<QList<PurchaseModel>>>(QString supplierId)> latest;
        entry_save::Words words;
        // Said after the client's text of a failed save of a new document, and of an edit.
        QString newFailed = {};
        QString editFailed = {};
    };
    QCoro::Task<bool> sendBuilt(Built built, Rx<bool> &busy, Send send, LookedFor kind,
                                QString added, QString updated);
    // The entry's own way with its lines' figures.
    const purchase_line::Rules rules;
    // How a worked-out figure is written into a cell, by the entry's rules.
    QString figureText(double value) const;
    // A worked-out figure as its cell shows it, its number what the text says: what is shown is
    // what is summed and saved.
    EntryFigure writtenFigure(double value) const;
    // A figure as the program writes a text of its own (a blank, "1") into a cell.
    static EntryFigure figureOf(const QString &text);
    // `was` after its cell was typed into: the number read once, here.
    static EntryFigure typedFigure(const EntryFigure &was, const QString &text);
    // What a line's quantity counts as in its total and the quantity total.
    double countedQuantity(double typed) const
    {
        return rules.noQuantityIsOne && typed <= 0 ? 1 : typed;
    }

    void updateLine(bool isStaticLine, qsizetype index,
                    const std::function<void(PurchaseLine &)> &change);
    double figureSum(PurchaseFigure member) const;
    double tax(const std::optional<ProductModel> &product, double cost, bool inclusive) const;
    // The tax of one unit of `product` at `cost` before tax under the document's tax type: what
    // a line shows and what its save sends, from the one rule.
    double lineUnitTax(const ProductModel &product, double cost) const;
    // A stored line with its figures written as this entry writes them.
    PurchaseLine storedLine(const ProductModel &product,
                            const QList<ProductVariationModel> &variations, double mrp,
                            double price, double cost, double qty, double tax) const;
    // The entry row's line into the document, and the entry row cleared for the next.
    void placeEntry(PurchaseLine entry);
    // Placed line `index` takes its settled batches; false when the line moved meanwhile (one
    // above it removed) and no longer holds `product`.
    bool settleLine(qsizetype index, const ProductModel &product,
                    QList<ProductVariationModel> batches);
    // The first refusal of a document that cannot be sent yet (no lines, still loading, no
    // supplier, a date that is none), or nothing.
    QString documentRefusal() const;
    // The refusal of a line's quantity, costs and prices that are no numbers or no goods.
    QString lineFigureRefusal(const PurchaseLine &line, qsizetype index, bool withPrices) const;
    // A stored document into the entry (`purchaseData`), with the fields every entry shows of it
    // alike: its supplier, discount and freight (written as the entry writes its figures),
    // reference and tax type, and, for an edit, its day; `keepsTime`: and the time of day it was
    // made at, else the opening's.
    void loadStoredDocument(const PurchaseModel &stored, bool keepsTime);
    // An edit of `stored`, loaded so.
    void loadStoredPurchase(const PurchaseModel &stored, bool keepsTime);
    // A screen opens at the session's selected location, dated the day it opened.
    void openAtSelectedLocation();
    // The business's first tax type for a new document: "Domestic" under VAT, else "LGST" under
    // GST; nothing while the business does not ask for one first.
    void takeFirstTaxType();
    // The fields a purchase and a return fill alike: ids, date, supplier, reference, charges,
    // sums, lines, tax block and series.
    PurchaseModel documentRecord(const QString &locationId, QList<purchase_model::ItemLine> lines,
                                 sale_model::TaxData taxData, double taxable, double tax,
                                 double finalTotal) const;
    // The document as a return: paid in full with no payment lines and no round-off, against
    // the purchase it returns (an edit keeps the one it was made against).
    PurchaseModel returnRecord(const QString &locationId, QList<purchase_model::ItemLine> lines,
                               sale_model::TaxData taxData, double taxable, double tax,
                               double finalTotal) const;
    // A returned line's quantity, cost before tax, MRP and selling price read strictly, then
    // `more` figures (a caption with the line's text it reads) in their order: the first that is
    // no number is refused naming it and its line, and so is a quantity of nothing or less, which
    // cannot go back to the supplier.
    struct ReturnedLine
    {
        purchase_document::LineFigures figures;
        std::vector<double> more;
        QString refusal;
    };
    using LineFigure = std::pair<QStringView, PurchaseFigure>;
    static ReturnedLine readReturnedLine(const PurchaseLine &line, qsizetype index,
                                         std::initializer_list<LineFigure> more = {});
    // The entry row's one batch as typed (its quantity, cost, MRP and price read strictly, and
    // the stored batch it came from): nothing, with the first figure that is no number yet told.
    std::optional<ProductVariationModel> typedBatch(const PurchaseLine &entry) const;
    // The first stored variation of the product at the document's location.
    std::optional<ProductVariationModel> firstHere(const ProductModel &product) const;
    // The same, else (a product with no stock here) a batch of no id at the product's latest
    // prices.
    ProductVariationModel firstHereOrBlank(const ProductModel &product) const;
    // Each of `figures` of `row` read as this entry reads them: the first that is no number yet
    // is told by its caption, and false.
    bool figuresRead(const PurchaseLine &row,
                     std::initializer_list<std::pair<QStringView, PurchaseFigure>> figures) const;
    // A line's batches as they are sent, added to `lines`: those of the batch-wise entry
    // (`batchWise`), each at the line's cost and tax, or its one batch at the line's figures, which
    // `finish` completes. The refusal of batches that do not make the line's quantity, of none
    // sent (`noneSent`, where the entry refuses that), or of another product's; else nothing.
    QString addSentLine(purchase_document::Lines &lines, const ProductModel &product,
                        const PurchaseLine &line, const QString &locationId,
                        const purchase_document::LineFigures &figures, double unitTax,
                        bool batchWise,
                        const std::function<void(ProductVariationModel &)> &finish = {},
                        const QString &noneSent = {}) const;
    // How a confirmed row gets its batches, as each entry has it.
    struct Confirming
    {
        // The product's line holds one batch, from the row itself, and no batch-wise entry.
        bool direct = false;
        // The entry row's one batch as typed: nothing, with its refusal told, while it cannot be.
        std::function<std::optional<ProductVariationModel>(const PurchaseLine &entry)> typed;
        // A placed line without batches takes the product's stock here as its one batch, and
        // that batch's id unless the line buys into a new one.
        bool newBatch = false;
        // Fills the entry's batches from `given` (none for the entry row) before the batch-wise
        // entry opens over them; the refusals met are told.
        using Load = std::function<QStringList(const QList<ProductVariationModel> &given,
                                               bool isStaticLine)>;
        Load load;
        // Told when the batch-wise entry ends with none; the line keeps what it had.
        QString noBatches;
        // The entry row's line counts one when its quantity was left blank.
        bool blankIsOne = false;
    };
    // The entry row (`isStaticLine`) into the document, or placed line `index` settled, with its
    // batches as `how` gets them; false where nothing changed.
    QCoro::Task<bool> confirmRow(PurchaseLine row, bool isStaticLine, qsizetype index,
                                 Confirming how);
    // The batch-wise entry of `product` once `load` filled it from `given`: what the user saved,
    // else (left without saving, or no batch-wise entry) `given`, which the line keeps.
    QCoro::Task<QList<ProductVariationModel>> enteredBatches(ProductModel product,
                                                             QList<ProductVariationModel> given,
                                                             bool isStaticLine,
                                                             Confirming::Load load);

    // The time of day the document is dated at: the stored one of an edit, else the opening's.
    QTime m_timeOfDay;

private:
    // The one save's state between saves.
    std::optional<entry_save::Unanswered> m_unanswered;
};
