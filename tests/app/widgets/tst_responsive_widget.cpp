#include "app/widgets/responsive_widget.h"
#include "support/test_main.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <limits>

using namespace Qt::StringLiterals;

using Variant = ResponsiveWidget::Variant;

namespace {

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Variants that count how often they were built.
struct Builds
{
    int large = 0;
    int medium = 0;
    int small = 0;

    ResponsiveWidget *make(bool withMedium, QWidget *parent = nullptr)
    {
        return new ResponsiveWidget(
            [this](QWidget *parent) {
                ++large;
                return new QLabel(u"large"_s, parent);
            },
            withMedium ? ResponsiveWidget::Factory([this](QWidget *parent) {
                ++medium;
                return new QLabel(u"medium"_s, parent);
            })
                       : ResponsiveWidget::Factory(),
            [this](QWidget *parent) {
                ++small;
                return new QLabel(u"small"_s, parent);
            },
            parent);
    }
};

// A top-level window whose only content is the widget under test.
struct Window
{
    Window(QWidget *content, int width)
    {
        auto *layout = new QVBoxLayout(&widget);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(content);
        widget.resize(width, 700);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
    }
    void resize(int width)
    {
        widget.resize(width, 700);
        QCoreApplication::processEvents();
    }
    QWidget widget;
};

// The one window class that the four tests give `context`.
QString windowClass(const QWidget *context)
{
    if (ResponsiveWidget::isSmallScreen(context))
        return u"small"_s;
    if (ResponsiveWidget::isMediumScreen(context))
        return u"medium"_s;
    if (ResponsiveWidget::isLargeScreen(context))
        return u"large"_s;
    return ResponsiveWidget::isExtraLargeScreen(context) ? u"extra large"_s : QString();
}

// A variant that, as many screens do, lays itself out by the window's class while it is made:
// it notes what itself and a child made in its constructor were told then.
struct SeenWhileMade
{
    QString variant;
    QString child;
    const QWidget *parent = nullptr;
};

class ClassReadingVariant : public QLabel
{
public:
    ClassReadingVariant(SeenWhileMade &seen, QWidget *parent)
        : QLabel(parent)
    {
        seen.variant = windowClass(this);
        seen.child = windowClass(new QWidget(this));
        seen.parent = parentWidget();
    }
};

QString shown(const ResponsiveWidget *w)
{
    auto *label = qobject_cast<QLabel *>(w->currentWidget());
    return label ? label->text() : QString();
}

} // namespace

class TestResponsiveWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void variantForWidth_data();
    void variantForWidth();
    void windowTests_data();
    void windowTests();
    void showsVariantForGivenWidth_data();
    void showsVariantForGivenWidth();
    void measuresItsOwnSpaceNotTheWindow();
    void switchesLiveAndBuildsAfresh();
    void resizeWithinAClassKeepsTheVariant();
    void variantIsMadeInItsPlace_data();
    void variantIsMadeInItsPlace();
};

void TestResponsiveWidget::variantForWidth_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<bool>("hasMedium");
    QTest::addColumn<Variant>("expected");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("767.9") << 767.9 << true << Variant::small;
    QTest::newRow("768") << 768.0 << true << Variant::medium;
    QTest::newRow("1365.9") << 1365.9 << true << Variant::medium;
    QTest::newRow("1366") << 1366.0 << true << Variant::large;
    QTest::newRow("3000") << 3000.0 << true << Variant::large;
    QTest::newRow("unbounded") << inf << true << Variant::large;
    QTest::newRow("not a number") << nan << true << Variant::small;
    QTest::newRow("no medium, 1000") << 1000.0 << false << Variant::large;
    QTest::newRow("no medium, 700") << 700.0 << false << Variant::small;
    QTest::newRow("no medium, 3000") << 3000.0 << false << Variant::large;
}

void TestResponsiveWidget::variantForWidth()
{
    QFETCH(double, width);
    QFETCH(bool, hasMedium);
    QFETCH(Variant, expected);
    QCOMPARE(ResponsiveWidget::variantForWidth(width, hasMedium), expected);
}

void TestResponsiveWidget::windowTests_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");
    QTest::newRow("767") << 767 << u"small"_s;
    QTest::newRow("768") << 768 << u"medium"_s;
    QTest::newRow("1365") << 1365 << u"medium"_s;
    QTest::newRow("1366") << 1366 << u"large"_s;
    QTest::newRow("1949") << 1949 << u"large"_s;
    QTest::newRow("1950") << 1950 << u"extra large"_s;
}

void TestResponsiveWidget::windowTests()
{
    QFETCH(int, width);
    QFETCH(QString, expected);
    QWidget window;
    window.resize(width, 600);
    auto *inner = new QWidget(&window);
    inner->setGeometry(0, 0, 50, 50);
    const QList<QPair<QString, bool>> answers = {
        {u"small"_s, ResponsiveWidget::isSmallScreen(inner)},
        {u"medium"_s, ResponsiveWidget::isMediumScreen(inner)},
        {u"large"_s, ResponsiveWidget::isLargeScreen(inner)},
        {u"extra large"_s, ResponsiveWidget::isExtraLargeScreen(inner)},
    };
    QStringList trueOnes;
    for (const auto &[name, answer] : answers) {
        if (answer)
            trueOnes.append(name);
    }
    QCOMPARE(trueOnes, QStringList{expected});
}

