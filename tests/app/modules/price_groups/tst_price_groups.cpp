// The price groups: the list the session keeps while they are on, the grid of "/price-groups",
// the add and edit dialog with the bodies it sends, and deletion after the question.
#include "app/core/container.h"
#include "app/core/provided.h"
#include "app/helpers/picker_sources.h"
#include "app/helpers/price_group_dropdown_search.h"
#include "app/modules/price_groups/controllers/price_groups_controller.h"
#include "app/modules/price_groups/price_groups_screens.h"
#include "app/modules/price_groups/views/price_groups_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_controllers.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_test_support.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/look_test_support.h"
#include "support/found.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QByteArray groups =
    R"({"success":true,"data":[{"_id":"g1","title":"Wholesale","description":"Trade","isActive":true},)"
    R"({"_id":"g2","title":"Staff","isActive":false}]})";

} // namespace

class TstPriceGroups : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_session;
    std::unique_ptr<AppNavigator> m_navigator;

    QList<FakeServer::Request> loads() const
    {
        return m_session->requestsTo(u"GET"_s, u"inventory/price-groups/get/all"_s);
    }
    PriceGroupsView *open(QSize size = QSize(1366, 768))
    {
        m_navigator->resize(size);
        PageStack::push(routes::priceGroups);
        auto *view = m_navigator->findChild<PriceGroupsView *>();
        auto *c = Container::find<PriceGroupsController>();
        if (c)
            (void)QTest::qWaitFor(
                [c] { return !c->priceGroups.isLoading() && !c->priceGroups.isEmpty(); });
        return view;
    }
    PriceGroupsController *controller() const { return Container::find<PriceGroupsController>(); }

