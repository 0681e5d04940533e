#include "app/widgets/panel_parts.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/modal_layer.h"
#include "app/widgets/title_strip.h"

#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointer>
#include <QScrollArea>

namespace {

class HairlineFrame : public QFrame
{
public:
    explicit HairlineFrame(Qt::Orientation orientation = Qt::Horizontal)
    {
        setFrameShape(QFrame::NoFrame);
        if (orientation == Qt::Horizontal)
            setFixedHeight(1);
        else
            setFixedWidth(1);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        ui::paintDivider(painter, rect());
    }
};

class TintedBox : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 8, 8);
        painter.fillPath(path, ThemeHelper::roles().primaryTint10);
    }
};

class BorderedBox : public QWidget
{
public:
    explicit BorderedBox(std::function<QColor()> edge = {})
        : m_edge(std::move(edge))
    {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(m_edge ? m_edge() : ThemeHelper::roles().border, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }

private:
    std::function<QColor()> m_edge;
};

class RoundedFill : public QWidget
{
public:
    RoundedFill(std::function<QColor()> colour, qreal radius)
        : m_colour(std::move(colour))
        , m_radius(radius)
    {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        ui::paintRoundedFill(painter, QRectF(rect()), m_colour(), m_radius);
    }

private:
    std::function<QColor()> m_colour;
    qreal m_radius;
};

} // namespace

void ui::paintRoundedFill(QPainter &painter, const QRectF &box, const QColor &colour, qreal radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(box, radius, radius);
    painter.restore();
}

void ui::paintDivider(QPainter &painter, const QRect &line)
{
    painter.fillRect(line, ThemeHelper::roles().hairline);
}

QFrame *ui::divider()
{
    return new HairlineFrame;
}

QFrame *ui::verticalDivider()
{
    return new HairlineFrame(Qt::Vertical);
}

QWidget *ui::tintedBox(QLayout *layout)
{
    auto *box = new TintedBox;
    ui::setLayout(box, layout, {12, 10, 12, 10});
    return box;
}

QWidget *ui::roundedFill(std::function<QColor()> colour, qreal radius)
{
    return new RoundedFill(std::move(colour), radius);
}

QWidget *ui::bordered(QWidget *content)
{
    auto *box = new BorderedBox;
    ui::setLayout(box, ui::column({content}), {4, 4, 4, 4});
    return box;
}

QWidget *ui::bordered(QWidget *content, std::function<QColor()> edge)
{
    auto *box = new BorderedBox(std::move(edge));
    ui::setLayout(box, ui::column({content}), {4, 4, 4, 4});
    return box;
}

QScrollArea *ui::scrolling(QWidget *content)
{
    auto *area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(content);
    // A holder, not a stop of the Tab walk: it would take a keypress and show nothing, while the
    // fields inside are scrolled into view as they take the focus.
    area->setFocusPolicy(Qt::NoFocus);
    // The column stands on whatever surface holds it, not on the window's colour.
    area->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    return area;
}

QWidget *ui::titled(const QString &title, QWidget *view)
{
    return ui::widget(ui::column({new TitleStrip(title), ui::Item(view).grow(1)}, 0));
}

void ui::enterMovesOn(const QList<QWidget *> &inputs)
{
    QList<QWidget *> present;
    for (QWidget *input : inputs) {
        if (input)
            present.append(input);
    }
    for (qsizetype i = 0; i + 1 < present.size(); ++i) {
        auto *edit = qobject_cast<QLineEdit *>(present[i]);
        if (!edit)
            continue;
        QObject::connect(edit, &QLineEdit::returnPressed, edit,
                         [next = QPointer<QWidget>(present[i + 1])] {
                             if (next && next->isEnabled())
                                 next->setFocus(Qt::TabFocusReason);
                         });
    }
}

bool ui::closeSurface(QWidget *from)
{
    if (!from)
        return false;
    if (CustomDialogue::closeWith(from, true))
        return true;
    if (QDialog *dialog = modal_layer::surfaceOf(from)) {
        dialog->accept();
        return true;
    }
    return false;
}
