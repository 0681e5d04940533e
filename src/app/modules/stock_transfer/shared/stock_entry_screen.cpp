#include "app/modules/stock_transfer/shared/stock_entry_screen.h"

#include "app/helpers/entry_screen.h"
#include "app/widgets/arrow_focus.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/totals_bar.h"

namespace {

constexpr int barHeight = 70;

} // namespace

StockEntryScreen::StockEntryScreen(const Rx<bool> &editMode, std::function<QString()> title,
                                   QWidget *parent)
    : ScreenBase(title(), parent)
{
    setTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    rx::observe(this, {&editMode}, [this, title = std::move(title)] {
        // An empty title is a controller gone: the page keeps the one it shows.
        if (const QString text = title(); !text.isEmpty())
            setTitle(text);
    });
}

void StockEntryScreen::assemble(FormView *header, EntryTableBase *lines, TotalsBar *totals,
                                QWidget *bar, const Rx<bool> &busy, QWidget *first)
{
    m_header = header;
    m_lines = lines;
    m_totals = totals;
    header->setColumns(4);
    lines->setArrowKeys(EntryTableBase::ArrowKeys::traversal);
    bar->setFixedHeight(barHeight);
    entry_screen::bindSaveKeys(this, [this] {
        // A figure typed in the cell the keys are on is worked out before it is sent.
        if (m_lines)
            m_lines->settleTyping();
        save();
    });
    setBody(ui::widget(
        ui::column({header, ui::Item(ui::bordered(lines)).grow(1), bar}, ui::space::normal),
        ui::pagePadding(this)));
    bindBusy(busy);
    ArrowFocus::install(this);
    setDefaultFocus(first);
}

qsizetype StockEntryScreen::lineAfter(qsizetype line, qsizetype count)
{
    return line + 1 < count ? line + 1 : EntryTableBase::footLine;
}

void StockEntryScreen::focusCellAt(qsizetype line, int column, int delayMs)
{
    entry_screen::focusCellLater(m_lines, line, column, delayMs);
}

void StockEntryScreen::moveOnTo(qsizetype line, int column, int delayMs)
{
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    focusCellAt(line, column, delayMs);
}
