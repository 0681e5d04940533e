// The forms of "/add-new-team" and "/add-new-user-group": opened by their route names, they show
// what is typed and chosen and send nothing, Save included; opened again they start empty.
#include "app/core/container.h"
#include "app/modules/add_new_team/add_new_team_screens.h"
#include "app/modules/add_new_team/add_new_team_view.h"
#include "app/modules/add_new_user_group/add_new_user_group_screens.h"
#include "app/modules/add_new_user_group/add_new_user_group_view.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/form_view.h"
#include "app/widgets/look_test_support.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

class TstTeamForms : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_session;
    std::unique_ptr<AppNavigator> m_navigator;

    template<typename V>
    V *open(QStringView route, QSize size = QSize(1366, 768))
    {
        m_navigator->resize(size);
        PageStack::push(route);
        V *view = nullptr;
        (void)QTest::qWaitFor([&] { return (view = m_navigator->findChild<V *>()); });
        return view;
    }

private Q_SLOTS:
    void initTestCase()
    {
        registerAddNewTeamScreens();
        registerAddNewUserGroupScreens();
    }
    void init()
    {
        m_session = std::make_unique<SessionFixture>();
        QVERIFY(m_session->start());
        m_session->seed();
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
        m_navigator->show();
    }
    void cleanup()
    {
        m_navigator.reset();
        m_session.reset();
    }

    // The team form: the leader's choice shows and changes nothing else; Save sends nothing
    // and stays; the form comes back empty.
    void teamForm()
    {
        // A page beneath it, for the team form to be left.
        QVERIFY(open<AddNewUserGroupView>(routes::addNewUserGroup));
        auto *view = open<AddNewTeamView>(routes::addNewTeam);
        QVERIFY(view);
        QVERIFY(
            look_test::missingFrom(
                view, {u"Add New Team"_s, u"Team Members*"_s, u"S/n"_s, u"Emp ID"_s, u"123"_s}, {})
                .isEmpty());
        auto *form = view->findChild<FormView *>(u"teamForm"_s);
        auto *title = qobject_cast<QLineEdit *>(form->firstInput());
        QVERIFY(title);
        QCOMPARE(title->placeholderText(), u"Enter Team Title"_s);
        QTest::keyClicks(title, u"Repairs"_s);
        QList<QComboBox *> boxes = form->findChildren<QComboBox *>();
        QVERIFY(!boxes.isEmpty());
        QComboBox *leader = boxes.first();
        const int sample2 = leader->findText(u"sample2"_s);
        QVERIFY(sample2 >= 0);
        leader->setCurrentIndex(sample2);
        QCOMPARE(leader->currentText(), u"sample2"_s);
        view->saveButton()->click();
        QTest::qWait(50);
        QVERIFY(m_session->server().requests().isEmpty());
        QCOMPARE(m_navigator->currentRoute(), u"/add-new-team"_s);
        // Left and opened again, the form starts empty.
        PageStack::back();
        QTRY_VERIFY(!m_navigator->findChild<AddNewTeamView *>());
        auto *again = open<AddNewTeamView>(routes::addNewTeam);
        QVERIFY(again);
        auto *fresh =
            qobject_cast<QLineEdit *>(again->findChild<FormView *>(u"teamForm"_s)->firstInput());
        QVERIFY(fresh->text().isEmpty());
    }

    // The user-group form: a title and a description; Save sends nothing.
    void userGroupForm_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("large") << QSize(1366, 768);
        QTest::newRow("small") << QSize(700, 900);
    }
    void userGroupForm()
    {
        QFETCH(QSize, size);
        auto *view = open<AddNewUserGroupView>(routes::addNewUserGroup, size);
        QVERIFY(view);
        auto *title = qobject_cast<QLineEdit *>(
            view->findChild<FormView *>(u"userGroupForm"_s)->firstInput());
        QCOMPARE(title->placeholderText(), u"Enter Activity Title"_s);
        QTest::keyClicks(title, u"Counter staff"_s);
        view->saveButton()->click();
        QTest::qWait(50);
        QVERIFY(m_session->server().requests().isEmpty());
        QCOMPARE(title->text(), u"Counter staff"_s);
        look_test::saveScreenshot(m_navigator.get(),
                                  u"user-group-form-%1x%2"_s.arg(size.width()).arg(size.height()));
    }
};

ORVANE_TEST_MAIN(TstTeamForms)
#include "tst_team_forms.moc"