void TestResponsiveWidget::showsVariantForGivenWidth_data()
{
    QTest::addColumn<bool>("withMedium");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no medium, 1000") << false << 1000 << u"large"_s;
    QTest::newRow("no medium, 700") << false << 700 << u"small"_s;
    QTest::newRow("no medium, 3000") << false << 3000 << u"large"_s;
    QTest::newRow("medium, 1000") << true << 1000 << u"medium"_s;
    QTest::newRow("medium, 1366") << true << 1366 << u"large"_s;
}

void TestResponsiveWidget::showsVariantForGivenWidth()
{
    QFETCH(bool, withMedium);
    QFETCH(int, width);
    QFETCH(QString, expected);
    Builds builds;
    ResponsiveWidget *responsive = builds.make(withMedium);
    Window window(responsive, width);
    QCOMPARE(shown(responsive), expected);
    QCOMPARE(responsive->currentWidget()->geometry(), responsive->rect());
    QCOMPARE(builds.large + builds.medium + builds.small, 1);
}

void TestResponsiveWidget::measuresItsOwnSpaceNotTheWindow()
{
    QWidget window;
    window.resize(1920, 1000);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QDialog dialog(&window);
    auto *layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    Builds builds;
    ResponsiveWidget *responsive = builds.make(true);
    layout->addWidget(responsive);
    dialog.resize(600, 400);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QCOMPARE(shown(responsive), u"small"_s);
    // The width tests see the application window behind the dialog.
    QVERIFY(ResponsiveWidget::isLargeScreen(responsive));
    QVERIFY(!ResponsiveWidget::isSmallScreen(responsive));

    // A 1500 window whose screens sit beside a 260 side menu: the window is large, the
    // content (1240) gets the medium variant.
    QWidget wide;
    auto *row = new QHBoxLayout(&wide);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto *menu = new QWidget(&wide);
    menu->setFixedWidth(260);
    row->addWidget(menu);
    ResponsiveWidget *content = builds.make(true);
    row->addWidget(content);
    wide.resize(1500, 800);
    wide.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wide));
    QCOMPARE(content->width(), 1240);
    QCOMPARE(shown(content), u"medium"_s);
    QVERIFY(ResponsiveWidget::isLargeScreen(content));
}

void TestResponsiveWidget::switchesLiveAndBuildsAfresh()
{
    Builds builds;
    ResponsiveWidget *responsive = builds.make(true);
    Window window(responsive, 1400);
    QCOMPARE(responsive->currentVariant(), Variant::large);
    QPointer<QWidget> first = responsive->currentWidget();

    window.resize(1000);
    QCOMPARE(responsive->currentVariant(), Variant::medium);
    flushDeletes();
    QVERIFY(!first); // the variant that was left is gone

    window.resize(700);
    QCOMPARE(shown(responsive), u"small"_s);

    window.resize(1400);
    QCOMPARE(shown(responsive), u"large"_s);
    QCOMPARE(builds.large, 2); // built again, not brought back
    QCOMPARE(builds.medium, 1);
    QCOMPARE(builds.small, 1);
    flushDeletes();
    QCOMPARE(responsive->findChildren<QLabel *>().size(), 1);
}

void TestResponsiveWidget::resizeWithinAClassKeepsTheVariant()
{
    Builds builds;
    ResponsiveWidget *responsive = builds.make(true);
    Window window(responsive, 800);
    QPointer<QWidget> medium = responsive->currentWidget();
    window.resize(1200);
    window.resize(900);
    flushDeletes();
    QVERIFY(medium);
    QCOMPARE(responsive->currentWidget(), medium.data());
    QCOMPARE(medium->width(), 900);
    QCOMPARE(builds.medium, 1);
}

void TestResponsiveWidget::variantIsMadeInItsPlace_data()
{
    QTest::addColumn<bool>("withMedium");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1366, large") << false << 1366 << u"large"_s;
    QTest::newRow("1000, medium") << true << 1000 << u"medium"_s;
    QTest::newRow("1000, no medium") << false << 1000 << u"medium"_s;
    QTest::newRow("700, small") << true << 700 << u"small"_s;
    QTest::newRow("1950, extra large") << false << 1950 << u"extra large"_s;
}

// While a variant is made, it and its children already stand in the window they will be
// shown in, so a variant built at 1366 lays itself out as large, not as a parentless window.
void TestResponsiveWidget::variantIsMadeInItsPlace()
{
    QFETCH(bool, withMedium);
    QFETCH(int, width);
    QFETCH(QString, expected);
    SeenWhileMade seen;
    const auto make = [&seen](QWidget *parent) { return new ClassReadingVariant(seen, parent); };
    auto *responsive =
        new ResponsiveWidget(make, withMedium ? ResponsiveWidget::Factory(make) : nullptr, make);
    Window window(responsive, width);
    QCOMPARE(seen.parent, responsive);
    QCOMPARE(seen.variant, expected);
    QCOMPARE(seen.child, expected);
    QCOMPARE(responsive->currentWidget()->parentWidget(), responsive);
}

ORVANE_TEST_MAIN(TestResponsiveWidget)
#include "tst_responsive_widget.moc"
