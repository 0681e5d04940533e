#include "app/theme/theme_helper.h"
#include "app/widgets/custom_toggle_buttons.h"
#include "look_test_support.h"
#include "support/test_main.h"

#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The colour in the middle of a cell, away from its text.
QColor cellColour(CustomToggleButtons &toggle, int index)
{
    const QImage image = toggle.grab().toImage();
    const QRect cell = toggle.cellRect(index);
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(int((cell.left() + 8) * ratio), int(cell.center().y() * ratio));
}

} // namespace

class TestCustomToggleButtons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { Container::reset(); }

    // The value picks the white cell; an empty value (or one no option equals) picks none.
    void valueSelectsACell_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("selected");
        QTest::newRow("empty") << QString() << -1;
        QTest::newRow("product") << u"Product"_s << 0;
        QTest::newRow("service") << u"Service"_s << 1;
        QTest::newRow("unknown") << u"Bundle"_s << -1;
    }
    void valueSelectsACell()
    {
        QFETCH(QString, value);
        QFETCH(int, selected);
        CustomToggleButtons toggle({u"Product"_s, u"Service"_s}, value, {}, 300);
        toggle.resize(toggle.sizeHint());
        QCOMPARE(toggle.selectedIndex(), selected);
        for (int i = 0; i < 2; ++i) {
            const QColor colour = cellColour(toggle, i);
            QCOMPARE(colour == QColor(Qt::white), i == selected);
        }
    }

    // A tap reports the cell's text, also for the cell already selected; after the caller
    // passes the value back only that cell turns white.
    void tapReportsTheOption()
    {
        QStringList reported;
        CustomToggleButtons *pointer = nullptr;
        CustomToggleButtons toggle(
            {u"Product"_s, u"Service"_s}, QString(),
            [&](const QString &option) {
                reported.append(option);
                pointer->setValue(option);
            },
            300);
        pointer = &toggle;
        toggle.resize(toggle.sizeHint());
        QCOMPARE(toggle.size(), QSize(300, 43));
        QTest::mouseClick(&toggle, Qt::LeftButton, {}, toggle.cellRect(1).center());
        QTest::mouseClick(&toggle, Qt::LeftButton, {}, toggle.cellRect(1).center());
        QCOMPARE(reported, (QStringList{u"Service"_s, u"Service"_s}));
        QCOMPARE(toggle.selectedIndex(), 1);
        QTRY_COMPARE(cellColour(toggle, 1), QColor(Qt::white));
        QVERIFY(cellColour(toggle, 0) != QColor(Qt::white));
        // Between the cells nothing is reported.
        QTest::mouseClick(&toggle, Qt::LeftButton, {}, QPoint(toggle.cellRect(0).right() + 3, 20));
        QCOMPARE(reported.size(), 2);
    }

    // Cells share the width equally, each followed by 5 pixels, inside 4 of padding.
    void cellsShareTheWidth()
    {
        CustomToggleButtons toggle({u"Product"_s, u"Service"_s}, QString(), {}, 300);
        toggle.resize(toggle.sizeHint());
        QCOMPARE(toggle.cellRect(0), QRect(4, 4, 141, 35));
        QCOMPARE(toggle.cellRect(1), QRect(150, 4, 141, 35));
    }

    // Without a width the pill is 30 % of the window's width.
    void defaultWidthFollowsTheWindow()
    {
        QWidget window;
        window.resize(1000, 600);
        auto *toggle = new CustomToggleButtons({u"Product"_s, u"Service"_s}, QString(), {},
                                               std::nullopt, &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(toggle->sizeHint(), QSize(300, 43));
    }

    void screenshots_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void screenshots()
    {
        QFETCH(bool, dark);
        look_test::useTheme(0, dark);
        QWidget page;
        auto *column = new QVBoxLayout(&page);
        column->addWidget(
            new CustomToggleButtons({u"Product"_s, u"Service"_s}, QString(), {}, 300, &page));
        column->addWidget(
            new CustomToggleButtons({u"Product"_s, u"Service"_s}, u"Service"_s, {}, 300, &page));
        page.setAutoFillBackground(true);
        page.resize(340, 120);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        {
            // The two pairs are painted, the second with "Service" chosen.
            const QList<CustomToggleButtons *> pairs = page.findChildren<CustomToggleButtons *>();
            QCOMPARE(pairs.size(), 2);
            for (const CustomToggleButtons *pair : pairs)
                QVERIFY(pair->isVisible() && pair->width() >= 300 && pair->height() > 20);
            QCOMPARE(pairs.at(1)->value(), u"Service"_s);
        }
        look_test::saveScreenshot(&page,
                                  dark ? u"toggle-buttons-dark"_s : u"toggle-buttons-light"_s);
    }
};

ORVANE_TEST_MAIN(TestCustomToggleButtons)
#include "tst_custom_toggle_buttons.moc"
