// The purchase return on a small window (700 × 900) in the whole program against the demo
// server, worked by touch as on a tablet: a purchase's card opens its return; the search page
// adds the steel bottle from one of its two stored batches, picked among them; a line's sheet
// lowers a line and minus takes another away; the confirmation sheet refuses a line whose count
// differs from its batches' and, once mended, sends the return. The purchase's
// card then carries "RETURN", and the return, listed among the returns with its total, is opened
// from its card for an edit that keeps both ids and is listed again with the new total. Esc
// leaves the search page, and the entry after its question.
//
// The steps depend on each other's order; each checks what the user sees and what the server
// received.
#include "app/core/container.h"
#include "app/helpers/pos_list_tiles.h"
#include "app/helpers/product_search_page.h"
#include "app/helpers/select_variation_view.h"
#include "app/main_window.h"
#include "app/modules/add_purchase_return/controllers/add_purchase_return_controller.h"
#include "app/modules/add_purchase_return/views/add_purchase_return_mobile_view.h"
#include "app/modules/add_purchase_return/views/add_purhase_return_product_search_view.h"
#include "app/modules/add_purchase_return/views/return_batch_views.h"
#include "app/modules/purchase_returns/purchase_returns_controller.h"
#include "app/modules/purchases/controllers/purchase_list_controller.h"
#include "app/modules/purchases/views/purchase_list_views.h"
#include "app/modules/purchases/widgets/purchase_card.h"
#include "app/routes/app_navigator.h"
#include "app/routes/navigation_controller.h"
#include "app/routes/page_stack.h"
#include "app/utils/formatting.h"
#include "app/widgets/bottom_sheet_mobile.h"
#include "app/widgets/buttons/filter_button.h"
#include "app/widgets/card_list.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/forms/filter_side_dialogue_wrapper.h"
#include "app/widgets/mobile_bottom_sheet_option_tile.h"
#include "app/widgets/tile_grid.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/found.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QScroller>
#include <QTest>

#include <optional>

// The runner compiles its files in unity batches: this file's helpers stand in a namespace of
// its own, where another file's of the same names cannot meet them.
namespace tst_e2e_purchase_return {

using namespace Qt::StringLiterals;

namespace {

constexpr int returnWaitMs = 30'000;
const QString returnPath = u"purchase/return"_s;

// A tap as a user's lands: on a widget laid out in a shown window (a sheet just opened may not
// be yet), and past the kinetic scrolling of the scroll areas, which keeps synthetic presses for
// the start of a drag.
void tap(QWidget *widget, QPoint at = {})
{
    if (!widget)
        return;
    (void)QTest::qWaitForWindowExposed(widget->window());
    (void)QTest::qWaitFor([widget] { return widget->isVisible() && !widget->rect().isEmpty(); },
                          5000);
    for (QWidget *top : QApplication::topLevelWidgets())
        for (QAbstractScrollArea *area : top->findChildren<QAbstractScrollArea *>())
            QScroller::ungrabGesture(area->viewport());
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
}

void typeOver(QLineEdit *field, const QString &text)
{
    tap(field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

// The visible W of that name (any, when empty) in any window: sheets and dialogs open over the
// main window.
template<typename W>
W *shownAnywhere(const QString &name = {})
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible()) {
            if (auto *itself = qobject_cast<W *>(top);
                itself && (name.isEmpty() || itself->objectName() == name))
                return itself;
            if (W *found = e2e::visibleIn<W>(top, name))
                return found;
        }
    return nullptr;
}

// The visible button of that accessible name (the small title bar's icons have no text).
QAbstractButton *buttonNamed(QWidget *root, const QString &name)
{
    for (QAbstractButton *b : root->findChildren<QAbstractButton *>())
        if (b->isVisible() && (b->accessibleName() == name || b->text() == name))
            return b;
    return nullptr;
}

QStringList textsOf(QWidget *root, const QString &name)
{
    QStringList texts;
    for (const CustomText *t : root->findChildren<CustomText *>(name))
        texts.append(t->text());
    return texts;
}

// The visible entry of that title of an option sheet.
MobileBottomSheetOptionTile *optionTile(const QString &title)
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible())
            for (auto *tile : top->findChildren<MobileBottomSheetOptionTile *>())
                if (tile->isVisible() && tile->titleText()->text() == title)
                    return tile;
    return nullptr;
}

