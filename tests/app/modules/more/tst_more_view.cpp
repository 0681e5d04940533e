#include "app/core/container.h"
#include "app/main_window.h"
#include "app/modules/more/controllers/more_controller.h"
#include "app/modules/more/more_screens.h"
#include "app/modules/more/views/more_view.h"
#include "app/modules/pending/pending_screens.h"
#include "app/routes/app_navigator.h"
#include "app/routes/page_stack.h"
#include "app/session/session_state.h"
#include "app/widgets/look_test_support.h"
#include "support/session_fixture.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QStringList moreTitlesOf(const QList<MoreListModel> &items)
{
    QStringList titles;
    for (const MoreListModel &item : items)
        titles.append(item.title);
    return titles;
}

} // namespace

class TstMoreView : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionFixture> m_fixture;
    SessionState *m_session = nullptr;
    MainWindow *m_window = nullptr;

    void setAccountFlags(bool groups, bool costCentres)
    {
        m_session->businessSettings.update([&](BusinessSettings &s) {
            s.accountingSettings.isAccountGroupEnabled = groups;
            s.accountingSettings.isCostCenterEnabled = costCentres;
        });
    }
    MoreView *openMore(int width)
    {
        m_window->resize(width, 900);
        m_window->navigator()->push(u"/more"_s);
        QCoreApplication::processEvents();
        return qobject_cast<MoreView *>(m_window->navigator()->currentWidget());
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The stand-ins provide the pages of features not built yet that the entries open; the
        // category page is another area's, which stands here as a page of its name.
        registerPendingScreens();
        registerMoreScreens();
        PageStack::provide(u"CategoryView", [] { return new QWidget; });
    }

    void init()
    {
        m_fixture = std::make_unique<SessionFixture>();
        QVERIFY(m_fixture->start());
        m_session = &m_fixture->session();
        m_window = new MainWindow;
        m_window->navigator()->push(u"/layout"_s);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void cleanup()
    {
        delete m_window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_fixture.reset();
    }

    void sectionsInOrder()
    {
        MoreController controller;
        QCOMPARE(moreTitlesOf(controller.sections),
                 QStringList({u"Accounts"_s, u"Sales"_s, u"Purchases"_s, u"Products"_s,
                              u"Reports"_s, u"Vouchers"_s, u"Modules"_s, u"Settings"_s}));
        for (const MoreListModel &section : controller.sections) {
            QVERIFY(!section.icon);
            QVERIFY(section.items && !section.items->isEmpty());
        }
    }

    void accountEntriesAreDecidedOnce_data()
    {
        QTest::addColumn<bool>("groups");
        QTest::addColumn<bool>("costCentres");
        QTest::addColumn<QStringList>("titles");
        const QStringList base{u"Accounts"_s, u"Customer/Supplier"_s, u"Payment Accounts"_s};
        QTest::newRow("neither") << false << false << base;
        QTest::newRow("groups") << true << false << (base + QStringList{u"Groups"_s});
        QTest::newRow("cost centres") << false << true << (base + QStringList{u"Cost Center"_s});
        QTest::newRow("both") << true << true
                              << (base + QStringList{u"Groups"_s, u"Cost Center"_s});
    }
    void accountEntriesAreDecidedOnce()
    {
        QFETCH(bool, groups);
        QFETCH(bool, costCentres);
        QFETCH(QStringList, titles);
        setAccountFlags(groups, costCentres);
        MoreController controller;
        QCOMPARE(moreTitlesOf(*controller.sections.first().items), titles);
        // A later change of the settings leaves the living controller's list alone.
        setAccountFlags(!groups, !costCentres);
        QCOMPARE(moreTitlesOf(*controller.sections.first().items), titles);
    }

    void onlyTwoEntriesOpenPagesWithoutARoute()
    {
        MoreController controller;
        QStringList pages;
        for (const MoreListModel &section : controller.sections) {
            for (const MoreListModel &entry : *section.items) {
                QVERIFY(entry.route.has_value() != entry.page.has_value());
                if (entry.page)
                    pages.append(entry.title);
            }
        }
        QCOMPARE(pages, QStringList({u"Customer/Supplier"_s, u"Category"_s}));
    }

    void variantFollowsTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("variant");
        QTest::newRow("700") << 700 << u"moreSmallScreenView"_s;
        QTest::newRow("768") << 768 << u"moreLargeScreenView"_s;
        QTest::newRow("1920") << 1920 << u"moreLargeScreenView"_s;
    }
    void variantFollowsTheWidth()
    {
        QFETCH(int, width);
        QFETCH(QString, variant);
        MoreView *view = openMore(width);
        QVERIFY(view);
        QCOMPARE(view->current()->objectName(), variant);
        look_test::saveScreenshot(m_window, u"more_"_s + QString::number(width));
    }

    void lastRowOfEachCardHasNoLine()
    {
        MoreView *view = openMore(700);
        auto *small = qobject_cast<MoreSmallScreenView *>(view->current());
        QVERIFY(small);
        MoreController controller;
        QStringList lastTitles;
        for (const MoreListModel &section : controller.sections)
            lastTitles.append(section.items->last().title);
        int withoutLine = 0;
        for (MoreRow *row : small->rows()) {
            if (!row->hasBottomLine()) {
                ++withoutLine;
                QVERIFY2(lastTitles.contains(row->entry().title), qPrintable(row->entry().title));
            }
        }
        QCOMPARE(withoutLine, int(controller.sections.size()));
    }

    // Even a route the side menu opens in the content area opens here as a full page.
    void entriesOpenAsFullPages_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("page");
        QTest::newRow("small Sales") << 700 << u"Sales"_s << u"/sales"_s;
        QTest::newRow("small Category") << 700 << u"Category"_s << u"CategoryView"_s;
        QTest::newRow("large Settings") << 1400 << u"Settings"_s << u"/settings"_s;
        QTest::newRow("large Customer/Supplier")
            << 1400 << u"Customer/Supplier"_s << u"CustomersSuppliersMobileView"_s;
    }
    void entriesOpenAsFullPages()
    {
        QFETCH(int, width);
        QFETCH(QString, title);
        QFETCH(QString, page);
        MoreView *view = openMore(width);
        QAbstractButton *target = nullptr;
        for (auto *button : view->current()->findChildren<QAbstractButton *>()) {
            if (button->text() == title &&
                (qobject_cast<MoreRow *>(button) || qobject_cast<MoreTile *>(button)))
                target = button;
        }
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        QCOMPARE(m_window->navigator()->routes(), QStringList({u"/layout"_s, u"/more"_s, page}));
    }
};

ORVANE_TEST_MAIN(TstMoreView)
#include "tst_more_view.moc"
