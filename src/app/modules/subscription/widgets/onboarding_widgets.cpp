#include "app/modules/subscription/widgets/onboarding_widgets.h"

#include "app/main_window.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Badge::Badge(const QString &text, QColor textColor, QColor fill, int radius, int pointSize,
             QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_textColor(textColor)
    , m_fill(fill)
    , m_radius(radius)
    , m_pointSize(pointSize)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QFont Badge::badgeFont() const
{
    QFont f = appFont();
    f.setPixelSize(m_pointSize);
    f.setWeight(QFont::Medium);
    return f;
}

QSize Badge::sizeHint() const
{
    const QFontMetrics metrics(badgeFont());
    return {qMax(metrics.horizontalAdvance(m_text) + 16, 24), metrics.height() + 8};
}

void Badge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_fill);
    p.drawRoundedRect(rect(), m_radius, m_radius);
    p.setPen(m_textColor);
    p.setFont(badgeFont());
    p.drawText(rect(), Qt::AlignCenter, m_text);
}

ClickableRow::ClickableRow(QWidget *parent)
    : QFrame(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void ClickableRow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QFrame::mouseReleaseEvent(event);
}

QWidget *dialogHost()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (qobject_cast<MainWindow *>(window) && window->isVisible())
            return window;
    }
    return QApplication::activeWindow();
}

QDialog *makeListDialog(QWidget *content, const QString &objectName)
{
    auto *dialog = new QDialog(dialogHost());
    dialog->setObjectName(objectName);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFixedWidth(500);
    auto *frame = new QFrame(dialog);
    setSurface(frame, 2, 10);
    auto *outer = new QVBoxLayout(dialog);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    auto *inner = new QVBoxLayout(frame);
    inner->setContentsMargins(0, 9, 0, 9);
    auto *scroll = new QScrollArea(frame);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    content->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    inner->addWidget(scroll);
    const int screenHeight =
        dialog->screen() ? dialog->screen()->availableGeometry().height() : 800;
    dialog->setMaximumHeight(qMax(300, screenHeight * 4 / 5));
    return dialog;
}

ActionButton::ActionButton(Glyph glyph, QColor color, const QString &text, bool filled,
                           QWidget *parent)
    : QAbstractButton(parent)
    , m_glyph(glyph)
    , m_color(color)
    , m_filled(filled)
{
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ActionButton::sizeHint() const
{
    if (text().isEmpty())
        return {30, 30};
    QFont f = appFont();
    f.setPixelSize(13);
    f.setWeight(QFont::Medium);
    return {QFontMetrics(f).horizontalAdvance(text()) + (m_filled ? 48 : 26), 30};
}

void ActionButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = m_filled ? ThemeHelper::roles().onPrimary : m_color;
    if (m_filled) {
        p.setPen(Qt::NoPen);
        p.setBrush(underMouse() ? m_color.darker(110) : m_color);
        p.drawRoundedRect(rect(), 6, 6);
    } else if (underMouse()) {
        QColor hover = m_color;
        hover.setAlphaF(0.12);
        p.setPen(Qt::NoPen);
        p.setBrush(hover);
        p.drawRoundedRect(rect(), 6, 6);
    }
    const int side = 16;
    const int left = text().isEmpty() ? (width() - side) / 2 : (m_filled ? 12 : 4);
    const QRectF box(left, (height() - side) / 2.0, side, side);
    p.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (m_glyph) {
    case Glyph::block:
        p.drawEllipse(box.adjusted(1, 1, -1, -1));
        p.drawLine(box.topLeft() + QPointF(4, 4), box.bottomRight() - QPointF(4, 4));
        break;
    case Glyph::check:
        p.drawEllipse(box.adjusted(1, 1, -1, -1));
        p.drawPolyline(QPolygonF{box.topLeft() + QPointF(4.5, 8.5), box.topLeft() + QPointF(7, 11),
                                 box.topLeft() + QPointF(11.5, 5.5)});
        break;
    case Glyph::trash:
        p.drawLine(box.topLeft() + QPointF(2, 3.5), box.topRight() + QPointF(-2, 3.5));
        p.drawLine(box.topLeft() + QPointF(6, 1.5), box.topRight() + QPointF(-6, 1.5));
        p.drawRoundedRect(QRectF(box.left() + 3.5, box.top() + 5.5, side - 7, side - 7), 1.5, 1.5);
        p.drawLine(QPointF(box.center().x(), box.top() + 8),
                   QPointF(box.center().x(), box.bottom() - 3.5));
        break;
    }
    if (!text().isEmpty()) {
        QFont f = appFont();
        f.setPixelSize(13);
        f.setWeight(QFont::Medium);
        p.setFont(f);
        p.setPen(ink);
        p.drawText(QRectF(box.right() + 6, 0, width() - box.right() - 6, height()),
                   Qt::AlignVCenter | Qt::AlignLeft, text());
    }
}

PrimaryBand::PrimaryBand(int radius, QWidget *parent)
    : QFrame(parent)
    , m_radius(radius)
{}

void PrimaryBand::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ThemeHelper::primaryColor());
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(QRectF(rect()), m_radius, m_radius);
    // Square lower corners: the band sits on top of its card.
    path.addRect(QRectF(0, height() / 2.0, width(), height() / 2.0));
    p.drawPath(path.simplified());
}

void centreAppBarTitle(QWidget *bar)
{
    auto *row = qobject_cast<QBoxLayout *>(bar->layout());
    if (!row)
        return;
    for (int i = 0; i < row->count(); ++i) {
        if (auto *title = qobject_cast<CustomText *>(row->itemAt(i)->widget()))
            row->setAlignment(title, Qt::AlignVCenter);
    }
}