QList<DemoServerProcess::Request> sent(const QList<DemoServerProcess::Request> &all,
                                       const QString &method)
{
    QList<DemoServerProcess::Request> out;
    for (const DemoServerProcess::Request &r : all)
        if (r.method == method && r.path == returnPath)
            out.append(r);
    return out;
}

} // namespace

class TestE2ePurchaseReturn : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void aReturnByTouch();
    void thePurchaseCarriesReturn();
    void theReturnEditedFromItsCard();
    void escLeavesTheSearchAndTheEntry();

private:
    void started() override;
    AddPurchaseReturnController *entry() const
    {
        return Container::find<AddPurchaseReturnController>();
    }
    AddPurchaseReturnMobileViewView *entryScreen() const
    {
        return e2e::visibleIn<AddPurchaseReturnMobileViewView>(currentPage());
    }
    // The list of `route` at the voucher `number`, by its filter panel; its one card.
    PurchaseCardMobile *listedCard(const QString &route, const QString &number);
    // The return of purchase `number`, from its card's sheet; the purchase in m_bought.
    AddPurchaseReturnMobileViewView *returnOf(const QString &number);
    template<typename C>
    C *listController() const
    {
        return Container::find<C>();
    }
    bool says(const QString &text) const { return m_toasts->texts().contains(text); }
    // Taps the confirmation sheet's Confirm and waits for `message`: the body of the one `method`
    // request to the returns since the first `after` of the log, or none.
    std::optional<QJsonObject> confirmed(BottomSheetMobile *confirm, const QString &message,
                                         const QString &method, qsizetype after);
    QString sentSince(qsizetype after)
    {
        return trail() + u"; sent: "_s + e2e::describe(m_server.requests().mid(after));
    }

    PurchaseModel m_bought;
    double m_returnTotal = 0;
};

void TestE2ePurchaseReturn::started()
{
    m_window->resize(700, 900);
    m_window->show();
    e2e::activate(m_window.get());
}

PurchaseCardMobile *TestE2ePurchaseReturn::listedCard(const QString &route, const QString &number)
{
    // A step that failed half-way leaves its pages behind.
    while (navigator()->currentRoute() != u"/layout"_s && PageStack::back()) {
    }
    NavigationController::registerPermanent()->navigateTo(route);
    PurchaseListMobileView *list = nullptr;
    PurchaseListController *c = nullptr;
    if (!QTest::qWaitFor(
            [&] {
                list = e2e::visibleIn<PurchaseListMobileView>(currentPage());
                c = route == u"/purchases" ? static_cast<PurchaseListController *>(
                                                 listController<PurchasesController>())
                                           : listController<PurchaseReturnsController>();
                return list && c && c->purchases.hasLoaded() && !c->purchases.isLoading();
            },
            returnWaitMs))
        return nullptr;
    QAbstractButton *filter = buttonNamed(list, u"Filter"_s);
    if (!filter)
        return nullptr;
    tap(filter);
    FilterSideDialogueWrapper *panel = nullptr;
    if (!QTest::qWaitFor([&] { return found(panel, shownAnywhere<FilterSideDialogueWrapper>()); },
                         returnWaitMs))
        return nullptr;
    for (QLineEdit *field : panel->findChildren<QLineEdit *>())
        if (field->placeholderText() == u"Search Voucher NO")
            typeOver(field, number);
    // The page shown may be an older one of the same number: the filtered one is asked anew.
    const qsizetype before = m_server.requests().size();
    tap(panel->filterButton());
    PurchaseCardMobile *card = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            bool asked = false;
            for (const DemoServerProcess::Request &r : m_server.requests().mid(before))
                asked = asked || (r.method == u"GET" && r.query.contains(number));
            if (!asked || c->purchases.isLoading() || c->purchases.size() != 1 ||
                !list->cards()->tiles())
                return false;
            const QList<QWidget *> built = list->cards()->tiles()->builtTiles();
            card = built.isEmpty() ? nullptr : qobject_cast<PurchaseCardMobile *>(built.first());
            // The card is made anew from the answer; until then it shows the older record.
            const PurchaseModel &listed = c->purchases.at(0);
            return card && card->purchase().voucherNo == number &&
                   card->purchase().finalTotal == listed.finalTotal &&
                   card->purchase().purchaseReturnTotal == listed.purchaseReturnTotal;
        },
        returnWaitMs);
    return card;
}

