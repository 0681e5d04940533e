#include "app/modules/bookings/views/bookings_calendar_view.h"

#include "app/modules/bookings/controllers/bookings_controller.h"
#include "app/modules/bookings/views/booking_actions.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/widgets/buttons/icon_button_to.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// The colour a booking's status is drawn in; a status the calendar does not know, muted.
QColor statusColour(const std::optional<QString> &status)
{
    const ThemeRoles roles = ThemeHelper::roles();
    const QString shown = status.value_or(QString());
    if (shown == u"Requested"_s)
        return roles.warning;
    if (shown == u"Confirmed"_s)
        return roles.primary;
    if (shown == u"Completed"_s)
        return roles.success;
    if (shown == u"Cancelled"_s)
        return roles.danger;
    return roles.muted;
}

QString tileText(const BookingModel &booking)
{
    const QString customer =
        booking.customer ? booking.customer->name.value_or(QString()) : QString();
    const QString number = booking.bookingId.value_or(QString());
    return customer.isEmpty() ? number : number + u' ' + customer;
}

// One booking on its day: a rounded tile of the status's colour; a tap opens the booking.
class BookingTile : public QWidget
{
public:
    BookingTile(const BookingModel &booking, std::function<void()> open)
        : m_colour(statusColour(booking.status))
        , m_open(std::move(open))
    {
        setObjectName(u"bookingTile"_s);
        setAccessibleName(booking.id.value_or(QString()));
        setCursor(Qt::PointingHandCursor);
        setToolTip(tileText(booking) + u" · "_s + booking.status.value_or(QString()));
        CustomText::Style style = CustomText::style(11, 500, Qt::AlignLeft, 1);
        style.color = ThemeHelper::roles().onPrimary;
        m_text = new CustomText(tileText(booking), style);
        ui::setLayout(this, ui::column({m_text}, 0), {6, 2, 6, 2});
    }
    QString text() const { return m_text->text(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_colour);
        painter.drawRoundedRect(QRectF(rect()), 6, 6);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            m_open)
            m_open();
    }

private:
    QColor m_colour;
    std::function<void()> m_open;
    CustomText *m_text;
};

// A day of the month: its number (faint outside the month, on the primary colour today) over
// its bookings.
class DayCell : public QWidget
{
public:
    DayCell(QDate day, bool inMonth)
        : m_today(day == QDate::currentDate())
    {
        setObjectName(u"day"_s + day.toString(Qt::ISODate));
        CustomText::Style style = CustomText::style(12, m_today ? 600 : 400, Qt::AlignRight, 1);
        style.color = m_today   ? ThemeHelper::roles().primary
                      : inMonth ? ThemeHelper::roles().text
                                : ThemeHelper::roles().muted;
        m_column = ui::column({new CustomText(QString::number(day.day()), style)}, 3);
        ui::setLayout(this, m_column, {4, 4, 4, 4});
    }
    void add(QWidget *line) { m_column->addWidget(line); }
    void close() { m_column->addStretch(1); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ThemeRoles roles = ThemeHelper::roles();
        QPainter painter(this);
        painter.fillRect(rect(), m_today ? roles.primaryTint10 : roles.surface);
        painter.setPen(QPen(roles.border, 1));
        painter.drawRect(QRectF(rect()).adjusted(0, 0, -0.5, -0.5));
    }

private:
    bool m_today;
    QVBoxLayout *m_column;
};

} // namespace

