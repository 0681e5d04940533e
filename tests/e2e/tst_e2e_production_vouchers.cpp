// Production vouchers in the whole program against the demo server, driven as a user does: the
// side menu's "Production" opens the landing, which asks both lists' first pages at once and
// shows the fixtures' vouchers; a tapped row opens the voucher's page, whose "B.O.M:" link
// opens its bill; Esc goes back each time; a row's "Delete" asks about the voucher by its
// number, and Yes removes it on the server and lists page 0 again without it. "New Voucher"
// takes a bill from the bills' page, Generate makes its lines, each consumed line is split over
// its batch in "Batch Wise Entry", Save lists the voucher, and the next entry's batch search
// finds the batch's stock lower by what the voucher took. A row's "Edit" opens the voucher in
// the entry, whose changed note goes out in the update. On a small window the landing's "+"
// opens the entry one field a line, where Generate shows the lines as cards.
#include "app/core/container.h"
#include "app/main_window.h"
#include "app/modules/add_production_voucher/controllers/add_production_voucher_controller.h"
#include "app/modules/add_production_voucher/views/add_production_voucher_view.h"
#include "app/modules/add_production_voucher/views/bom_variation_view.h"
#include "app/modules/manufacturing_model/views/manufacturing_model_view.h"
#include "app/modules/production_vouchers/controllers/production_vouchers_controller.h"
#include "app/modules/production_vouchers/views/production_vouchers_view.h"
#include "app/routes/page_stack.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/link_text.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/detail_page.h"
#include "app/widgets/floating_add_button.h"
#include "app/widgets/form_view.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/grid/record_table_model.h"
#include "e2e/demo_server_process.h"
#include "e2e/e2e_session.h"
#include "support/found.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QTest>
#include <algorithm>

using namespace Qt::StringLiterals;
using e2e::heldClick;
using e2e::stepWaitMs;

namespace {

// What a cell of an entry table shows: an input's text or a shown figure's.
QString pvCellText(EntryTableBase *table, qsizetype line, int column)
{
    QWidget *cell = table->cellInput(line, column);
    if (auto *edit = qobject_cast<QLineEdit *>(cell))
        return edit->text();
    if (auto *text = qobject_cast<CustomText *>(cell))
        return text->text();
    auto *value = cell ? cell->findChild<CustomText *>(u"shownValue"_s) : nullptr;
    return value ? value->text() : QString();
}

} // namespace

class TestE2eProductionVouchers : public e2e::SignedIn
{
    Q_OBJECT

private Q_SLOTS:
    void vouchersAreListedOpenedAndDeleted();
    void aVoucherIsSplitOverBatchesAndSaved();
    void aVoucherIsEditedFromItsRow();
    void theSmallEntryShowsItsLinesAsCards();

private:
    void started() override
    {
        e2e::activate(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    bool reachesRoute(const QString &route) { return e2e::reachesRoute(m_window.get(), route); }
    bool asked(const QString &method, const QString &path, const QString &query)
    {
        const QList<DemoServerProcess::Request> all = m_server.requests();
        return std::any_of(all.cbegin(), all.cend(), [&](const DemoServerProcess::Request &r) {
            return r.method == method && r.path == path && r.query == query;
        });
    }
    static BomVariationView *shownBatches()
    {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *dialog = top->findChild<BomVariationView *>(); dialog && dialog->isVisible())
                return dialog;
        return nullptr;
    }
    // "New Voucher" from the list, the bill "Spice gift box" picked, quantity 1, Generate.
    AddProductionVoucherLargeScreenView *generatedEntry(ProductionVouchersLargeScreenView *list);
    // Consumed line `line`'s batches, the dialog once its rows came.
    BomVariationView *openBatches(AddProductionVoucherLargeScreenView *entry, qsizetype line);
    template<typename W>
    W *shown() const
    {
        return e2e::visibleIn<W>(m_window.get());
    }
};

void TestE2eProductionVouchers::vouchersAreListedOpenedAndDeleted()
{
    m_server.clearRequests();
    QVERIFY2(e2e::clickMenu(m_window.get(), u"Production"_s), qPrintable(trail()));
    QVERIFY2(reachesRoute(u"/manufacturing-model"_s), qPrintable(trail()));
    ProductionVouchersLargeScreenView *list = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(list, shown<ProductionVouchersLargeScreenView>()),
                              qPrintable(trail()), stepWaitMs);
    RecordTableModel *rows = list->table()->model();
    QTRY_VERIFY_WITH_TIMEOUT(rows->rowCount() == 5, stepWaitMs);
    QVERIFY2(asked(u"GET"_s, u"manufacturing/voucher/get/all"_s, u"pageNo=0&limit=25"_s),
             qPrintable(e2e::describe(m_server.requests())));
    QVERIFY2(asked(u"GET"_s, u"manufacturing/bom/get/all"_s, u"pageNo=0&limit=25"_s),
             qPrintable(e2e::describe(m_server.requests())));
    QCOMPARE(rows->text(0, rows->columnOf(u"sn"_s)), u"1"_s);

