// A landing's tabs: a page made only when its tab is first chosen and kept after, the side bar
// marking the chosen entry and handing a tap to its owner, a tab out of range shown as the
// nearest.
#include "app/widgets/custom_side_navigation_bar.h"
#include "app/widgets/landing_tabs.h"
#include "support/test_main.h"

#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

class TestLandingTabs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pagesAndSideMenu()
    {
        QWidget window;
        auto *host = new QWidget(&window);
        QList<int> made;
        auto *tabs = new LandingTabs(
            3,
            [&made](int tab) {
                made.append(tab);
                return new QLabel(u"page "_s + QString::number(tab));
            },
            &window);
        QList<int> chosen;
        tabs->setSideMenu(
            host,
            {{u"One"_s, u":/assets/icons/dashboard.svg"_s, 0},
             {u"Three"_s, u":/assets/icons/settings.svg"_s, 2},
             {u"Two"_s, u":/assets/icons/users.svg"_s, 1}},
            false, [&chosen](int tab) { chosen.append(tab); }, u"side"_s);
        window.show();
        QVERIFY(made.isEmpty());

        tabs->showTab(0);
        QCOMPARE(made, QList<int>{0});
        QCOMPARE(qobject_cast<QLabel *>(tabs->currentWidget())->text(), u"page 0"_s);
        const auto selected = [tabs] {
            QStringList titles;
            for (auto *item : tabs->sideMenu()->findChildren<CustomSideMenuItem *>()) {
                if (item->isSelected())
                    titles.append(item->title());
            }
            return titles;
        };
        QCOMPARE(selected(), QStringList{u"One"_s});
        QCOMPARE(tabs->sideMenu()->objectName(), u"side"_s);

        // An entry tapped is the owner's to choose; the owner shows it.
        auto *three = tabs->sideMenu()->findChild<CustomSideMenuItem *>(u"sideMenu:Three"_s);
        QVERIFY(three);
        three->click();
        QCOMPARE(chosen, QList<int>{2});
        QCOMPARE(made, QList<int>{0});
        tabs->showTab(2);
        QCOMPARE(selected(), QStringList{u"Three"_s});
        QCOMPARE(made, (QList<int>{0, 2}));
        QTRY_COMPARE(host->findChildren<CustomSideNavigationBar *>().size(), 1);

        // Back to a page already made: the same page, not made again.
        QWidget *first = tabs->page(0);
        tabs->showTab(0);
        QCOMPARE(tabs->currentWidget(), first);
        QCOMPARE(made, (QList<int>{0, 2}));

        // Out of range: the nearest tab.
        tabs->showTab(7);
        QCOMPARE(tabs->shownTab(), 2);
        tabs->showTab(-1);
        QCOMPARE(tabs->shownTab(), 0);
        QCOMPARE(made, (QList<int>{0, 2}));
    }
};

ORVANE_TEST_MAIN(TestLandingTabs)
#include "tst_landing_tabs.moc"
