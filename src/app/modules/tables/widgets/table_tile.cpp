#include "app/modules/tables/widgets/table_tile.h"

#include "app/modules/tables/controllers/tables_controller.h"
#include "app/modules/tables/views/order_summary_dialog.h"
#include "app/theme/theme_helper.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

constexpr int tileHeight = 150;
constexpr int barLength = 95;
constexpr int barThickness = 7;
constexpr int labelRadius = 15;
constexpr int stripGap = 20;
constexpr int stripHeight = 44;

} // namespace

TableTile::TableTile(TableModel table, Kind kind, std::function<void()> onTap, bool selected,
                     QWidget *parent)
    : QWidget(parent)
    , m_table(std::move(table))
    , m_kind(kind)
    , m_onTap(std::move(onTap))
    , m_selected(selected)
{
    setFixedSize(sizeHint());
    setAccessibleName(m_table.name.value_or(QString()));
    if (isDrawn(m_table))
        setCursor(Qt::PointingHandCursor);
}

TableTile *TableTile::getTableWidget(const TableModel &table, bool isSmall, bool isMedium,
                                     QWidget *parent)
{
    return new TableTile(
        table, Kind::board,
        [table, isSmall, isMedium] {
            if (!table.orders.isEmpty())
                showDialogBox(table.orders, isSmall, isMedium);
            else
                TablesController::openPosV2(TablesController::newOrderArguments(table));
        },
        false, parent);
}

TableTile *TableTile::getTableWidgetPOSView(const TableModel &table,
                                            std::function<void(const TableModel &)> onSelect,
                                            bool selected, QWidget *parent)
{
    return new TableTile(
        table, Kind::picker,
        [table, onSelect = std::move(onSelect)] {
            if (onSelect)
                onSelect(table);
        },
        selected, parent);
}

bool TableTile::isDrawn(const TableModel &table)
{
    const qint64 n = table.chairs.value_or(0);
    return n == 2 || n == 3 || n == 4 || n == 6;
}

int TableTile::chairs() const
{
    return isDrawn(m_table) ? int(*m_table.chairs) : 0;
}

int TableTile::litChairs() const
{
    return std::min(chairs(), int(m_table.orders.size()));
}

int TableTile::drawingWidth() const
{
    return chairs() == 6 ? 320 : 150;
}

QSize TableTile::sizeHint() const
{
    if (!isDrawn(m_table))
        return {0, 0};
    return {drawingWidth(),
            m_kind == Kind::board ? tileHeight + stripGap + stripHeight : tileHeight};
}

QRect TableTile::tableTopRect() const
{
    const int width = drawingWidth() - 15;
    return {(drawingWidth() - width) / 2, barThickness + 1, width, 135 - 2};
}

QRect TableTile::stripRect() const
{
    if (m_kind != Kind::board || !isDrawn(m_table))
        return {};
    const int width = chairs() == 6 ? 310 : 150;
    return {(drawingWidth() - width) / 2, tileHeight + stripGap, width, stripHeight};
}

QRect TableTile::tapRect() const
{
    if (!isDrawn(m_table))
        return {};
    return m_kind == Kind::board ? stripRect() : rect();
}

// Chairs 1 and 2 face the table's sides; 3 (and 4 with six chairs) stand below it, the rest
// above it, two in a row spread evenly.
QRect TableTile::chairBarRect(int chair) const
{
    const int n = chairs();
    if (chair < 1 || chair > n)
        return {};
    const int width = drawingWidth();
    const int middle = (tileHeight - barLength) / 2;
    const auto horizontal = [&](double centre, bool top) {
        return QRect(int(centre - barLength / 2.0), top ? 0 : tileHeight - barThickness, barLength,
                     barThickness);
    };
    switch (chair) {
    case 1: return {0, middle, barThickness, barLength};
    case 2: return {width - barThickness, middle, barThickness, barLength};
    case 3: return n == 6 ? horizontal(width / 4.0 + 5, false) : horizontal(width / 2.0, false);
    case 4: return n == 6 ? horizontal(width * 3 / 4.0 - 5, false) : horizontal(width / 2.0, true);
    case 5: return horizontal(width / 4.0 + 5, true);
    case 6: return horizontal(width * 3 / 4.0 - 5, true);
    default: return {};
    }
}

