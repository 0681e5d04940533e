#pragma once

#include "app/core/rx.h"
#include "app/widgets/picker/search_picker.h"
#include "app/widgets/tile_grid.h"

#include <QStringView>
#include <QWidget>

#include <functional>

// One column of an entry table, whatever the line's type (EntryColumns<L> makes them).
struct EntryColumn
{
    enum class Kind { picker, number, shown };
    QString title;
    int width = 0; // pixels; 0 shares the width the others leave
    Kind kind = Kind::shown;
    std::function<QString(qsizetype line)> text;
    // A number cell: what was typed, into the line.
    std::function<void(qsizetype line, const QString &typed)> write = {};
    // A picker cell: a picker made for the line, its choice going into the line.
    std::function<SearchPickerBase *(qsizetype line)> picker = {};
};

// The line table of the entry screens (a sale return, a purchase, a quotation, a stock voucher):
// one row per line record of the controller's list, a record picker, number cells that take
// only a number as typed, and cells that only show (a line's total). The rows in view exist as
// widgets, the others do not, so a voucher of hundreds of lines types as one of ten.
//
// The keyboard walks it as a sheet: Enter goes to the next cell that takes typing (shown cells
// are passed over), from the last one to the next row, and from the last row to a new line;
// Arrow Up and Down go to the cell above and below; Delete in an empty cell removes its row. A
// picker keeps Enter and the arrows while its options are open, and a choice moves on as Enter
// does.
class EntryTableBase : public QWidget
{
    Q_OBJECT
public:
    // The typing filter of the number cells: digits and at most one point.
    static constexpr QStringView numberFilter = u"^\\d*\\.?\\d*";
    static constexpr int lineHeight = 46;

    const QList<EntryColumn> &columns() const { return m_columns; }
    TileGrid *lineList() const { return m_lines; }
    // The input of a cell while its row is built (in view), else null: the line edit of a
    // number cell or a picker, the text of a shown cell.
    QWidget *cellInput(qsizetype line, int column) const;
    // Gives the keys to a cell, scrolling its row into view (and so building it); a row still
    // to be built after a change is waited for.
    void focusCell(qsizetype line, int column);

protected:
    EntryTableBase(QList<EntryColumn> columns, const RxBase &lines,
                   std::function<qsizetype()> count, std::function<void()> append,
                   std::function<void(qsizetype)> remove, QWidget *parent);

    QWidget *makeLine(qsizetype line);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refreshLines();
    void moveOn(qsizetype line, int column);
    int nextEditable(int after) const;
    void placeCells(QWidget *row, const QList<QWidget *> &cells) const;

    QList<EntryColumn> m_columns;
    std::function<qsizetype()> m_count;
    std::function<void()> m_append;
    std::function<void(qsizetype)> m_remove;
    TileGrid *m_lines;
};

// The columns of an entry table over line records L, each a line.
//
//     entry::Columns<ReturnLine> c;
//     c.picker<ProductModel>(u"Product"_s, 0, [] { return new ProductDropDownSearch; },
//                            &ReturnLine::setProduct, &ReturnLine::productName);
//     c.number(u"Qty"_s, 90, &ReturnLine::quantity);
//     c.number(u"Price"_s, 110, &ReturnLine::price);
//     c.shown(u"Total"_s, 120, &ReturnLine::totalText);
template<typename L>
class EntryColumns
{
public:
    // A number the user types into the line's member (a decimal, or an optional one that an
    // empty cell leaves without a value).
    template<typename M>
    EntryColumns &number(QString title, int width, M L::*member)
    {
        m_make.append([title, width, member](RxList<L> &lines) {
            return EntryColumn{
                title, width, EntryColumn::Kind::number,
                [&lines, member](qsizetype i) { return numberText(lines.at(i).*member); },
                [&lines, member](qsizetype i, const QString &typed) {
                    lines.update([&](QList<L> &all) { all[i].*member = read<M>(typed); });
                }};
        });
        return *this;
    }

    // What the line shows and nobody types (its total).
    template<typename F>
    EntryColumns &shown(QString title, int width, F text)
    {
        m_make.append([title, width, text](RxList<L> &lines) {
            return EntryColumn{title, width, EntryColumn::Kind::shown, [&lines, text](qsizetype i) {
                                   return std::invoke(text, lines.at(i));
                               }};
        });
        return *this;
    }

    // The line's record, chosen in the picker `make` gives; `choose` puts the choice into the
    // line and `text` is what the cell shows of it.
    template<typename R, typename Choose, typename Text>
    EntryColumns &picker(QString title, int width, std::function<SearchPicker<R> *()> make,
                         Choose choose, Text text)
    {
        m_make.append([=](RxList<L> &lines) {
            return EntryColumn{
                title,
                width,
                EntryColumn::Kind::picker,
                [&lines, text](qsizetype i) { return std::invoke(text, lines.at(i)); },
                {},
                [&lines, make, choose](qsizetype i) -> SearchPickerBase * {
                    SearchPicker<R> *picker = make();
                    picker->onSelected([&lines, i, choose](const R &record) {
                        if (i < lines.size())
                            lines.update(
                                [&](QList<L> &all) { std::invoke(choose, all[i], record); });
                    });
                    return picker;
                }};
        });
        return *this;
    }

    QList<EntryColumn> bind(RxList<L> &lines) const
    {
        QList<EntryColumn> columns;
        for (const auto &make : m_make)
            columns.append(make(lines));
        return columns;
    }

private:
    static QString numberText(double value) { return numberText(std::optional<double>(value)); }
    static QString numberText(const std::optional<double> &value);
    template<typename M>
    static M read(const QString &typed)
    {
        bool ok = false;
        const double value = typed.toDouble(&ok);
        if constexpr (std::is_same_v<M, std::optional<double>>)
            return ok ? std::optional<double>(value) : std::nullopt;
        else
            return ok ? value : 0.0;
    }

    QList<std::function<EntryColumn(RxList<L> &)>> m_make;
};

template<typename L>
QString EntryColumns<L>::numberText(const std::optional<double> &value)
{
    return value ? QString::number(*value, 'g', 15) : QString();
}

// The entry table of the controller's `lines`; `blank` is the line a new row starts with.
template<typename L>
class EntryTable : public EntryTableBase
{
public:
    EntryTable(
        RxList<L> &lines, const EntryColumns<L> &columns,
        std::function<L()> blank = [] { return L{}; }, QWidget *parent = nullptr)
        : EntryTableBase(
              columns.bind(lines), lines, [&lines] { return lines.size(); },
              [&lines, blank] { lines.append(blank()); },
              [&lines](qsizetype i) { lines.removeAt(i); }, parent)
    {
        lineList()->template follow<L>(
            lines, [this](const L &, qsizetype line) { return makeLine(line); },
            TileGrid::Rebuild::onCountChange);
    }
};
