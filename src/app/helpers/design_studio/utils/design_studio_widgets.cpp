#include "app/helpers/design_studio/utils/design_studio_widgets.h"

#include "app/helpers/design_studio/design_studio_controller.h"
#include "app/widgets/svg_picture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

QString icon(const char16_t *name)
{
    return u":/assets/icons/designer/"_s + QString::fromUtf16(name) + u".svg"_s;
}

using R = ThemeRoles;

} // namespace

const QList<WidgetLibararyContainer> posWidgetList{
    {u"Text"_s, &R::primary, icon(u"text"), 0},
    {u"Vertical Space"_s, &R::accent, icon(u"vertical_space"), 1},
    {u"Row"_s, &R::success, icon(u"row"), 4},
    {u"Horizontal Dash Line"_s, &R::muted, icon(u"dash_line"), 14},
    {u"Barcode"_s, &R::text, icon(u"barcode"), 13},
    {u"Image"_s, &R::warning, icon(u"image"), 11},
    {u"Table"_s, &R::successStrong, icon(u"table"), 7},
    {u"Qr Code"_s, &R::text, icon(u"qr_code"), 10},
    {u"Row V2"_s, &R::success, icon(u"row_v2"), 17},
    {u"Tax Table"_s, &R::danger, icon(u"tax_table"), 9},
    {u"Tax Summary"_s, &R::dangerStrong, icon(u"tax_summary"), 18},
};

const QList<WidgetLibararyContainer> widgetList{
    {u"Text"_s, &R::primary, icon(u"text"), 0},
    {u"Container"_s, &R::accent, icon(u"container"), 3},
    {u"Column"_s, &R::success, icon(u"column"), 5},
    {u"Row"_s, &R::success, icon(u"row"), 4},
    {u"Vertical Space"_s, &R::muted, icon(u"vertical_space"), 1},
    {u"Horizontal Space"_s, &R::muted, icon(u"horizontal_space"), 2},
    {u"Flexible"_s, &R::accent, icon(u"flexible"), 6},
    {u"Table"_s, &R::successStrong, icon(u"table"), 7},
    {u"Tax Table"_s, &R::danger, icon(u"tax_table"), 9},
    {u"GST Breakup (%)"_s, &R::dangerStrong, icon(u"gst_breakup"), 17},
    {u"Qr Code"_s, &R::text, icon(u"qr_code"), 10},
    {u"Image"_s, &R::warning, icon(u"image"), 11},
    {u"Icon"_s, &R::warning, icon(u"icon"), 12},
    {u"Barcode"_s, &R::text, icon(u"barcode"), 13},
    {u"Horizontal Dash Line"_s, &R::muted, icon(u"dash_line"), 14},
    {u"Price Code"_s, &R::primary, icon(u"price_code"), 15},
    {u"Rotation"_s, &R::accent, icon(u"rotation"), 16},
    {u"Stack"_s, &R::success, icon(u"stack"), 18},
    {u"Positioned"_s, &R::successStrong, icon(u"positioned"), 19},
    {u"Opacity"_s, &R::muted, icon(u"opacity"), 20},
};

const QList<WidgetLibararyContainer> posWidgetListRow{
    {u"Flexible Text"_s, &R::primary, icon(u"flexible_text"), 16},
};

WidgetLibararyContainerView::WidgetLibararyContainerView(WidgetLibararyContainer tile,
                                                         QWidget *parent)
    : QWidget(parent)
    , m_tile(std::move(tile))
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(m_tile.title);
    if (DesignStudioController *studio = DesignStudioController::find())
        rx::observe(this, {&studio->selectedWidgetIndex}, [this] { update(); });
}

WidgetLibararyContainerView::WidgetLibararyContainerView(WidgetLibararyContainer tile,
                                                         Rx<qint64> *index, QWidget *parent)
    : QWidget(parent)
    , m_tile(std::move(tile))
    , m_index(index)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(m_tile.title);
    if (index)
        rx::observe(this, {index}, [this] { update(); });
}

bool WidgetLibararyContainerView::isSelected() const
{
    if (m_index)
        return static_cast<Rx<qint64> *>(m_index.data())->get() == m_tile.id;
    const DesignStudioController *studio = DesignStudioController::find();
    return studio && studio->selectedWidgetIndex.get() == m_tile.id;
}

QSize WidgetLibararyContainerView::sizeHint() const
{
    return {112, 88};
}

void WidgetLibararyContainerView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ThemeRoles roles = ThemeHelper::roles();
    const QColor accent = roles.*m_tile.color;
    const QRectF frame = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (isSelected()) {
        painter.setPen(QPen(accent, 2));
        painter.setBrush(ThemeHelper::withOpacity(accent, 0.08));
        painter.drawRoundedRect(frame, 8, 8);
    } else if (hasFocus()) {
        painter.setPen(QPen(roles.hairline, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(frame, 8, 8);
    }
    const QSizeF iconSize(32, 32);
    const QImage image =
        SvgPicture::renderAsset(m_tile.icon, iconSize, devicePixelRatioF(), accent);
    const QPointF iconAt((width() - iconSize.width()) / 2, 14);
    painter.drawImage(QRectF(iconAt, iconSize), image);
    painter.setPen(accent);
    QFont font = this->font();
    font.setPointSizeF(std::max(7.0, font.pointSizeF() - 1));
    painter.setFont(font);
    painter.drawText(QRectF(4, iconAt.y() + iconSize.height() + 6, width() - 8,
                            height() - iconAt.y() - iconSize.height() - 8),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_tile.title);
}

void WidgetLibararyContainerView::choose()
{
    if (m_index) {
        static_cast<Rx<qint64> *>(m_index.data())->set(m_tile.id);
        return;
    }
    if (DesignStudioController *studio = DesignStudioController::find())
        studio->addWidget(m_tile.id);
}

void WidgetLibararyContainerView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        choose();
    QWidget::mouseReleaseEvent(event);
}

void WidgetLibararyContainerView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter) {
        choose();
        return;
    }
    QWidget::keyPressEvent(event);
}
