#include "app/theme/screen_size.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "look_test_support.h"
#include "support/test_main.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <limits>

using namespace Qt::StringLiterals;
using namespace look_test;

namespace {

constexpr qsizetype defaultTheme = 0;
constexpr qsizetype purpleTheme = 1;
constexpr qsizetype greenTheme = 2;

} // namespace

class TestTheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Container::reset(); }

    void screenSizeClasses_data();
    void screenSizeClasses();

    void darkThemeColor_data();
    void darkThemeColor();
    void appPadding_data();
    void appPadding();
    void borders_data();
    void borders();
    void navBarBackground_data();
    void navBarBackground();
    void dashboardGradient_data();
    void dashboardGradient();
    void tableHeaderIsPrimaryAtOneFifth();
    void isObjectNullOrEmpty_data();
    void isObjectNullOrEmpty();

    void defaultDataFallsBackToDefaultTheme();
    void unreadableColourIsTransparentAndChangesNothing();
    void withoutControllerDefaultThemeInLightMode();

    void applicationIsRestyledOncePerRealChange();
    void paletteFollowsThemeAndMode_data();
    void paletteFollowsThemeAndMode();
    void styleSheetPaintsSurfacesAndButtons_data();
    void styleSheetPaintsSurfacesAndButtons();
    void everyTextIsRubik();
    void rolesFollowThemeAndMode_data();
    void rolesFollowThemeAndMode();
};

void TestTheme::screenSizeClasses_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<ScreenSizeClass>("expected");
    QTest::newRow("767.9") << 767.9 << ScreenSizeClass::small;
    QTest::newRow("768") << 768.0 << ScreenSizeClass::medium;
    QTest::newRow("1365.9") << 1365.9 << ScreenSizeClass::medium;
    QTest::newRow("1366") << 1366.0 << ScreenSizeClass::large;
    QTest::newRow("1949.9") << 1949.9 << ScreenSizeClass::large;
    QTest::newRow("1950") << 1950.0 << ScreenSizeClass::extraLarge;
    QTest::newRow("0") << 0.0 << ScreenSizeClass::small;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity()
                              << ScreenSizeClass::extraLarge;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN()
                                  << ScreenSizeClass::small;
}

void TestTheme::screenSizeClasses()
{
    QFETCH(double, width);
    QFETCH(ScreenSizeClass, expected);
    QCOMPARE(screenSizeClassForWidth(width), expected);
}

void TestTheme::darkThemeColor_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("n");
    QTest::addColumn<QColor>("expected");
    for (const bool dark : {false, true}) {
        const char *mode = dark ? "dark" : "light";
        QTest::addRow("%s 1", mode) << dark << 1 << argb(0xFF121212);
        QTest::addRow("%s 2", mode) << dark << 2 << argb(0xFF252525);
        QTest::addRow("%s 3", mode) << dark << 3 << argb(0xFF313131);
        QTest::addRow("%s 4", mode) << dark << 4 << argb(0xFF393D44);
        QTest::addRow("%s 0", mode) << dark << 0 << argb(0xFF121212);
        QTest::addRow("%s 7", mode) << dark << 7 << argb(0xFF121212);
    }
}

void TestTheme::darkThemeColor()
{
    QFETCH(bool, dark);
    QFETCH(int, n);
    QFETCH(QColor, expected);
    useTheme(purpleTheme, dark);
    QCOMPARE(ThemeHelper::getDarkThemeColor(n), expected);
}

void TestTheme::appPadding_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<int>("padding");
    QTest::addColumn<int>("paddingV2");
    QTest::newRow("767") << 767 << 10 << 10;
    QTest::newRow("768") << 768 << 15 << 12;
    QTest::newRow("1920") << 1920 << 15 << 12;
}

void TestTheme::appPadding()
{
    QFETCH(int, windowWidth);
    QFETCH(int, padding);
    QFETCH(int, paddingV2);
    QWidget window;
    window.resize(windowWidth, 600);
    auto *inner = new QWidget(&window);
    inner->setGeometry(0, 0, 100, 100); // the window's width counts, not the widget's
    QCOMPARE(ThemeHelper::getAppPadding(inner), QMargins(padding, padding, padding, padding));
    QCOMPARE(ThemeHelper::getAppPaddingV2(inner),
             QMargins(paddingV2, paddingV2, paddingV2, paddingV2));
}

