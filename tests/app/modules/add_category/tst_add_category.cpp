// The category form as the user drives it: a new and an edited category as the server receives
// them, the checks before anything is sent, the picture's upload, the busy layer that waits for
// the category, and the caller's function run once however the form goes.
#include "../brands/masters_test_support.h"
#include "../day_register/day_register_test_support.h"
#include "app/core/container.h"
#include "app/modules/add_category/add_category_screens.h"
#include "app/modules/add_category/controllers/add_category_controller.h"
#include "app/modules/add_category/views/add_category_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/arguments/inventory.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/form_child_with_title.h"
#include "app/widgets/form_view.h"
#include "support/bad_pictures.h"
#include "support/test_main.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

using namespace Qt::StringLiterals;

namespace {

const QByteArray storedCategory =
    R"({"success":true,"data":{"_id":"c7","business":"b1","name":"Tea","description":"Leaf",)"
    R"("image":"files/tea.png","isChild":true,"isDigitalMenu":false,)"
    R"("parentCategory":{"_id":"c1","name":"Drinks"}}})";

} // namespace

class TstAddCategory : public QObject
{
    Q_OBJECT

    DayRegisterSession m_session;
    std::unique_ptr<AppNavigator> m_navigator;
    int m_closed = 0;

    AddCategoryView *openForm(bool isEdit, const QString &id)
    {
        PageStack::push(routes::addCategory, {[this] { ++m_closed; }, isEdit, id});
        AddCategoryView *view = nullptr;
        (void)QTest::qWaitFor([&] { return (view = m_navigator->findChild<AddCategoryView *>()); });
        return view;
    }
    AddCategoryController *controller() const { return Container::find<AddCategoryController>(); }

private Q_SLOTS:
    void initTestCase()
    {
        masters_test::checkSessionRights();
        registerAddCategoryScreens();
    }
    void init()
    {
        QVERIFY(m_session.start());
        m_session.server().onJson(u"GET"_s, u"tax"_s, 200, R"({"success":true,"data":[]})");
        m_session.server().onJson(u"GET"_s, u"category/c7"_s, 200, storedCategory);
        m_session.server().onJson(u"POST"_s, u"category"_s, 200, R"({"success":true})");
        m_session.server().onJson(u"PATCH"_s, u"category"_s, 200, R"({"success":true})");
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
        m_navigator->resize(1366, 768);
        m_navigator->show();
        PageStack::push(routes::dashboard);
        m_closed = 0;
    }
    void cleanup()
    {
        m_navigator.reset();
        Container::reset();
        m_session.stop();
    }

    // Editing: the title, the fields from the server's record, the whole record patched back,
    // the same success text as a new one, and the caller's function once.
    void editSendsTheWholeRecord()
    {
        AddCategoryView *view = openForm(true, u"c7"_s);
        QVERIFY(view);
        QCOMPARE(view->title(), u"Edit Category"_s);
        AddCategoryController *c = controller();
        QTRY_VERIFY(!c->isLoading());
        QCOMPARE(c->nameField(), u"Tea"_s);
        QCOMPARE(c->descriptionField(), u"Leaf"_s);
        QCOMPARE(c->parentCategoryField(), u"Drinks"_s);
        QCOMPARE(c->imageUrl(), u"files/tea.png"_s);
        QVERIFY(view->additionalView()->frameOf(&c->parentCategoryField)->isVisibleTo(view));
        c->nameField = u"Tea Leaf"_s;
        QVERIFY(QCoro::waitFor(c->save()));
        QCOMPARE(m_session.requestsTo(u"PATCH"_s, u"category"_s).value(0).body,
                 QByteArray(R"({"_id":"c7","uId":null,"business":"b1","name":"Tea Leaf",)"
                            R"("description":"Leaf","image":"files/tea.png",)"
                            R"("parentCategory":{"_id":"c1","uId":null,"business":null,)"
                            R"("name":"Drinks","description":null,"image":null,)"
                            R"("parentCategory":null,"isChild":null,"isDigitalMenu":null,)"
                            R"("children":[],"isPosHidden":null,"createdAt":null,)"
                            R"("updatedAt":null},"isChild":true,"isDigitalMenu":false,)"
                            R"("children":[],"isPosHidden":null,"createdAt":null,)"
                            R"("updatedAt":null})"));
        QVERIFY(
            m_session.toasts().contains(AlertType::success, u"Category Updated successfully"_s));
        QTRY_COMPARE(m_closed, 1);
        QTRY_VERIFY(!m_navigator->findChild<AddCategoryView *>());
        QCOMPARE(m_closed, 1);
    }