QRect TableTile::chairLabelRect(int chair) const
{
    const QRect bar = chairBarRect(chair);
    if (bar.isNull())
        return {};
    const QRect top = tableTopRect();
    const int d = labelRadius * 2;
    QPoint centre;
    if (chair == 1)
        centre = {top.left() + (chairs() == 6 ? 10 : 12) + labelRadius, top.center().y()};
    else if (chair == 2)
        centre = {top.right() - (chairs() == 6 ? 10 : 12) - labelRadius, top.center().y()};
    else if (bar.top() == 0)
        centre = {bar.center().x(), top.top() + 8 + labelRadius};
    else
        centre = {bar.center().x(), top.bottom() - 8 - labelRadius};
    return {centre.x() - labelRadius, centre.y() - labelRadius, d, d};
}

void TableTile::paintEvent(QPaintEvent *)
{
    if (!isDrawn(m_table))
        return;
    const ThemeRoles roles = ThemeHelper::roles();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRect top = tableTopRect();
    const QColor fill =
        m_kind == Kind::picker && m_selected ? ThemeHelper::getTableHeaderColor() : roles.surface;
    painter.setPen(QPen(roles.primary, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(top).adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);

    QFont labelFont = font();
    labelFont.setPixelSize(11);
    labelFont.setWeight(QFont::DemiBold);
    for (int chair = 1; chair <= chairs(); ++chair) {
        const QColor colour = isChairLit(chair) ? roles.primary : roles.primaryTint20;
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRoundedRect(chairBarRect(chair), 20, 20);
        painter.drawEllipse(chairLabelRect(chair));
        painter.setPen(roles.onPrimary);
        painter.setFont(labelFont);
        painter.drawText(chairLabelRect(chair), Qt::AlignCenter, u"C"_s + QString::number(chair));
    }

    QFont nameFont = font();
    nameFont.setPixelSize(14);
    nameFont.setWeight(QFont::Medium);
    painter.setFont(nameFont);
    painter.setPen(roles.text);
    const QRect left = chairLabelRect(1);
    const QRect right = chairLabelRect(2);
    const QRect nameBox(left.right() + 4, top.center().y() - 12, right.left() - left.right() - 8,
                        24);
    painter.drawText(nameBox, Qt::AlignCenter,
                     painter.fontMetrics().elidedText(m_table.name.value_or(QString()),
                                                      Qt::ElideRight, nameBox.width()));

    if (m_kind != Kind::board)
        return;
    const QRect strip = stripRect();
    painter.setPen(QPen(roles.hairline, 1));
    painter.setBrush(roles.surface);
    painter.drawRoundedRect(QRectF(strip).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    const QRectF disc(strip.center().x() - labelRadius + 0.5,
                      strip.center().y() - labelRadius + 0.5, labelRadius * 2, labelRadius * 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(roles.muted);
    painter.drawEllipse(disc);
    // A receipt for a table with orders, a plus for a free one.
    painter.setPen(QPen(roles.surface, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const QPointF c = disc.center();
    if (!m_table.orders.isEmpty()) {
        painter.drawRoundedRect(QRectF(c.x() - 5.5, c.y() - 7, 11, 14), 1.5, 1.5);
        for (int line = -1; line <= 1; ++line)
            painter.drawLine(QPointF(c.x() - 3, c.y() + line * 3.5),
                             QPointF(c.x() + 3, c.y() + line * 3.5));
    } else {
        painter.drawLine(QPointF(c.x() - 6, c.y()), QPointF(c.x() + 6, c.y()));
        painter.drawLine(QPointF(c.x(), c.y() - 6), QPointF(c.x(), c.y() + 6));
    }
}

void TableTile::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && tapRect().contains(event->position().toPoint()) &&
        m_onTap) {
        m_onTap();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}
