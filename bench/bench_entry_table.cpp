// A keystroke in the quantity cell of a 200-line entry table, from the key to the repainted
// window: the line written, the row's shown cells and the totals bar read again, and the frame
// drawn. One frame at 60 Hz is 16.7 ms.
#include "app/widgets/entry_table.h"
#include "app/widgets/totals_bar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

struct Product
{
    std::optional<QString> id;
    QString name;
    bool operator==(const Product &) const = default;
};

struct Line
{
    QString product;
    std::optional<double> quantity;
    double price = 0;
    std::optional<double> discount;
    void choose(const Product &p) { product = p.name; }
    QString totalText() const
    {
        return QString::number(quantity.value_or(0) * price - discount.value_or(0), 'f', 2);
    }
};

SearchPicker<Product> *productPicker()
{
    auto *picker = new SearchPicker<Product>(PickerKind::list,
                                             {.look = {.hint = u"Product"_s},
                                              .display = [](const Product &p) { return p.name; },
                                              .tile =
                                                  [](const Product &p) {
                                                      return PickerTile{p.name, {}, {}};
                                                  }});
    picker->setRecords({{u"p1"_s, u"Rice 5kg"_s}, {u"p2"_s, u"Sugar 1kg"_s}});
    return picker;
}

void press(QWidget *target, int key, const QString &text)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &down);
    QCoreApplication::sendEvent(target, &up);
}

void KeystrokeIn200Lines(benchmark::State &state)
{
    RxList<Line> lines;
    QList<Line> start;
    for (int i = 0; i < 200; ++i)
        start.append({i % 2 ? u"Sugar 1kg"_s : u"Rice 5kg"_s, 2.0, 48.0 + i, std::nullopt});
    lines.assign(start);
    EntryColumns<Line> c;
    c.picker<Product>(u"Product"_s, 0, &productPicker, &Line::choose, &Line::product);
    c.number(u"Qty"_s, 80, &Line::quantity);
    c.number(u"Price"_s, 100, &Line::price);
    c.number(u"Discount"_s, 100, &Line::discount);
    c.shown(u"Total"_s, 110, &Line::totalText);
    QWidget window;
    auto *table = new EntryTable<Line>(lines, c);
    auto *totals = new TotalsBar(lines, {{u"Total"_s, [&lines] {
                                              double sum = 0;
                                              for (const Line &l : lines())
                                                  sum += l.quantity.value_or(0) * l.price;
                                              return QString::number(sum, 'f', 2);
                                          }}});
    auto *column = new QVBoxLayout(&window);
    column->addWidget(table, 1);
    column->addWidget(totals);
    window.resize(1366, 768);
    window.show();
    QCoreApplication::processEvents();
    table->focusCell(100, 1);
    QCoreApplication::processEvents();
    auto *quantity = qobject_cast<QLineEdit *>(table->cellInput(100, 1));
    if (!quantity) {
        state.SkipWithError("the quantity cell is not built");
        return;
    }
    quantity->setFocus();
    bool type = true;
    for (auto _ : state) {
        // A digit, then its Backspace: the text stays short and every stroke is a change.
        if (type)
            press(quantity, Qt::Key_5, u"5"_s);
        else
            press(quantity, Qt::Key_Backspace, {});
        type = !type;
        QCoreApplication::processEvents();
        window.repaint();
    }
    state.counters["built rows"] = double(table->lineList()->builtTiles().size());
}

} // namespace

BENCHMARK(KeystrokeIn200Lines)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
