#pragma once

#include "app/core/rx.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVBoxLayout>

#include <functional>

class CustomText;
class QFrame;
class QScrollArea;
class ScreenBase;

// The pieces of a page that shows bills one page of 20 at a time, kept rows given each page's
// bills (the sales profit reports): the column of the rows, "Prev Page", the page and "Next
// Page", the totals' card and the scrolling body with its jump button.
namespace bill_pages {

// The rows' column, one normal space apart; `holder` takes it.
QVBoxLayout *rowsColumn(QWidget *holder);

struct Pager
{
    QWidget *row;
    // "pageNumber", between the buttons.
    CustomText *page;
};
// "Prev Page", the page and "Next Page", centred; the buttons run `prev` and `next`.
Pager pager(std::function<void()> prev, std::function<void()> next);
// The same over a paging controller: its prevPageHandler() and nextPageHandler() while it
// stands.
template<typename C>
Pager pagerOf(C *controller)
{
    const QPointer<C> guarded(controller);
    return pager(
        [guarded] {
            if (guarded)
                guarded->prevPageHandler();
        },
        [guarded] {
            if (guarded)
                guarded->nextPageHandler();
        });
}

// The totals' card, "profitTotals".
QFrame *totalsCard();

// `column` scrolled with the page's padding as the screen's body, with the button that jumps to
// either end (`atEnd` says the scroll stands at the end); the scroll area.
QScrollArea *scrollingBody(ScreenBase *screen, QVBoxLayout *column, Rx<bool> &atEnd);

// Runs `remake` when the theme changes: the kept rows took its colours when they were made.
void remakeOnThemeChange(QObject *context, std::function<void()> remake);

// Shows `page` in the kept `rows`, making the ones missing with `make` into `column`; the rows
// past its end hide. A row shows a bill by showBill(bill, its place on the page from 1).
template<typename Row, typename Bill, typename Make>
void showPage(QList<Row *> &rows, QVBoxLayout *column, const QList<Bill> &page, Make make)
{
    while (rows.size() < page.size()) {
        Row *row = make();
        column->addWidget(row);
        rows.append(row);
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i < page.size())
            rows[i]->showBill(page[i], int(i) + 1);
        else
            rows[i]->hide();
    }
}

} // namespace bill_pages
