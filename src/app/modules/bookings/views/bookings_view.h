#pragma once

#include "app/data/models/booking_model.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/screen_base.h"

#include <QPointer>
#include <QWidget>

class BookingsCalendarView;
class CardListBinding;
class ListScreenBinding;
class QStackedWidget;
class ResponsiveWidget;

// "/bookings": the grid, or the calendar, on a large or medium window (the view switch of
// either flips between them, keeping the list); the bookings as cards on a small one.
class BookingsView : public QWidget
{
    Q_OBJECT
public:
    explicit BookingsView(QWidget *parent = nullptr);

    // The screen shown now: the grid's, the calendar's or the cards'.
    ScreenBase *currentScreen() const;

private:
    ResponsiveWidget *m_body;
};

// The grid of the bookings over the pager, with the refresh, the exports ("Bookings"), the view
// switch and "New"; each row's "Invoice" and "Edit".
class BookingsLargeScreenView : public ScreenBase
{
    Q_OBJECT
public:
    explicit BookingsLargeScreenView(QWidget *parent = nullptr);

    RecordGrid<BookingModel> *grid() const { return m_grid; }
    ListScreenBinding *list() const { return m_list; }

private:
    RecordGrid<BookingModel> *m_grid;
    ListScreenBinding *m_list = nullptr;
};

// A small window's bookings: a card each over the pager, with the refresh, the exports and
// "New" in the title bar.
class BookingsSmallScreenView : public ScreenBase
{
    Q_OBJECT
public:
    explicit BookingsSmallScreenView(QWidget *parent = nullptr);

    CardListBinding *cards() const { return m_cards; }

private:
    CardListBinding *m_cards = nullptr;
};
