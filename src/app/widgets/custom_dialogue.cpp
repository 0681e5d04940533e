#include "app/widgets/custom_dialogue.h"

#include "app/data/theme/theme_helper.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

CustomDialogue::CustomDialogue(QWidget *parent, QWidget *view, QSize box, bool barrierDismissible)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_view(view)
    , m_box(box)
    , m_dismissible(barrierDismissible)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setModal(true);
    view->setParent(this);
    view->show();
}

CustomDialogue *CustomDialogue::showDialogue(QWidget *context, QWidget *view, int width, int height,
                                             bool barrierDismissible)
{
    QWidget *window = context ? context->window() : nullptr;
    auto *dialogue = new CustomDialogue(window, view, QSize(width, height), barrierDismissible);
    // The dialog covers the window, so that a press beside the box lands on its barrier.
    if (window)
        dialogue->setGeometry(window->geometry());
    else
        dialogue->resize(width, height);
    dialogue->show();
    return dialogue;
}

void CustomDialogue::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    const QSize box = m_box.boundedTo(size());
    const QRect area(QPoint((width() - box.width()) / 2, (height() - box.height()) / 2), box);
    m_view->setGeometry(area);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(box)), 15, 15);
    m_view->setMask(QRegion(clip.toFillPolygon().toPolygon()));
}

void CustomDialogue::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), ThemeHelper::roles().veil);
    p.setPen(Qt::NoPen);
    p.setBrush(ThemeHelper::roles().dialog);
    p.drawRoundedRect(QRectF(m_view->geometry()), 15, 15);
}

void CustomDialogue::mousePressEvent(QMouseEvent *event)
{
    if (m_dismissible && !m_view->geometry().contains(event->position().toPoint())) {
        reject();
        return;
    }
    QDialog::mousePressEvent(event);
}

void CustomDialogue::reject()
{
    if (m_dismissible)
        QDialog::reject();
}