    // A name alone: a new category of the session's business, empty description and picture.
    void newCategoryPostsTheName()
    {
        AddCategoryView *view = openForm(false, {});
        QVERIFY(view);
        QCOMPARE(view->title(), u"Add New Category"_s);
        AddCategoryController *c = controller();
        QTRY_VERIFY(!c->isLoading());
        c->nameField = u"Snacks"_s;
        QVERIFY(QCoro::waitFor(c->save()));
        const QByteArray body = m_session.requestsTo(u"POST"_s, u"category"_s).value(0).body;
        QVERIFY2(body.startsWith("{\"_id\":null,\"uId\":null,\"business\":\"b"), body);
        QVERIFY2(body.contains(R"("name":"Snacks","description":"","image":"",)"), body);
        QVERIFY(
            m_session.toasts().contains(AlertType::success, u"Category Updated successfully"_s));
    }

    // Tax schemes that cannot be read are told once: the server's words, then what failed.
    void failedTaxSchemesAreToldOnce()
    {
        m_session.server().onJson(u"GET"_s, u"tax"_s, 500, R"({"response":"Down"})");
        m_session.toasts().clear();
        QVERIFY(openForm(false, {}));
        QTRY_COMPARE(m_session.toasts().texts(),
                     (QStringList{u"Down"_s, u"Tax Schemes Fetching Failed"_s}));
        QTest::qWait(50);
        QCOMPARE(m_session.toasts().texts().size(), 2);
    }

