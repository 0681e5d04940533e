// The repair settings hub: the twelve tiles in order and where each leads, the gate without
// "Repair Settings", the two-column layout below 768 and the list-tabs side dialog.
#include "app/modules/repairs/controllers/repairs_controller.h"
#include "app/modules/repairs/views/repair_settings_view.h"
#include "app/routes/arguments/settings.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/settings_button.h"
#include "repairs_test_support.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TstRepairSettingsHub : public QObject
{
    Q_OBJECT

    repairs_test::Session m_s;

    // The hub inside the repairs route, as the frame shows it.
    QWidget *openHub(QSize size = QSize(1366, 768))
    {
        m_s.navigator->resize(size);
        PageStack::push(routes::repairs);
        (void)QTest::qWaitFor([] { return PageStack::current() == routes::repairs; });
        QWidget *hub = RepairSettingsView::page();
        hub->setParent(m_s.navigator.get());
        hub->setGeometry(m_s.navigator->rect());
        hub->show();
        hub->raise();
        return hub;
    }
    static QList<SettingsButtonV2 *> tiles(QWidget *hub)
    {
        return hub->findChildren<SettingsButtonV2 *>();
    }

private Q_SLOTS:
    void initTestCase() { registerRepairsScreens(); }
    void init() { QVERIFY(m_s.startRepairs()); }
    void cleanup() { m_s.stop(); }

    void tilesLead_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("route");
        const QList<std::pair<QString, QString>> rows{
            {u"Spare Orders"_s, u"/spare-request-manage"_s},
            {u"Devices"_s, u"/repair-devices"_s},
            {u"Models"_s, u"/repair-device-models"_s},
            {u"Complaints"_s, u"/repair-complaints"_s},
            {u"Conditions"_s, u"/repair-conditions"_s},
            {u"Status"_s, u"/repair-status"_s},
            {u"Check List"_s, u"/repair-check-list"_s},
            {u"Notification"_s, u"/repair-notification-settings"_s},
            {u"Features & Options"_s, u"/repair-form-settings"_s},
            {u"List Tabs"_s, QString()},
            {u"Accessories"_s, u"/repair-accessories"_s},
            {u"Custom Fields"_s, u"/custom-field-settings"_s}};
        for (int i = 0; i < rows.size(); ++i)
            QTest::addRow("%s", qPrintable(rows.at(i).first))
                << i << rows.at(i).first << rows.at(i).second;
    }
    // Each tile in its place; a tap pushes its screen, "List Tabs" opens its side dialog.
    void tilesLead()
    {
        QFETCH(int, index);
        QFETCH(QString, title);
        QFETCH(QString, route);
        QWidget *hub = openHub();
        QVERIFY(look_test::shownTexts(hub).contains(u"Features & Options"_s));
        const QList<SettingsButtonV2 *> buttons = tiles(hub);
        QCOMPARE(buttons.size(), 12);
        QCOMPARE(buttons.at(index)->options().title, title);
        QTest::mouseClick(buttons.at(index), Qt::LeftButton);
        if (route.isEmpty()) {
            QTRY_VERIFY(CustomDialogue::topmost());
            QVERIFY(look_test::shownTexts(CustomDialogue::topmost())
                        .contains(u"Job Sheets List Tabs"_s));
            CustomDialogue::topmost()->reject();
        } else {
            QTRY_COMPARE(PageStack::current(), route);
        }
        if (route == u"/custom-field-settings") {
            const auto arguments = PageStack::arguments(routes::customFieldSettings);
            QVERIFY(arguments);
            QCOMPARE(arguments->ref, u"jobSheet"_s);
        }
        delete hub;
    }

    // Two columns below 768, a flowing row from 768.
    void layout_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("twoColumns");
        QTest::newRow("small") << QSize(700, 900) << true;
        QTest::newRow("large") << QSize(1366, 768) << false;
    }
    void layout()
    {
        QFETCH(QSize, size);
        QFETCH(bool, twoColumns);
        QWidget *hub = openHub(size);
        QList<SettingsButtonV2 *> buttons;
        QTRY_COMPARE((buttons = tiles(hub)).size(), 12);
        QTRY_VERIFY(buttons.at(1)->isVisible());
        const int firstRow = buttons.at(0)->mapTo(hub, QPoint()).y();
        int inFirstRow = 0;
        for (SettingsButtonV2 *button : buttons)
            inFirstRow += button->mapTo(hub, QPoint()).y() == firstRow;
        QVERIFY(twoColumns ? inFirstRow == 2 : inFirstRow > 2);
        delete hub;
    }

    // Without the right: the refusal, without a back arrow, and no tile.
    void gate()
    {
        m_s.fixture->signInAs({u"View All JobSheets"_s});
        QWidget *hub = openHub();
        QTRY_VERIFY(look_test::shownTexts(hub).contains(u"Access Denied"_s));
        QVERIFY(tiles(hub).isEmpty());
        QVERIFY(!look_test::shownTexts(hub).contains(u"Back"_s));
        delete hub;
    }

    void looks_data() { look_test::addLookRows(); }
    void looks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        SessionFixture::useTheme(1, dark);
        QWidget *hub = openHub(size);
        QTRY_COMPARE(tiles(hub).size(), 12);
        QTest::qWait(30);
        look_test::saveScreenshot(
            hub, u"repair-settings-hub-%1-%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                     .arg(size.width())
                     .arg(size.height()));
        delete hub;
    }
};

ORVANE_TEST_MAIN(TstRepairSettingsHub)
#include "tst_repair_settings_hub.moc"
