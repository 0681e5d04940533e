// The line table of the entry screens, driven by the keyboard as a clerk enters a voucher.
#include "app/utils/formatting.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/totals_bar.h"
#include "support/test_main.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// --- The sketch: a sale return's lines on the kit ----------------------------------------------

struct Product
{
    std::optional<QString> id;
    QString name;
    double price = 0;
    bool operator==(const Product &) const = default;
};

struct ReturnLine
{
    QString product;
    std::optional<double> quantity;
    double price = 0;
    std::optional<double> discount;

    void setProduct(const Product &p)
    {
        product = p.name;
        price = p.price;
        quantity = quantity.value_or(1);
    }
    double total() const { return quantity.value_or(0) * price - discount.value_or(0); }
    QString totalText() const { return formatting::money(total()); }
};

class ProductPicker : public SearchPicker<Product>
{
public:
    ProductPicker()
        : SearchPicker(PickerKind::list, {.look = {.hint = u"Product"_s},
                                          .display = [](const Product &p) { return p.name; },
                                          .tile =
                                              [](const Product &p) {
                                                  return PickerTile{p.name, {}, {}};
                                              }})
    {
        setRecords({{u"p1"_s, u"Rice 5kg"_s, 420},
                    {u"p2"_s, u"Sugar 1kg"_s, 48},
                    {u"p3"_s, u"Tea 250g"_s, 135}});
    }
};

struct ReturnSketch
{
    RxList<ReturnLine> lines;
    QWidget window;
    EntryTable<ReturnLine> *table;
    TotalsBar *totals;

    ReturnSketch()
    {
        EntryColumns<ReturnLine> c;
        c.picker<Product>(
            u"Product"_s, 0, [] { return new ProductPicker; }, &ReturnLine::setProduct,
            &ReturnLine::product);
        c.number(u"Qty"_s, 80, &ReturnLine::quantity);
        c.number(u"Price"_s, 100, &ReturnLine::price);
        c.number(u"Discount"_s, 100, &ReturnLine::discount);
        c.shown(u"Total"_s, 110, &ReturnLine::totalText);
        lines.append({});
        table = new EntryTable<ReturnLine>(lines, c);
        totals = new TotalsBar(lines, {{u"Lines"_s, [this] { return QString::number(count()); }},
                                       {u"Total"_s, [this] { return formatting::money(sum()); }}});
        auto *column = new QVBoxLayout(&window);
        column->addWidget(table, 1);
        column->addWidget(totals);
    }
    qsizetype count() const { return lines.size(); }
    double sum() const
    {
        double total = 0;
        for (const ReturnLine &line : lines())
            total += line.total();
        return total;
    }
};

// --- The test -----------------------------------------------------------------------------------

class TstEntryTable : public QObject
{
    Q_OBJECT

    std::unique_ptr<ReturnSketch> m_sketch;

