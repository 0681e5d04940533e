#pragma once

// Complete, so that what column() and row() return passes as the QLayout that setLayout() and
// Item take.
#include <QBoxLayout>
#include <QMargins>
#include <QString>

#include <initializer_list>

class QWidget;

// Rows and columns of a screen written as what they hold, with the theme's spacing, instead of
// box layouts and margins set by hand:
//
//     ui::setLayout(this, ui::column({title, ui::gap(ui::space::large), form, ui::stretch(),
//                                     ui::row({ui::stretch(), cancel, save})}),
//                   ui::pagePadding(this));
namespace ui {

// The spacing steps of the look.
namespace space {
inline constexpr int tight = 5;
inline constexpr int normal = 10;
inline constexpr int large = 20;
} // namespace space

// One entry of a row or a column: a widget, a nested layout, fixed space or a stretch.
class Item
{
public:
    Item(QWidget *widget, Qt::Alignment alignment = {})
        : m_widget(widget)
        , m_alignment(alignment)
    {}
    Item(QLayout *layout)
        : m_layout(layout)
    {}

    // The widget or layout grows by `factor` against its neighbours.
    Item grow(int factor) const
    {
        Item copy = *this;
        copy.m_stretch = factor;
        return copy;
    }

private:
    friend Item gap(int size);
    friend Item stretch(int factor);
    friend void addItems(QBoxLayout *box, std::initializer_list<Item> items);
    Item() = default;

    QWidget *m_widget = nullptr;
    QLayout *m_layout = nullptr;
    int m_space = -1;
    int m_stretch = 0;
    Qt::Alignment m_alignment;
};

Item gap(int size);
Item stretch(int factor = 1);
// A widget kept to its own size at the given place of its row or column.
inline Item aligned(QWidget *widget, Qt::Alignment alignment)
{
    return {widget, alignment};
}

// Without margins; `spacing` between the entries.
QVBoxLayout *column(std::initializer_list<Item> items, int spacing = space::normal);
QHBoxLayout *row(std::initializer_list<Item> items, int spacing = space::normal);
// A field under its caption ("Caption:", with an orange "*" when required): the label frame
// every form of the application uses.
QWidget *formRow(const QString &label, QWidget *editor, bool required = false);

// Gives `host` the layout with `margins` around it.
void setLayout(QWidget *host, QLayout *layout, QMargins margins = {});
// A new widget holding the layout, for a page body or a card; made in `parent` when given (a
// holder made apart and moved into its place is styled again there).
QWidget *widget(QLayout *layout, QMargins margins = {}, QWidget *parent = nullptr);
// The page padding of the theme for the window `context` is in: 10 on a small window, else 15.
QMargins pagePadding(const QWidget *context);

// Appends to an existing row or column.
void addItems(QBoxLayout *box, std::initializer_list<Item> items);

} // namespace ui
