#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/account_model.h"
#include "app/data/models/location_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/project_model.h"
#include "app/data/models/sale_model.h"
#include "app/data/models/user_model.h"
#include "app/helpers/document_line.h"
#include "app/helpers/entry_product_search.h"
#include "app/helpers/entry_save.h"
#include "app/helpers/entry_screen.h"
#include "app/routes/arguments/sales.h"
#include "app/widgets/entry_lines.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <functional>
#include <optional>
#include <type_traits>

// A line of the return: the kit's document line, its figures worked out by the kit's one function
// for the row, the totals and the body alike.
using ReturnLine = DocumentLine;

// "/add-sales-return": one sales return while it is entered or edited, a new one, one made from
// a sale (whose lines it starts with) or a saved one. Holds no widget: both layouts and the
// product search page show its values and call its handlers, so they always show the same cart.
// Every amount written into a text has `decimalPoints` decimals.
class AddSalesReturnController : public QObject
{
    Q_OBJECT
public:
    explicit AddSalesReturnController(QObject *parent = nullptr);

    // The right the screen asks: "Edit Sale Return" for an edit, else "Add Sales Return".
    static QStringList getPermissions(bool edit);

    // Start-up from the route's arguments (none: a new, empty return).
    void onInit(const std::optional<route_args::AddSalesReturn> &arguments);

    // ---- State
    Rx<bool> isLoading{false};
    int decimalPoints = 2;
    Rx<bool> isEdit{false};
    Rx<QString> gstType; // "LGST", "IGST", "Domestic" or "" (no tax)
    // Refreshed, never changed: the totals are shown again on it.
    Rx<QString> totalsRefresh;
    // When the screen opened, to the minute: a return saved without a typed date is of this
    // moment, as the date field shows it.
    QDateTime openedAt = atTheMinute(QDateTime::currentDateTime());
    ChoiceField voucherSeriesId{QStringLiteral("Voucher Series"),
                                rule::hint(QStringLiteral("Select Voucher Series"))};
    PickerField<AccountModel> customer{
        QStringLiteral("Customer"),
        [](const AccountModel &a) { return a.name.value_or(QString()); }, rule::required};
    Rx<QString> taxTreatmentMode{QStringLiteral("Inclusive")};
    Rx<LocationModel> location;
    Rx<UserModel> staff;
    TextField discountController{QStringLiteral("Discount Amount"), rule::hint(QStringLiteral("0")),
                                 rule::unsignedDecimal(), QStringLiteral("0")};
    Rx<SaleModel> sale;
    ProjectModel project;

    // The cart, and the entry row it grows from.
    RxList<ReturnLine> itemLines;
    Rx<ReturnLine> staticProductLine;

    DateTimeField dateController{QStringLiteral("Date"), rule::required};
    TextField invoiceNoController{QStringLiteral("Invoice"),
                                  rule::hint(QStringLiteral("Invoice (auto)")),
                                  rule::filter(QStringLiteral("^\\d*"))};
    // The customer's name, phone, e-mail and the shipping address; the state and its code are
    // also the place of supply.
    entry_screen::ContactFields contact;
    // The tax type fields of each regime; both edit `gstType`.
    ChoiceField gstChoice{QStringLiteral("GST"), rule::hint(QStringLiteral("Tax Type"))};
    ChoiceField vatChoice{QStringLiteral("VAT"), rule::hint(QStringLiteral("Vat Type"))};

    // ---- Product search (the small layout's page)
    EntryProductSearch search{*this, isLoading};

    // How a batch is chosen among several; unset, no batch is chosen.
    entry_screen::BatchPicker batchPicker;

    // ---- Lines
    // True once the entry row holds the product and a batch (after the picker, when it asks).
    QCoro::Task<bool> selectProductHandler(ProductModel product);
    QCoro::Task<bool> selectVariationHandler(ProductModel product);
    void addProductHandler(const ProductModel &product, const ProductVariationModel &batch);
    // Whether the entry row (`isStatic`) or cart line `index` can be worked out: the row needs
    // its product ("Select Product First"), and a figure that is no number is refused with
    // "Some Error Occured" (the line keeps its texts). Its figures follow every edit by
    // themselves.
    bool subTotalAmountHandler(bool isStatic, qsizetype index = -1);
    // Adds the entry row to the cart and clears it; false (with the reason shown) when it
    // holds no product, or a text that is no number.
    bool confirmAddProductHandler();
    void resetStaticProductLine();
    void addProductHandlerForEdit(const sale_model::ItemLine &stored);
    void removeProduct(qsizetype index);
    void increment(qsizetype index);
    void decrement(qsizetype index);
    // A cart line's or the entry row's figure or text, as its cell writes it; the totals follow a
    // cart line's figures.
    template<typename M>
    void setLineText(qsizetype index, M ReturnLine::*member, const QString &text)
    {
        if (entry_lines::typeInto(itemLines, index, member, text) && std::is_same_v<M, EntryFigure>)
            totalsRefresh.refresh();
    }
    template<typename M>
    void setEntryText(M ReturnLine::*member, const QString &text)
    {
        entry_lines::typeInto(staticProductLine, member, text);
    }

    void handleCustomerSelecion(const AccountModel &account);

    // ---- Look-ups
    // A code's product into the entry row; true once the row holds it and a batch.
    QCoro::Task<bool> searchProductWithSku(QString sku);
    // A code the camera read: looked up and, when its product fills the entry row, put into
    // the cart. A blank code or "-1" (a cancelled scan) looks nothing up.
    QCoro::Task<> scanBarcodeSku(QString scanned);

    // ---- Figures and totals
    // How the lines are taxed now.
    document_line::TaxRules taxRules() const;
    // A line's figures, and its tax and sub-total as its row shows them.
    document_line::LineFigures figuresOf(const ReturnLine &line) const;
    QString itemTaxText(const ReturnLine &line) const;
    QString subTotalText(const ReturnLine &line) const;
    document_line::Totals totals() const;
    double grandTotal() const;
    double totalDiscount() const;
    double qtyTotal() const;
    double totalTax() const;

    // ---- Saving
    // The return as it would be sent, or the first refusal's text.
    struct Built
    {
        std::optional<SaleModel> record;
        QString refusal;
    };
    Built buildSaleReturn() const;
    // Sends the return and, once the server took it, announces it, closes the screen and says
    // so. False when it was refused here or by the server; nothing of the screen changes then.
    QCoro::Task<bool> saveSaleHandler();
    // The save's answers, asked of the user unless a test answers them.
    std::function<QCoro::Task<bool>(SaleModel, QString, QString)> askOpenSaved;
    entry_save::Ask askCheckAgain;

    // The title of the large layout.
    QString title() const;

private:
    static QDateTime atTheMinute(const QDateTime &moment);
    // The catalogue's tax scheme for stored lines whose product came without one, before the
    // lines are shown; the lines already in the cart take it as it comes.
    QCoro::Task<> takeCatalogueSchemes();
    std::optional<entry_save::Unanswered> m_unanswered;
    // The stored lines an opening brings, until their schemes are known.
    QList<ReturnLine> m_opening;
};