    // A row opens its voucher; its bill's link opens the bill; Esc back twice.
    auto *vouchers = Container::find<ProductionVouchersController>();
    QVERIFY(vouchers);
    const ProductionVoucherModel first = vouchers->vouchers.at(0);
    Q_EMIT list->table()->rowActivated(0);
    QVERIFY2(reachesRoute(u"/production-vouchers-details"_s), qPrintable(trail()));
    DetailPage *details = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(details, shown<DetailPage>()), stepWaitMs);
    QCOMPARE(details->fieldText(u"Status:"_s), first.status.value_or(QString()));
    LinkText *bill = nullptr;
    for (LinkText *l : details->findChildren<LinkText *>())
        if (l->isVisible())
            bill = l;
    QVERIFY(bill);
    heldClick(bill);
    QVERIFY2(reachesRoute(u"/bom-details"_s), qPrintable(trail()));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get(),
                    Qt::Key_Escape);
    QVERIFY2(reachesRoute(u"/production-vouchers-details"_s), qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(found(details, shown<DetailPage>()), stepWaitMs);
    QTest::keyClick(details, Qt::Key_Escape);
    QVERIFY2(reachesRoute(u"/manufacturing-model"_s), qPrintable(trail()));

    // "Delete" from the row's menu, the question by the voucher's number, Yes.
    list->openMenu(first);
    QMenu *menu = nullptr;
    QTRY_VERIFY(found(menu, qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    QStringList entries;
    for (QAction *a : menu->actions())
        entries.append(a->text());
    QCOMPARE(entries, (QStringList{u"View"_s, u"Edit"_s, u"Delete"_s}));
    menu->actions().at(2)->trigger();
    CustomDialogue *question = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(question, CustomDialogue::topmost()), stepWaitMs);
    QAbstractButton *yes = nullptr;
    for (QAbstractButton *b : question->findChildren<QAbstractButton *>())
        if (b->text() == u"Yes"_s)
            yes = b;
    QVERIFY(yes);
    heldClick(yes);
    QTRY_VERIFY2_WITH_TIMEOUT(m_toasts->texts().contains(u"Deleted Succesfully"_s),
                              qPrintable(trail()), stepWaitMs);
    QVERIFY(asked(u"DELETE"_s, u"manufacturing/voucher/delete/"_s + first.id.value_or(QString()),
                  QString()));
    QTRY_VERIFY_WITH_TIMEOUT(rows->rowCount() == 4, stepWaitMs);
    QTest::keyClick(list, Qt::Key_Escape);
    QTRY_VERIFY2_WITH_TIMEOUT(PageStack::current() != u"/manufacturing-model"_s,
                              qPrintable(trail()), stepWaitMs);
}

AddProductionVoucherLargeScreenView *
TestE2eProductionVouchers::generatedEntry(ProductionVouchersLargeScreenView *list)
{
    if (!e2e::clickAction(list, u"New Voucher"_s) || !reachesRoute(u"/add-production-voucher"_s))
        return nullptr;
    AddProductionVoucherLargeScreenView *entry = nullptr;
    if (!QTest::qWaitFor([&] { return found(entry, shown<AddProductionVoucherLargeScreenView>()); },
                         stepWaitMs))
        return nullptr;
    auto *c = Container::find<AddProductionVoucherController>();
    SearchPickerBase *bill = e2e::pickerOf(entry->bomForm()->inputOf(&c->bomNameController));
    if (!bill || !e2e::pickByClick(bill, u"Spice"_s, u"Spice gift box"_s))
        return nullptr;
    e2e::typeOverField(qobject_cast<QLineEdit *>(entry->bomForm()->inputOf(&c->quantityController)),
                       u"1"_s);
    heldClick(entry->generateButton());
    if (!QTest::qWaitFor(
            [&] {
                return entry->consumedTable()->cellInput(
                    1, AddProductionVoucherLargeScreenView::cUsed);
            },
            stepWaitMs))
        return nullptr;
    return entry;
}

BomVariationView *TestE2eProductionVouchers::openBatches(AddProductionVoucherLargeScreenView *entry,
                                                         qsizetype line)
{
    if (!QTest::qWaitFor([&] { return !shownBatches(); }, stepWaitMs))
        return nullptr;
    QWidget *cell =
        entry->consumedTable()->cellInput(line, AddProductionVoucherLargeScreenView::cBatches);
    auto *button = cell ? cell->findChild<RoundedIconButton *>() : nullptr;
    if (!button)
        return nullptr;
    heldClick(button);
    BomVariationView *dialog = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            dialog = shownBatches();
            return dialog && dialog->table()->cellInput(0, BomVariationView::consumption);
        },
        stepWaitMs);
    return dialog;
}

