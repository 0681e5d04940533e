#include "app/core/app_assets.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/grid/data_grid.h"
#include "app/widgets/grid/grid_parts.h"
#include "app/widgets/grid/record_columns.h"
#include "look_test_support.h"
#include "support/test_main.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace grid;
using namespace look_test;

namespace {

struct StockLine
{
    QString item;
    QString unit;
    double quantity = 0;
    double amount = 0;
};

QList<StockLine> stockLines(int count)
{
    const QStringList items{u"Black Pepper 250 g"_s, u"Cardamom 100 g"_s, u"Basmati Rice 5 kg"_s,
                            u"Coconut Oil 1 L"_s, u"Tea Powder 500 g"_s};
    QList<StockLine> lines;
    for (int i = 0; i < count; ++i)
        lines.append({items.at(i % items.size()), i % 2 ? u"pcs"_s : u"kg"_s, 3.0 * i + 1,
                      1250.5 * (i + 1)});
    return lines;
}

RecordColumns<StockLine> stockColumns(double width)
{
    RecordColumns<StockLine> columns;
    columns
        .add({.title = u"Item"_s, .field = u"item"_s, .width = width, .widthInPixels = true},
             &StockLine::item)
        .add({.title = u"Unit"_s, .field = u"unit"_s, .width = width, .widthInPixels = true},
             &StockLine::unit)
        .add({.title = u"Quantity"_s,
              .field = u"quantity"_s,
              .type = ColumnType::number,
              .width = width,
              .widthInPixels = true},
             &StockLine::quantity)
        .add({.title = u"Amount"_s,
              .field = u"amount"_s,
              .type = ColumnType::number,
              .pattern = u"#,###.##"_s,
              .width = width,
              .widthInPixels = true,
              .alignment = Qt::AlignRight},
             &StockLine::amount);
    return columns;
}

struct StyledGrid
{
    QWidget window;
    DataGrid *grid = nullptr;
    QWidget *page = nullptr; // records the keys the grid lets through

    explicit StyledGrid(PlutoTableStyleOptions options, double columnWidth = 150,
                        QSize size = {1000, 600})
    {
        const RecordColumns<StockLine> columns = stockColumns(columnWidth);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(10, 10, 10, 10);
        grid = new DataGrid(columns.columns(), &window);
        grid->setStyleOptions(options);
        grid->setClientRows(columns.rows(stockLines(12)));
        grid->setPageSize(0);
        layout->addWidget(grid);
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    int columnsWidth() const
    {
        int total = 0;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            total += grid->view()->columnWidth(c);
        return total;
    }
};

// The key events that reach the window past the grid.
class KeyRecorder : public QObject
{
public:
    QList<int> keys;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            keys.append(static_cast<QKeyEvent *>(event)->key());
        return false;
    }
};

} // namespace

class TestGridStyle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { loadAppFonts(); }
    void cleanup() { Container::reset(); }

    void styleFollowsTheTheme_data();
    void styleFollowsTheTheme();
    void knobs_data();
    void knobs();
    void rowsAndTitlesAreAsHighAsTheStyleSays();
    void activeCellHasTheLightBlueBorder();
    void escape();
    void filterFieldsDrawnAsPainted();
    void filterFieldsInTheCellFont_data();
    void filterFieldsInTheCellFont();
    void scaleMode_data();
    void scaleMode();
    void themeChangeRestylesAShownGrid();
    void screenshots_data();
    void screenshots();
};