private Q_SLOTS:
    void initTestCase() { registerPriceGroupsScreens(); }
    void init()
    {
        m_session = std::make_unique<SessionFixture>();
        QVERIFY(m_session->start());
        m_session->seed();
        m_session->server().onJson(u"GET"_s, u"inventory/price-groups/get/all"_s, 200, groups);
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
        m_navigator->show();
    }
    void cleanup()
    {
        while (CustomDialogue *top = CustomDialogue::topmost())
            top->reject();
        m_navigator.reset();
        m_session.reset();
    }

    // A login keeps the list only while the business has price groups on.
    void theSessionKeepsTheList_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void theSessionKeepsTheList()
    {
        QFETCH(bool, enabled);
        m_session->session().businessSettings.update(
            [&](BusinessSettings &s) { s.inventorySettings.isPriceGroupEnabled = enabled; });
        SessionControllers::start(SessionControllers::Phase::services, u"orvane_user"_s);
        QCOMPARE(bool(controller()), enabled);
        QCOMPARE(bool(provided::find<PriceGroupListSource>()), enabled);
        if (enabled)
            QTRY_COMPARE(controller()->priceGroups.size(), 2);
        SessionControllers::end();
    }

    // Every group is listed, an inactive one too; the picker offers the active ones only.
    void theGridAndThePicker()
    {
        PriceGroupsView *view = open();
        QVERIFY(view);
        DataGrid *grid = view->grid();
        QTRY_COMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(grid->model()->index(0, grid->model()->columnOf(u"sn"_s)).data().toString(),
                 u"1"_s);
        QCOMPARE(grid->model()->index(1, grid->model()->columnOf(u"title"_s)).data().toString(),
                 u"Staff"_s);
        QCOMPARE(
            grid->model()->index(1, grid->model()->columnOf(u"description"_s)).data().toString(),
            u"N/A"_s);
        QCOMPARE(grid->model()->index(1, grid->model()->columnOf(u"isActive"_s)).data().toString(),
                 u"OFF"_s);
        PriceGroupDropdownSearch picker;
        picker.show();
        picker.lineEdit()->setFocus();
        QCOMPARE(picker.optionCount(), 1);
    }

    // What the dialog sends, keys in the server's order.
    void saving_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("told");
        QTest::newRow("add")
            << false << u"POST"_s << u"inventory/price-groups/create"_s
            << uR"({"_id":null,"title":"Wholesale","description":"","isActive":true})"_s
            << u"Price Group Added"_s;
        QTest::newRow("edit")
            << true << u"PATCH"_s << u"inventory/price-groups/update/g2"_s
            << uR"({"_id":"g2","title":"Wholesale","description":"","isActive":false})"_s
            << u"Price Group Updated"_s;
    }
    void saving()
    {
        QFETCH(bool, edit);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QString, body);
        QFETCH(QString, told);
        QVERIFY(open());
        m_session->server().onJson(method, path, 200, R"({"success":true})");
        const qsizetype before = loads().size();
        AddPriceGroupController c;
        if (edit)
            c.setData(controller()->priceGroups().at(1));
        c.nameInput.setValue(u"Wholesale"_s);
        QVERIFY(QCoro::waitFor(c.addPriceGroupHandler()));
        const QList<FakeServer::Request> sent = m_session->requestsTo(method, path);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(QString::fromUtf8(sent.first().body), body);
        QCOMPARE(m_session->toasts().texts().last(), told);
        QTRY_COMPARE(loads().size(), before + 1);
    }

    // A blank name is refused under its field; a second Save while one runs is told to wait;
    // an edit changes a copy, never the listed group.
    void whatTheDialogRefuses()
    {
        QVERIFY(open());
        AddPriceGroupController c;
        c.nameInput.setValue(u"  "_s);
        QVERIFY(!QCoro::waitFor(c.addPriceGroupHandler()));
        QCOMPARE(c.nameInput.error(), u"This field can't be empty"_s);

        m_session->server().onJson(u"POST"_s, u"inventory/price-groups/create"_s, 200,
                                   R"({"success":true})", 300);
        c.nameInput.setValue(u"Hotels"_s);
        QCoro::connect(c.addPriceGroupHandler(), this, [] {});
        QVERIFY(c.isSaving());
        QVERIFY(!QCoro::waitFor(c.addPriceGroupHandler()));
        QVERIFY(m_session->toasts().texts().contains(u"Please Wait While Saving"_s));
        QTRY_VERIFY(!c.isSaving());
        QCOMPARE(m_session->requestsTo(u"POST"_s, u"inventory/price-groups/create"_s).size(), 1);

        AddPriceGroupController edit;
        edit.setData(controller()->priceGroups().at(0));
        edit.enableInput.setValue(false);
        edit.nameInput.setValue(u"Changed"_s);
        QCOMPARE(controller()->priceGroups().at(0).isActive, std::optional(true));
        QCOMPARE(controller()->priceGroups().at(0).title, std::optional(u"Wholesale"_s));
    }

    // "No" sends nothing; "Yes" deletes and reloads.
    void deleting()
    {
        QVERIFY(open());
        m_session->server().onJson(u"DELETE"_s, u"inventory/price-groups/delete/g1"_s, 200,
                                   R"({"success":true})");
        for (const QString &answer : {u"No"_s, u"Yes"_s}) {
            QCoro::connect(controller()->deleteHandler(u"g1"_s), this, [] {});
            CustomDialogue *question = dialog_test::surface(u"confirmationPopupDialogue"_s);
            QVERIFY(question);
            QVERIFY(question->findChild<QWidget *>());
            dialog_test::button(question, answer)->click();
            QTest::qWait(50);
        }
        QTRY_COMPARE(
            m_session->requestsTo(u"DELETE"_s, u"inventory/price-groups/delete/g1"_s).size(), 1);
        QTRY_VERIFY(m_session->toasts().texts().contains(u"Deleted successfully"_s));
        QTRY_COMPARE(loads().size(), 2);
    }

    // Each failure is told once: the list's and a save's in the client's text, a delete's then
    // with "Price Group Delete Failed"; the list is not read again.
    void failuresAreToldOnce()
    {
        QVERIFY(open());
        const QByteArray down = R"({"response":"Server down"})";
        m_session->server().onJson(u"GET"_s, u"inventory/price-groups/get/all"_s, 500, down);
        m_session->toasts().clear();
        controller()->getData();
        QTRY_VERIFY(controller()->priceGroups.error() && !controller()->priceGroups.isLoading());
        QCOMPARE(m_session->toasts().texts(), QStringList{u"Server down"_s});

        m_session->server().onJson(u"DELETE"_s, u"inventory/price-groups/delete/g1"_s, 500, down);
        m_session->toasts().clear();
        const qsizetype before = loads().size();
        bool done = false;
        QCoro::connect(controller()->deleteHandler(u"g1"_s), this, [&done] { done = true; });
        CustomDialogue *question = nullptr;
        QTRY_VERIFY(found(question, dialog_test::surface(u"confirmationPopupDialogue"_s)));
        dialog_test::button(question, u"Yes"_s)->click();
        QTRY_VERIFY(done);
        QCOMPARE(m_session->toasts().texts(),
                 (QStringList{u"Server down"_s, u"Price Group Delete Failed"_s}));
        QCOMPARE(loads().size(), before);

        m_session->server().onJson(u"POST"_s, u"inventory/price-groups/create"_s, 500, down);
        AddPriceGroupController add;
        add.nameInput.setValue(u"Retail"_s);
        m_session->toasts().clear();
        QVERIFY(!QCoro::waitFor(add.addPriceGroupHandler()));
        QCOMPARE(m_session->toasts().texts(), QStringList{u"Server down"_s});
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        PriceGroupsView *view = open(size);
        QVERIFY(view);
        QTRY_COMPARE(view->grid()->model()->rowCount(), 2);
        look_test::saveScreenshot(m_navigator.get(),
                                  u"price-groups-%1-%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                      .arg(size.width())
                                      .arg(size.height()));
        CustomDialogue *dialog = showAddPriceGroupDialog(controller()->priceGroups().at(0), view);
        QVERIFY(dialog);
        dialog_test::picture(dialog, u"price-group-dialog"_s, dark);
        dialog->reject();
    }
};

ORVANE_TEST_MAIN(TstPriceGroups)
#include "tst_price_groups.moc"