BookingsCalendarView::BookingsCalendarView(QWidget *parent)
    : ScreenBase(u"Bookings"_s, parent)
{
    setObjectName(u"bookingsCalendar"_s);
    auto *c = controller<BookingsController>();
    addAction(u"Refresh"_s, u"refresh"_s, [c] { c->getData(); });
    booking_views::addExports(this, c);
    booking_views::addSwitchAndNew(this, c, true);

    const ThemeRoles roles = ThemeHelper::roles();
    const auto moveBy = [c](int months) { return [c, months] { c->moveCalendar(months); }; };
    IconButtonV2::Options previous;
    previous.icon = u":/assets/icons/arrow_back.svg"_s;
    IconButtonV2::Options next;
    next.icon = u":/assets/icons/arrow_forward.svg"_s;
    IconButtonV2::Options today;
    today.title = u"Today"_s;
    auto *back = new IconButtonTo(roles.raised, roles.text, roles.text, moveBy(-1), previous);
    back->setObjectName(u"previousMonth"_s);
    back->setAccessibleName(u"Previous month"_s);
    auto *on = new IconButtonTo(roles.raised, roles.text, roles.text, moveBy(1), next);
    on->setObjectName(u"nextMonth"_s);
    on->setAccessibleName(u"Next month"_s);
    auto *now = new IconButtonTo(
        roles.raised, roles.text, roles.text, [c] { c->calendarToday(); }, today);
    now->setObjectName(u"thisMonth"_s);
    m_title = new CustomText(QString(), CustomText::style(16, 600, Qt::AlignLeft, 1));
    m_title->setObjectName(u"monthTitle"_s);

    auto *weekdays = ui::row({}, 0);
    for (const QString &name :
         {u"Mon"_s, u"Tue"_s, u"Wed"_s, u"Thu"_s, u"Fri"_s, u"Sat"_s, u"Sun"_s}) {
        auto *label = new CustomText(name, CustomText::style(12, 500, Qt::AlignCenter, 1));
        weekdays->addWidget(label, 1);
    }
    m_days = new QWidget;
    m_grid = new QGridLayout(m_days);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(0);
    setBody(ui::widget(ui::column({ui::row({back, on, m_title, ui::stretch(), now}), weekdays,
                                   ui::Item(m_days).grow(1)},
                                  ui::space::normal),
                       ui::pagePadding(this)));
    rx::observe(this, {&c->bookings, &c->calendarMonth}, [this] { rebuild(); });
    rebuild();
}

void BookingsCalendarView::rebuild()
{
    auto *c = Container::find<BookingsController>();
    if (!c)
        return;
    m_month = c->calendarMonth().isValid() ? c->calendarMonth() : c->calendarStart();
    m_title->setText(formatting::date(m_month, u"MMMM yyyy"));
    while (QLayoutItem *item = m_grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QPointer<BookingsController> board(c);
    // Six weeks from the Monday on or before the first of the month.
    const QDate first = m_month.addDays(1 - m_month.dayOfWeek());
    for (int cell = 0; cell < 42; ++cell) {
        const QDate day = first.addDays(cell);
        auto *box = new DayCell(day, day.month() == m_month.month());
        const QList<BookingModel> booked = c->bookingsOn(day);
        for (qsizetype i = 0; i < std::min<qsizetype>(booked.size(), tilesPerDay); ++i) {
            const BookingModel booking = booked.at(i);
            box->add(new BookingTile(booking, [board, booking] {
                if (board)
                    board->editHandler(booking);
            }));
        }
        if (booked.size() > tilesPerDay) {
            auto *more =
                new CustomText(u"+"_s + QString::number(booked.size() - tilesPerDay) + u" more"_s,
                               CustomText::style(11, 400, Qt::AlignLeft, 1));
            more->setObjectName(u"moreBookings"_s);
            box->add(more);
        }
        box->close();
        m_grid->addWidget(box, cell / 7, cell % 7);
    }
    for (int i = 0; i < 7; ++i)
        m_grid->setColumnStretch(i, 1);
    for (int i = 0; i < 6; ++i)
        m_grid->setRowStretch(i, 1);
}

QStringList BookingsCalendarView::tilesOn(QDate day) const
{
    QStringList texts;
    if (QWidget *cell = m_days->findChild<QWidget *>(u"day"_s + day.toString(Qt::ISODate))) {
        for (QWidget *tile : cell->findChildren<QWidget *>(u"bookingTile"_s)) {
            if (const auto *shown = dynamic_cast<const BookingTile *>(tile))
                texts.append(shown->text());
        }
    }
    return texts;
}

QWidget *BookingsCalendarView::tileOf(const QString &bookingId) const
{
    for (QWidget *tile : m_days->findChildren<QWidget *>(u"bookingTile"_s)) {
        if (tile->accessibleName() == bookingId)
            return tile;
    }
    return nullptr;
}
