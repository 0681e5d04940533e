#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/customer_dialog.h"
#include "app/modules/pos_v2/views/order_mode.h"
#include "app/modules/pos_v2/views/order_options_view.h"
#include "app/modules/pos_v2/views/staff_view.h"
#include "app/modules/pos_v2/views/table_view.h"
#include "app/modules/tables/controllers/tables_controller.h"
#include "app/modules/tables/widgets/table_tile.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/user_dropdown_search.h"
#include "pos_v2_test_support.h"
#include "support/session_fixture.h"
#include "support/test_main.h"
#include "support/user_list_fake.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QStringList titles(const QList<QAbstractButton *> &buttons)
{
    QStringList out;
    for (QAbstractButton *button : buttons)
        out.append(static_cast<IconButtonV2 *>(button)->options().title);
    return out;
}

TableModel table(const QString &id, const QString &name, const QString &group)
{
    TableModel t;
    t.id = id;
    t.name = name;
    t.chairs = 4;
    TableGroupModel parent;
    parent.id = group;
    if (group != u"g3")
        parent.name = u"Hall "_s + group;
    t.parentGroup = parent;
    return t;
}

QByteArray storedOrder()
{
    OrderModel order;
    order.id = u"O9"_s;
    order.kotNos = {u"12"_s};
    return "{\"success\":true,\"data\":" + QByteArray::fromStdString(orderModelToJson(order)) + '}';
}

} // namespace

// The order views as a waiter uses them: tabs, tables, staff, order types and the order buttons.
class TstPosV2OrderViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<user_list::FakeUsers> m_users;
    std::shared_ptr<void> m_usersGuard;
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<PosV2Controller> m_controller;
    TablesController *m_tables = nullptr;

    PosV2Controller &c() { return *m_controller; }

    template<typename V>
    V *show(V *view)
    {
        auto *box = new QVBoxLayout(m_window.get());
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(view);
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return nullptr;
        return view;
    }

