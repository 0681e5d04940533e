#include "app/widgets/custom_stepper_widget.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/deferred_widget.h"
#include "app/widgets/kept_shape.h"
#include "app/widgets/painted_text.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QColor faint(QColor colour)
{
    colour.setAlphaF(0.1f);
    return colour;
}

// A ring with a dot: the step's status mark, drawn in a square of 20 with its origin at the
// square's corner.
void paintStatusMark(QPainter &p, const QColor &colour)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(1, 1, 18, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(6, 6, 8, 8));
}

// The mark's square in its row's layout: fixed, and not empty, so that the column it heads is
// kept to the mark's width.
class MarkPlace : public QLayoutItem
{
public:
    QSize sizeHint() const override { return {20, 20}; }
    QSize minimumSize() const override { return {20, 20}; }
    QSize maximumSize() const override { return {20, 20}; }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool isEmpty() const override { return false; }
    QRect geometry() const override { return m_rect; }
    void setGeometry(const QRect &r) override { m_rect = QRect(r.topLeft(), QSize(20, 20)); }

private:
    QRect m_rect;
};

// One step's row, which draws its status mark and its texts itself: as a widget of its own (and
// the column holding it) the mark cost each row two more widgets to polish, show and lay out,
// and each text one more.
class StepRow : public QWidget
{
public:
    StepRow(QColor mark, QWidget *parent)
        : QWidget(parent)
        , m_mark(mark)
        , m_texts(new PaintedTexts(this))
    {
        setObjectName(u"stepRow"_s);
    }
    // A text of the row, owned by the layout it goes into.
    PaintedText *text(const QString &value, const CustomText::Style &style)
    {
        return m_texts->add(value, style);
    }
    QStringList texts() const
    {
        QStringList out;
        for (const PaintedText *text : m_texts->texts())
            out.append(text->text());
        return out;
    }
    // Owned by the layout it goes into.
    MarkPlace *markPlace()
    {
        m_place = new MarkPlace;
        return m_place;
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter p(this);
        m_texts->paint(p, event->rect());
        if (!m_place)
            return;
        const QRect box = m_place->geometry();
        // Over the card's plain face the antialiased mark is drawn once onto that colour and
        // copied after, the same pixels; elsewhere it is drawn in place.
        const QPaintDevice *device = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
        const QColor under =
            p.deviceTransform().type() <= QTransform::TxScale
                ? kept_shape::plainUnder(device,
                                         p.deviceTransform().mapRect(QRectF(box)).toAlignedRect())
                : QColor();
        if (under.isValid()) {
            const QString key = u"stepMark|"_s + kept_shape::colourKey(m_mark) + u'|' +
                                kept_shape::colourKey(under);
            kept_shape::paint(p, box.topLeft(), box.size(), key, [&](QPainter &face) {
                face.fillRect(QRect(QPoint(0, 0), box.size()), under);
                paintStatusMark(face, m_mark);
            });
            return;
        }
        p.translate(box.topLeft());
        paintStatusMark(p, m_mark);
    }

private:
    QColor m_mark;
    MarkPlace *m_place = nullptr;
    PaintedTexts *m_texts;
};

} // namespace

StepConnector::StepConnector(QList<Piece> pieces, QWidget *parent)
    : QWidget(parent)
    , m_pieces(std::move(pieces))
{
    setObjectName(u"stepConnector"_s);
    int height = 0;
    for (const Piece &piece : m_pieces)
        height += piece.length;
    setFixedSize(6, height);
}

void StepConnector::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    int y = 0;
    for (const Piece &piece : m_pieces) {
        p.fillRect(QRect(4, y, 2, piece.length), piece.color);
        y += piece.length;
    }
}

namespace {

// One step: its mark joined to the next by a line, its title, date and number.
QWidget *stepRow(const CustomStepperDataModel &step, qsizetype index, bool hasNext,
                 const QColor &primary, QWidget *parent)
{
    auto *row =
        new StepRow(step.isCompleted || step.isCurrent ? primary : QColor(Qt::gray), parent);
    auto *rowLine = new QHBoxLayout(row);
    rowLine->setContentsMargins(0, 0, 0, 0);
    rowLine->setSpacing(18);

    auto *marks = new QVBoxLayout;
    marks->setSpacing(0);
    marks->addItem(row->markPlace());
    if (hasNext) {
        QList<StepConnector::Piece> pieces;
        if (step.isCurrent)
            pieces = {{35, primary}, {35, faint(primary)}};
        else
            pieces = {{40, step.isCompleted ? primary : faint(primary)}};
        marks->addWidget(new StepConnector(pieces, row), 0, Qt::AlignLeft);
    }
    marks->addStretch();
    marks->setContentsMargins(0, 0, 0, 0);
    rowLine->addLayout(marks);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(6);
    auto *top = new QHBoxLayout;
    CustomText::Style caption = CustomText::style(13, 500);
    caption.lineHeight = 1.0;
    top->addItem(row->text(step.title, caption));
    top->setStretch(0, 1);
    CustomText::Style thin = CustomText::style(12, 300);
    thin.lineHeight = 1.0;
    top->addItem(row->text(step.date, thin));
    texts->addLayout(top);
    texts->addItem(row->text(u"Step "_s + QString::number(index + 1), thin));
    texts->addStretch();
    rowLine->addLayout(texts, 1);
    return row;
}

// How tall a row stands: its mark and the line under it, or its texts (a title line over the
// number line) where they are taller.
int rowHeight(const CustomStepperDataModel &step, bool hasNext)
{
    const int line = !hasNext ? 0 : step.isCurrent ? 70 : 40;
    return qMax(20 + line, 13 + 6 + 12);
}

} // namespace

