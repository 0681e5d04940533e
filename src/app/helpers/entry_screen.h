#pragma once

// What the entry screens that build a document line by line (a purchase, a sales return, a stock
// transfer or count) do alike: how their cells' texts read as numbers and name a field that is
// none, the tax summary of the document, the product look-up by code, the product search shown
// a page at a time, the document sent, the account picker of their header with its "add"
// button, and their lines' table cells: the product picker, the code cell, the row buttons.

#include "app/core/busy_guard.h"
#include "app/core/form_field.h"
#include "app/core/refusal.h"
#include "app/core/rx.h"
#include "app/data/api/api_result.h"
#include "app/data/json/codec.h"
#include "app/data/models/account_model.h"
#include "app/data/models/product_model.h"
#include "app/data/models/sale_model.h"
#include "app/helpers/contact_fields.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <QCoroTask>

#include <functional>
#include <optional>

class EntryTableBase;
class FormView;
class QWidget;
template<typename T>
class SearchPicker;

namespace entry_screen {

// A cell's text as a number: blank is 0; a figure is digits with at most one point, after a
// minus for what the entry itself writes (a return's stepped quantity). Anything else (a lone
// point or minus, "1e5", "+5") is none: the save names it rather than reading what the cell does
// not show.
std::optional<double> number(const QString &text);
// The same where a blank cell is no figure either (it was cleared, not left at 0).
inline std::optional<double> strictNumber(const QString &text)
{
    return text.trimmed().isEmpty() ? std::nullopt : number(text);
}
// The same for the totals, which a half-typed figure must not stop: it counts as 0 until it is
// a number.
inline double numberOrZero(const QString &text)
{
    return number(text).value_or(0);
}
QString notANumber(QStringView caption);
// The refusal of line `index`'s (from 0) field under `caption`.
QString lineRefusal(QStringView caption, qsizetype index);

// "LGST" and "IGST": the regimes whose tax is summed per code and rate and split into lines.
bool isGst(QStringView taxType);
// "LGST", "IGST" and "Domestic": the tax types under which a document's lines carry tax; none,
// "Intra GCC" and "Outside GCC" carry none.
bool isTaxed(QStringView taxType);

// An entry's tax type fields, one per regime, both editing its one tax type and each showing
// it: `gst` offers no tax, "LGST" and "IGST"; `vat` "Domestic", "Intra GCC" and "Outside GCC",
// after no tax too when the entry names no tax (`noTax`, the purchases' "Non Tax"; the sales
// offer a blank under GST only).
void bindTaxTypes(QObject *owner, ChoiceField &gst, ChoiceField &vat, Rx<QString> &type,
                  const QString &noTax = {});

// Why a product cannot come into a document of stock bought or moved: a combo (`comboRefusal`,
// in the document's own words), a product whose stock is not managed, or one for expenses only;
// empty when it can.
QString stockProductRefusal(const ProductModel &product, const QString &comboRefusal);

// Whether the camera's scan read a code: a cancelled scan gives "-1", and a code of spaces is no
// code.
bool scannedCode(const QString &scanned);
// How an entry asks the user for one of a product's batches (or variations) among several: the
// picker dialog on screen, a test's own answer in tests; none when it closes without a choice.
using BatchPicker = std::function<QCoro::Task<std::optional<ProductVariationModel>>(
    ProductModel product, QList<ProductVariationModel> candidates)>;

// An entry's refusal is the application's one (an error toast of what cannot be done, and why).
using ::refuse;

// The tax type a new document starts with where the business asks for one first: "Domestic"
// under VAT, else "LGST" under GST; empty otherwise.
QString firstTaxType();
// The business's currency symbol, which an entry's prices and totals are shown with; empty
// without a session.
QString currencySymbol();

// The tax block's summary: one entry per tax code and rate, so that two rates under one code
// keep each its own percentage, in the order they first appear.
class TaxSummary
{
public:
    void add(const std::optional<QString> &taxId, double rate, double taxable, double tax);
    const QList<sale_model::TaxIdSummary> &entries() const { return m_entries; }
    // The tax lines of the type ("SGST" and "CGST" at half the rate, or "IGST").
    QList<sale_model::TaxLine> lines(const QString &taxType) const;
    // The tax figures of a document's tax block, of `total` with `tax` in it: under a taxed
    // regime (GST, or VAT's "Domestic") its mode, the treatment, these entries and the tax lines;
    // untaxed, the whole total is taxable and bears no tax.
    void fill(sale_model::TaxData &block, const QString &taxType, double total, double tax) const;
    // The same where the taxable amount is summed apart (the lines' costs): taxed, `taxable` and
    // `tax`; untaxed, `untaxedTotal` is taxable and bears no tax.
    void fill(sale_model::TaxData &block, const QString &taxType, double taxable, double tax,
              double untaxedTotal) const;

private:
    QList<sale_model::TaxIdSummary> m_entries;
};

// The products of a code, for the entry row: the first of them, and the refusal to show with
// it ("Product Not Found", or the code naming several products); `busy` is set meanwhile.
struct SkuMatch
{
    std::optional<ProductModel> product;
    QString refusal;
};
QCoro::Task<SkuMatch> findBySku(QString sku, Rx<bool> &busy);
// The product of a code handed to the screen's product choice `choose` (which may ask for a
// batch), the refusal told first; false when no product has the code, when nothing was chosen or
// when `owner` (the screen's controller) went meanwhile.
QCoro::Task<bool> chooseBySku(QObject *owner, QString sku, Rx<bool> &busy,
                              std::function<QCoro::Task<bool>(ProductModel)> choose);

// `products` as the catalogue knows them where they came without their tax scheme (a stored
// document's lines may hold its products trimmed): each such product takes the scheme, and the
// tax code it lacks, of the product of its code with its own id that the inventory's look-up
// finds. A product the look-up does not find, or that has no scheme there either, stays as it
// came. `busy` is set meanwhile.
QCoro::Task<QList<ProductModel>> withTaxSchemes(QList<ProductModel> products, Rx<bool> &busy);

// The product search of an entry screen's panel over the screen's own state: only the latest
// search's results are shown (an overtaken reply is dropped and leaves the busy flag to the
// search still running), a page of `pageSize` at a time, the page number in `pageNo`.
class ProductSearchPages
{
public:
    ProductSearchPages(QObject &owner, RxList<ProductModel> &products, Rx<int> &pageIndex,
                       const Rx<int> &pageSize, TextField &pageNo, Rx<bool> &busy);

