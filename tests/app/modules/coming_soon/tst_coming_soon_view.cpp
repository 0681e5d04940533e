#include "app/core/container.h"
#include "app/modules/coming_soon/coming_soon_view.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/look_test_support.h"
#include "support/test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TstComingSoonView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Container::reset(); }

    void sizesFollowTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("heading");
        QTest::addColumn<int>("line");
        QTest::newRow("small") << 767 << 30 << 10;
        QTest::newRow("medium") << 768 << 50 << 20;
        QTest::newRow("large") << 1500 << 50 << 20;
    }
    void sizesFollowTheWidth()
    {
        QFETCH(int, width);
        QFETCH(int, heading);
        QFETCH(int, line);
        look_test::useTheme(1, false);
        ComingSoonView view;
        view.resize(width, 700);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(view.panel());
        QCOMPARE(view.panel()->headingSize(), heading);
        QCOMPARE(view.panel()->lineSize(), line);
        look_test::saveScreenshot(&view, u"coming_soon_"_s + QString::number(width));
    }

    // Switching to dark while the page shows turns the texts white and the panel to the dark
    // palette's second colour.
    void followsTheMode()
    {
        ThemeConfigController *theme = look_test::useTheme(1, false);
        ComingSoonView view;
        view.resize(1400, 700);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        ComingSoonPanel *panel = view.panel();
        QCOMPARE(panel->panelColour(), QColor(Qt::white));
        QCOMPARE(panel->headingColour().alpha(), 128);
        const QColor lightHeading = panel->headingColour();
        QCOMPARE(look_test::countPixels(view.grab().toImage(), QColor(Qt::white)) > 0, true);

        theme->setDarkMode(true);
        QCOMPARE(panel->headingColour(), QColor(Qt::white));
        QCOMPARE(panel->lineColour(), QColor(Qt::white));
        QCOMPARE(panel->panelColour(), ThemeHelper::colors().dark.color2);
        // What is drawn changes too: the panel's dark surface now fills the picture.
        const QImage dark = view.grab().toImage();
        QVERIFY(look_test::countPixels(dark, ThemeHelper::colors().dark.color2) >
                dark.width() * dark.height() / 4);
        QVERIFY(lightHeading != panel->headingColour());
    }
};

ORVANE_TEST_MAIN(TstComingSoonView)
#include "tst_coming_soon_view.moc"