// The rows a screen can show at once, each at least a mark and its line high, and one more: past
// those the rows lie below the fold wherever the card stands.
qsizetype CustomStepperWidget::rowsAScreenShows()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int height = screen ? screen->availableGeometry().height() : 1080;
    return height / 60 + 2;
}

namespace {

// The rows from `first` up to `end`, in a column of their own.
QWidget *stepRows(const QList<CustomStepperDataModel> &items, qsizetype first, qsizetype end,
                  const QColor &primary)
{
    auto *rows = new QWidget;
    rows->setObjectName(u"laterStepRows"_s);
    auto *layout = new QVBoxLayout(rows);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (qsizetype i = first; i < end; ++i)
        layout->addWidget(stepRow(items.at(i), i, i + 1 < items.size(), primary, rows));
    return rows;
}

int rowsHeight(const QList<CustomStepperDataModel> &items, qsizetype first, qsizetype end)
{
    int height = 0;
    for (qsizetype i = first; i < end; ++i)
        height += rowHeight(items.at(i), i + 1 < items.size());
    return height;
}

// The rows made with the card unless told, so that a card whose top shows never shows without
// steps; and how many rows a place made for the first frame where it shows them holds.
constexpr qsizetype firstRows = 3;
constexpr qsizetype rowsAPlace = 3;

} // namespace

CustomStepperWidget::CustomStepperWidget(const QString &title,
                                         const RxList<CustomStepperDataModel> &steps,
                                         QWidget *parent)
    : CustomStepperWidget(title, steps, firstRows, parent)
{}

CustomStepperWidget::CustomStepperWidget(const QString &title,
                                         const RxList<CustomStepperDataModel> &steps,
                                         qsizetype rowsAtOnce, QWidget *parent)
    : QWidget(parent)
    , m_texts(new PaintedTexts(this))
{
    setObjectName(u"customStepperWidget"_s);
    const QColor primary = ThemeHelper::roles().primary;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(15, 12, 15, 12);
    header->addItem(m_texts->add(title, CustomText::style(14, 500)));
    column->addLayout(header);
    // The line under the title is drawn by the card over one pixel of its column, as a plain
    // horizontal frame drew itself: as a widget it was one more to polish, show and lay out.
    m_rule = new QSpacerItem(0, 1, QSizePolicy::Minimum, QSizePolicy::Fixed);
    column->addItem(m_rule);

    auto *list = new QVBoxLayout;
    list->setContentsMargins(15, 20, 15, 20);
    list->setSpacing(0);
    const QList<CustomStepperDataModel> &items = steps.get();
    const qsizetype now = qMin(items.size(), qMax(rowsAtOnce, qsizetype(1)));
    for (qsizetype i = 0; i < now; ++i)
        list->addWidget(stepRow(items.at(i), i, i + 1 < items.size(), primary, this));
    // Where the card stands decides how many of the next rows the first frame shows (all on a
    // tall window, none when the card starts below the fold): those are made for that frame,
    // in small places, the others after it. A place keeps its rows' height meanwhile, so what
    // stands under the card does not move.
    const qsizetype screenful = qMin(items.size(), rowsAScreenShows());
    for (qsizetype first = now; first < screenful; first += rowsAPlace) {
        const qsizetype end = qMin(screenful, first + rowsAPlace);
        auto *place = new DeferredWidget(
            [items, first, end, primary] { return stepRows(items, first, end, primary); },
            DeferredWidget::When::unlessInView);
        place->setObjectName(u"stepsInView"_s);
        place->setMinimumHeight(rowsHeight(items, first, end));
        list->addWidget(place);
    }
    if (screenful < items.size()) {
        // A long history's rows past a screenful lie below the fold: they cost the first frame
        // nothing.
        auto *rest = new DeferredWidget([items, screenful, primary]() -> QWidget * {
            return stepRows(items, screenful, items.size(), primary);
        });
        rest->setObjectName(u"laterSteps"_s);
        rest->setMinimumHeight(rowsHeight(items, screenful, items.size()));
        list->addWidget(rest);
    }
    column->addLayout(list);
}

void CustomStepperWidget::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), 5, 5);
    p.fillPath(card, ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(2) : QColor(Qt::white));
    if (m_rule)
        p.fillRect(m_rule->geometry(), palette().windowText());
    m_texts->paint(p, event->rect());
}

QStringList CustomStepperWidget::stepTexts(const QWidget *row)
{
    const auto *step = dynamic_cast<const StepRow *>(row);
    return step ? step->texts() : QStringList();
}
