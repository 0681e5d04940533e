#pragma once

#include "app/core/rx.h"
#include "app/widgets/screen_base.h"
#include "app/widgets/tile_grid.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>

class BottomSheetMobile;
class FieldBase;
class CustomInputFormField;
class CustomText;
class QAbstractButton;
class SaveButton;

// What a line's sheet (LineCardList::lineSheet) is found and read by: its Save's title and name,
// and its own name.
struct LineSheetNames
{
    QString saveTitle = QStringLiteral("Save");
    QString saveName = QStringLiteral("sheetSave");
    QString sheetName = QStringLiteral("lineSheet");
};

// The body of an entry screen on a small window: the "Search product.." strip, a card per line
// with minus, quantity and plus (a tap opens the line), a floating "+" and, at the foot, the
// total beside Save. The strip and the "+" both open the entry's product search. The lines are
// the entry's own list: the cards follow it, built anew on every change of it.
class LineCardList : public QWidget
{
    Q_OBJECT
public:
    // What a line's card shows.
    struct Card
    {
        QString title;
        QString subtitle;
        QString quantity;
    };
    using LineAction = std::function<void(qsizetype line)>;
    struct Options
    {
        // The names the cards, the total and Save are found by.
        QString cartName;
        QString totalName;
        QString saveName;
        std::function<void()> onSearch;
        std::function<void()> onSave;
        // A card's minus, plus and tap, for the line at its place.
        LineAction onMinus;
        LineAction onPlus;
        LineAction onOpen;
        // The total as the bar shows it; read again on showTotal().
        std::function<QString()> total;
    };
    // A card's minus and plus as the entry's decrement and increment of the line; nothing once
    // the entry is gone.
    template<typename Entry>
    static LineAction minusOf(QPointer<Entry> entry)
    {
        return [entry](qsizetype line) {
            if (entry)
                entry->decrement(line);
        };
    }
    template<typename Entry>
    static LineAction plusOf(QPointer<Entry> entry)
    {
        return [entry](qsizetype line) {
            if (entry)
                entry->increment(line);
        };
    }
    // One figure of a line's sheet under its caption, filtered to a number; a read-only one
    // never takes the focus.
    static CustomInputFormField *sheetFigure(const QString &text, const QString &hint,
                                             bool readOnly,
                                             std::function<void(const QString &)> onChanged = {});
    // A field of a sheet that is picked, not typed (a date): it shows `shown()`, again whenever
    // `follows` changes, and a tap runs `pick`.
    static CustomInputFormField *pickedField(const FieldBase &follows,
                                             std::function<QString()> shown,
                                             std::function<void()> pick);
    // A line's sheet over `over`: `rows`, then Cancel and Save (as `names` says), the keys in
    // `first` (when there is one). Cancel closes it; Save runs `onSave` with the sheet, which
    // closes it when done.
    static BottomSheetMobile *lineSheet(QList<QWidget *> rows, QWidget *over,
                                        std::function<void(BottomSheetMobile *)> onSave,
                                        CustomInputFormField *first,
                                        const LineSheetNames &names = {});
    // A figure of a line's sheet (`figureSheet`): its caption, its object name (none when
    // empty), its text in the line and, where it is typed into, where the typing goes (at once;
    // none: read-only). One that `follows` shows the line's text again as the line changes,
    // except while it is being typed into.
    template<typename L>
    struct SheetFigure
    {
        QString caption;
        QString name;
        std::function<QString(const L &)> shown;
        std::function<void(const QString &)> typed = {};
        bool follows = false;
        QString hint = {};
    };
    // Line `line` of `lines` in a line's sheet (`lineSheet`): its figures in order, the keys in
    // the first.
    template<typename L>
    static BottomSheetMobile *figureSheet(QWidget *over, const RxList<L> &lines, qsizetype line,
                                          const QList<SheetFigure<L>> &figures,
                                          std::function<void(BottomSheetMobile *)> onSave)
    {
        QList<std::pair<QString, CustomInputFormField *>> rows;
        QList<std::pair<CustomInputFormField *, std::function<QString(const L &)>>> following;
        for (const SheetFigure<L> &f : figures) {
            CustomInputFormField *field =
                namedFigure(f.name, f.shown(lines.at(line)), f.hint, !f.typed, f.typed);
            if (f.follows)
                following.append({field, f.shown});
            rows.append({f.caption, field});
        }
        if (!following.isEmpty())
            followLine(lines, following.first().first, [&lines, line, following] {
                if (line >= lines.size())
                    return;
                for (const auto &[field, shown] : following)
                    showUnlessTyping(field, shown(lines.at(line)));
            });
        return sheetOfRows(rows, over, std::move(onSave));
    }
    // A new button of the floating "+" look.
    static QAbstractButton *floatingAddButton(std::function<void()> onTap);
    // The "Confirm" of a confirm sheet, as wide as the sheet, named `name`; its tap is the
    // screen's to connect.
    static SaveButton *confirmButton(const QString &name);
    static constexpr int cardHeight = 72;
    static constexpr int barHeight = 56;

    template<typename Line>
    LineCardList(const RxList<Line> &lines, std::function<Card(const Line &, qsizetype)> card,
                 Options options, QWidget *parent = nullptr)
        : QWidget(parent)
    {
        build(options);
        m_cart->follow<Line>(
            lines,
            [card = std::move(card), options](const Line &line, qsizetype index) {
                return tile(card(line, index), options, index);
            },
            TileGrid::Rebuild::onEveryChange);
    }

    TileGrid *cart() const { return m_cart; }
    QWidget *searchStrip() const { return m_search; }
    QAbstractButton *addButton() const { return m_add; }
    CustomText *totalText() const { return m_total; }
    QAbstractButton *saveButton() const { return m_save; }
    void showTotal();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    static void showUnlessTyping(CustomInputFormField *field, const QString &text);
    static void followLine(const RxBase &lines, CustomInputFormField *context,
                           std::function<void()> show);
    static CustomInputFormField *namedFigure(const QString &name, const QString &text,
                                             const QString &hint, bool readOnly,
                                             std::function<void(const QString &)> onChanged);
    static BottomSheetMobile *
    sheetOfRows(const QList<std::pair<QString, CustomInputFormField *>> &rows, QWidget *over,
                std::function<void(BottomSheetMobile *)> onSave);
    void build(const Options &options);
    static QWidget *tile(Card card, const Options &options, qsizetype index);

    std::function<QString()> m_totalText;
    QWidget *m_search = nullptr;
    TileGrid *m_cart = nullptr;
    QAbstractButton *m_add = nullptr;
    CustomText *m_total = nullptr;
    QAbstractButton *m_save = nullptr;
};

// An entry's small layout whose body is a LineCardList: its parts, as the screen's own, for
// whoever drives the screen.
class LineCardScreen : public ScreenBase
{
public:
    using ScreenBase::ScreenBase;

    TileGrid *cart() const { return m_list->cart(); }
    QWidget *searchStrip() const { return m_list->searchStrip(); }
    QAbstractButton *addButton() const { return m_list->addButton(); }
    CustomText *totalText() const { return m_list->totalText(); }
    QAbstractButton *saveButton() const { return m_list->saveButton(); }

protected:
    // Set once, by the screen's constructor.
    LineCardList *m_list = nullptr;
};
