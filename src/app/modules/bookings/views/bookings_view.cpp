#include "app/modules/bookings/views/bookings_view.h"

#include "app/modules/bookings/controllers/bookings_controller.h"
#include "app/modules/bookings/views/booking_actions.h"
#include "app/modules/bookings/views/bookings_calendar_view.h"
#include "app/modules/bookings/widgets/booking_card.h"
#include "app/widgets/card_list.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/responsive_widget.h"

#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString bookingsTitle = QStringLiteral("Bookings");

// The grid and the calendar of a large or medium window, as the view switch has it.
QWidget *largeViews(BookingsController *c, QWidget *parent)
{
    auto *views = new QStackedWidget(parent);
    views->setObjectName(u"bookingViews"_s);
    views->addWidget(new BookingsLargeScreenView);
    views->addWidget(new BookingsCalendarView);
    const auto show = [c, views] { views->setCurrentIndex(c->viewMode() == 0 ? 0 : 1); };
    QObject::connect(&c->viewMode, &RxBase::changed, views, show);
    show();
    return views;
}

} // namespace

BookingsView::BookingsView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"bookingsView"_s);
    auto *c = Container::find<BookingsController>();
    m_body =
        new ResponsiveWidget([c](QWidget *parent) { return largeViews(c, parent); }, {},
                             [](QWidget *parent) { return new BookingsSmallScreenView(parent); });
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_body);
}

ScreenBase *BookingsView::currentScreen() const
{
    QWidget *shown = m_body->currentWidget();
    if (auto *views = qobject_cast<QStackedWidget *>(shown))
        shown = views->currentWidget();
    return qobject_cast<ScreenBase *>(shown);
}

BookingsLargeScreenView::BookingsLargeScreenView(QWidget *parent)
    : ScreenBase(bookingsTitle, parent)
    , m_grid(new RecordGrid<BookingModel>(BookingsController::columns()))
{
    setObjectName(u"bookingsGrid"_s);
    auto *c = controller<BookingsController>();
    addAction(u"Refresh"_s, u"refresh"_s, [c] { c->getData(); });
    m_list = bindList(this, m_grid, &c->bookings, {.title = bookingsTitle});
    booking_views::addSwitchAndNew(this, c, true);
    const QPointer<BookingsController> board(c);
    m_grid->onAction(u"invoice"_s, this, [board](const BookingModel &booking) {
        if (board)
            board->createSaleHandler(booking.id.value_or(QString()));
    });
    m_grid->onAction(u"edit"_s, this, [board](const BookingModel &booking) {
        if (board)
            board->editHandler(booking);
    });
}

BookingsSmallScreenView::BookingsSmallScreenView(QWidget *parent)
    : ScreenBase(bookingsTitle, parent)
{
    setObjectName(u"bookingsCards"_s);
    auto *c = controller<BookingsController>();
    m_cards =
        bindCards(this, &c->bookings,
                  CardMakers<BookingModel>{
                      [c](const BookingModel &b, qsizetype) { return new BookingCard(b, c); },
                      [c](const BookingModel &b, qsizetype) { return new BookingCard(b, c); }},
                  {.refresh = [c] { c->getData(); }});
    booking_views::addExports(this, c);
    booking_views::addSwitchAndNew(this, c, false);
}
