#include "app/widgets/forms/filter_side_dialogue_wrapper.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/buttons/filter_button.h"
#include "app/widgets/buttons/reset_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/navigation_back.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int filterBarHeight = 55;

// The close cross of the small header, or the framed back arrow of the large one.
class CloseControl : public QAbstractButton
{
public:
    CloseControl(bool back, QWidget *parent)
        : QAbstractButton(parent)
        , m_back(back)
    {
        setObjectName(back ? u"back"_s : u"close"_s);
        setToolTip(back ? u"Back"_s : u"Close"_s);
        setCursor(Qt::PointingHandCursor);
        setFixedSize(back ? QSize(35, 35) : QSize(20, 20));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (!m_back) {
            p.setPen(QPen(ThemeHelper::textColor(), 2, Qt::SolidLine, Qt::RoundCap));
            const QRectF r = QRectF(rect()).adjusted(5, 5, -5, -5);
            p.drawLine(r.topLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomLeft());
            return;
        }
        const QColor fill = ThemeHelper::isDark()
                                ? ThemeHelper::withOpacity(ThemeHelper::getDarkThemeColor(3), 0.2)
                                : ThemeHelper::withOpacity(Qt::white, 0.2);
        p.setPen(QPen(ThemeHelper::borderColor(), 1));
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        // A back arrow of size 20, white at 80 %.
        p.setPen(QPen(ThemeHelper::withOpacity(Qt::white, 0.8), 2, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        const QPointF c = QRectF(rect()).center();
        p.drawLine(c + QPointF(-7, 0), c + QPointF(7, 0));
        p.drawPolyline(QList<QPointF>{c + QPointF(-1, -6), c + QPointF(-7, 0), c + QPointF(-1, 6)});
    }

private:
    bool m_back;
};

// The large header: the primary colour with the border colour along its bottom edge.
class FilterHeader : public QWidget
{
public:
    FilterHeader(bool filled, QWidget *parent)
        : QWidget(parent)
        , m_filled(filled)
    {
        setObjectName(u"filterHeader"_s);
        setFixedHeight(filterBarHeight);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_filled)
            return;
        QPainter p(this);
        p.fillRect(rect(), ThemeHelper::primaryColor());
        p.fillRect(QRect(0, height() - 1, width(), 1), ThemeHelper::borderColor());
    }

private:
    bool m_filled;
};

} // namespace

FilterSideDialogueWrapper::FilterSideDialogueWrapper(QWidget *child, std::function<void()> onFilter,
                                                     std::function<void()> onReset, QWidget *parent)
    : QWidget(parent)
    , m_compact(isMobileScreen(parent))
{
    setObjectName(u"filterSideDialogueWrapper"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 10);
    column->setSpacing(0);

    auto *header = new FilterHeader(!m_compact, this);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(20, 0, 20, 0);
    CustomText::Style titleStyle = CustomText::style(15, 600, Qt::AlignLeft | Qt::AlignVCenter, 1);
    if (m_compact) {
        m_close = new CloseControl(false, header);
        headerRow->addWidget(new CustomText(u"Filter"_s, titleStyle, header), 1);
        headerRow->addWidget(m_close);
    } else {
        m_close = new CloseControl(true, header);
        titleStyle.align = Qt::AlignCenter;
        titleStyle.color = ThemeHelper::roles().onPrimary;
        headerRow->addWidget(m_close);
        headerRow->addWidget(new CustomText(u"Filter"_s, titleStyle, header), 1);
        headerRow->addSpacing(35);
    }
    connect(m_close, &QAbstractButton::clicked, this, [this] { navigateBack(this); });
    column->addWidget(header);
    column->addSpacing(5);

    auto *body = new QWidget(this);
    auto *bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(16, 0, 16, 0);
    child->setParent(body);
    bodyColumn->addWidget(child);
    column->addWidget(body, 1);

    auto *bar = new QWidget(this);
    bar->setObjectName(u"actionBar"_s);
    bar->setFixedHeight(filterBarHeight);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(10);
    row->addStretch();
    m_reset = new ResetButton(std::move(onReset), bar);
    m_reset->setObjectName(u"resetButton"_s);
    m_filter = new FilterButton(std::move(onFilter), u"Filter"_s, bar);
    m_filter->setObjectName(u"filterButton"_s);
    row->addWidget(m_reset);
    row->addWidget(m_filter);
    column->addWidget(bar);
}