AddPurchaseReturnMobileViewView *TestE2ePurchaseReturn::returnOf(const QString &number)
{
    PurchaseCardMobile *card = listedCard(u"/purchases"_s, number);
    if (!card)
        return nullptr;
    m_bought = card->purchase();
    tap(buttonNamed(card, u"More"_s));
    MobileBottomSheetOptionTile *option = nullptr;
    if (!QTest::qWaitFor([&] { return found(option, optionTile(u"Purchase Return"_s)); },
                         returnWaitMs))
        return nullptr;
    tap(option);
    AddPurchaseReturnMobileViewView *screen = nullptr;
    (void)QTest::qWaitFor([&] { return found(screen, entryScreen()); }, returnWaitMs);
    return screen;
}

std::optional<QJsonObject> TestE2ePurchaseReturn::confirmed(BottomSheetMobile *confirm,
                                                            const QString &message,
                                                            const QString &method, qsizetype after)
{
    tap(confirm->findChild<QAbstractButton *>(u"confirmReturn"_s));
    if (!QTest::qWaitFor([&] { return says(message); }, returnWaitMs))
        return std::nullopt;
    const QList<DemoServerProcess::Request> requests = sent(m_server.requests().mid(after), method);
    if (requests.size() != 1)
        return std::nullopt;
    return requests.first().body.toObject();
}

