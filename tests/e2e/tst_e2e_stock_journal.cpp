// The stock journal and the landed cost voucher in the whole program against the demo server,
// driven as a user does: Inventory → "Stock Journal" lists the journals; "New Voucher" opens the
// entry, whose header and lines are typed by keyboard and saved with Alt+Enter; the saved
// journal heads the list, and its delivery challan opens from the row's menu. Purchases →
// "Landed Cost (V)" lists the vouchers; a voucher is typed, spread by quantity and saved, and
// the list loads again when the entry closes. Esc goes back each time.
#include "app/core/app_config.h"
#include "app/core/container.h"
#include "app/data/api/base_api.h"
#include "app/helpers/auth_storage.h"
#include "app/helpers/syncing_overlay.h"
#include "app/main_window.h"
#include "app/modules/add_landed_cost_voucher/controllers/add_landed_cost_voucher_controller.h"
#include "app/modules/add_landed_cost_voucher/views/add_landed_cost_voucher_view.h"
#include "app/modules/add_stock_journal/controllers/add_stock_journal_controller.h"
#include "app/modules/add_stock_journal/views/add_stock_journal_view.h"
#include "app/modules/landed_cost_vouchers/controllers/landed_cost_vouchers_controller.h"
#include "app/modules/landed_cost_vouchers/views/landed_cost_vouchers_view.h"
#include "app/modules/layout/views/side_menu.h"
#include "app/modules/stock_journal/controllers/stock_journals_controller.h"
#include "app/modules/stock_journal/views/stock_journals_view.h"
#include "app/modules/stock_journal/widgets/print_challan_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/page_stack.h"
#include "app/session/userstate_controller.h"
#include "app/shell/startup.h"
#include "app/widgets/buttons/appbar_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/picker/search_picker_base.h"
#include "e2e/demo_server_process.h"
#include "platform/memory_secure_store.h"
#include "support/found.h"
#include "support/test_main.h"
#include "support/toast_recorder.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QScroller>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

class TestE2eStockJournal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void aJournalIsTypedSavedAndListed();
    void aLandedCostIsSpreadSavedAndListed();

private:
    static constexpr int waitMs = 30'000;

    AppNavigator *navigator() const { return m_window ? m_window->navigator() : nullptr; }
    bool reachesRoute(const QString &route)
    {
        return QTest::qWaitFor([&] { return navigator() && navigator()->currentRoute() == route; },
                               waitMs);
    }
    QString trail() const
    {
        return u"at "_s + (navigator() ? navigator()->routes().join(u" > "_s) : QString()) +
               u"; messages: "_s + (m_toasts ? m_toasts->texts().join(u" | "_s) : QString());
    }
    template<typename W>
    W *shown() const
    {
        if (!m_window)
            return nullptr;
        for (W *w : m_window->findChildren<W *>())
            if (w->isVisible())
                return w;
        return nullptr;
    }
    static void click(QWidget *widget)
    {
        for (QAbstractScrollArea *area : widget->window()->findChildren<QAbstractScrollArea *>())
            QScroller::ungrabGesture(area->viewport());
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    bool clickMenu(const QString &title, const QString &sub);
    static bool clickAction(QWidget *page, const QString &title);
    // Types into the picker and takes the option of that title with the arrows and Enter.
    static bool pickByKeys(SearchPickerBase *picker, const QString &typed, const QString &title);
    static bool chooseIn(QComboBox *combo, const QString &text);
    // The picker a cell or a form's editor is, holds or stands in.
    static SearchPickerBase *pickerIn(QWidget *cell)
    {
        for (QWidget *up = cell; up; up = up->parentWidget())
            if (auto *picker = qobject_cast<SearchPickerBase *>(up))
                return picker;
        return cell ? cell->findChild<SearchPickerBase *>() : nullptr;
    }
    QString logText();

    DemoServerProcess m_server;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<ToastRecorder> m_toasts;
};