void TestTheme::borders_data()
{
    QTest::addColumn<qsizetype>("theme");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("default light") << defaultTheme << false << argb(0xFFEAECEC);
    QTest::newRow("default dark") << defaultTheme << true << argb(0xFF313236);
    QTest::newRow("purple light") << purpleTheme << false << argb(0x1A1F1D2C);
    QTest::newRow("purple dark") << purpleTheme << true << argb(0xFF575859);
}

void TestTheme::borders()
{
    QFETCH(qsizetype, theme);
    QFETCH(bool, dark);
    QFETCH(QColor, colour);
    useTheme(theme, dark);
    const Qt::Edges all = Qt::TopEdge | Qt::BottomEdge | Qt::LeftEdge | Qt::RightEdge;
    QCOMPARE(ThemeHelper::getCommenBorder(), (ThemeBorder{colour, 1, all}));
    QCOMPARE(ThemeHelper::getAppBarShape(), (ThemeBorder{colour, 1, Qt::BottomEdge}));
}

void TestTheme::navBarBackground_data()
{
    QTest::addColumn<qsizetype>("theme");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("default light") << defaultTheme << false << argb(0xFF051838);
    QTest::newRow("purple light") << purpleTheme << false << QColor(Qt::white);
    QTest::newRow("green light") << greenTheme << false << QColor(Qt::white);
    QTest::newRow("black light") << qsizetype(3) << false << QColor(Qt::white);
    QTest::newRow("default dark") << defaultTheme << true << argb(0xFF252525);
}

void TestTheme::navBarBackground()
{
    QFETCH(qsizetype, theme);
    QFETCH(bool, dark);
    QFETCH(QColor, colour);
    useTheme(theme, dark);
    QCOMPARE(ThemeHelper::getNavBarBgColor(), colour);
    // The explicit light and dark getters ignore the mode.
    QCOMPARE(ThemeHelper::getNavBarLightBgColor(),
             theme == defaultTheme ? argb(0xFF051838) : QColor(Qt::white));
    QCOMPARE(ThemeHelper::getNavBarDarkBgColor(), argb(0xFF252525));
}

void TestTheme::dashboardGradient_data()
{
    QTest::addColumn<qsizetype>("theme");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("start");
    QTest::addColumn<QColor>("end");
    const QColor none = argb(0);
    QTest::newRow("purple light") << purpleTheme << false << argb(0xFF7B53E0) << argb(0xFF523797);
    QTest::newRow("black dark") << qsizetype(3) << true << argb(0xFF0C0C0E) << argb(0xFF242432);
    // Themes without a gradient in the mode give transparent colours, nothing else.
    QTest::newRow("green dark") << greenTheme << true << none << none;
    QTest::newRow("default light") << defaultTheme << false << none << none;
}

void TestTheme::dashboardGradient()
{
    QFETCH(qsizetype, theme);
    QFETCH(bool, dark);
    QFETCH(QColor, start);
    QFETCH(QColor, end);
    ThemeConfigController *controller = useTheme(theme, dark);
    QCOMPARE(ThemeHelper::getDashBoardGradientColors(), (QList<QColor>{start, end}));
    QCOMPARE(controller->selectedTheme(), themeList().at(theme));
}

void TestTheme::tableHeaderIsPrimaryAtOneFifth()
{
    useTheme(purpleTheme, false);
    QColor expected = argb(0xFF6963B5);
    expected.setAlpha(51);
    QCOMPARE(ThemeHelper::getTableHeaderColor(), expected);
}

void TestTheme::isObjectNullOrEmpty_data()
{
    QTest::addColumn<std::optional<QString>>("id");
    QTest::addColumn<bool>("expected");
    QTest::newRow("built-in 2.0") << std::optional<QString>(u"2.0"_s) << false;
    QTest::newRow("built-in 1.02") << std::optional<QString>(u"1.02"_s) << false;
    QTest::newRow("unknown id") << std::optional<QString>(u"9.9"_s) << true;
    QTest::newRow("empty id") << std::optional<QString>(QString()) << true;
    QTest::newRow("no id") << std::optional<QString>() << true;
}

void TestTheme::isObjectNullOrEmpty()
{
    QFETCH(std::optional<QString>, id);
    QFETCH(bool, expected);
    ThemeModel theme = themeList().at(purpleTheme);
    theme.id = id;
    QCOMPARE(ThemeHelper::isObjectNullOrEmpty(theme), expected);
}