// From the purchase's card: its lines arrive; the bottle comes from the search page out of one
// of its stored batches; a line's sheet lowers the pepper, minus takes the tea away; Confirm is
// refused while the bottle's line counts one unit against its batch's two, and once its sheet
// makes it two sends the return as paid, with the purchase's id; the entry closes on the list.
void TestE2ePurchaseReturn::aReturnByTouch()
{
    AddPurchaseReturnMobileViewView *screen = returnOf(u"PUL-0002"_s);
    QVERIFY2(screen, qPrintable(trail()));
    QCOMPARE(m_bought.purchaseReturnTotal.value_or(0), 0.0);
    AddPurchaseReturnController *c = entry();
    QVERIFY(c);
    QCOMPARE(screen->title(), u"Add Purchase Return"_s);
    // The lines wait for the catalogue's tax schemes of products stored without them.
    QTRY_COMPARE_WITH_TIMEOUT(c->itemLines.size(), 2, returnWaitMs);
    QCOMPARE(c->itemLines.at(0).quantity.text, u"4.00"_s);
    QCOMPARE(c->itemLines.at(1).quantity.text, u"3.00"_s);
    QTRY_COMPARE_WITH_TIMEOUT(screen->cart()->count(), 2, returnWaitMs);
    screenshot(u"e2e_purchase_return_small_700x900"_s);

    // The search page finds the bottle; its "Add" opens the batch-wise entry, kept in two
    // stored batches.
    tap(screen->searchStrip());
    AddPurhaseReturnProductSearchView *search = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(
        found(search, qobject_cast<AddPurhaseReturnProductSearchView *>(currentPage())),
        qPrintable(trail()), returnWaitMs);
    typeOver(search->searchEdit(), u"Steel Water"_s);
    QWidget *bottle = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(
        [&] {
            for (qsizetype i = 0; i < search->shownProducts().size(); ++i)
                if (search->shownProducts().at(i).name == u"Steel Water Bottle")
                    bottle = search->productTiles()->tileAt(i);
            return bottle && bottle->findChild<QAbstractButton *>(u"rowAdd"_s);
        }(),
        qPrintable(trail()), returnWaitMs);
    screenshot(u"e2e_purchase_return_search_700x900"_s);
    tap(bottle->findChild<QAbstractButton *>(u"rowAdd"_s));
    AddVariationLinesReturnView *batches = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(batches, shownAnywhere<AddVariationLinesReturnView>()),
                              qPrintable(trail()), returnWaitMs);

    // Its "+" picks the 500 ml batch among the two, then asks its quantity: the picker is the
    // surface on top, above the batch page, where the user taps it.
    QPointer<CustomDialogue> batchPage = CustomDialogue::topmost();
    QVERIFY(batchPage && batchPage->isAncestorOf(batches));
    tap(batches->addButton());
    SelectVariationMobileView *picker = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(
        [&] {
            CustomDialogue *top = CustomDialogue::topmost();
            picker = top && top != batchPage ? e2e::visibleIn<SelectVariationMobileView>(top, {})
                                             : nullptr;
            return picker != nullptr;
        }(),
        qPrintable(trail()), returnWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(picker->cards()->count(), 2, returnWaitMs);
    QWidget *small = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (qsizetype i = 0; i < picker->cards()->count(); ++i)
                if (QWidget *t = picker->cards()->tileAt(i);
                    t && textsOf(t, {}).join(u' ').contains(u"BTL-500"))
                    small = t;
            return small != nullptr;
        }(),
        returnWaitMs);
    tap(small);
    BottomSheetMobile *batchSheet = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(
        found(batchSheet, shownAnywhere<BottomSheetMobile>(u"batchEntrySheet"_s)),
        qPrintable(trail()), returnWaitMs);
    auto *quantity = batchSheet->findChild<CustomInputFormField *>(u"batchQty"_s);
    QVERIFY(quantity);
    typeOver(quantity->lineEdit(), u"2"_s);
    screenshot(u"e2e_purchase_return_batch_700x900"_s);
    tap(batchSheet->findChild<QAbstractButton *>(u"batchAdd"_s));
    QTRY_COMPARE_WITH_TIMEOUT(c->batches.variationLines.size(), 1, returnWaitMs);
    QCOMPARE(c->batches.variationLines.at(0).record.subSku, std::optional(u"BTL-500"_s));
    const QString picked = c->batches.variationLines.at(0).record.id.value_or(QString());
    QVERIFY(!picked.isEmpty());
    tap(batches->findChild<QAbstractButton *>(u"batchSave"_s));
    QTRY_COMPARE_WITH_TIMEOUT(c->itemLines.size(), 3, returnWaitMs);
    const PurchaseLine &added = c->itemLines.at(2);
    QCOMPARE(added.variations.size(), 1);
    QCOMPARE(added.variations.at(0).id, std::optional(picked));
    QCOMPARE(added.variations.at(0).purchaseQty, std::optional(2.0));
    // The line keeps the entry row's one unit: its batches are counted apart.
    QCOMPARE(added.quantity.text, u"1"_s);
    QTRY_COMPARE_WITH_TIMEOUT(search->summaryQuantity()->text(), u"8.0 Qty"_s, returnWaitMs);

    // The summary bar leads back to the entry, the bottle's card among the lines.
    tap(search->summaryBar());
    QTRY_VERIFY2_WITH_TIMEOUT(entryScreen() == screen, qPrintable(trail()), returnWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(screen->cart()->count(), 3, returnWaitMs);

    // A card's sheet: the line's quantity typed, Save settles it and closes the sheet.
    // A line of stored batches shows them once more on the way, kept as they are.
    const auto quantityInSheet = [&](qsizetype line, const QString &typed, const QString &name,
                                     bool batchesAgain) {
        auto *tile = qobject_cast<CartListItemTile *>(screen->cart()->tileAt(line));
        QVERIFY(tile);
        tap(tile, QPoint(24, tile->height() / 2));
        BottomSheetMobile *sheet = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT(found(sheet, shownAnywhere<BottomSheetMobile>(u"lineSheet"_s)),
                                  qPrintable(trail()), returnWaitMs);
        auto *field = sheet->findChild<CustomInputFormField *>(u"sheetQty"_s);
        QVERIFY(field);
        typeOver(field->lineEdit(), typed);
        QTRY_COMPARE_WITH_TIMEOUT(
            sheet->findChild<CustomInputFormField *>(u"sheetLineTotal"_s)->text(),
            c->itemLines.at(line).lineTotal.text, returnWaitMs);
        screenshot(name);
        tap(sheet->findChild<QAbstractButton *>(u"sheetSave"_s));
        if (batchesAgain) {
            AddVariationLinesReturnView *page = nullptr;
            QTRY_VERIFY2_WITH_TIMEOUT(found(page, shownAnywhere<AddVariationLinesReturnView>()),
                                      qPrintable(trail()), returnWaitMs);
            QCOMPARE(c->batches.variationLines.size(), 1);
            tap(page->findChild<QAbstractButton *>(u"batchSave"_s));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!shownAnywhere<BottomSheetMobile>(u"lineSheet"_s), returnWaitMs);
        QCOMPARE(c->itemLines.at(line).quantity.text, typed);
    };
    // One unit of the pepper goes back.
    quantityInSheet(0, u"1"_s, u"e2e_purchase_return_line_700x900"_s, false);

    // The tea's minus, three times: 3 → 2 → 1 → gone.
    for (int step = 0; step < 3; ++step) {
        auto *tea = qobject_cast<CartListItemTile *>(screen->cart()->tileAt(1));
        QVERIFY(tea);
        tap(tea->minusButton());
        QTRY_COMPARE_WITH_TIMEOUT(c->itemLines.size(), step < 2 ? 3 : 2, returnWaitMs);
    }
    QCOMPARE(c->itemLines.at(1).product->name, std::optional(u"Steel Water Bottle"_s));

    // Save asks the document's fields; the supplier came with the purchase. The bottle's one
    // unit against its batch's two is refused, nothing sent, the sheet left open.
    const qsizetype before = m_server.requests().size();
    const auto confirmationSheet = [&] {
        tap(screen->saveButton());
        BottomSheetMobile *sheet = nullptr;
        (void)QTest::qWaitFor(
            [&] { return found(sheet, shownAnywhere<BottomSheetMobile>(u"confirmationSheet"_s)); },
            returnWaitMs);
        return sheet;
    };
    BottomSheetMobile *confirm = confirmationSheet();
    QVERIFY2(confirm, qPrintable(trail()));
    QCOMPARE(confirm->findChild<CustomInputFormField *>(u"confirmDate"_s)->text(),
             formatting::date(QDate::currentDate(), u"dd-MM-yyyy"));
    screenshot(u"e2e_purchase_return_confirm_700x900"_s);
    tap(confirm->findChild<QAbstractButton *>(u"confirmReturn"_s));
    QTRY_VERIFY2_WITH_TIMEOUT(
        says(u"Product purchase quantity in not equal to their variation quanity for SKU: "
             u"PRET-BOTTLE:"_s),
        qPrintable(trail()), returnWaitMs);
    QVERIFY(sent(m_server.requests().mid(before), u"POST"_s).isEmpty());
    QVERIFY(confirm->isVisible());
    QTest::keyClick(confirm, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!shownAnywhere<BottomSheetMobile>(u"confirmationSheet"_s),
                             returnWaitMs);

    // The bottle's sheet makes it two, and Confirm sends the return.
    quantityInSheet(1, u"2"_s, u"e2e_purchase_return_batch_line_700x900"_s, true);
    const QString shownTotal = screen->totalText()->text();
    const double total = c->grandTotal();
    QVERIFY(total > 0);
    QVERIFY2(found(confirm, confirmationSheet()), qPrintable(trail()));
    const std::optional<QJsonObject> posted =
        confirmed(confirm, u"Purchase Return added successfully"_s, u"POST"_s, before);
    QVERIFY2(posted, qPrintable(sentSince(before)));
    const QJsonObject &body = *posted;
    QVERIFY(body.value(u"_id"_s).isNull());
    QCOMPARE(body.value(u"ogPurchaseId"_s).toString(), m_bought.id.value_or(QString()));
    QCOMPARE(body.value(u"isPurchaseReturn"_s).toBool(), true);
    QCOMPARE(body.value(u"paymentStatus"_s).toString(), u"paid"_s);
    QCOMPARE(body.value(u"paymentLines"_s).toArray().size(), 0);
    QCOMPARE(body.value(u"finalTotal"_s).toDouble(), total);
    const QJsonArray lines = body.value(u"itemLines"_s).toArray();
    QCOMPARE(lines.size(), 2);
    // A line's count travels in its batches only.
    const QJsonArray pepperBatches = lines.at(0).toObject().value(u"variations"_s).toArray();
    QCOMPARE(pepperBatches.size(), 1);
    QCOMPARE(pepperBatches.at(0).toObject().value(u"purchaseQty"_s).toDouble(), 1.0);
    const QJsonArray sentBatches = lines.at(1).toObject().value(u"variations"_s).toArray();
    QCOMPARE(sentBatches.size(), 1);
    QCOMPARE(sentBatches.at(0).toObject().value(u"_id"_s).toString(), picked);
    QCOMPARE(sentBatches.at(0).toObject().value(u"purchaseQty"_s).toDouble(), 2.0);
    // The entry has closed on the list it was opened from, and says what it sent.
    QTRY_VERIFY2_WITH_TIMEOUT(e2e::visibleIn<PurchaseListMobileView>(currentPage()),
                              qPrintable(trail()), returnWaitMs);
    QVERIFY(!Container::find<AddPurchaseReturnController>());
    QTRY_VERIFY2_WITH_TIMEOUT(!shownAnywhere<BottomSheetMobile>(u"confirmationSheet"_s),
                              "the confirmation sheet outlived its entry", returnWaitMs);
    m_returnTotal = total;
    QVERIFY(shownTotal.endsWith(formatting::amount(total, 2)));
}