void TestE2eProductionVouchers::aVoucherIsSplitOverBatchesAndSaved()
{
    QVERIFY2(e2e::clickMenu(m_window.get(), u"Production"_s), qPrintable(trail()));
    QVERIFY2(reachesRoute(u"/manufacturing-model"_s), qPrintable(trail()));
    ProductionVouchersLargeScreenView *list = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(list, shown<ProductionVouchersLargeScreenView>()),
                              qPrintable(trail()), stepWaitMs);
    RecordTableModel *rows = list->table()->model();
    QTRY_VERIFY_WITH_TIMEOUT(rows->rowCount() > 0, stepWaitMs);
    const int before = rows->rowCount();

    m_server.clearRequests();
    AddProductionVoucherLargeScreenView *entry = generatedEntry(list);
    QVERIFY2(entry, qPrintable(trail()));
    auto *c = Container::find<AddProductionVoucherController>();
    QVERIFY(c);
    const QString source = c->voucher().sourceLocation->id.value_or(QString());
    // The bill makes 10 of 10 pepper and 5 cardamom: 1 takes 1 and 0.5.
    using Large = AddProductionVoucherLargeScreenView;
    QCOMPARE(pvCellText(entry->consumedTable(), 0, Large::cNet), u"1.00"_s);
    QCOMPARE(pvCellText(entry->consumedTable(), 1, Large::cNet), u"0.50"_s);

    QString pepperStock;
    const QStringList takes{u"1"_s, u"0.5"_s};
    for (qsizetype line = 0; line < takes.size(); ++line) {
        BomVariationView *dialog = openBatches(entry, line);
        QVERIFY2(dialog, qPrintable(trail()));
        const QString product = c->voucher().consumedLines.at(line).item->id.value_or(QString());
        QVERIFY2(
            asked(u"GET"_s, u"product/variation/search"_s,
                  u"search=&availablity=inStock&location="_s + source + u"&productId="_s + product),
            qPrintable(e2e::describe(m_server.requests())));
        if (line == 0)
            pepperStock = pvCellText(dialog->table(), 0, BomVariationView::availableStock);
        e2e::typeOverField(
            qobject_cast<QLineEdit *>(dialog->table()->cellInput(0, BomVariationView::consumption)),
            takes.at(line));
        heldClick(dialog->findChild<SaveButton *>(u"batchSave"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!shownBatches(), stepWaitMs);
        QTRY_VERIFY2_WITH_TIMEOUT(!c->voucher().consumedLines.at(line).variationsPending &&
                                      !c->voucher().consumedLines.at(line).variations.isEmpty(),
                                  qPrintable(trail()), stepWaitMs);
    }

    heldClick(entry->saveButton());
    QTRY_VERIFY2_WITH_TIMEOUT(m_toasts->texts().contains(u"Success"_s), qPrintable(trail()),
                              stepWaitMs);
    QVERIFY2(reachesRoute(u"/manufacturing-model"_s), qPrintable(trail()));
    QTRY_VERIFY_WITH_TIMEOUT(rows->rowCount() == before + 1, stepWaitMs);

    // The next entry's batch search sees the pepper batch 1 lower.
    entry = generatedEntry(list);
    QVERIFY2(entry, qPrintable(trail()));
    BomVariationView *dialog = openBatches(entry, 0);
    QVERIFY2(dialog, qPrintable(trail()));
    QCOMPARE(pvCellText(dialog->table(), 0, BomVariationView::availableStock).toDouble(),
             pepperStock.toDouble() - 1);
    heldClick(dialog->findChild<CancelButton *>(u"batchCancel"_s));
    QTRY_VERIFY_WITH_TIMEOUT(!shownBatches(), stepWaitMs);
    heldClick(entry->findChild<CancelButton *>(u"voucherCancel"_s));
    QVERIFY2(reachesRoute(u"/manufacturing-model"_s), qPrintable(trail()));
}