void TestTheme::defaultDataFallsBackToDefaultTheme()
{
    ThemeConfigController *controller = useTheme(purpleTheme, false);
    controller->getThemeDefaultData(std::nullopt);
    QCOMPARE(controller->selectedTheme(), themeList().at(defaultTheme));
    QCOMPARE(ThemeHelper::primaryColor(), argb(0xFF043B87));

    // A stored theme keeps its own colours even when its id is a built-in one.
    ThemeModel stored = themeList().at(purpleTheme);
    if (!stored.lightTheme)
        QFAIL("the built-in theme has no light colours");
    stored.lightTheme->primaryColor = u"0xFF112233"_s;
    controller->getThemeDefaultData(stored);
    QCOMPARE(controller->selectedTheme(), stored);
    QCOMPARE(ThemeHelper::primaryColor(), argb(0xFF112233));
}

void TestTheme::unreadableColourIsTransparentAndChangesNothing()
{
    ThemeConfigController *controller = useTheme(purpleTheme, true);
    ThemeModel damaged = themeList().at(purpleTheme);
    if (!damaged.darkTheme)
        QFAIL("the built-in theme has no dark colours");
    damaged.darkTheme->color2 = u"0xNOTHEX"_s;
    damaged.darkTheme->color3 = QString();
    damaged.darkTheme->color4.reset();
    controller->applyTheme(damaged);
    QSignalSpy changes(controller, &ThemeConfigController::themeChanged);

    QCOMPARE(ThemeHelper::getDarkThemeColor(2), argb(0));
    QCOMPARE(ThemeHelper::getDarkThemeColor(3), argb(0));
    QCOMPARE(ThemeHelper::getDarkThemeColor(4), argb(0));
    QCOMPARE(ThemeHelper::getDarkThemeColor(1), argb(0xFF121212));
    // Reading a bad colour neither swaps the theme nor restyles anything.
    QCOMPARE(controller->selectedTheme(), damaged);
    QCOMPARE(changes.count(), 0);
}

void TestTheme::withoutControllerDefaultThemeInLightMode()
{
    QVERIFY(!ThemeHelper::controller());
    QVERIFY(getThemeStatus());
    QCOMPARE(ThemeHelper::primaryColor(), argb(0xFF043B87));
    QCOMPARE(ThemeHelper::textColor(), argb(0xFF071524));
}

void TestTheme::applicationIsRestyledOncePerRealChange()
{
    ThemeConfigController *controller = useTheme(purpleTheme, false);
    QSignalSpy changes(controller, &ThemeConfigController::themeChanged);

    controller->applyTheme(themeList().at(purpleTheme));
    controller->setDarkMode(false);
    QCOMPARE(changes.count(), 0);

    controller->setDarkMode(true);
    QCOMPARE(changes.count(), 1);
    QVERIFY(controller->isDark());
    QVERIFY(!getThemeStatus());
    QCOMPARE(ThemeHelper::textColor(), QColor(Qt::white));

    controller->applyTheme(themeList().at(greenTheme));
    QCOMPARE(changes.count(), 2);
    QCOMPARE(ThemeHelper::primaryColor(), argb(0xFF287F71));
    QVERIFY(qApp->styleSheet().contains(u"#287f71"_s));
}

void TestTheme::paletteFollowsThemeAndMode_data()
{
    QTest::addColumn<qsizetype>("theme");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("highlight");
    QTest::newRow("purple light") << purpleTheme << false << argb(0xFFEBECF1) << argb(0xFF071524)
                                  << argb(0xFF6963B5);
    QTest::newRow("purple dark") << purpleTheme << true << argb(0xFF121212) << QColor(Qt::white)
                                 << argb(0xFF6963B5);
    QTest::newRow("green light") << greenTheme << false << argb(0xFFEBECF1) << argb(0xFF071524)
                                 << argb(0xFF287F71);
}