void TestGridStyle::styleFollowsTheTheme_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestGridStyle::styleFollowsTheTheme()
{
    QFETCH(bool, dark);
    useTheme(0, dark);
    const GridStyle style = getPlutoTableStyle();
    const QColor navy = argb(0xFF071524);
    const QColor white(Qt::white);
    const QColor primary = ThemeHelper::primaryColor();
    QCOMPARE(style.gridBackgroundColor, dark ? ThemeHelper::getDarkThemeColor(2) : white);
    QCOMPARE(style.activatedColor, ThemeHelper::withOpacity(primary, 0.1));
    QCOMPARE(style.checkedColor, ThemeHelper::withOpacity(primary, 0.2));
    QCOMPARE(style.iconColor, dark ? white : ThemeHelper::withOpacity(navy, 0.5));
    QCOMPARE(style.disabledIconColor, dark ? white : navy);
    QCOMPARE(style.menuBackgroundColor, dark ? argb(0xFF142438) : white);
    QCOMPARE(style.gridBorderColor, ThemeHelper::borderColor());
    QCOMPARE(style.borderColor, ThemeHelper::borderColor());
    QCOMPARE(style.activatedBorderColor, argb(0xFF03A9F4));
    QCOMPARE(style.inactivatedBorderColor, dark ? argb(0xFF142438) : white);
    QCOMPARE(style.columnTextColor, dark ? white : navy);
    QCOMPARE(style.cellTextColor, dark ? white : navy);
    for (const auto &[font, weight] : {std::pair{style.columnTextStyle, QFont::Medium},
                                       std::pair{style.cellTextStyle, QFont::Normal}}) {
        QCOMPARE(font.family(), u"Nunito Sans"_s);
        QCOMPARE(font.pixelSize(), 13);
        QCOMPARE(font.weight(), weight);
    }
    QCOMPARE(style.columnHeight, 45);
    QCOMPARE(style.columnFilterHeight, 45);
    QCOMPARE(style.iconSize, 18);
    QCOMPARE(style.cellHorizontalPadding, 10);
    QCOMPARE(style.filterPadding, 5);
    QCOMPARE(style.popupBorderRadius, 0.0);
    QVERIFY(style.escapeAction);
}

void TestGridStyle::knobs_data()
{
    QTest::addColumn<qreal>("radius");
    QTest::addColumn<bool>("scale");
    QTest::addColumn<qreal>("rowHeight");

    QTest::newRow("defaults") << 10.0 << true << 50.0;
    QTest::newRow("square, no scaling, 70") << 0.0 << false << 70.0;
    QTest::newRow("5, 80") << 5.0 << true << 80.0;
}

void TestGridStyle::knobs()
{
    QFETCH(qreal, radius);
    QFETCH(bool, scale);
    QFETCH(qreal, rowHeight);
    const GridStyle style =
        getPlutoTableStyle({.borderRadius = radius, .isScaleMode = scale, .rowHeight = rowHeight});
    QCOMPARE(style.gridBorderRadius, radius);
    QCOMPARE(style.scaleMode, scale);
    QCOMPARE(style.rowHeight, qRound(rowHeight));
}

// Rows as high as asked, in both the scrolled and the frozen view; titles and filters 45.
void TestGridStyle::rowsAndTitlesAreAsHighAsTheStyleSays()
{
    StyledGrid w({.borderRadius = 8, .isScaleMode = true, .rowHeight = 70});
    GridTableView *view = w.grid->view();
    QCOMPARE(w.grid->gridStyle().rowHeight, 70);
    QCOMPARE(view->rowHeight(0), 70);
    QCOMPARE(view->frozenView()->verticalHeader()->defaultSectionSize(), 70);
    QCOMPARE(view->horizontalHeader()->height(), 45);
    w.grid->setFilterRowVisible(true);
    QTRY_COMPARE(view->horizontalHeader()->height(), 90);
    // The cells and titles are set in Nunito Sans.
    QCOMPARE(QFontInfo(view->font()).family(), u"Nunito Sans"_s);
    QCOMPARE(QFontInfo(view->horizontalHeader()->font()).family(), u"Nunito Sans"_s);
}

