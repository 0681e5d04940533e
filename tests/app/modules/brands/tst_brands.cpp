// The brands a login keeps: the start-up step, the add and edit dialog as the user drives it and
// what the server receives, and the list screen.
#include "../day_register/day_register_test_support.h"
#include "app/core/container.h"
#include "app/helpers/startup_helper.h"
#include "app/modules/brands/brands_screens.h"
#include "app/modules/brands/controllers/brands_controller.h"
#include "app/modules/brands/views/brands_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/userstate_controller.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/permission_checker_view.h"
#include "masters_test_support.h"
#include "support/found.h"
#include "support/test_main.h"

#include <QLineEdit>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

const QByteArray twoBrands =
    R"({"success":true,"data":[{"_id":"b1","name":"Tata"},{"_id":"b2","name":"Brooke"}]})";

} // namespace

class TstBrands : public QObject
{
    Q_OBJECT

    DayRegisterSession m_session;
    BrandsController *m_c = nullptr;

    BrandsController *makeController()
    {
        const QList<ControllerKind> kinds = AppPages::controllersOf(routes::brands);
        if (kinds.isEmpty())
            return nullptr;
        auto *made = qobject_cast<BrandsController *>(
            kinds.first().put({.tag = {}, .permanent = false, .session = true}));
        if (made)
            (void)QTest::qWaitFor([made] { return made->brands.hasLoaded(); });
        m_session.toasts().clear();
        return made;
    }

private Q_SLOTS:
    void initTestCase()
    {
        masters_test::checkSessionRights();
        registerBrandsScreens();
    }
    void init()
    {
        QVERIFY(m_session.start());
        m_session.server().onJson(u"GET"_s, u"brand"_s, 200, twoBrands);
        StartupHelper::setRoundInterval(std::chrono::hours(1));
        StartupHelper::handleLoading(u"orvane_user"_s);
        m_c = makeController();
        QVERIFY(m_c);
        m_session.server().clearRequests();
    }
    void cleanup()
    {
        while (CustomDialogue *open = CustomDialogue::topmost())
            CustomDialogue::closeWith(open->view(), {});
        Container::reset();
        m_session.stop();
    }

    // Loading, then completed with the server's list; a failed reload keeps it and says error;
    // an empty list completes too.
    void loadReportsTheStep()
    {
        QCOMPARE(masters_test::stepStatus(u"Brands"_s), u"completed"_s);
        QCOMPARE(m_c->brands.size(), 2);
        m_session.server().onJson(u"GET"_s, u"brand"_s, 500, R"({"response":"down"})");
        QVERIFY(StartupHelper::runLoader(u"Brands"_s));
        QCOMPARE(masters_test::stepStatus(u"Brands"_s), u"loading"_s);
        QTRY_COMPARE(masters_test::stepStatus(u"Brands"_s), u"error"_s);
        QCOMPARE(m_c->brands.size(), 2);
        m_session.server().onJson(u"GET"_s, u"brand"_s, 200, R"({"success":true,"data":[]})");
        m_c->getBarndsHandler();
        QTRY_COMPARE(masters_test::stepStatus(u"Brands"_s), u"completed"_s);
        QVERIFY(m_c->brands.isEmpty());
    }

    // A new brand is appended without a reload; an edit sends the id and reloads the list.
    void addAppendsEditReloads()
    {
        m_session.server().onJson(u"POST"_s, u"brand"_s, 200,
                                  R"({"success":true,"data":{"_id":"b3","name":"Tata Gold"}})");
        m_c->nameInput = u"Tata Gold"_s;
        QVERIFY(QCoro::waitFor(m_c->brandAddHandler()));
        QCOMPARE(m_session.requestsTo(u"POST"_s, u"brand"_s).value(0).body,
                 QByteArray(R"({"name":"Tata Gold"})"));
        QCOMPARE(m_c->brands.size(), 3);
        QCOMPARE(m_c->brands.at(2).name, u"Tata Gold"_s);
        QVERIFY(m_session.requestsTo(u"GET"_s, u"brand"_s).isEmpty());
        QCOMPARE(m_session.toasts().texts(), QStringList{u"Successfully added"_s});
        QVERIFY(m_c->nameInput().isEmpty());

        m_session.server().onJson(u"PATCH"_s, u"brand"_s, 200,
                                  R"({"success":true,"data":{"_id":"b1","name":"Tata Tea"}})");
        m_c->editButtonHandler(0);
        QCOMPARE(m_c->nameInput(), u"Tata"_s);
        m_c->nameInput = u"Tata Tea"_s;
        QVERIFY(QCoro::waitFor(m_c->brandAddHandler()));
        QCOMPARE(m_session.requestsTo(u"PATCH"_s, u"brand"_s).value(0).body,
                 QByteArray(R"({"name":"Tata Tea","id":"b1"})"));
        QTRY_COMPARE(m_session.requestsTo(u"GET"_s, u"brand"_s).size(), 1);
        QVERIFY(m_session.toasts().contains(AlertType::success, u"Successfully updated"_s));
        QVERIFY(!m_c->isEdit());
        QVERIFY(m_c->id.isEmpty());
    }

