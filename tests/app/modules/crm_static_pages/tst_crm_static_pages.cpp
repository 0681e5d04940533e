// The CRM's fixed pages: each opens by its route name with its title and fields; Save sends
// nothing and leaves the page open; "New" opens the entry page and its Cancel goes back.
#include "app/modules/crm_static_pages/crm_static_pages_screens.h"
#include "app/modules/crm_static_pages/views/static_pages.h"
#include "app/routes/app_navigator.h"
#include "app/routes/app_pages.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/session/session_controllers.h"
#include "app/widgets/buttons/appbar_button.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/chat/chat_bubbles.h"
#include "app/widgets/look_test_support.h"
#include "support/found.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class TstCrmStaticPages : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    std::unique_ptr<AppNavigator> m_navigator;

    StaticFormPage *open(const QString &route, QSize size = {1366, 768})
    {
        m_navigator->resize(size);
        PageStack::push(route);
        StaticFormPage *page = nullptr;
        if (!QTest::qWaitFor([&] {
                page = qobject_cast<StaticFormPage *>(m_navigator->currentWidget())
                           ? qobject_cast<StaticFormPage *>(m_navigator->currentWidget())
                           : m_navigator->currentWidget()->findChild<StaticFormPage *>();
                return page && page->isVisible();
            }))
            return nullptr;
        return page;
    }

private Q_SLOTS:
    void initTestCase() { registerCrmStaticPagesScreens(); }
    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_fixture->seed();
        m_navigator = std::make_unique<AppNavigator>();
        AppPages::install(*m_navigator);
        m_navigator->show();
        m_fixture->toasts().clear();
    }
    void cleanup()
    {
        SessionControllers::end();
        m_navigator.reset();
        m_fixture.reset();
    }

    void pagesByName_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("leads") << routes::leads.toString() << u"Leads"_s
                               << QStringList{u"Search.."_s, u"Status"_s, u"Priyority"_s};
        QTest::newRow("lead groups")
            << routes::leadGroups.toString() << u"Lead Groups"_s << QStringList{};
        QTest::newRow("add lead") << routes::addLead.toString() << u"Add Lead"_s
                                  << QStringList{u"Client Name"_s, u"Mail Id"_s,  u"Phone Number"_s,
                                                 u"Address"_s,     u"Comments"_s, u"Status"_s,
                                                 u"Priyority"_s};
        QTest::newRow("add lead group") << routes::addNewLeadGroup.toString() << u"Add New Group"_s
                                        << QStringList{u"Name"_s, u"Description"_s};
        QTest::newRow("add client")
            << routes::addNewClient.toString() << u"Add New Client"_s
            << QStringList{u"ID"_s,    u"Name"_s,  u"Company Name"_s, u"Phone"_s,
                           u"Email"_s, u"Group"_s, u"Address"_s,      u"Country"_s,
                           u"State"_s, u"City"_s,  u"Title"_s,        u"Value"_s};
        QTest::newRow("client activity")
            << routes::addNewClientLogActivity.toString() << u"Add New Client Log/Activity"_s
            << QStringList{u"Client"_s, u"Date"_s, u"Title"_s, u"More info"_s};
        QTest::newRow("chat") << routes::chat.toString() << u"Active Users"_s << QStringList{};
    }
    // Each page by its name; its Save, where it has one, sends nothing and stays.
    void pagesByName()
    {
        QFETCH(QString, route);
        QFETCH(QString, title);
        QFETCH(QStringList, captions);
        StaticFormPage *page = open(route);
        QVERIFY(page);
        QCOMPARE(page->title(), title);
        QCOMPARE(page->captions(), captions);
        const qsizetype before = m_fixture->server().requests().size();
        if (auto *save = page->findChild<IconButtonV2 *>(u"static:Save"_s)) {
            save->click();
            QTest::qWait(100);
            QCOMPARE(PageStack::current(), route);
            QVERIFY(m_fixture->toasts().texts().isEmpty());
        }
        QCOMPARE(m_fixture->server().requests().size(), before);
    }

    // "New" on the lists opens their entry pages; "Cancel" goes back.
    void newAndCancel_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("entry");
        QTest::newRow("leads") << routes::leads.toString() << routes::addLead.toString();
        QTest::newRow("groups") << routes::leadGroups.toString()
                                << routes::addNewLeadGroup.toString();
    }
    void newAndCancel()
    {
        QFETCH(QString, list);
        QFETCH(QString, entry);
        StaticFormPage *page = open(list);
        QVERIFY(page);
        AppBarButton *add = nullptr;
        for (AppBarButton *b : page->findChildren<AppBarButton *>()) {
            if (b->text() == u"New"_s)
                add = b;
        }
        QVERIFY(add);
        add->click();
        QTRY_COMPARE(PageStack::current(), entry);
        StaticFormPage *form = nullptr;
        QTRY_VERIFY(found(form, m_navigator->currentWidget()->findChild<StaticFormPage *>()) ||
                    found(form, qobject_cast<StaticFormPage *>(m_navigator->currentWidget())));
        auto *cancel = form->findChild<IconButtonV2 *>(u"static:Cancel"_s);
        QVERIFY(cancel);
        cancel->click();
        QTRY_COMPARE(PageStack::current(), list);
    }

    // The chat's ten tiles and its two bubbles, on both windows.
    void chatSample()
    {
        StaticFormPage *page = open(routes::chat.toString());
        QVERIFY(page);
        QCOMPARE(page->findChildren<QWidget *>(u"chatTile"_s).size(), 10);
        QVERIFY(page->findChild<SendCaht *>());
        QCOMPARE(page->findChild<ReplyCaht *>()->message()->text(),
                 u"I'm doing well, thank you! How can I help you today?"_s);
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        const QString mode = dark ? u"dark"_s : u"light"_s;
        for (const QString &route :
             {routes::leads.toString(), routes::addNewClient.toString(), routes::chat.toString()}) {
            QVERIFY(open(route, size));
            QTest::qWait(200);
            look_test::saveScreenshot(m_navigator.get(),
                                      u"static%1-%2-%3x%4"_s.arg(QString(route).replace(u'/', u'-'))
                                          .arg(mode)
                                          .arg(size.width())
                                          .arg(size.height()));
        }
        SessionFixture::useTheme(1, false);
    }
};

ORVANE_TEST_MAIN(TstCrmStaticPages)
#include "tst_crm_static_pages.moc"