// The purchase returned from now shows "RETURN" on its card.
void TestE2ePurchaseReturn::thePurchaseCarriesReturn()
{
    if (!m_bought.id)
        QSKIP("no return was saved");
    PurchaseCardMobile *card = listedCard(u"/purchases"_s, u"PUL-0002"_s);
    QVERIFY2(card, qPrintable(trail()));
    QCOMPARE(card->purchase().purchaseReturnTotal.value_or(-1), m_returnTotal);
    QTRY_VERIFY2_WITH_TIMEOUT(textsOf(card, u"badge"_s).contains(u"RETURN"_s),
                              qPrintable(textsOf(card, u"badge"_s).join(u", "_s)), returnWaitMs);
    screenshot(u"e2e_purchase_returned_card_700x900"_s);
}

// The return among the returns with its total; its card's Edit opens it as an edit, the lines
// as saved; one more unit of pepper and Confirm send both ids unchanged, and the list shows the
// new total.
void TestE2ePurchaseReturn::theReturnEditedFromItsCard()
{
    if (!m_bought.id)
        QSKIP("no return was saved");
    // The new return's number is what the server gave it: the list, newest first, shows it.
    NavigationController::registerPermanent()->navigateTo(u"/purchase-returns"_s);
    PurchaseReturnsController *returns = nullptr;
    std::optional<PurchaseModel> saved;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     returns = listController<PurchaseReturnsController>();
                     if (!returns || !returns->purchases.hasLoaded() ||
                         returns->purchases.isLoading())
                         return false;
                     for (const PurchaseModel &p : returns->purchases.get())
                         if (p.ogPurchaseId == m_bought.id)
                             saved = p;
                     return saved.has_value();
                 },
                 returnWaitMs),
             qPrintable(trail()));
    const QString number = saved->voucherNo.value_or(QString());
    QVERIFY(!number.isEmpty());
    PurchaseCardMobile *card = listedCard(u"/purchase-returns"_s, number);
    QVERIFY2(card, qPrintable(trail()));
    QCOMPARE(card->findChild<CustomText *>(u"paymentAmount"_s)->text(),
             u" ₹"_s + formatting::twoDecimals(m_returnTotal));
    QCOMPARE(card->findChild<CustomText *>(u"paymentState"_s)->text(), u"Paid"_s);
    screenshot(u"e2e_purchase_returns_700x900"_s);

    tap(buttonNamed(card, u"Edit"_s));
    AddPurchaseReturnMobileViewView *screen = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(screen, entryScreen()), qPrintable(trail()), returnWaitMs);
    AddPurchaseReturnController *c = entry();
    QVERIFY(c && c->isEdit());
    QCOMPARE(screen->title(), u"Edit Purchase Return"_s);
    QTRY_COMPARE_WITH_TIMEOUT(c->itemLines.size(), 2, returnWaitMs);
    QCOMPARE(c->itemLines.at(0).quantity.text, u"1.00"_s);
    QCOMPARE(c->itemLines.at(1).quantity.text, u"2.00"_s);
    QCOMPARE(c->itemLines.at(1).variations.size(), 1);
    QCOMPARE(c->itemLines.at(1).variations.at(0).purchaseQty, std::optional(2.0));
    QTRY_COMPARE_WITH_TIMEOUT(screen->cart()->count(), 2, returnWaitMs);
    auto *pepper = qobject_cast<CartListItemTile *>(screen->cart()->tileAt(0));
    QVERIFY(pepper);
    tap(pepper->plusButton());
    QTRY_COMPARE_WITH_TIMEOUT(c->itemLines.at(0).quantity.text, u"2.0"_s, returnWaitMs);
    const double total = c->grandTotal();
    QVERIFY(total > m_returnTotal);

    tap(screen->saveButton());
    BottomSheetMobile *confirm = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(
        found(confirm, shownAnywhere<BottomSheetMobile>(u"confirmationSheet"_s)),
        qPrintable(trail()), returnWaitMs);
    const qsizetype before = m_server.requests().size();
    const std::optional<QJsonObject> patched =
        confirmed(confirm, u"Purchase Return Updated successfully"_s, u"PATCH"_s, before);
    QVERIFY2(patched, qPrintable(sentSince(before)));
    QVERIFY(sent(m_server.requests().mid(before), u"POST"_s).isEmpty());
    const QJsonObject &body = *patched;
    QCOMPARE(body.value(u"_id"_s).toString(), saved->id.value_or(QString()));
    QCOMPARE(body.value(u"ogPurchaseId"_s).toString(), m_bought.id.value_or(QString()));
    QCOMPARE(body.value(u"finalTotal"_s).toDouble(), total);

    // Back on the returns, which reload: the number the server keeps, the new total.
    QTRY_VERIFY2_WITH_TIMEOUT(e2e::visibleIn<PurchaseListMobileView>(currentPage()),
                              qPrintable(trail()), returnWaitMs);
    QTRY_VERIFY2_WITH_TIMEOUT(
        [&] {
            const QList<PurchaseModel> listed = returns->purchases.get();
            return !returns->purchases.isLoading() && listed.size() == 1 &&
                   listed.first().finalTotal == total && listed.first().voucherNo == number;
        }(),
        qPrintable(trail()), returnWaitMs);
    m_returnTotal = total;
}

