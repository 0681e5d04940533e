#pragma once

#include "app/data/models/booking_model.h"

#include <QWidget>

class BookingsController;

// A booking on a small window: its number and date, the customer, the booked services and the
// status, over the strip of "Invoice" and "Edit". Made from the booking each time.
class BookingCard : public QWidget
{
    Q_OBJECT
public:
    BookingCard(BookingModel booking, BookingsController *controller, QWidget *parent = nullptr);
};
