#pragma once

#include "app/core/rx.h"
#include "app/widgets/entry_figure.h"
#include "app/widgets/picker/search_picker.h"
#include "app/widgets/tile_grid.h"

#include "app/theme/theme_helper.h"

#include <QStringView>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <span>

// How a column of an entry table looks and what its keys do, beyond its kind.
struct EntryCell
{
    int width = 0;   // pixels; 0 shares the width the fixed columns leave, by `stretch`
    int stretch = 1; // the column's share of that width
    QString hint = {};
    // A hint of the line's own (its number, a value shown as the hint), in place of `hint`;
    // read again whenever the line changes.
    std::function<QString(qsizetype line)> hintOf = {};
    // The typing filter of a text cell (a number cell's is numberFilter).
    QString filter = {};
    // Enter in the cell: true when the hook moved the focus itself, false to move on as usual.
    std::function<bool(qsizetype line)> onEnter = {};
    // A number or text cell: after each typed change has gone into the line (the line's other
    // figures follow the typing).
    std::function<void(qsizetype line)> onEdited = {};
    // A number or text cell typed in: once the keys leave it (Tab, Enter before its own hook, a
    // click elsewhere) or the screen saves from it (settleTyping), the line and the bill worked
    // out from what was typed, so that what is shown is what a save sends.
    std::function<void(qsizetype line)> onLeft = {};
    // Text under a picker or text cell (a batch's variation, a price's cost) or under a shown
    // value (what the value is made of), none when empty; read again whenever the line changes.
    std::function<QStringList(qsizetype line)> note = {};
    // The note's text colour under a picker or text cell, a role of the theme (null: the text
    // colour).
    QColor ThemeRoles::*noteRole = nullptr;
    // Where a shown cell puts its text; none: at the right, as figures stand.
    Qt::Alignment align = {};
    // The header shows this icon (an asset path) instead of the title.
    QString headerIcon = {};
    // A text cell that takes the focus but no typing (a figure the keys stop at).
    bool readOnly = false;
    // A cell of the line that takes no keys for now (a right the user lacks): shown disabled
    // and passed over by Enter and the arrows.
    bool enabled = true;
    // A picker or text cell read-only for some lines, asked again whenever the line changes.
    std::function<bool(qsizetype line)> readOnlyOf = {};
    // A control of the line's own after the cell's input (a toggle), which the keys pass over.
    std::function<QWidget *(qsizetype line)> beside = {};
};

// The cells of a table's columns in order, each given the flex of its place among the columns
// shown: a screen lists its flexes once and takes each column's cell from `next(cell)`, and
// `restart()`s before the next row of columns (the entry row under the lines).
class EntryFlexes
{
public:
    explicit EntryFlexes(std::span<const int> flexes)
        : m_flexes(flexes)
    {}
    EntryCell operator()(EntryCell cell = {})
    {
        cell.stretch = m_flexes[m_place++];
        return cell;
    }
    void restart() { m_place = 0; }

private:
    std::span<const int> m_flexes;
    std::size_t m_place = 0;
};

// One column of an entry table, whatever the line's type (EntryColumns<L> makes them).
struct EntryColumn
{
    enum class Kind { picker, number, shown, text, widget };
    QString title;
    EntryCell cell;
    Kind kind = Kind::shown;
    std::function<QString(qsizetype line)> text;
    // A number or text cell: what was typed, into the line (none: a cell that keeps nothing, a
    // focus stop).
    std::function<void(qsizetype line, const QString &typed)> write = {};
    // A picker cell: a picker made for the line, its choice going into the line.
    std::function<SearchPickerBase *(qsizetype line)> picker = {};
    // A widget cell (the line's buttons): made for the line, never in the Enter chain.
    std::function<QWidget *(qsizetype line)> widget = {};

    bool takesKeys() const { return kind != Kind::shown && kind != Kind::widget && cell.enabled; }
};