void TestE2eProductionVouchers::aVoucherIsEditedFromItsRow()
{
    // The last case left the landing shown.
    if (PageStack::current() != u"/manufacturing-model"_s)
        QVERIFY2(e2e::clickMenu(m_window.get(), u"Production"_s), qPrintable(trail()));
    QVERIFY2(reachesRoute(u"/manufacturing-model"_s), qPrintable(trail()));
    ProductionVouchersLargeScreenView *list = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(list, shown<ProductionVouchersLargeScreenView>()),
                              qPrintable(trail()), stepWaitMs);
    auto *vouchers = Container::find<ProductionVouchersController>();
    QVERIFY(vouchers);
    QTRY_VERIFY_WITH_TIMEOUT(!vouchers->vouchers.isEmpty(), stepWaitMs);
    const ProductionVoucherModel first = vouchers->vouchers.at(0);
    const QString id = first.id.value_or(QString());

    list->openMenu(first);
    QMenu *menu = nullptr;
    QTRY_VERIFY(found(menu, qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    QCOMPARE(menu->actions().at(1)->text(), u"Edit"_s);
    menu->actions().at(1)->trigger();
    QVERIFY2(reachesRoute(u"/add-production-voucher"_s), qPrintable(trail()));
    AddProductionVoucherLargeScreenView *entry = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(found(entry, shown<AddProductionVoucherLargeScreenView>()),
                             stepWaitMs);
    QCOMPARE(entry->title(), u"Edit Production Voucher"_s);
    auto *c = Container::find<AddProductionVoucherController>();
    QVERIFY(c);
    // The stored voucher's lines and note come into the entry.
    QTRY_COMPARE_WITH_TIMEOUT(c->voucher().consumedLines.size(), first.consumedLines.size(),
                              stepWaitMs);
    QCOMPARE(c->narrationController(), first.narration.value_or(QString()));

    auto *note = qobject_cast<QLineEdit *>(entry->header()->inputOf(&c->narrationController));
    QVERIFY(note);
    heldClick(note);
    e2e::typeOverField(note, u"Second shift, checked by Divya"_s);
    m_server.clearRequests();
    heldClick(entry->saveButton());
    QTRY_VERIFY2_WITH_TIMEOUT(m_toasts->texts().contains(u"Update Success"_s), qPrintable(trail()),
                              stepWaitMs);
    const QList<DemoServerProcess::Request> sent = m_server.requests();
    const auto update = std::find_if(sent.cbegin(), sent.cend(), [&](const auto &r) {
        return r.method == u"PATCH"_s && r.path == u"manufacturing/voucher/update/"_s + id;
    });
    QVERIFY2(update != sent.cend(), qPrintable(e2e::describe(sent)));
    QCOMPARE(update->body.toObject().value(u"narration"_s).toString(),
             u"Second shift, checked by Divya"_s);
    QVERIFY2(reachesRoute(u"/manufacturing-model"_s), qPrintable(trail()));
    // The list is read again and shows the voucher as stored.
    QTRY_VERIFY_WITH_TIMEOUT(std::ranges::any_of(vouchers->vouchers.get(),
                                                 [&](const ProductionVoucherModel &v) {
                                                     return v.id == first.id &&
                                                            v.narration.value_or(QString()) ==
                                                                u"Second shift, checked by Divya"_s;
                                                 }),
                             stepWaitMs);
}

void TestE2eProductionVouchers::theSmallEntryShowsItsLinesAsCards()
{
    m_window->resize(700, 900);
    const auto restore = qScopeGuard([this] { m_window->resize(1366, 768); });
    if (PageStack::current() != u"/manufacturing-model"_s)
        QVERIFY2(e2e::clickMenu(m_window.get(), u"Production"_s), qPrintable(trail()));
    QVERIFY2(reachesRoute(u"/manufacturing-model"_s), qPrintable(trail()));
    ManufacturingDashboardSmallscreen *landing = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(landing, shown<ManufacturingDashboardSmallscreen>()),
                              qPrintable(trail()), stepWaitMs);
    QVERIFY(landing->addButton());
    heldClick(landing->addButton());
    QVERIFY2(reachesRoute(u"/add-production-voucher"_s), qPrintable(trail()));
    AddProductionVoucherSmallScreenView *entry = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(entry, shown<AddProductionVoucherSmallScreenView>()),
                              qPrintable(trail()), stepWaitMs);
    auto *c = Container::find<AddProductionVoucherController>();
    QVERIFY(c);
    SearchPickerBase *bill = e2e::pickerOf(entry->header()->inputOf(&c->bomNameController));
    QVERIFY(bill);
    QVERIFY2(e2e::pickByClick(bill, u"Spice"_s, u"Spice gift box"_s), qPrintable(trail()));
    e2e::typeOverField(qobject_cast<QLineEdit *>(entry->header()->inputOf(&c->quantityController)),
                       u"1"_s);
    auto *generate = entry->findChild<SaveButton *>(u"voucherGenerate"_s);
    QVERIFY(generate);
    heldClick(generate);
    // The bill's two raw materials as cards, with nothing to type and no batches button.
    QWidget *consumed = entry->findChild<QWidget *>(u"itemsConsumedCards"_s);
    QVERIFY(consumed);
    QTRY_COMPARE_WITH_TIMEOUT(consumed->findChildren<QFrame *>(u"productionLineCard"_s).size(), 2,
                              stepWaitMs);
    QVERIFY(consumed->findChildren<QLineEdit *>().isEmpty());
    QVERIFY(consumed->findChildren<RoundedIconButton *>().isEmpty());
    QWidget *produced = entry->findChild<QWidget *>(u"itemsProducedCards"_s);
    QVERIFY(produced);
    QVERIFY(!produced->findChildren<QFrame *>(u"productionLineCard"_s).isEmpty());
    screenshot(u"e2e_production_voucher_entry_700x900"_s);

    heldClick(entry->findChild<CancelButton *>(u"voucherCancel"_s));
    QVERIFY2(reachesRoute(u"/manufacturing-model"_s), qPrintable(trail()));
}

ORVANE_TEST_MAIN(TestE2eProductionVouchers)
#include "tst_e2e_production_vouchers.moc"
