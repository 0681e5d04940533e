#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/product_model.h"
#include "app/data/models/stock_journal_voucher_model.h"
#include "app/helpers/entry_save.h"
#include "app/modules/add_stock_journal/controllers/journal_line.h"
#include "app/routes/arguments/stock.h"
#include "app/widgets/entry_lines.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <functional>
#include <optional>

// "/add-stock-journal": one stock journal while it is entered or edited: lines consumed at one
// location and lines generated at another (the two may be the same), each a batch, a quantity
// and a unit price. The row texts are the journal: the totals add up what the rows show and the
// save sends it.
class AddStockJournalController : public QObject
{
    Q_OBJECT
public:
    explicit AddStockJournalController(QObject *parent = nullptr);

    void onInit(const std::optional<route_args::AddStockJournal> &arguments);
    static QStringList getPermissions(bool isEdit);

    // ---- State
    Rx<bool> isLoading{false};
    Rx<bool> isEditMode{false};
    QString voucherId;
    QString voucherNo;
    QString voucherSeriesId;
    const int decimalPoints;
    DateField dateController{QStringLiteral("Date"), rule::required};
    ChoiceField consumedLocation{QStringLiteral("Consumed Location"), rule::required,
                                 rule::hint(QStringLiteral("Select your location"))};
    ChoiceField generatedLocation{QStringLiteral("Generated Location"), rule::required,
                                  rule::hint(QStringLiteral("Select your location"))};
    TextField narrationController{QStringLiteral("Narration")};

    RxList<JournalLine> lines;
    Rx<JournalLine> staticLine;

    using BatchPicker = std::function<QCoro::Task<std::optional<ProductVariationModel>>(
        ProductModel, QList<ProductVariationModel>)>;
    BatchPicker batchPicker;

    // ---- Loading
    QCoro::Task<> getData(QString id);
    void editModeHandler(const StockJournalVoucherModel &voucher);

    // ---- Lines
    QCoro::Task<bool> selectProductHandler(ProductModel product);
    // The entry row's or line `index`'s type; a chosen product's batch is sought again for it.
    QCoro::Task<bool> changeTypeHandler(bool isStatic, qsizetype index, QString type);
    void subTotalHandler(bool isStatic, qsizetype index = -1);
    bool addNewLinetHandler();
    void resetStaticLineHandler();
    QCoro::Task<bool> changeProductHandler(qsizetype index, ProductModel product);
    void removeLineHandler(qsizetype index);
    // A line's or the entry row's text or figure as its cell writes it (a figure is read once,
    // here: a text that is no number keeps the last number, and its cell says so); a new
    // quantity or price works the sub total out again.
    template<typename M>
    void setLineText(qsizetype index, M JournalLine::*member, const QString &text)
    {
        if (entry_lines::typeInto(lines, index, member, text) && figuresSubTotal(member))
            subTotalHandler(false, index);
    }
    template<typename M>
    void setEntryText(M JournalLine::*member, const QString &text)
    {
        if (entry_lines::typeInto(staticLine, member, text) && figuresSubTotal(member))
            subTotalHandler(true);
    }
    template<typename M>
    static bool figuresSubTotal(M JournalLine::*member)
    {
        return entry_lines::is(member, &JournalLine::quantity) ||
               entry_lines::is(member, &JournalLine::price);
    }

    double totalConsumedValue() const;
    double totalGeneratedValue() const;
    double totalConsumedQuantity() const;
    double totalGeneratedQuantity() const;

    // ---- Saving
    struct Built
    {
        std::optional<StockJournalVoucherModel> record;
        QString refusal;
    };
    Built buildVoucher() const;
    QCoro::Task<bool> saveButtonHandler();
    // The save's answers, asked of the user unless a test answers them.
    std::function<QCoro::Task<bool>(StockJournalVoucherModel, QString, QString)> askOpenSaved;
    entry_save::Ask askCheckAgain;

    QString title() const;
    QString locationName(const QString &id) const;

private:
    // The one save's state between saves.
    std::optional<entry_save::Unanswered> m_unanswered;
    // The batch and price of `product` for a line of `type`, asked for when several qualify;
    // none after the refusal was told.
    struct Batch
    {
        ProductVariationModel variation;
        double price = 0;
    };
    QCoro::Task<std::optional<Batch>> batchFor(QString type, ProductModel product);
    // A figure the program sets, at the business's decimals: its number is what its text says.
    EntryFigure written(double value) const;
    double total(QStringView type, EntryFigure JournalLine::*member) const;
    bool m_unloaded = false;
};