// The line table of the entry screens (a sale return, a purchase, a quotation, a stock voucher):
// one row per line record of the controller's list, a record picker, number and text cells that
// take only what their filter lets through as typed, cells that only show (a line's total) and
// cells of buttons. The rows in view exist as widgets, the others do not, so a voucher of
// hundreds of lines types as one of ten. An entry row at the table's foot (setFooter) is a line
// being made that is not in the list yet; the table then never adds lines itself.
//
// The keyboard walks it as a sheet: Enter goes to the next cell that takes typing (shown cells
// are passed over), from the last one to the next row, from the last row to the entry row or to
// a new line, unless the cell's own Enter hook takes over; Delete in an empty cell removes its
// row. The arrows go to the cell above and below (ArrowKeys::column), or walk the cells that
// take typing in order and leave the table at either end (ArrowKeys::traversal, for screens
// whose arrows walk every control). A picker keeps Enter and the arrows while its options are
// open, and a choice moves on as Enter does.
class EntryTableBase : public QWidget
{
    Q_OBJECT
public:
    enum class ArrowKeys { column, traversal };
    // The typing filter of the number cells: digits and at most one point.
    static constexpr QStringView numberFilter = u"^\\d*\\.?\\d*";
    static constexpr int lineHeight = 46;
    // The line index of the entry row's cells.
    static constexpr qsizetype footLine = -1;

    const QList<EntryColumn> &columns() const { return m_columns; }
    TileGrid *lineList() const { return m_lines; }
    QWidget *footer() const { return m_foot; }
    // The input of a cell while its row is built (in view), else null: the line edit of a
    // number or text cell or a picker, the text of a shown cell, the widget of a widget cell.
    // `footLine` names the entry row's.
    QWidget *cellInput(qsizetype line, int column) const;
    // Gives the keys to a cell, scrolling its row into view (and so building it); a row still
    // to be built after a change is waited for.
    void focusCell(qsizetype line, int column);
    void setArrowKeys(ArrowKeys keys) { m_arrows = keys; }
    // The cell being typed in, if it was typed in since the keys came to it, left as the keys
    // leave it (its onLeft run): a save run from a cell by a shortcut sends what the row then
    // shows.
    void settleTyping();
    // The height of a line's row (a batch's variation under its product makes it taller).
    void setLineHeight(std::function<int(qsizetype line)> height);

protected:
    EntryTableBase(QList<EntryColumn> columns, const RxBase &lines,
                   std::function<qsizetype()> count, std::function<void()> append,
                   std::function<void(qsizetype)> remove, QWidget *parent);

    QWidget *makeLine(qsizetype line);
    // The entry row at the foot, of `columns` (as many as the rows'), shown again whenever
    // `source` changes.
    void setFooter(QList<EntryColumn> columns, const RxBase &source);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    const QList<EntryColumn> &columnsOf(qsizetype line) const;
    QWidget *makeRow(qsizetype line);
    QWidget *makeCell(qsizetype line, int column);
    void refreshRow(QWidget *row, qsizetype count);
    void refreshLines();
    void moveOn(qsizetype line, int column);
    void step(qsizetype line, int column, bool forward);
    void leave(bool forward);
    int nextEditable(qsizetype line, int after) const;
    int previousEditable(qsizetype line, int before) const;
    void placeCells(QWidget *row, const QList<QWidget *> &cells) const;
    void fitLines();
    // The cell of `edit` left: its onLeft, once for what was typed in it.
    void leftCell(QObject *edit);

    QList<EntryColumn> m_columns;
    QList<EntryColumn> m_footColumns;
    std::function<qsizetype()> m_count;
    std::function<void()> m_append;
    std::function<void(qsizetype)> m_remove;
    std::function<int(qsizetype)> m_lineHeight;
    TileGrid *m_lines;
    QWidget *m_foot = nullptr;
    ArrowKeys m_arrows = ArrowKeys::column;
};

// The columns of an entry table over line records L, each a line.
//
//     EntryColumns<ReturnLine> c;
//     c.picker<ProductModel>(u"Product"_s, 0, [] { return new ProductDropDownSearch; },
//                            &ReturnLine::setProduct, &ReturnLine::productName);
//     c.number(u"Qty"_s, 90, &ReturnLine::quantity);
//     c.text(u"Price"_s, &ReturnLine::price, {.stretch = 2, .filter = numberFilter});
//     c.shown(u"Total"_s, 120, &ReturnLine::totalText);
//
// The same columns serve the list's rows (bind) and an entry row of one record (bindOne).
template<typename L>
class EntryColumns
{
public:
    // Where a column reads its line and puts what is typed: a row of the list, or the one
    // record of an entry row.
    struct Access
    {
        std::function<const L &(qsizetype)> at;
        std::function<qsizetype()> count;
        std::function<void(qsizetype, const std::function<void(L &)> &)> update;
    };