    // A failed save keeps the form and is told once: the server's words, then what failed.
    void failedSaveIsToldOnce_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("told");
        QTest::newRow("new") << false << u"Category Creating Failed"_s;
        QTest::newRow("edit") << true << u"Category Update Failed"_s;
    }
    void failedSaveIsToldOnce()
    {
        QFETCH(bool, edit);
        QFETCH(QString, told);
        m_session.server().onJson(edit ? u"PATCH"_s : u"POST"_s, u"category"_s, 500,
                                  R"({"response":"Server down"})");
        QVERIFY(openForm(edit, edit ? u"c7"_s : QString()));
        AddCategoryController *c = controller();
        QTRY_VERIFY(!c->isLoading());
        c->nameField = u"Snacks"_s;
        m_session.toasts().clear();
        QVERIFY(!QCoro::waitFor(c->save()));
        QCOMPARE(m_session.toasts().texts(), (QStringList{u"Server down"_s, told}));
        QCOMPARE(m_closed, 0);
        QVERIFY(m_navigator->findChild<AddCategoryView *>());
    }

    void refused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("child");
        QTest::addColumn<QString>("nameError");
        QTest::addColumn<QString>("parentError");
        QTest::newRow("no name") << QString() << false << u"This field can't be empty"_s
                                 << QString();
        QTest::newRow("child without parent")
            << u"Tea"_s << true << QString() << u"This field can't be empty"_s;
    }
    // Each empty field says so under it, the toast follows, and nothing is sent.
    void refused()
    {
        QFETCH(QString, name);
        QFETCH(bool, child);
        QFETCH(QString, nameError);
        QFETCH(QString, parentError);
        QVERIFY(openForm(false, {}));
        AddCategoryController *c = controller();
        QTRY_VERIFY(!c->isLoading());
        c->nameField = name;
        c->isChild = child;
        QVERIFY(!QCoro::waitFor(c->save()));
        QCOMPARE(c->nameField.error(), nameError);
        QCOMPARE(c->parentCategoryField.error(), parentError);
        QCOMPARE(m_session.toasts().texts(),
                 QStringList{u"Please fill in all the required fields"_s});
        QVERIFY(m_session.requestsTo(u"POST"_s, u"category"_s).isEmpty());
    }

    // A late category reply cannot overwrite typing: the form stays busy until it has come.
    void busyUntilTheCategoryArrives()
    {
        m_session.server().onJson(u"GET"_s, u"category/c7"_s, 200, storedCategory, 400);
        QVERIFY(openForm(true, u"c7"_s));
        AddCategoryController *c = controller();
        QTest::qWait(150);
        QVERIFY(c->isLoading());
        QTRY_VERIFY(!c->isLoading());
        QCOMPARE(c->nameField(), u"Tea"_s);
    }

    // The picked picture goes to "files" in the categories' folder and shows; a file that is
    // no picture is refused before anything is sent.
    void pictureUpload()
    {
        QTemporaryDir folder;
        const auto [png, text] = masters_test::pictureAndImpostor(folder.path());
        QVERIFY(!png.isEmpty());
        m_session.server().onJson(u"POST"_s, u"files"_s, 200,
                                  R"({"success":true,"data":{"path":"files/new.png"}})");

        QVERIFY(openForm(false, {}));
        AddCategoryController *c = controller();
        QTRY_VERIFY(!c->isLoading());
        QCoro::waitFor(c->imageUploadHandler(text));
        QVERIFY(m_session.requestsTo(u"POST"_s, u"files"_s).isEmpty());
        QCOMPARE(m_session.toasts().texts().size(), 1);
        QVERIFY(m_session.toasts().texts().first().startsWith(
            u"Cannot use \"notes.png\": it is not a picture"_s));

        QCoro::waitFor(c->imageUploadHandler(png));
        const QByteArray body = m_session.requestsTo(u"POST"_s, u"files"_s).value(0).body;
        QVERIFY(body.contains("name=\"theFile\""));
        QVERIFY(body.contains(R"({"folder":"product_category"})"));
        QCOMPARE(c->imageUrl(), u"files/new.png"_s);
    }

    // A picture whose header reads but which cannot be shown is refused naming it, and the
    // category keeps the picture it had.
    void picturesThatCannotBeShown_data() { bad_pictures::addRows(); }
    void picturesThatCannotBeShown()
    {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        QVERIFY(openForm(false, {}));
        AddCategoryController *c = controller();
        QTRY_VERIFY(!c->isLoading());
        QCoro::waitFor(c->imageUploadHandler(bad_pictures::path(file)));
        QVERIFY(m_session.requestsTo(u"POST"_s, u"files"_s).isEmpty());
        QCOMPARE(c->imageUrl(), QString());
        QCOMPARE(m_session.toasts().texts().size(), 1);
        QVERIFY2(
            m_session.toasts().texts().first().startsWith(bad_pictures::refusalOf(file, reason)),
            qPrintable(m_session.toasts().texts().first()));
        QVERIFY(!c->isLoading());
    }

    // Cancel goes back and runs the caller's function once.
    void cancelRunsTheCallbackOnce()
    {
        AddCategoryView *view = openForm(false, {});
        QVERIFY(view);
        QTRY_VERIFY(!controller()->isLoading());
        QTest::mouseClick(view->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!m_navigator->findChild<AddCategoryView *>());
        QCOMPARE(m_closed, 1);
        QVERIFY(m_session.requestsTo(u"POST"_s, u"category"_s).isEmpty());
    }
};

ORVANE_TEST_MAIN(TstAddCategory)
#include "tst_add_category.moc"
