// The line table of the entry screens, driven by the keyboard as a clerk enters a voucher.
#include "app/utils/formatting.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/look_test_support.h"
#include "app/widgets/totals_bar.h"
#include "support/test_main.h"

#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// --- The sketch: a sale return's lines on the kit ----------------------------------------------

struct Product
{
    std::optional<QString> id;
    QString name = {};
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

// --- An entry row at the foot: a line typed as text, added by its own Enter ------------------

struct TextLine
{
    QString code = {};
    QString name = {};
    QString quantity = u"1"_s;
    QString note = {};
    bool operator==(const TextLine &) const = default;
};

struct EntryRowSketch
{
    RxList<TextLine> lines;
    Rx<TextLine> entry;
    QWidget window;
    QLineEdit *before;
    QLineEdit *after;
    EntryTable<TextLine> *table;
    int added = 0;

    EntryRowSketch()
    {
        const auto make = [this](bool foot) {
            EntryColumns<TextLine> c;
            c.stop(u"No"_s, {.width = 40,
                             .hintOf = [](qsizetype line) { return QString::number(line + 1); }});
            c.text(u"Name"_s, &TextLine::name, {.stretch = 3, .hint = u"name"_s});
            c.text(u"Qty"_s, &TextLine::quantity,
                   {.filter = EntryTableBase::numberFilter.toString(),
                    .onEnter = foot ? std::function<bool(qsizetype)>([this](qsizetype) {
                        lines.append(entry());
                        entry.update([](TextLine &l) { l = TextLine{}; });
                        ++added;
                        table->focusCell(EntryTableBase::footLine, 1);
                        return true;
                    })
                                    : std::function<bool(qsizetype)>()});
            c.shown(u"Note"_s, &TextLine::note, {.width = 80});
            c.widget(u"Remove"_s, [](qsizetype) { return new QWidget; },
                     {.width = 30, .headerIcon = u":/assets/icons/close.svg"_s});
            c.shown(u"Code"_s, &TextLine::code,
                    {.width = 80, .align = Qt::AlignLeft | Qt::AlignVCenter});
            return c;
        };
        before = new QLineEdit;
        after = new QLineEdit;
        table = new EntryTable<TextLine>(lines, make(false), entry, make(true),
                                         [this](qsizetype i) { lines.removeAt(i); });
        auto *column = new QVBoxLayout(&window);
        column->addWidget(before);
        column->addWidget(table, 1);
        column->addWidget(after);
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

    // Lines made elsewhere (a landed cost's items): Enter at the last row stays in the table
    // and Delete in an emptied cell takes no line out.
    void fixedLinesNeitherGrowNorShrink()
    {
        RxList<TextLine> lines;
        lines.assign({{u"A"_s, u"Rice"_s}, {u"B"_s, u"Tea"_s}});
        EntryColumns<TextLine> c;
        c.shown(u"Name"_s, &TextLine::name, {.stretch = 2});
        c.text(u"Qty"_s, &TextLine::quantity, {.filter = EntryTableBase::numberFilter.toString()});
        QWidget window;
        auto *table = new EntryTable<TextLine>(EntryTable<TextLine>::FixedLines{}, lines, c);
        auto *column = new QVBoxLayout(&window);
        column->addWidget(table, 1);
        window.resize(500, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        table->focusCell(1, 1);
        QTRY_COMPARE(QApplication::focusWidget(), table->cellInput(1, 1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(lines.size(), 2);
        table->focusCell(1, 1);
        QTRY_COMPARE(QApplication::focusWidget(), table->cellInput(1, 1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QCOMPARE(lines.at(1).quantity, QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QTest::qWait(50);
        QCOMPARE(lines.size(), 2);
    }

    // The entry row takes a line as text (a filter keeps letters out of its quantity) and adds
    // it by its own Enter; Enter at a row's last cell goes to the entry row, never to a new line,
    // and the rows show their numbers as hints.
    void entryRowAddsLines()
    {
        EntryRowSketch sketch;
        sketch.window.resize(700, 400);
        sketch.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sketch.window));
        QApplication::setActiveWindow(&sketch.window);
        EntryTableBase *table = sketch.table;
        table->focusCell(EntryTableBase::footLine, 1);
        const auto on = [&](qsizetype line, int column) {
            return QTest::qWaitFor([&] { return focused() == table->cellInput(line, column); },
                                   2000);
        };
        for (int i = 0; i < 3; ++i) {
            QVERIFY(on(EntryTableBase::footLine, 1));
            QTest::keyClicks(focused(), u"Tea %1"_s.arg(i));
            QTest::keyClick(focused(), Qt::Key_Return);
            QVERIFY(on(EntryTableBase::footLine, 2));
            QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(focused(), u"2x.5"_s);
            QTest::keyClick(focused(), Qt::Key_Return);
        }
        QVERIFY(on(EntryTableBase::footLine, 1));
        QCOMPARE(sketch.added, 3);
        QCOMPARE(sketch.lines.size(), 3);
        QCOMPARE(sketch.lines.at(2).name, u"Tea 2"_s);
        QCOMPARE(sketch.lines.at(2).quantity, u"2.5"_s);
        QCOMPARE(sketch.entry().name, QString());
        QTRY_VERIFY(table->cellInput(2, 0));
        QCOMPARE(qobject_cast<QLineEdit *>(table->cellInput(2, 0))->placeholderText(), u"3"_s);
        // From a row's last typed cell Enter goes on to the next row, and from the last row to the
        // entry row; the shown note and the button cell are passed over.
        table->focusCell(1, 2);
        QVERIFY(on(1, 2));
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(on(2, 0));
        table->focusCell(2, 2);
        QVERIFY(on(2, 2));
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(on(EntryTableBase::footLine, 0));
        QCOMPARE(sketch.lines.size(), 3);
    }

    // A number cell's keys one at a time, as a clerk types them: a key the number takes but not
    // there (a second point) ends the number, so 12.5.3 leaves 12.5 and not 12.53; a letter or a
    // minus is only dropped; an edit elsewhere (Backspace, a key at the start) opens the end again.
    void numberCellKeys_data()
    {
        QTest::addColumn<QString>("keys"); // '<' Backspace, '^' Home, '$' End
        QTest::addColumn<QString>("shown");
        QTest::newRow("second point") << u"12.5.3"_s << u"12.5"_s;
        QTest::newRow("digits after it") << u"12.5.34"_s << u"12.5"_s;
        QTest::newRow("second point at once") << u"1..2"_s << u"1."_s;
        QTest::newRow("letter dropped") << u"12a3"_s << u"123"_s;
        QTest::newRow("minus dropped") << u"-1-2"_s << u"12"_s;
        QTest::newRow("point after a letter") << u"1a.5"_s << u"1.5"_s;
        QTest::newRow("leading point") << u".5"_s << u".5"_s;
        QTest::newRow("backspace reopens") << u"12.5.3<7"_s << u"12.7"_s;
        QTest::newRow("key at the start reopens") << u"12.5.3^9$4"_s << u"912.54"_s;
        QTest::newRow("point at the start refused") << u"12.5^."_s << u"12.5"_s;
    }
    void numberCellKeys()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        EntryRowSketch sketch;
        sketch.window.resize(700, 400);
        sketch.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sketch.window));
        QApplication::setActiveWindow(&sketch.window);
        sketch.table->focusCell(EntryTableBase::footLine, 2);
        QTRY_COMPARE(focused(), sketch.table->cellInput(EntryTableBase::footLine, 2));
        auto *edit = qobject_cast<QLineEdit *>(focused());
        QVERIFY(edit);
        edit->clear();
        for (const QChar key : keys) {
            if (key == u'<')
                QTest::keyClick(edit, Qt::Key_Backspace);
            else if (key == u'^')
                QTest::keyClick(edit, Qt::Key_Home);
            else if (key == u'$')
                QTest::keyClick(edit, Qt::Key_End);
            else
                QTest::keyClick(edit, key.toLatin1());
        }
        QCOMPARE(edit->text(), shown);
        QCOMPARE(sketch.entry().quantity, shown);
    }

    // Walking every control with the arrows: cell by cell in the Enter order, across rows, into
    // the entry row, and out of the table to the controls before and after it.
    void arrowsWalkEveryControl()
    {
        EntryRowSketch sketch;
        sketch.table->setArrowKeys(EntryTableBase::ArrowKeys::traversal);
        sketch.lines.assign(
            {{.code = u"A"_s, .name = u"Rice"_s}, {.code = u"B"_s, .name = u"Tea"_s}});
        sketch.window.resize(700, 400);
        sketch.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sketch.window));
        QApplication::setActiveWindow(&sketch.window);
        EntryTableBase *table = sketch.table;
        const auto on = [&](QWidget *widget) {
            return QTest::qWaitFor([&] { return widget && focused() == widget; }, 2000);
        };
        QTRY_VERIFY(table->cellInput(1, 2));
        table->focusCell(0, 2);
        QVERIFY(on(table->cellInput(0, 2)));
        QTest::keyClick(focused(), Qt::Key_Down);
        QVERIFY(on(table->cellInput(1, 0)));
        QTest::keyClick(focused(), Qt::Key_Up);
        QVERIFY(on(table->cellInput(0, 2)));
        table->focusCell(EntryTableBase::footLine, 2);
        QVERIFY(on(table->cellInput(EntryTableBase::footLine, 2)));
        QTest::keyClick(focused(), Qt::Key_Down);
        QVERIFY(on(sketch.after));
        table->focusCell(0, 0);
        QVERIFY(on(table->cellInput(0, 0)));
        QTest::keyClick(focused(), Qt::Key_Up);
        QVERIFY(on(sketch.before));
    }

