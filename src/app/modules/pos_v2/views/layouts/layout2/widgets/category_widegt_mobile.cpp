#include "app/modules/pos_v2/views/layouts/layout2/widgets/category_widegt_mobile.h"

#include "app/modules/pos_v2/controllers/pos_v2_controller.h"
#include "app/modules/pos_v2/views/pos_view_support.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/svg_picture.h"
#include "app/widgets/tap_area.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QPainter>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace {

constexpr int stripPadding = 8;

// The strip's arrow: down while collapsed, up while expanded, the new one fading in.
class StripArrow : public QWidget
{
public:
    explicit StripArrow(QWidget *parent)
        : QWidget(parent)
    {
        setFixedSize(24, 24);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        m_fade.setDuration(100);
        m_fade.setStartValue(0.0);
        m_fade.setEndValue(1.0);
        QObject::connect(&m_fade, &QVariantAnimation::valueChanged, this, [this] { update(); });
    }

    void pointUp(bool up)
    {
        if (up == m_up)
            return;
        m_up = up;
        m_fade.stop();
        m_fade.start();
    }
    bool pointsUp() const { return m_up; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setOpacity(
            m_fade.state() == QAbstractAnimation::Running ? m_fade.currentValue().toDouble() : 1.0);
        if (m_up) {
            painter.translate(width(), height());
            painter.rotate(180);
        }
        painter.drawImage(QRectF(rect()), SvgPicture::renderAsset(
                                              u":/assets/icons/chevron_down.svg"_s, QSizeF(size()),
                                              devicePixelRatioF(), ThemeHelper::roles().text));
    }

private:
    bool m_up = false;
    QVariantAnimation m_fade;
};

// A category's cell: its icon in a box, filled with the primary colour while chosen, and the
// name under it.
class CategoryStripCell : public TapArea
{
public:
    CategoryStripCell(const QString &name, bool selected)
        : m_selected(selected)
    {
        setObjectName(u"categoryCell"_s);
        auto *icon = new SvgPicture(u":/assets/icons/inventory.svg"_s, QSize(22, 22), this);
        icon->setTint([selected] {
            return selected ? ThemeHelper::roles().onPrimary : ThemeHelper::roles(false).text;
        });
        m_box = new QWidget(this);
        m_box->setFixedSize(62, 45);
        m_box->setAttribute(Qt::WA_TransparentForMouseEvents);
        ui::setLayout(m_box, ui::column({ui::aligned(icon, Qt::AlignCenter)}));
        auto *text = new CustomText(name, CustomText::style(12, 400, Qt::AlignHCenter, 1), this);
        text->setObjectName(u"categoryName"_s);
        ui::setLayout(
            this,
            ui::column({ui::aligned(m_box, Qt::AlignHCenter), ui::gap(ui::space::tight), text}, 0));
    }

    bool isSelected() const { return m_selected; }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The light blue-grey of an unchosen cell, darker in the dark theme.
        painter.setBrush(m_selected ? ThemeHelper::roles().primary
                                    : (ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(3)
                                                             : ThemeHelper::roles().primaryTint10));
        painter.drawRoundedRect(QRectF(m_box->geometry()), 8, 8);
        TapArea::paintEvent(event);
    }

private:
    bool m_selected;
    QWidget *m_box;
};

} // namespace

CategoryWidegtMobile::CategoryWidegtMobile(PosV2Controller &controller, QWidget *parent)
    : QFrame(parent)
    , m_controller(&controller)
{
    setObjectName(u"categoryWidegtMobile"_s);
    m_header = new TapArea(this);
    m_header->setObjectName(u"categoryStripHeader"_s);
    auto *arrow = new StripArrow(m_header);
    arrow->setObjectName(u"categoryStripArrow"_s);
    m_arrow = arrow;
    m_headerGrid = new QGridLayout;
    m_headerGrid->setSpacing(ui::space::tight);
    ui::setLayout(m_header,
                  ui::column({ui::row({new CustomText(u"Categories"_s, CustomText::style(14, 600)),
                                       ui::stretch(), arrow}),
                              m_headerGrid}),
                  QMargins(stripPadding, stripPadding, stripPadding, stripPadding));
    connect(m_header, &TapArea::tapped, this, [this] { setExpanded(!m_isExpanded); });

    m_body = new QWidget(this);
    m_body->setObjectName(u"categoryStripBody"_s);
    m_bodyGrid = new QGridLayout;
    m_bodyGrid->setSpacing(ui::space::tight);
    ui::setLayout(m_body, ui::column({m_bodyGrid}),
                  QMargins(stripPadding, 0, stripPadding, stripPadding));
    m_body->hide();

    ui::setLayout(this, ui::column({m_header, m_body, ui::divider()}, 0));
    // Later, not at once: a choice comes from a tap on one of the cells, still being handled.
    pos_view::followCategories(this, controller, [this] {
        QMetaObject::invokeMethod(this, &CategoryWidegtMobile::fill, Qt::QueuedConnection);
    });
    fill();
}

void CategoryWidegtMobile::setExpanded(bool expanded)
{
    m_isExpanded = expanded;
    m_body->setVisible(expanded);
    static_cast<StripArrow *>(m_arrow)->pointUp(expanded);
}

bool CategoryWidegtMobile::arrowPointsUp() const
{
    return static_cast<StripArrow *>(m_arrow)->pointsUp();
}

void CategoryWidegtMobile::fill()
{
    if (!m_controller)
        return;
    for (TapArea *cell : m_headerCells + m_bodyCells)
        delete cell;
    m_headerCells.clear();
    m_bodyCells.clear();
    const QList<CategoryModel> categories = m_controller->categories();
    const int selected = m_controller->selectedCategoryIndex();
    for (qsizetype k = 0; k < categories.size(); ++k) {
        auto *cell =
            new CategoryStripCell(categories.at(k).name.value_or(QString()), k == selected);
        const bool inHeader = k < columns;
        const qsizetype place = inHeader ? k : k - columns;
        (inHeader ? m_headerGrid : m_bodyGrid)
            ->addWidget(cell, int(place / columns), int(place % columns), Qt::AlignTop);
        (inHeader ? m_headerCells : m_bodyCells).append(cell);
        QPointer<PosV2Controller> owner = m_controller;
        const int at = int(k);
        connect(cell, &TapArea::tapped, this, [this, owner, at] {
            if (!owner)
                return;
            startTask(owner->categoryApiHandler(at));
            if (m_isExpanded)
                setExpanded(false);
        });
    }
    // Rows of fewer than five keep the cells of a full row's width.
    for (QGridLayout *grid : {m_headerGrid, m_bodyGrid})
        for (int c = 0; c < columns; ++c)
            grid->setColumnStretch(c, 1);
}

void CategoryWidegtMobile::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ThemeHelper::roles().surface);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0, 0, 0, -1), 10, 10);
    QFrame::paintEvent(event);
}