    void refusedName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks") << u"   "_s;
    }
    // Nothing is sent and the field says what is missing.
    void refusedName()
    {
        QFETCH(QString, typed);
        m_c->nameInput = typed;
        QVERIFY(!QCoro::waitFor(m_c->brandAddHandler()));
        QCOMPARE(m_c->nameInput.error(), u"This Name can't be empty"_s);
        QVERIFY(m_session.requestsTo(u"POST"_s, u"brand"_s).isEmpty());
    }

    // A failed reload is told once, in the server's words, and keeps the brands shown.
    void aFailedListIsToldOnce()
    {
        QCOMPARE(m_c->brands.size(), 2);
        m_session.server().onJson(u"GET"_s, u"brand"_s, 500, R"({"response":"Server down"})");
        m_c->brands.reload();
        QTRY_VERIFY(!m_c->brands.isLoading() && m_c->brands.error());
        QCOMPARE(m_session.toasts().texts(), QStringList{u"Server down"_s});
        QCOMPARE(m_c->brands.size(), 2);
    }

    // Without a reply the dialog stays open with its text, the failure told once; Cancel then
    // clears an edit, so the next "New Brand" starts empty.
    void dialogKeepsTextOnFailureAndCancelResets()
    {
        AppNavigator navigator;
        AppPages::install(navigator);
        navigator.resize(1366, 768);
        navigator.show();
        m_session.server().onJson(u"POST"_s, u"brand"_s, 500, R"({"response":"down"})");
        m_c->nameInput = u"Tata"_s;
        CustomDialogue *dialog = brands::openBrandDialog(m_c, &navigator);
        QVERIFY(dialog);
        auto *frame = dialog->findChild<DialogFrame *>();
        QVERIFY(frame);
        QTest::mouseClick(frame->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(m_session.toasts().texts().contains(u"Brand Creating Failed"_s));
        QCOMPARE(m_session.toasts().texts(), (QStringList{u"down"_s, u"Brand Creating Failed"_s}));
        QCOMPARE(CustomDialogue::topmost(), dialog);
        QCOMPARE(m_c->nameInput(), u"Tata"_s);
        CustomDialogue::closeWith(dialog->view(), {});
        QTRY_VERIFY(!CustomDialogue::topmost());

        m_c->editButtonHandler(1);
        QVERIFY(m_c->isEdit());
        CustomDialogue *edit = brands::openBrandDialog(m_c, &navigator);
        CustomDialogue::closeWith(edit->view(), {});
        QTRY_VERIFY(!m_c->isEdit());
        QVERIFY(m_c->nameInput().isEmpty());
        QVERIFY(m_c->id.isEmpty());
    }

    // "/add-new-brand" saves as the dialog does, into the session's list, and goes back.
    void addNewBrandPage()
    {
        AppNavigator navigator;
        AppPages::install(navigator);
        navigator.resize(1366, 768);
        navigator.show();
        m_session.server().onJson(u"POST"_s, u"brand"_s, 200,
                                  R"({"success":true,"data":{"_id":"b4","name":"Lipton"}})");
        PageStack::push(routes::brands);
        PageStack::push(routes::addNewBrand);
        AddNewBrandView *page = nullptr;
        QTRY_VERIFY(found(page, navigator.findChild<AddNewBrandView *>()));
        auto *c = Container::find<AddNewBrandController>();
        QVERIFY(c);
        c->nameInput = u"Lipton"_s;
        QCoro::waitFor(c->saveHandler());
        QCOMPARE(m_session.requestsTo(u"POST"_s, u"brand"_s).value(0).body,
                 QByteArray(R"({"name":"Lipton"})"));
        QCOMPARE(m_c->brands.at(2).name, u"Lipton"_s);
        QTRY_COMPARE(PageStack::current(), u"/brands"_s);
    }

    // The list screen shows the brands; a user without "Inventory Management" sees none.
    void screenListsBrandsForTheRightOnly()
    {
        AppNavigator navigator;
        AppPages::install(navigator);
        navigator.resize(1366, 768);
        navigator.show();
        PageStack::push(routes::brands);
        BrandsView *view = nullptr;
        QTRY_VERIFY(found(view, navigator.findChild<BrandsView *>()));
        QCOMPARE(view->title(), u"Brands"_s);
        QVERIFY(view->actionTitles().contains(u"New Brand"_s));
        QTRY_COMPARE(masters_test::gridColumn(view->grid(), u"name"_s),
                     (QStringList{u"Tata"_s, u"Brooke"_s}));

        m_session.signInAs({u"View All Products"_s});
        PageStack::push(u"BrandsView");
        const QList<PermissionCheckerView *> gates =
            navigator.findChildren<PermissionCheckerView *>();
        QVERIFY(!gates.isEmpty());
        QVERIFY(!gates.last()->findChild<BrandsView *>());
    }
};

ORVANE_TEST_MAIN(TstBrands)
#include "tst_brands.moc"