    // "all", the filter's every category, is what the server knows as no category.
    QCoro::Task<> search(QString query, QString categoryId);
    QList<ProductModel> page() const;
    bool hasPages() const { return m_pageSize() < m_products.size(); }
    // Neither moves while a search runs.
    void next();
    void previous();

private:
    QPointer<QObject> m_owner;
    RxList<ProductModel> &m_products;
    Rx<int> &m_pageIndex;
    const Rx<int> &m_pageSize;
    TextField &m_pageNo;
    Rx<bool> &m_busy;
    quint64 m_request = 0;
};

// The stored document an edit opens, read by `load` with `busy` up meanwhile, handed to
// `loaded`; `failed` runs (may be empty) when it did not load, which the client has told. Nothing
// runs once `owner` (the screen's controller) went meanwhile.
// The flag is the owner's and is held only by the guard, which follows it by a weak pointer; the
// owner is checked before anything else after the load. (The check also takes the `const R &` of
// `loaded`'s signature for a parameter.)
// NOLINTBEGIN(cppcoreguidelines-avoid-reference-coroutine-parameters)
template<typename R>
QCoro::Task<> loadDocument(QObject *owner, Rx<bool> &busy,
                           std::function<QCoro::Task<api::Result<R>>()> load,
                           std::function<void(const R &)> loaded, std::function<void()> failed = {})
// NOLINTEND(cppcoreguidelines-avoid-reference-coroutine-parameters)
{
    QPointer<QObject> alive(owner);
    std::optional<R> document;
    {
        BusyGuard guard(busy);
        api::Result<R> reply = co_await load();
        if (!alive)
            co_return;
        if (reply)
            document = std::move(*reply);
    }
    if (document)
        loaded(*document);
    else if (failed)
        failed();
}

// Makes the header's account field a picker of the business's parties, debtors and creditors
// alike (a supplier may buy and a customer supply). A choice is the field's; then `chosen` runs
// (the screen's own follow-up, may be empty), and once the options have closed `next` moves the
// cursor on.
void bindAccountPicker(PickerField<AccountModel> &field, QObject *context,
                       std::function<void(const AccountModel &)> chosen,
                       std::function<void()> next);

// The tax type fields the business's regimes offer, in order: `gst` under GST, `vat` under VAT
// (a null one left out).
FormGroup taxTypes(ChoiceField *gst, ChoiceField *vat);

// An entry's header row: `fields` in `columns` columns (the party picker `party` among them, bound
// as above with `chosen`), the quick-add `buttons` beside them (may be null), then the tax type
// fields of the business's regimes (`gst` under GST, `vat` under VAT; null leaves one out). A
// party chosen moves the cursor on to the tax type, or to `onward` without one; a tax type the
// user chooses moves it to `onward`. `grow` shares the row's width out.
struct HeaderGrow
{
    int fields = 1;
    int buttons = 0;
    int eachTax = 1;
};
struct Header
{
    QWidget *panel = nullptr;
    FormView *fields = nullptr;
    FormView *taxes = nullptr;
};
Header entryHeader(QWidget *owner, PickerField<AccountModel> &party,
                   std::function<void(const AccountModel &)> chosen, const FormGroup &fields,
                   int columns, QWidget *buttons, ChoiceField *gst, ChoiceField *vat,
                   HeaderGrow grow, std::function<void()> onward);

// The header's "add" button beside that picker: the new-account dialog of `type`, opened with
// what was typed in the picker; a saved account goes to `added`.
void addAccount(const FormView *header, PickerField<AccountModel> &field, const QString &type,
                QWidget *parent, std::function<void(const AccountModel &)> added);

// That button, the person icon, named `name` and read out as `spoken`. `header` is read when it
// is pressed; nothing happens once `owner` (the field's) has gone.
QWidget *addAccountButton(std::function<const FormView *()> header, QObject *owner,
                          PickerField<AccountModel> &field, const QString &type,
                          std::function<void(const AccountModel &)> added, const QString &name,
                          const QString &spoken, QWidget *parent);

// ---- The lines' table

// The item cell's picker: the business's products, without a border of its own in the cell.
std::function<SearchPicker<ProductModel> *()> productCellPicker();

// The entry row's code cell on Enter: the typed code's product looked up by `search`, then
// `found` (the cursor on to the quantity). Without a code Enter is the cell's own: the product is
// chosen by its name. Nothing runs once `view` is gone.
std::function<bool(qsizetype)> codeCellEnter(QWidget *view, std::function<QString()> typedCode,
                                             std::function<QCoro::Task<bool>(QString)> search,
                                             std::function<void()> found);

// The same for a screen whose controller keeps its entry row in staticProductLine() and looks a
// code up with searchProductWithSku().
template<typename C>
std::function<bool(qsizetype)> codeCellEnter(QWidget *view, const QPointer<C> &controller,
                                             std::function<void()> found)
{
    return codeCellEnter(
        view, [controller] { return controller ? controller->staticProductLine().sku : QString(); },
        [controller](QString sku) { return controller->searchProductWithSku(std::move(sku)); },
        std::move(found));
}

// A row's button (remove, add) in the middle of its cell.
QWidget *centredInCell(QWidget *widget);
// A line's remove button, a red minus, and the entry row's add button, `icon` in green, each in
// the middle of its cell.
QWidget *removeLineCell(std::function<void()> remove);
QWidget *addLineCell(const QString &icon, std::function<void()> add);

// The cursor to a cell after `delayMs`, once a row added or rebuilt exists; a line gone by then
// takes it nowhere.
void focusCellLater(EntryTableBase *table, qsizetype line, int column, int delayMs);
// The table column of place `at` in a screen's order of places, where place `optional` (the MRP,
// which a business may hide) is a column only when `shown`: -1 for that place while it is
// hidden, and each place after it one column to the left.
int columnOf(int at, int optional, bool shown);

// A line's note in its dialog over `over`: "Note", the field "Add IMEI / SN / Note" holding
// `note` (with `hint`, may be empty), and "Done"; a third of the window wide, at least 300 px.
// `written` gets the note as it is typed when `asTyped`, else once at Done.
struct LineNote
{
    QString note;
    QString hint;
    bool asTyped = false;
    std::function<void(const QString &note)> written;
};
void openLineNote(QWidget *over, LineNote note);

// Alt+Enter, with either Enter key, runs `save` from every field of `screen` (its header, its
// lines' cells, its entry row, its totals); a dialog over the screen is a window of its own and
// keeps its keys.
void bindSaveKeys(QWidget *screen, std::function<void()> save);

} // namespace entry_screen