    // A number the user types into the line's member (a decimal, or an optional one that an
    // empty cell leaves without a value).
    template<typename M>
    EntryColumns &number(QString title, int width, M L::*member)
    {
        m_make.append([title, width, member](const Access &lines) {
            return EntryColumn{
                title,
                {.width = width},
                EntryColumn::Kind::number,
                [lines, member](qsizetype i) { return numberText(lines.at(i).*member); },
                [lines, member](qsizetype i, const QString &typed) {
                    lines.update(i, [&](L &line) { line.*member = read<M>(typed); });
                }};
        });
        return *this;
    }

    // A figure the user types into the line's member (EntryFigure): the cell shows its text
    // and, while that is no number, the message naming the column under it, in the danger
    // colour.
    EntryColumns &figure(QString title, int width, EntryFigure L::*member, EntryCell cell = {})
    {
        cell.width = width;
        m_make.append([title, member, cell](const Access &lines) {
            EntryCell own = cell;
            own.note = [lines, member, title, note = cell.note](qsizetype i) {
                QStringList under = note ? note(i) : QStringList{};
                if (i < lines.count() && !(lines.at(i).*member).isNumber())
                    under.append(EntryFigure::refusal(title));
                return under;
            };
            if (!own.noteRole)
                own.noteRole = &ThemeRoles::danger;
            return EntryColumn{
                title, own, EntryColumn::Kind::number,
                [lines, member](qsizetype i) { return (lines.at(i).*member).text; },
                [lines, member](qsizetype i, const QString &typed) {
                    lines.update(i, [&](L &line) { line.*member = (line.*member).typed(typed); });
                }};
        });
        return *this;
    }
    // A text the user types into the line's member as it is typed (the line keeps its figures
    // as text): a filter keeps what may be typed.
    EntryColumns &text(QString title, QString L::*member, EntryCell cell = {})
    {
        m_make.append([title, member, cell](const Access &lines) {
            return EntryColumn{title, cell, EntryColumn::Kind::text,
                               [lines, member](qsizetype i) { return lines.at(i).*member; },
                               [lines, member](qsizetype i, const QString &typed) {
                                   lines.update(i, [&](L &line) { line.*member = typed; });
                               }};
        });
        return *this;
    }

    // A text the user types that the line keeps otherwise (a figure kept as a number, a text
    // kept beside the line): `read` gives what the cell shows, `typed` takes what is typed.
    EntryColumns &text(QString title, std::function<QString(const L &)> read,
                       std::function<void(qsizetype line, const QString &typed)> typed,
                       EntryCell cell = {})
    {
        m_make.append([title, read, typed, cell](const Access &lines) {
            return EntryColumn{title, cell, EntryColumn::Kind::text,
                               [lines, read](qsizetype i) { return read(lines.at(i)); }, typed};
        });
        return *this;
    }

    // A cell that takes the focus and keeps nothing: a row's first stop, showing its hint.
    EntryColumns &stop(QString title, EntryCell cell = {})
    {
        m_make.append([title, cell](const Access &) {
            return EntryColumn{title, cell, EntryColumn::Kind::text,
                               [](qsizetype) { return QString(); }};
        });
        return *this;
    }