    // Each title stands where its column's cells put their text, so a heading is read over its
    // values: typing at the left, a figure at the right, a shown code placed at the left there.
    void titlesStandOverTheirCells()
    {
        EntryRowSketch sketch;
        QWidget *header = sketch.table->findChild<QWidget *>(u"entryHeader"_s);
        QVERIFY(header);
        QHash<QString, Qt::Alignment> titles;
        for (const CustomText *t : header->findChildren<CustomText *>())
            titles.insert(t->text(), t->style().align & Qt::AlignHorizontal_Mask);
        QCOMPARE(titles.value(u"Name"_s), Qt::AlignLeft);
        QCOMPARE(titles.value(u"Note"_s), Qt::AlignRight);
        QCOMPARE(titles.value(u"Code"_s), Qt::AlignLeft);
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
        {
            const QString missing =
                look_test::missingFrom(&m_sketch->window, {u"Rice 5kg"_s, u"Sugar 1kg"_s});
            QVERIFY2(missing.isEmpty(), qPrintable(missing));
        }
        look_test::saveScreenshot(&m_sketch->window,
                                  u"entry_table_%1_%2x%3"_s.arg(dark ? u"dark"_s : u"light"_s)
                                      .arg(size.width())
                                      .arg(size.height()));
    }
};

ORVANE_TEST_MAIN(TstEntryTable)
#include "tst_entry_table.moc"