// The active cell is outlined in light blue while the grid has the focus; the cell left behind
// is not.
void TestGridStyle::activeCellHasTheLightBlueBorder()
{
    StyledGrid w({});
    GridTableView *view = w.grid->view();
    const QColor blue = argb(0xFF03A9F4);
    const auto outline = [view, &blue](const QModelIndex &index) {
        const QRect cell = view->visualRect(index).adjusted(-1, -1, 1, 1);
        return countPixels(view->viewport()->grab(cell).toImage(), blue, 10);
    };
    const QModelIndex first = w.grid->model()->index(2, 2);
    const QModelIndex second = w.grid->model()->index(4, 1);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(first).center());
    QTRY_COMPARE(view->currentIndex(), first);
    const QRect cell = view->visualRect(first);
    QVERIFY2(outline(first) >= cell.width() * 2 + cell.height(),
             qPrintable(QString::number(outline(first))));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(second).center());
    QTRY_COMPARE(view->currentIndex(), second);
    QVERIFY(outline(second) >= cell.height() * 2);
    QCOMPARE(outline(first), 0);
    // Enter moves the active cell down.
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(view->currentIndex(), w.grid->model()->index(5, 1));
}

// Escape first leaves a filter field, then lets the active cell go; only then does the page
// get it.
void TestGridStyle::escape()
{
    StyledGrid w({});
    KeyRecorder page;
    w.window.installEventFilter(&page);
    GridTableView *view = w.grid->view();
    w.grid->setFilterRowVisible(true);
    GridFilterField *filter = view->filterHeader()->field(1);
    QVERIFY(filter);
    QTRY_VERIFY(filter->isVisible());
    QTest::mouseClick(filter->lineEdit(), Qt::LeftButton);
    QTRY_COMPARE(QApplication::focusWidget(), filter->lineEdit());
    QTest::keyClicks(filter->lineEdit(), u"kg"_s);
    view->setCurrentIndex(w.grid->model()->index(1, 1));

    QTest::keyClick(filter->lineEdit(), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(view));
    QCOMPARE(filter->value(), u"kg"_s); // the filter stays
    QVERIFY(view->currentIndex().isValid());
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(!view->currentIndex().isValid());
    QVERIFY(page.keys.isEmpty());
    QTest::keyClick(view, Qt::Key_Escape);
    QCOMPARE(page.keys, QList<int>{Qt::Key_Escape});
}

// A filter field's input, while nobody is at it, is drawn from a picture of its last real
// paint: the picture looks as that paint did, and a change of what it shows (the text typed, the
// comparison's placeholder, the theme) is painted afresh, never left stale.
void TestGridStyle::filterFieldsDrawnAsPainted()
{
    useTheme(0, false);
    StyledGrid w({});
    w.grid->setFilterRowVisible(true);
    GridFilterField *filter = w.grid->view()->filterHeader()->field(1);
    QVERIFY(filter);
    QTRY_VERIFY(filter->isVisible());
    QLineEdit *edit = filter->lineEdit();
    const auto shot = [edit] {
        QCoreApplication::processEvents();
        return edit->grab().toImage();
    };
    const QImage empty = shot();

    filter->setValue(u"kg"_s);
    const QImage typed = edit->grab().toImage(); // painted for real: the text changed
    QVERIFY(typed != empty);
    QCOMPARE(shot(), typed); // from the picture taken after it
    QCOMPARE(shot(), typed);

    filter->setValue(QString());
    QCOMPARE(shot(), empty);

    filter->setOp(u"Equals"_s);
    const QImage equals = shot();
    QVERIFY(equals != empty);
    QCOMPARE(shot(), equals);

    useTheme(0, true);
    QTRY_VERIFY(shot() != equals);
}

void TestGridStyle::filterFieldsInTheCellFont_data()
{
    QTest::addColumn<bool>("onAsMade");
    // List screens turn the row on as they make their grid, reports once it has loaded.
    QTest::newRow("filter row on as the grid is made") << true;
    QTest::newRow("filter row on once the grid shows") << false;
}