// Esc on the search page goes back to the entry; Esc on the entry with lines asks first, and
// "Yes" goes back to the list with nothing sent.
void TestE2ePurchaseReturn::escLeavesTheSearchAndTheEntry()
{
    AddPurchaseReturnMobileViewView *screen = returnOf(u"PUL-0004"_s);
    QVERIFY2(screen, qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(!entry()->itemLines.isEmpty(), returnWaitMs);
    const qsizetype before = m_server.requests().size();

    tap(screen->addButton());
    AddPurhaseReturnProductSearchView *search = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(
        found(search, qobject_cast<AddPurhaseReturnProductSearchView *>(currentPage())),
        qPrintable(trail()), returnWaitMs);
    QTest::keyClick(search->searchEdit(), Qt::Key_Escape);
    QTRY_VERIFY2_WITH_TIMEOUT(entryScreen() == screen, qPrintable(trail()), returnWaitMs);

    QTest::keyClick(screen, Qt::Key_Escape);
    CustomDialogue *question = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(question, CustomDialogue::topmost()), qPrintable(trail()),
                              returnWaitMs);
    QVERIFY(textsOf(question, {}).contains(u"All unsaved data will be cleared"_s));
    screenshot(u"e2e_purchase_return_leave_700x900"_s);
    tap(buttonNamed(question, u"Yes"_s));
    QTRY_VERIFY2_WITH_TIMEOUT(e2e::visibleIn<PurchaseListMobileView>(currentPage()),
                              qPrintable(trail()), returnWaitMs);
    QVERIFY(sent(m_server.requests().mid(before), u"POST"_s).isEmpty());
    QVERIFY(sent(m_server.requests().mid(before), u"PATCH"_s).isEmpty());
}

} // namespace tst_e2e_purchase_return

using tst_e2e_purchase_return::TestE2ePurchaseReturn;

ORVANE_TEST_MAIN(TestE2ePurchaseReturn)
#include "tst_e2e_purchase_return.moc"