    QWidget *focused() const { return QApplication::focusWidget(); }
    bool focusIsOn(qsizetype line, int column) const
    {
        return QTest::qWaitFor(
            [&] { return focused() && focused() == m_sketch->table->cellInput(line, column); },
            2000);
    }

private Q_SLOTS:
    void init()
    {
        m_sketch = std::make_unique<ReturnSketch>();
        m_sketch->window.resize(900, 600);
        m_sketch->window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_sketch->window));
        m_sketch->table->focusCell(0, 0);
        QVERIFY(focusIsOn(0, 0));
    }
    void cleanup()
    {
        m_sketch.reset();
        Container::reset();
    }

    // 200 lines entered by keyboard alone: a product chosen by its name, Enter through quantity,
    // price and discount (the total is passed over), and Enter on the last cell opens the next
    // line. Only the rows in view are built; the totals follow every keystroke.
    void takesTwoHundredLinesByKeyboard()
    {
        for (int line = 0; line < 200; ++line) {
            QVERIFY2(focusIsOn(line, 0), qPrintable(u"line %1"_s.arg(line)));
            QTest::keyClicks(focused(), line % 2 ? u"sug"_s : u"ric"_s);
            QTest::keyClick(focused(), Qt::Key_Return);
            QVERIFY(focusIsOn(line, 1));
            QTest::keyClicks(focused(), u"2"_s);
            QTest::keyClick(focused(), Qt::Key_Return);
            QVERIFY(focusIsOn(line, 2));
            QTest::keyClick(focused(), Qt::Key_Return);
            QVERIFY(focusIsOn(line, 3));
            QTest::keyClicks(focused(), line % 2 ? u"1x."_s : u""_s);
            QTest::keyClick(focused(), Qt::Key_Return);
        }
        QVERIFY(focusIsOn(200, 0));
        QCOMPARE(m_sketch->lines.size(), 201);
        QVERIFY(m_sketch->table->lineList()->builtTiles().size() < 20);
        QCOMPARE(m_sketch->lines.at(198).product, u"Rice 5kg"_s);
        QCOMPARE(m_sketch->lines.at(199).quantity, std::optional(2.0));
        QCOMPARE(m_sketch->lines.at(199).price, 48.0);
        // "1x." went in as "1.": letters never do.
        QCOMPARE(m_sketch->lines.at(199).discount, std::optional(1.0));
        // 100 × (2 × 420) + 100 × (2 × 48 − 1)
        QCOMPARE(m_sketch->totals->valueText(1), formatting::money(93500));
        QCOMPARE(m_sketch->totals->valueText(0), u"201"_s);
    }

    // Arrow Up and Down keep the column; Delete in an empty cell removes its row and the totals
    // follow; a shown cell never takes the keys.
    void walksAndRemovesRows()
    {
        m_sketch->lines.assign({{u"Rice 5kg"_s, 1, 420, {}},
                                {u"Sugar 1kg"_s, 2, 48, {}},
                                {u"Tea 250g"_s, 3, 135, {}}});
        m_sketch->table->focusCell(0, 1);
        QVERIFY(focusIsOn(0, 1));
        QTest::keyClick(focused(), Qt::Key_Down);
        QVERIFY(focusIsOn(1, 1));
        QTest::keyClick(focused(), Qt::Key_Down);
        QTest::keyClick(focused(), Qt::Key_Up);
        QVERIFY(focusIsOn(1, 1));
        QCOMPARE(m_sketch->table->cellInput(1, 4)->focusPolicy(), Qt::NoFocus);
        QCOMPARE(m_sketch->totals->valueText(1), formatting::money(420 + 96 + 405));

        // Delete first edits the text; in the emptied cell it removes the row.
        QTest::keyClick(focused(), Qt::Key_End);
        QTest::keyClick(focused(), Qt::Key_Backspace);
        QCOMPARE(m_sketch->lines.at(1).quantity, std::nullopt);
        QTest::keyClick(focused(), Qt::Key_Delete);
        QTRY_COMPARE(m_sketch->lines.size(), 2);
        QCOMPARE(m_sketch->lines.at(1).product, u"Tea 250g"_s);
        QVERIFY(focusIsOn(1, 1));
        QCOMPARE(m_sketch->totals->valueText(1), formatting::money(420 + 405));
    }

    void tableLooks_data() { look_test::addLookRows(); }
    void tableLooks()
    {
        QFETCH(bool, dark);
        QFETCH(QSize, size);
        look_test::useTheme(1, dark);
        m_sketch->lines.assign({{u"Rice 5kg"_s, 1, 420, {}}, {u"Sugar 1kg"_s, 2, 48, 5}});
        m_sketch->window.resize(size);
        QTest::qWait(50);
        look_test::saveScreenshot(&m_sketch->window,
                                  u"entry_table_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                      .arg(size.width())
                                      .arg(size.height()));
    }
};

ORVANE_TEST_MAIN(TstEntryTable)
#include "tst_entry_table.moc"