void TestE2eStockJournal::initTestCase()
{
    if (!m_server.start())
        QSKIP(qPrintable(u"The demo server cannot run here: "_s + m_server.errorString()));
    m_toasts = std::make_unique<ToastRecorder>();
    AppConfig config;
    config.baseUrl = m_server.baseUrl();
    config.apiKey = m_server.apiKey();
    AppConfig::setCurrent(config);
    const std::optional<DemoServerProcess::Login> login = DemoServerProcess::otpLogin();
    QVERIFY2(login, qPrintable(m_server.console()));
    const QJsonArray sessions{QJsonObject{{u"authKey"_s, login->token},
                                          {u"userId"_s, login->userId},
                                          {u"userType"_s, u"orvane_user"_s},
                                          {u"name"_s, u"Anil Kumar"_s},
                                          {u"sessionName"_s, u"Malabar Fresh Mart"_s},
                                          {u"locationName"_s, QString()},
                                          {u"businessName"_s, QString()},
                                          {u"businessId"_s, login->businessId},
                                          {u"isDefault"_s, true}}};
    ApiReq::setSessionAccessors({}, {});
    auto store = std::make_unique<MemorySecureStore>();
    store->setEntry(AuthStorage::authDataKey,
                    QString::fromUtf8(QJsonDocument(sessions).toJson(QJsonDocument::Compact)));
    store->setEntry(AuthStorage::isLoginKey, u"true"_s);
    UserstateController::registerPermanent(std::move(store));
    m_window.reset(QCoro::waitFor(runStartup()));
    QVERIFY(m_window);
    m_window->resize(1366, 768);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
    auto *overlay = m_window->findChild<SyncingOverlay *>();
    QVERIFY(QTest::qWaitFor([overlay] { return overlay && !overlay->isVisible(); }, 60'000));
    // The pickers' options show in a window that is active, as a user's is.
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestE2eStockJournal::cleanupTestCase()
{
    m_window.reset();
    if (auto *s = Container::find<UserstateController>()) {
        s->handleModulesActivation(true);
        s->handleRemoveAllControllers();
    }
    Container::remove<UserstateController>(QString(), true);
    m_server.stop();
}

bool TestE2eStockJournal::clickMenu(const QString &title, const QString &sub)
{
    SideMenu *menu = shown<SideMenu>();
    SideMenuItem *item = menu ? menu->item(title) : nullptr;
    if (!item)
        return false;
    const auto entry = [&]() -> SideMenuSubItem * {
        for (SideMenuSubItem *s : item->subItems())
            if (s->entry().title == sub && s->isVisible())
                return s;
        return nullptr;
    };
    if (!entry())
        click(item->header());
    SideMenuSubItem *found = nullptr;
    if (!QTest::qWaitFor([&] { return (found = entry()) != nullptr; }, waitMs))
        return false;
    click(found);
    return true;
}

bool TestE2eStockJournal::clickAction(QWidget *page, const QString &title)
{
    for (AppBarButton *b : page->findChildren<AppBarButton *>())
        if (b->shownTitle() == title && b->isVisible()) {
            click(b);
            return true;
        }
    return false;
}

bool TestE2eStockJournal::pickByKeys(SearchPickerBase *picker, const QString &typed,
                                     const QString &title)
{
    if (!picker) {
        qWarning("no picker");
        return false;
    }
    int option = -1;
    bool offered = false;
    // Typed again when the options do not show, as a user types again over an empty list.
    for (int attempt = 0; attempt < 3 && !offered; ++attempt) {
        // An options overlay that closed leaves no window active; the user's window takes it
        // back.
        QApplication::setActiveWindow(picker->window());
        (void)QTest::qWaitForWindowActive(picker->window());
        click(picker->lineEdit());
        QTest::keyClick(picker->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(picker->lineEdit(), Qt::Key_Delete);
        QTest::qWait(SearchPickerBase::searchPause);
        QTest::keyClicks(picker->lineEdit(), typed);
        offered = QTest::qWaitFor(
            [&] {
                option = -1;
                for (int i = 0; i < picker->optionCount(); ++i)
                    if (picker->optionTile(i).title == title)
                        option = i;
                return option >= 0 && !picker->isLoading() && picker->optionsView() &&
                       picker->optionsView()->isVisible();
            },
            waitMs / 3);
    }
    if (!offered) {
        qWarning() << "not offered:" << picker->optionCount() << "shown" << picker->overlayShown()
                   << "loading" << picker->isLoading() << "focus" << QApplication::focusWidget()
                   << "active" << QApplication::activeWindow();
        return false;
    }
    for (int steps = 0; picker->highlighted() != option && steps <= picker->optionCount(); ++steps)
        QTest::keyClick(picker->lineEdit(), Qt::Key_Down);
    if (picker->highlighted() != option) {
        qWarning("highlight %d, not %d", picker->highlighted(), option);
        return false;
    }
    QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
    return QTest::qWaitFor(
        [&] { return !picker->optionsView() || !picker->optionsView()->isVisible(); }, waitMs);
}

bool TestE2eStockJournal::chooseIn(QComboBox *combo, const QString &text)
{
    const int index = combo ? combo->findText(text) : -1;
    if (index < 0)
        return false;
    combo->showPopup();
    QAbstractItemView *list = combo->view();
    if (!QTest::qWaitFor([list] { return list->isVisible(); }, 5'000))
        return false;
    const QModelIndex entry = list->model()->index(index, 0);
    list->scrollTo(entry);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
    QTest::qWaitFor([list] { return !list->isVisible(); }, 5'000);
    QApplication::setActiveWindow(combo->window());
    return combo->currentIndex() == index;
}

QString TestE2eStockJournal::logText()
{
    // The raw log keeps the order of the keys the client sent.
    return QString::fromUtf8(m_server.requestLog());
}

void TestE2eStockJournal::aJournalIsTypedSavedAndListed()
{
    m_server.clearRequests();
    QVERIFY2(clickMenu(u"Inventory"_s, u"Stock Journal"_s), qPrintable(trail()));
    QVERIFY2(reachesRoute(u"/stock-journal"_s), qPrintable(trail()));
    StockJournalLargeScreenView *list = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(list, shown<StockJournalLargeScreenView>()),
                              qPrintable(trail()), waitMs);
    QTRY_VERIFY_WITH_TIMEOUT(list->table()->model()->rowCount() == 25, waitMs);

    QVERIFY(clickAction(list, u"New Voucher"_s));
    QVERIFY2(reachesRoute(u"/add-stock-journal"_s), qPrintable(trail()));
    AddStockJournalLargeScreenView *entry = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(entry, shown<AddStockJournalLargeScreenView>()),
                              qPrintable(trail()), waitMs);
    auto *c = Container::find<AddStockJournalController>();
    QVERIFY(c);
    QVERIFY(chooseIn(qobject_cast<QComboBox *>(entry->header()->inputOf(&c->consumedLocation)),
                     u"Kozhikode Main"_s));
    QVERIFY(chooseIn(qobject_cast<QComboBox *>(entry->header()->inputOf(&c->generatedLocation)),
                     u"Kochi Branch"_s));
    // The offscreen platform leaves a closed drop-down's popup the active window.
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    using Column = AddStockJournalLargeScreenView::Column;
    const auto cell = [entry](Column column) {
        return entry->lines()->cellInput(EntryTableBase::footLine, int(column));
    };
    QString step;
    const auto line = [&](const QString &type, const QString &quantity) {
        step = u"type"_s;
        entry->lines()->focusCell(EntryTableBase::footLine, int(Column::type));
        if (!pickByKeys(pickerIn(cell(Column::type)), type.left(3), type))
            return false;
        step = u"product"_s;
        if (!pickByKeys(pickerIn(cell(Column::product)), u"Black"_s, u"Black Pepper 250 g"_s))
            return false;
        step = u"batch"_s;
        if (!QTest::qWaitFor([&] { return c->staticLine().variation.has_value(); }, waitMs))
            return false;
        step = u"quantity"_s;
        auto *qty = qobject_cast<QLineEdit *>(cell(Column::quantity));
        if (!qty)
            return false;
        click(qty);
        QTest::keyClicks(qty, quantity);
        QTest::keyClick(qty, Qt::Key_Return);
        step = u"price"_s;
        QWidget *price = cell(Column::price);
        if (!QTest::qWaitFor([price] { return price && price->hasFocus(); }, waitMs))
            return false;
        step = u"added"_s;
        const qsizetype before = c->lines.size();
        QTest::keyClick(price, Qt::Key_Return);
        return QTest::qWaitFor([&] { return c->lines.size() == before + 1; }, waitMs);
    };
    QVERIFY2(line(u"Consumed"_s, u"2"_s), qPrintable(step + u" "_s + trail()));
    QVERIFY2(line(u"Generated"_s, u"2"_s), qPrintable(step + u" "_s + trail()));
    QCOMPARE(c->lines.at(0).price, u"160.00"_s);
    QCOMPARE(c->lines.at(1).price, u"152.38"_s);

    // Once the cursor is back on the entry row's type, Alt+Enter saves.
    QTest::qWait(400);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : entry,
                    Qt::Key_Return, Qt::AltModifier);
    QVERIFY2(reachesRoute(u"/stock-journal"_s), qPrintable(trail()));
    QTRY_VERIFY2_WITH_TIMEOUT(
        m_toasts->texts().contains(u"Stock Journal Voucher Saved Successfully"_s),
        qPrintable(trail()), waitMs);
    const QString log = logText();
    QVERIFY2(log.contains(u"{\"_id\":null,\"business\":null,\"voucherNo\":\"\","
                          "\"consumedLocation\":\"6650a1000000000000000101\","
                          "\"generatedLocation\":\"6650a1000000000000000102\",\"date\":"_s),
             qPrintable(log.right(3000)));
    QVERIFY2(log.contains(u"\"totalConsumedValue\":320"_s), qPrintable(log.right(3000)));
    auto *journals = Container::find<StockJournalsController>();
    QTRY_VERIFY_WITH_TIMEOUT(!journals->vouchers.isEmpty() &&
                                 journals->vouchers.at(0).narration.value_or(QString()).isEmpty() &&
                                 journals->vouchers.at(0).totalConsumedQuantity == 2,
                             waitMs);

    // The challan of the saved journal, from its row's menu.
    list->openMenu(journals->vouchers.at(0));
    QMenu *menu = nullptr;
    QTRY_VERIFY(found(menu, qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    QAction *print = nullptr;
    for (QAction *a : menu->actions())
        if (a->text() == u"Print Delivery Challan"_s)
            print = a;
    QVERIFY(print);
    print->trigger();
    PrintChallanView *challan = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(challan, shown<PrintChallanView>()), qPrintable(trail()),
                              waitMs);
    QTRY_VERIFY2_WITH_TIMEOUT(challan->preview() || !m_toasts->texts().isEmpty(),
                              qPrintable(trail()), waitMs);
    QTest::keyClick(challan, Qt::Key_Escape);
    QTRY_VERIFY(!shown<PrintChallanView>());
    QTest::keyClick(list, Qt::Key_Escape);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
}

void TestE2eStockJournal::aLandedCostIsSpreadSavedAndListed()
{
    while (navigator()->currentRoute() != u"/layout"_s && PageStack::back()) {
    }
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
    m_server.clearRequests();
    QVERIFY2(clickMenu(u"Purchases"_s, u"Landed Cost (V)"_s), qPrintable(trail()));
    QVERIFY2(reachesRoute(u"/landed-cost-vouchers"_s), qPrintable(trail()));
    LandedCostVouchersLargeView *list = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(list, shown<LandedCostVouchersLargeView>()),
                              qPrintable(trail()), waitMs);
    QTRY_VERIFY_WITH_TIMEOUT(list->table()->model()->rowCount() == 25, waitMs);
    QVERIFY(clickAction(list, u"New Voucher"_s));
    QVERIFY2(reachesRoute(u"/add-landed-cost-voucher"_s), qPrintable(trail()));
    AddLandedCostVoucherLargeView *entry = nullptr;
    QTRY_VERIFY2_WITH_TIMEOUT(found(entry, shown<AddLandedCostVoucherLargeView>()),
                              qPrintable(trail()), waitMs);
    auto *c = Container::find<AddLandedCostVoucherController>();
    QVERIFY(c);
    QVERIFY2(pickByKeys(pickerIn(entry->purchaseRow()->editorOf(&c->selectedSupplier)),
                        u"Western"_s, u"Western Ghats Spice Wholesale"_s),
             qPrintable(trail()));
    QVERIFY2(pickByKeys(pickerIn(entry->purchaseRow()->editorOf(&c->selectedPurchase)), u"PLC"_s,
                        u"PLC-0001"_s),
             qPrintable(trail()));
    click(entry->findChild<QWidget *>(u"landedCostAddPurchase"_s));
    QTRY_COMPARE(c->purchaseLines.size(), 1);
    click(entry->findChild<QWidget *>(u"landedCostGetItems"_s));
    QTRY_COMPARE(c->itemLines.size(), 1);
    QVERIFY2(
        pickByKeys(pickerIn(entry->expenseRow()->editorOf(&c->crAccount)), u"Cash"_s, u"Cash"_s),
        qPrintable(trail()));
    QVERIFY2(pickByKeys(pickerIn(entry->expenseRow()->editorOf(&c->drAccount)), u"Western"_s,
                        u"Western Ghats Spice Wholesale"_s),
             qPrintable(trail()));
    auto *amount = qobject_cast<QLineEdit *>(entry->expenseRow()->inputOf(&c->amountController));
    click(amount);
    QTest::keyClicks(amount, u"100"_s);
    auto *narration =
        qobject_cast<QLineEdit *>(entry->expenseRow()->inputOf(&c->lineNarrationController));
    click(narration);
    QTest::keyClicks(narration, u"Lorry hire"_s);
    QTest::keyClick(narration, Qt::Key_Return);
    QTRY_COMPARE(c->expenseLines.size(), 1);
    click(entry->findChild<QWidget *>(u"landedCostCalculate"_s));
    QTRY_COMPARE(c->itemLines.at(0).charge, u"10"_s);
    const qsizetype listed = m_server.requests().size();
    click(entry->findChild<QWidget *>(u"landedCostSave"_s));
    QVERIFY2(reachesRoute(u"/landed-cost-vouchers"_s), qPrintable(trail()));
    QTRY_VERIFY2_WITH_TIMEOUT(m_toasts->texts().contains(u"Success"_s), qPrintable(trail()),
                              waitMs);
    const QString log = logText();
    QVERIFY2(log.contains(u"{\"_id\":null,\"location\":\"6650a1000000000000000101\",\"date\":"_s),
             qPrintable(log.right(3000)));
    // The entry told the list when it closed: the page is asked again.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const QList<DemoServerProcess::Request> sent = m_server.requests();
            for (qsizetype i = listed; i < sent.size(); ++i)
                if (sent[i].method == u"GET" && sent[i].path == u"landed-cost/get")
                    return true;
            return false;
        }(),
        waitMs);
    QTest::keyClick(list, Qt::Key_Escape);
    QVERIFY2(reachesRoute(u"/layout"_s), qPrintable(trail()));
}

ORVANE_TEST_MAIN(TestE2eStockJournal)
#include "tst_e2e_stock_journal.moc"
