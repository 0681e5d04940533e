#include "app/theme/theme_helper.h"
#include "app/widgets/app_assets.h"
#include "app/widgets/custom_side_navigation_bar.h"
#include "support/test_main.h"

#include <QHBoxLayout>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A landing page of the given width with a side bar of three entries, the second selected.
struct Page
{
    Page(int width, bool expanded, QStringList titles = {u"Leads"_s, u"Contacts"_s, u"Pipelines"_s})
    {
        initAppAssets();
        QList<CustomSideMenuItem *> items;
        for (qsizetype i = 0; i < titles.size(); ++i)
            items << new CustomSideMenuItem(
                titles.at(i), u":/assets/icons/crm.svg"_s, [this, i] { tapped << int(i); }, i == 1,
                expanded);
        bar = new CustomSideNavigationBar(items, expanded, &window);
        auto *row = new QHBoxLayout(&window);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(bar);
        row->addStretch();
        window.resize(width, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    QWidget window;
    CustomSideNavigationBar *bar = nullptr;
    QList<int> tapped;
};

} // namespace

class TestCustomSideNavigationBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void widthAndTitles_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<int>("barWidth");
        QTest::addColumn<bool>("titles");
        QTest::newRow("expanded, large window") << 1400 << true << 260 << true;
        // A medium window shows icons only, even for an expanded bar.
        QTest::newRow("expanded, medium window 1000") << 1000 << true << 100 << false;
        QTest::newRow("expanded, small window") << 700 << true << 260 << true;
        QTest::newRow("collapsed, large window") << 1400 << false << 100 << false;
        QTest::newRow("collapsed, medium window") << 1000 << false << 100 << false;
    }

    void widthAndTitles()
    {
        QFETCH(int, windowWidth);
        QFETCH(bool, expanded);
        QFETCH(int, barWidth);
        QFETCH(bool, titles);
        Page page(windowWidth, expanded);
        QCOMPARE(page.bar->width(), barWidth);
        QCOMPARE(page.bar->height(), 800);
        const QList<CustomSideMenuItem *> items = page.bar->items();
        QCOMPARE(items.size(), 3);
        for (CustomSideMenuItem *item : items) {
            QVERIFY(item->isVisible());
            QCOMPARE(item->showsTitle(), titles);
            QCOMPARE(item->shownTitle().isEmpty(), !titles);
            QVERIFY(item->width() <= barWidth);
        }
        if (titles)
            QCOMPARE(items.at(0)->shownTitle(), u"Leads"_s);
        // Entries in their order, top to bottom.
        QVERIFY(items.at(0)->y() < items.at(1)->y() && items.at(1)->y() < items.at(2)->y());
    }

    // The selected entry is filled and its title weightier; a tap runs the entry's action.
    void selectionAndTaps()
    {
        Page page(1400, true);
        const QList<CustomSideMenuItem *> items = page.bar->items();
        QVERIFY(!items.at(0)->isSelected());
        QVERIFY(items.at(1)->isSelected());
        QCOMPARE(items.at(0)->backgroundColor().alpha(), 0);
        QCOMPARE(items.at(1)->backgroundColor(), ThemeHelper::getSelectedTitleBgColor());
        QCOMPARE(items.at(0)->titleFont().pixelSize(), 16);
        QCOMPARE(items.at(0)->titleFont().weight(), QFont::Normal);
        QCOMPARE(items.at(1)->titleFont().weight(), QFont::Medium);
        QTest::mouseClick(items.at(2), Qt::LeftButton);
        QTest::mouseClick(items.at(0), Qt::LeftButton);
        QCOMPARE(page.tapped, (QList<int>{2, 0}));
    }

    void longTitleIsCut()
    {
        Page page(1400, true,
                  {u"Manufacturing orders waiting for their raw materials to arrive"_s});
        CustomSideMenuItem *item = page.bar->items().first();
        QVERIFY(item->shownTitle().endsWith(u"…"_s));
        QVERIFY(item->shownTitle().size() < item->title().size());
    }

    // Resizing the window across the medium class moves the bar to its new width, animated.
    void followsTheWindow()
    {
        Page page(1400, true);
        QCOMPARE(page.bar->width(), 260);
        page.window.resize(1000, 800);
        QCOMPARE(page.bar->targetWidth(), 100);
        QTRY_COMPARE(page.bar->width(), 100);
        QVERIFY(!page.bar->items().first()->showsTitle());
        page.window.resize(1400, 800);
        QTRY_COMPARE(page.bar->width(), 260);
        QVERIFY(page.bar->items().first()->showsTitle());
    }
};

ORVANE_TEST_MAIN(TestCustomSideNavigationBar)
#include "tst_custom_side_navigation_bar.moc"