// A filter field writes in the cells' font, in a box the height of the filter row less its
// padding of 5 all round, whenever the row was turned on.
void TestGridStyle::filterFieldsInTheCellFont()
{
    QFETCH(bool, onAsMade);
    const RecordColumns<StockLine> columns = stockColumns(150);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *grid = new DataGrid(columns.columns());
    if (onAsMade)
        grid->setFilterRowVisible(true);
    grid->setStyleOptions({.borderRadius = 10});
    grid->setClientRows(columns.rows(stockLines(3)));
    grid->setPageSize(0);
    layout->addWidget(grid);
    window.resize(1000, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (!onAsMade)
        grid->setFilterRowVisible(true);
    GridFilterField *filter = grid->view()->filterHeader()->field(1);
    QVERIFY(filter);
    QTRY_VERIFY(filter->isVisible());

    const QFont cells = getPlutoTableStyle().cellTextStyle;
    const QFont written = filter->lineEdit()->font();
    QCOMPARE(written.family(), cells.family());
    QCOMPARE(written.pixelSize(), cells.pixelSize());
    QCOMPARE(written.weight(), cells.weight());
    QCOMPARE(filter->height(), 35);
    QCOMPARE(filter->lineEdit()->height(), 35);
}

void TestGridStyle::scaleMode_data()
{
    QTest::addColumn<bool>("scale");
    QTest::addColumn<double>("columnWidth");

    QTest::newRow("scale: narrow columns stretched") << true << 100.0;
    QTest::newRow("scale: wide columns shrunk") << true << 400.0;
    QTest::newRow("no scaling: narrow columns kept") << false << 100.0;
    QTest::newRow("no scaling: wide columns kept") << false << 400.0;
}

void TestGridStyle::scaleMode()
{
    QFETCH(bool, scale);
    QFETCH(double, columnWidth);
    StyledGrid w({.borderRadius = 10, .isScaleMode = scale, .rowHeight = 50}, columnWidth);
    const int available = w.grid->view()->viewport()->width();
    if (scale) {
        QTRY_COMPARE(w.columnsWidth(), available);
        // Together, keeping their proportions.
        QCOMPARE(w.grid->view()->columnWidth(0), w.grid->view()->columnWidth(1));
    } else {
        for (int c = 0; c < 4; ++c)
            QCOMPARE(w.grid->view()->columnWidth(c), int(columnWidth));
    }
}

// A grid on screen takes the new theme's colours when the mode changes, and paints in them.
void TestGridStyle::themeChangeRestylesAShownGrid()
{
    useTheme(0, false);
    StyledGrid w({});
    // A corner of the first cell, inside its padding: the background the view paints there.
    const auto cellGround = [&] {
        GridTableView *view = w.grid->view();
        const QPoint at = view->visualRect(w.grid->model()->index(0, 0)).topLeft() + QPoint(3, 3);
        return view->viewport()->grab().toImage().pixelColor(at);
    };
    QCOMPARE(w.grid->gridStyle().gridBackgroundColor, QColor(Qt::white));
    QCOMPARE(cellGround(), QColor(Qt::white));
    useTheme(0, true);
    QTRY_COMPARE(w.grid->gridStyle().gridBackgroundColor, ThemeHelper::getDarkThemeColor(2));
    QCOMPARE(w.grid->gridStyle().cellTextColor, QColor(Qt::white));
    QTRY_COMPARE(cellGround(), ThemeHelper::getDarkThemeColor(2));
}

void TestGridStyle::screenshots_data()
{
    addLookRows();
}

void TestGridStyle::screenshots()
{
    QFETCH(bool, dark);
    QFETCH(QSize, size);
    useTheme(0, dark);
    StyledGrid w({.borderRadius = 10, .isScaleMode = size.width() >= 768, .rowHeight = 70}, 220,
                 size);
    w.grid->setFilterRowVisible(true);
    GridTableView *view = w.grid->view();
    view->setFocus();
    view->setCurrentIndex(w.grid->model()->index(1, 1));
    QCoreApplication::processEvents();
    saveScreenshot(&w.window, u"grid-style-%1-%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                  .arg(size.width())
                                  .arg(size.height()));
}

ORVANE_TEST_MAIN(TestGridStyle)
#include "tst_grid_style.moc"