void TestTheme::paletteFollowsThemeAndMode()
{
    QFETCH(qsizetype, theme);
    QFETCH(bool, dark);
    QFETCH(QColor, window);
    QFETCH(QColor, text);
    QFETCH(QColor, highlight);
    ThemeConfigController *controller = useTheme(theme, dark);
    const QPalette palette = QApplication::palette();
    QCOMPARE(palette.color(QPalette::Window), window);
    QCOMPARE(palette.color(QPalette::WindowText), text);
    QCOMPARE(palette.color(QPalette::Highlight), highlight);
    // The built data of either mode is there on demand, whichever is in force.
    QCOMPARE(controller->lightThemeData().palette.color(QPalette::Window), argb(0xFFEBECF1));
    QCOMPARE(controller->darkThemeData().palette.color(QPalette::Window), argb(0xFF121212));
    // Every token of the style sheet is filled in either mode, opaque colours and translucent.
    for (const ThemeData &data : {controller->lightThemeData(), controller->darkThemeData()}) {
        QVERIFY2(!data.styleSheet.contains(u'@'), qPrintable(data.styleSheet));
        QVERIFY(data.styleSheet.contains(highlight.name(QColor::HexRgb)));
        // The primary's translucent tints keep their alpha.
        QVERIFY(data.styleSheet.contains(u"rgba(%1, %2, %3, "_s.arg(highlight.red())
                                             .arg(highlight.green())
                                             .arg(highlight.blue())));
    }
}

void TestTheme::styleSheetPaintsSurfacesAndButtons_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("card");
    QTest::addColumn<QColor>("page");
    QTest::newRow("light") << false << QColor(Qt::white) << argb(0xFFEBECF1);
    QTest::newRow("dark") << true << argb(0xFF252525) << argb(0xFF121212);
}

void TestTheme::styleSheetPaintsSurfacesAndButtons()
{
    QFETCH(bool, dark);
    QFETCH(QColor, card);
    QFETCH(QColor, page);
    useTheme(purpleTheme, dark);
    QFrame root;
    setPageSurface(&root);
    auto *layout = new QVBoxLayout(&root);
    auto *panel = new QFrame(&root);
    setSurface(panel, 2, 5);
    panel->setFixedSize(120, 60);
    auto *button = new QPushButton(u"Save"_s, &root);
    setThemeRole(button, u"primary"_s);
    layout->addWidget(panel);
    layout->addWidget(button);
    root.resize(200, 160);
    root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&root));

    QCOMPARE(panel->grab().toImage().pixelColor(60, 30), card);
    QCOMPARE(root.grab().toImage().pixelColor(2, 2), page);
    QVERIFY(countPixels(button->grab().toImage(), argb(0xFF6963B5)) > button->width() * 10);
}

void TestTheme::everyTextIsRubik()
{
    useTheme(purpleTheme, false);
    QCOMPARE(QApplication::font().family(), u"Rubik"_s);
    QWidget widget;
    QCOMPARE(QFontInfo(widget.font()).family(), u"Rubik"_s);
}

void TestTheme::rolesFollowThemeAndMode_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("surface");
    QTest::addColumn<QColor>("text");
    QTest::newRow("light") << false << QColor(Qt::white) << argb(0xFF071524);
    QTest::newRow("dark") << true << argb(0xFF252525) << QColor(Qt::white);
}

// The roles screens draw with, and the form styles the application sheet gives by role.
void TestTheme::rolesFollowThemeAndMode()
{
    QFETCH(bool, dark);
    QFETCH(QColor, surface);
    QFETCH(QColor, text);
    useTheme(purpleTheme, dark);
    const ThemeRoles roles = ThemeHelper::roles();
    QCOMPARE(roles.surface, surface);
    QCOMPARE(roles.text, text);
    QCOMPARE(roles.primary, argb(0xFF6963B5));
    QCOMPARE(roles.primaryTint20.alpha(), 51);
    QCOMPARE(roles.danger, argb(0xFFEB6363));
    QCOMPARE(roles.success, argb(0xFF3BCF88));
    QCOMPARE(roles.warning, argb(0xFFF6761A));
    QCOMPARE(ThemeHelper::roles(!dark).surface == surface, false);

    QFrame card;
    setThemeRole(&card, u"card"_s);
    auto *layout = new QVBoxLayout(&card);
    layout->setContentsMargins(20, 20, 20, 20);
    auto *button = new QPushButton(u"Continue"_s, &card);
    setThemeRole(button, u"formPrimary"_s);
    auto *field = new QLineEdit(&card);
    setThemeRole(field, u"formField"_s);
    layout->addWidget(button);
    layout->addWidget(field);
    card.resize(240, 160);
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    QCOMPARE(card.grab().toImage().pixelColor(10, 80), surface);
    QCOMPARE(button->height(), 42);
    QVERIFY(countPixels(button->grab().toImage(), roles.primary) > button->width() * 10);
    QCOMPARE(field->grab().toImage().pixelColor(field->width() / 2, field->height() - 6),
             roles.raised);
}

ORVANE_TEST_MAIN(TestTheme)
#include "tst_theme.moc"
