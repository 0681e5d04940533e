#include "app/widgets/bottom_sheet_mobile.h"

#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/modal_layer.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int cornerRadius = 10;
constexpr int padding = 16;
constexpr int handleHeight = 5;

QColor sheetColour()
{
    return ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(2) : QColor(Qt::white);
}

// The sheet itself: one card with all four corners rounded.
class SheetFrame : public QWidget
{
public:
    explicit SheetFrame(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(u"bottomSheet"_s);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
        p.fillPath(shape, sheetColour());
    }
};

// The grey bar at the top that shows the sheet can be pulled down.
class DragHandle : public QWidget
{
public:
    explicit DragHandle(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(u"dragHandle"_s);
        setFixedHeight(handleHeight);
        setCursor(Qt::OpenHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::withOpacity(Qt::gray, 0.1));
        p.drawRoundedRect(QRectF((width() - 100) / 2.0, 0, 100, handleHeight), 2.5, 2.5);
    }
};

} // namespace

BottomSheetMobile::BottomSheetMobile(QWidget *parent, const QList<QWidget *> &elements,
                                     bool isDismissible, int topSpace)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_dismissible(isDismissible)
    , m_topSpace(topSpace)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // A layer of its window (modal_layer): its veil is drawn by the window, on any display.
    if (parent)
        modal_layer::attach(this, parent);
    else
        setModal(true);
    m_sheet = new SheetFrame(this);
    auto *column = new QVBoxLayout(m_sheet);
    column->setContentsMargins(padding, padding, padding, padding + 10);
    column->setSpacing(0);
    auto *handle = new DragHandle(m_sheet);
    column->addWidget(handle);
    column->addSpacing(topSpace);
    m_scroll = new QScrollArea(m_sheet);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    auto *content = new QWidget;
    content->setAutoFillBackground(false);
    auto *elementColumn = new QVBoxLayout(content);
    elementColumn->setContentsMargins(0, 0, 0, 0);
    elementColumn->setSpacing(0);
    for (QWidget *element : elements) {
        element->setAutoFillBackground(false);
        elementColumn->addWidget(element);
    }
    elementColumn->addStretch();
    m_scroll->setWidget(content);
    // The scroll area fills what it holds; the card's own colour should show through.
    content->setAutoFillBackground(false);
    column->addWidget(m_scroll, 1);
    // A swipe may start on the handle or on the sheet around the list.
    handle->installEventFilter(this);
    m_sheet->installEventFilter(this);
    // The content's height is known only once it is polished, and it may change later.
    content->installEventFilter(this);
}

BottomSheetMobile *BottomSheetMobile::customBottomSheetMobile(QWidget *context,
                                                              const QList<QWidget *> &elements,
                                                              bool isDismissible, int topSpace)
{
    QWidget *window = context ? context->window() : nullptr;
    auto *sheet = new BottomSheetMobile(window, elements, isDismissible, topSpace);
    // As a layer the barrier covers the window, so that a tap beside the sheet lands on it,
    // and follows the window's size.
    if (!window)
        sheet->resize(400, 700);
    sheet->show();
    return sheet;
}

void BottomSheetMobile::placeSheet()
{
    const QMargins margins = m_sheet->layout()->contentsMargins();
    // Wrapped texts grow with less width, so the content is measured at the sheet's width.
    const QWidget *content = m_scroll->widget();
    const int contentHeight = content->hasHeightForWidth() ? content->heightForWidth(width())
                                                           : content->sizeHint().height();
    const int wanted = handleHeight + m_topSpace + margins.top() + margins.bottom() +
                       qMax(contentHeight, content->minimumSizeHint().height());
    const int h = qMax(handleHeight, qMin(wanted, height()));
    // A scroll bar only when the content does not fit (the area keeps a bar it showed while
    // the content was still being laid out).
    m_scroll->setVerticalScrollBarPolicy(wanted > h ? Qt::ScrollBarAsNeeded
                                                    : Qt::ScrollBarAlwaysOff);
    m_sheet->setGeometry(0, height() - h + m_dragOffset, width(), h);
}

void BottomSheetMobile::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    placeSheet();
}

void BottomSheetMobile::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), ThemeHelper::roles().veil);
}

void BottomSheetMobile::mousePressEvent(QMouseEvent *event)
{
    if (!m_sheet->geometry().contains(event->position().toPoint())) {
        reject();
        return;
    }
    QDialog::mousePressEvent(event);
}

void BottomSheetMobile::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    placeSheet();
}

bool BottomSheetMobile::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scroll->widget()) {
        if (event->type() == QEvent::LayoutRequest)
            placeSheet();
        return QDialog::eventFilter(watched, event);
    }
    if (!m_dismissible)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_dragStart = int(static_cast<QMouseEvent *>(event)->globalPosition().y());
        m_dragOffset = 0;
        return true;
    case QEvent::MouseMove:
        if (m_dragStart >= 0) {
            const int y = int(static_cast<QMouseEvent *>(event)->globalPosition().y());
            m_dragOffset = qMax(0, y - m_dragStart);
            placeSheet();
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (m_dragStart >= 0) {
            const bool swiped = m_dragOffset >= swipeDistance;
            m_dragStart = -1;
            m_dragOffset = 0;
            if (swiped) {
                reject();
            } else {
                placeSheet();
            }
            return true;
        }
        break;
    default: break;
    }
    return QDialog::eventFilter(watched, event);
}

void BottomSheetMobile::reject()
{
    if (m_dismissible)
        QDialog::reject();
}