private Q_SLOTS:
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(pos_v2_test::startSelling(*m_fixture));
        m_tables = Container::put(new TablesController(false, nullptr));
        m_tables->tablesByGroup.assign(
            {{u"g1"_s, {table(u"t1"_s, u"T1"_s, u"g1"_s), table(u"t2"_s, u"T2"_s, u"g1"_s)}},
             {u"g2"_s, {table(u"t4"_s, u"T4"_s, u"g2"_s)}},
             {u"g3"_s, {table(u"t5"_s, u"T5"_s, u"g3"_s)}}});
        m_users = std::make_unique<user_list::FakeUsers>();
        m_usersGuard = user_list::provideUsers(m_users.get());
        UserModel waiter;
        waiter.id = u"U1"_s;
        waiter.name = u"Ravi"_s;
        waiter.isBlocked = false;
        waiter.admin = true;
        m_users->assign({waiter});
        m_controller = std::make_unique<PosV2Controller>();
        AccountModel customer;
        customer.id = u"C1"_s;
        c().selectedCustomer.set(customer);
        m_window = std::make_unique<QWidget>();
        m_window->resize(1366, 768);
    }
    void cleanup()
    {
        while (CustomDialogue *open = CustomDialogue::topmost())
            CustomDialogue::closeWith(open->view(), {});
        m_window.reset();
        m_controller.reset();
        m_fixture.reset();
        m_usersGuard.reset();
        m_users.reset();
    }

    void buttonTexts_data()
    {
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("panel, new")
            << false << false
            << QStringList{u"Save"_s, u"KOT"_s, u"Save & Bill"_s, u"KOT & Bill"_s};
        QTest::newRow("panel, editing")
            << false << true
            << QStringList{u"Update"_s, u"KOT"_s, u"Update & Bill"_s, u"KOT & Bill"_s};
        QTest::newRow("dialog, new")
            << true << false
            << QStringList{u"Save"_s, u"KOT"_s, u"Save & Print Bill"_s, u"KOT & Print Bill"_s};
        QTest::newRow("dialog, editing")
            << true << true
            << QStringList{u"Update"_s, u"KOT"_s, u"Update & Print Bill"_s, u"KOT & Print Bill"_s};
    }
    void buttonTexts()
    {
        QFETCH(bool, dialog);
        QFETCH(bool, editing);
        c().isEditOrder.set(editing);
        QWidget *view =
            dialog ? static_cast<QWidget *>(new SaveOrderDialogueView(c())) : new OrderMode(c());
        QVERIFY(show(view));
        const auto actions = [&] {
            return dialog ? static_cast<SaveOrderDialogueView *>(view)->actionButtons()
                          : static_cast<OrderMode *>(view)->actionButtons();
        };
        QTEST(titles(actions()), "texts");
        // The labels follow the edit flag while the view is up.
        c().isEditOrder.set(!editing);
        QCOMPARE(titles(actions()), orderButtonTexts(!editing, dialog));
    }

    // Each order button saves the order its way; the KOT comes from the server's reply.
    void orderButtons_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("kots");
        QTest::newRow("Save") << 0 << 0;
        QTest::newRow("KOT") << 1 << 1;
    }
    void orderButtons()
    {
        QFETCH(int, button);
        QList<OrderModel> kots;
        c().afterSave.printKot = [&](const OrderModel &o) { kots.append(o); };
        m_fixture->server().onJson(u"POST"_s, u"order"_s, 201, storedOrder());
        // An order of no lines is refused before it is sent.
        ProductModel tea;
        tea.id = u"P1"_s;
        ProductVariationModel line;
        line.id = u"V1"_s;
        line.salePriceInc = 20;
        c().addProductHandler(tea, line);
        auto *view = show(new OrderMode(c()));
        QVERIFY(view);
        QTest::mouseClick(view->actionButtons().at(button), Qt::LeftButton);
        QTRY_VERIFY(m_fixture->server().lastRequest(u"POST"_s, u"order"_s));
        QTRY_VERIFY(!c().isLoading());
        QTEST(int(kots.size()), "kots");
        if (!kots.isEmpty())
            QCOMPARE(kots.first().kotNos, QStringList{u"12"_s});
    }

    void orderTypes()
    {
        auto *view = show(new OrderMode(c()));
        QVERIFY(view);
        QCOMPARE(titles(view->orderTypeButtons()),
                 (QStringList{u"Dine In"_s, u"Delivery"_s, u"Take Away"_s}));
        const auto fill = [&](int i) {
            return static_cast<IconButtonV2 *>(view->orderTypeButtons().at(i))->options().bgColor;
        };
        const QColor primary = ThemeHelper::roles().primary;
        QCOMPARE(fill(0), primary);
        QTest::mouseClick(view->orderTypeButtons().at(2), Qt::LeftButton);
        QCOMPARE(c().orderType(), u"Take Away"_s);
        QCOMPARE(fill(2), primary);
        QVERIFY(fill(0) != primary);

        auto *dialog = new SaveOrderDialogueView(c());
        dialog->show();
        QTest::mouseClick(dialog->orderTypeButtons().at(1), Qt::LeftButton);
        QCOMPARE(c().orderType(), u"Delivery"_s);
        // Both views follow the one order type.
        QCOMPARE(static_cast<IconButtonV2 *>(view->orderTypeButtons().at(1))->options().bgColor,
                 primary);
        delete dialog;
    }

    void tabs()
    {
        auto *view = show(new OrderOptionsView(c()));
        QVERIFY(view);
        QCOMPARE(titles(view->tabButtons()), (QStringList{u"Table"_s, u"Customer"_s, u"Staff"_s}));
        QVERIFY(qobject_cast<TableView *>(view->currentView()));
        QTest::mouseClick(view->tabButtons().at(1), Qt::LeftButton);
        QCOMPARE(view->selectedIndex(), 1);
        QVERIFY(qobject_cast<CustomerView *>(view->currentView()));
        QTest::mouseClick(view->tabButtons().at(2), Qt::LeftButton);
        QVERIFY(qobject_cast<StaffView *>(view->currentView()));
    }

    void tablePicker()
    {
        OrderModel order;
        order.table = QList<TableModel>{table(u"t4"_s, u"T4 as the order has it"_s, u"g2"_s)};
        c().currentOrder = order;
        auto *view = show(new TableView(c()));
        QVERIFY(view);
        QCOMPARE(view->groupTiles().size(), 3);
        for (CustomExpansionTile *tile : view->groupTiles())
            QVERIFY(!tile->isExpanded());
        // The table the order was opened with shows chosen, though loaded separately.
        QVERIFY(c().isTableSelected(view->tableTiles(1).at(0)->table()));

        QTest::mouseClick(view->groupTiles().at(0)->header(), Qt::LeftButton);
        QTest::mouseClick(view->groupTiles().at(1)->header(), Qt::LeftButton);
        QVERIFY(!view->groupTiles().at(0)->isExpanded());
        QVERIFY(view->groupTiles().at(1)->isExpanded());
        QVERIFY(!view->groupTiles().at(2)->isExpanded());

        QTest::mouseClick(view->tableTiles(1).at(0), Qt::LeftButton);
        QVERIFY(c().currentOrder.table->isEmpty());
        QTest::mouseClick(view->tableTiles(1).at(0), Qt::LeftButton);
        QCOMPARE(c().currentOrder.table->size(), 1);
        // The group stays open while its tables are tapped.
        QVERIFY(view->groupTiles().at(1)->isExpanded());
    }

    void groupTitles()
    {
        auto *view = show(new TableView(c()));
        QVERIFY(view);
        QList<QStringList> shown;
        for (CustomExpansionTile *tile : view->groupTiles()) {
            QStringList texts;
            for (CustomText *text : tile->header()->findChildren<CustomText *>())
                texts.append(text->text());
            shown.append(texts);
        }
        QCOMPARE(shown, (QList<QStringList>{{u"Hall g1"_s}, {u"Hall g2"_s}, {QString()}}));
    }

    void staffChoice()
    {
        auto *view = show(new StaffView(c()));
        QVERIFY(view);
        QLineEdit *edit = view->picker()->findChild<QLineEdit *>();
        QVERIFY(edit);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, u"Rav"_s);
        QTest::keyClick(edit, Qt::Key_Down);
        QTest::keyClick(edit, Qt::Key_Return);
        QTRY_COMPARE(c().selectedStaff().id, u"U1"_s);
        QCOMPARE(c().staffNameController.value(), u"Ravi"_s);
        c().resetHandler();
        QCOMPARE(view->picker()->text(), QString());
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        c().currentOrder.table = QList<TableModel>{table(u"t1"_s, u"T1"_s, u"g1"_s)};
        m_window->resize(size);
        auto *view = show(new OrderMode(c()));
        QVERIFY(view);
        c().collapseOtherTiles(0);
        QTest::qWait(50);
        const QString suffix =
            u"%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s).arg(size.width()).arg(size.height());
        look_test::saveScreenshot(m_window.get(), u"pos_order_mode_"_s + suffix);
        QPointer<CustomDialogue> dialog = showSaveOrderDialog(c(), m_window.get());
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        look_test::saveScreenshot(dialog, u"pos_save_order_"_s + suffix);
        dialog->close();
        QTRY_VERIFY(!dialog);
    }
};

ORVANE_TEST_MAIN(TstPosV2OrderViews)
#include "tst_pos_v2_order_views.moc"
