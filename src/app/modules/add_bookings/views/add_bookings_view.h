#pragma once

#include "app/widgets/screen_base.h"

#include <QPointer>

class AddBookingsController;
class EntryTableBase;
class FormView;
class ResponsiveWidget;

// "/add-bookings": the entry on a medium or large window; a small one asks to switch to the
// desktop layout.
class AddBookingsView : public QWidget
{
    Q_OBJECT
public:
    explicit AddBookingsView(QWidget *parent = nullptr);

    ScreenBase *currentScreen() const;

private:
    ResponsiveWidget *m_body;
};

// The booking's customer, day and status in one row, "Items Booked" with the booked lines and
// the entry row under them, the total of the quantities, and "Cancel" and "Save".
class AddBookingsLargeScreenView : public ScreenBase
{
    Q_OBJECT
public:
    explicit AddBookingsLargeScreenView(QWidget *parent = nullptr);

    FormView *header() const { return m_header; }
    EntryTableBase *lines() const { return m_lines; }
    // The entry row's cells: sku, item, qty, confirm.
    enum class Entry { sku = 1, item = 2, qty = 3, confirm = 4 };
    QWidget *entryInput(Entry cell) const;

private:
    void confirmEntry();

    QPointer<AddBookingsController> m_controller;
    FormView *m_header = nullptr;
    EntryTableBase *m_lines = nullptr;
};

class AddBookingsSmallScreenView : public ScreenBase
{
    Q_OBJECT
public:
    explicit AddBookingsSmallScreenView(QWidget *parent = nullptr);
};