    // What the line shows and nobody types (its total).
    template<typename F>
    EntryColumns &shown(QString title, int width, F text)
    {
        return shown(title, text, {.width = width});
    }
    template<typename F>
    EntryColumns &shown(QString title, F text, EntryCell cell)
    {
        m_make.append([title, text, cell](const Access &lines) {
            return EntryColumn{title, cell, EntryColumn::Kind::shown, [lines, text](qsizetype i) {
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
        return picker<R>(title, std::move(make), std::move(choose), std::move(text),
                         {.width = width});
    }
    template<typename R, typename Choose, typename Text>
    EntryColumns &picker(QString title, std::function<SearchPicker<R> *()> make, Choose choose,
                         Text text, EntryCell cell)
    {
        m_make.append([=](const Access &lines) {
            return EntryColumn{
                title,
                cell,
                EntryColumn::Kind::picker,
                [lines, text](qsizetype i) { return std::invoke(text, lines.at(i)); },
                {},
                [lines, make, choose](qsizetype i) -> SearchPickerBase * {
                    SearchPicker<R> *picker = make();
                    picker->onSelected([lines, i, choose](const R &record) {
                        if (i < lines.count())
                            lines.update(i, [&](L &line) { std::invoke(choose, line, record); });
                    });
                    return picker;
                }};
        });
        return *this;
    }

    // A picker whose choice goes to `chosen` with the line's index (a handler that checks it,
    // or refuses it), not straight into the line.
    // `text` is what the cell shows of the line (a member or a function of it).
    template<typename R, typename Text>
    EntryColumns &pickerFor(QString title, std::function<SearchPicker<R> *()> make,
                            std::function<void(qsizetype line, const R &)> chosen, Text text,
                            EntryCell cell)
    {
        m_make.append([=](const Access &lines) {
            return EntryColumn{
                title,
                cell,
                EntryColumn::Kind::picker,
                [lines, text](qsizetype i) { return QString(std::invoke(text, lines.at(i))); },
                {},
                [make, chosen](qsizetype i) -> SearchPickerBase * {
                    SearchPicker<R> *picker = make();
                    picker->onSelected([i, chosen](const R &r) { chosen(i, r); });
                    return picker;
                }};
        });
        return *this;
    }

    // Widgets of the line's own (its buttons), made for its index.
    EntryColumns &widget(QString title, std::function<QWidget *(qsizetype line)> make,
                         EntryCell cell = {})
    {
        m_make.append([title, make, cell](const Access &) {
            EntryColumn column{title, cell, EntryColumn::Kind::widget,
                               [](qsizetype) { return QString(); }};
            column.widget = make;
            return column;
        });
        return *this;
    }

    QList<EntryColumn> bind(RxList<L> &lines) const
    {
        return make({[&lines](qsizetype i) -> const L & { return lines.at(i); },
                     [&lines] { return lines.size(); },
                     [&lines](qsizetype i, const std::function<void(L &)> &change) {
                         lines.update([&](QList<L> &all) { change(all[i]); });
                     }});
    }
    // The columns of an entry row over one record, whatever index its cells carry.
    QList<EntryColumn> bindOne(Rx<L> &line) const
    {
        return make({[&line](qsizetype) -> const L & { return line(); }, [] { return 1; },
                     [&line](qsizetype, const std::function<void(L &)> &change) {
                         line.update([&](L &l) { change(l); });
                     }});
    }

private:
    QList<EntryColumn> make(const Access &access) const
    {
        QList<EntryColumn> columns;
        for (const auto &column : m_make)
            columns.append(column(access));
        return columns;
    }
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

    QList<std::function<EntryColumn(const Access &)>> m_make;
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
        follow(lines);
    }

    // The lines with the entry row `foot` at their foot, of `footColumns` (as many columns as
    // the rows'): Enter at the last row goes to the entry row, which adds the lines; `remove`
    // takes a line out when Delete empties a cell.
    EntryTable(RxList<L> &lines, const EntryColumns<L> &columns, Rx<L> &foot,
               const EntryColumns<L> &footColumns, std::function<void(qsizetype)> remove,
               QWidget *parent = nullptr)
        : EntryTableBase(
              columns.bind(lines), lines, [&lines] { return lines.size(); }, {}, std::move(remove),
              parent)
    {
        follow(lines);
        setFooter(footColumns.bindOne(foot), foot);
    }

    // The lines only, made elsewhere (a landed cost's items, gathered from its purchases): Enter
    // at the last row stays there rather than adding a line, and Delete takes none out.
    struct FixedLines
    {};
    EntryTable(FixedLines, RxList<L> &lines, const EntryColumns<L> &columns,
               QWidget *parent = nullptr)
        : EntryTableBase(
              columns.bind(lines), lines, [&lines] { return lines.size(); }, {}, {}, parent)
    {
        follow(lines);
    }

private:
    void follow(RxList<L> &lines)
    {
        lineList()->template follow<L>(
            lines, [this](const L &, qsizetype line) { return makeLine(line); },
            TileGrid::Rebuild::onShrink);
    }
};
