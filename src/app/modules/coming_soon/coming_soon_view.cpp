#include "app/modules/coming_soon/coming_soon_view.h"

#include "app/core/container.h"
#include "app/theme/screen_size.h"
#include "app/theme/theme_config_controller.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/responsive_widget.h"
#include "app/widgets/screen_layouts.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QColor comingSoonAlpha(QColor colour, qreal alpha)
{
    colour.setAlphaF(alpha);
    return colour;
}

// A block with only its top-left corner rounded by 10.
QPainterPath topLeftRounded(const QRectF &box)
{
    QPainterPath path;
    const qreal r = qMin<qreal>(10, qMin(box.width(), box.height()));
    path.moveTo(box.left(), box.bottom());
    path.lineTo(box.left(), box.top() + r);
    path.quadTo(box.topLeft(), QPointF(box.left() + r, box.top()));
    path.lineTo(box.topRight());
    path.lineTo(box.bottomRight());
    path.closeSubpath();
    return path;
}

} // namespace

ComingSoonPanel::ComingSoonPanel(int headingSize, int lineSize, QWidget *parent)
    : QWidget(parent)
    , m_headingSize(headingSize)
    , m_lineSize(lineSize)
{
    if (auto *theme = Container::find<ThemeConfigController>())
        connect(theme, &ThemeConfigController::themeChanged, this, [this] { update(); });
}

QColor ComingSoonPanel::panelColour() const
{
    return ThemeHelper::roles().surface;
}

QColor ComingSoonPanel::headingColour() const
{
    const QColor text = ThemeHelper::roles().text;
    return ThemeHelper::isDark() ? text : comingSoonAlpha(text, 0.5);
}

QColor ComingSoonPanel::lineColour() const
{
    const QColor text = ThemeHelper::roles().text;
    return ThemeHelper::isDark() ? text : comingSoonAlpha(text, 0.8);
}

void ComingSoonPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF panel = QRectF(rect()).adjusted(10, 10, -10, -10);
    QPainterPath clip;
    clip.addRoundedRect(panel, 10, 10);
    p.setClipPath(clip);
    p.fillRect(panel, panelColour());

    // Left two thirds: the texts, 50 in from each side, centred vertically.
    const qreal leftWidth = panel.width() * 2 / 3;
    const QRectF textArea(panel.left() + 50, panel.top(), leftWidth - 100, panel.height());
    QFont headingFont = font();
    headingFont.setPixelSize(m_headingSize);
    headingFont.setWeight(QFont::Bold);
    QFont lineFont = font();
    lineFont.setPixelSize(m_lineSize);
    lineFont.setWeight(QFont::Bold);
    const QFontMetricsF headingMetrics(headingFont);
    const QFontMetricsF lineMetrics(lineFont);
    const qreal total = headingMetrics.height() + lineMetrics.height();
    const qreal top = textArea.center().y() - total / 2;
    p.setFont(headingFont);
    p.setPen(headingColour());
    p.drawText(QRectF(textArea.left(), top, textArea.width(), headingMetrics.height()),
               Qt::AlignLeft | Qt::AlignVCenter,
               headingMetrics.elidedText(heading(), Qt::ElideRight, textArea.width()));
    p.setFont(lineFont);
    p.setPen(lineColour());
    p.drawText(QRectF(textArea.left(), top + headingMetrics.height(), textArea.width(),
                      lineMetrics.height()),
               Qt::AlignLeft | Qt::AlignVCenter,
               lineMetrics.elidedText(line(), Qt::ElideRight, textArea.width()));

    // Right third: two blocks stacked at the bottom, 40 % and 20 % of the window's height.
    const QSizeF window = windowSizeOf(this);
    const qreal windowHeight = qIsNaN(window.height()) ? height() : window.height();
    const QRectF right(panel.left() + leftWidth, panel.top(), panel.width() - leftWidth,
                       panel.height());
    const qreal lower = windowHeight * 0.2;
    const qreal upper = windowHeight * 0.4;
    const QRectF lowerBlock(right.left(), right.bottom() - lower, right.width(), lower);
    const QRectF upperBlock(right.left() + 100, lowerBlock.top() - upper,
                            qMax<qreal>(0, right.width() - 100), upper);
    p.setPen(Qt::NoPen);
    p.setBrush(comingSoonAlpha(ThemeHelper::primaryColor(), 0.1));
    p.drawPath(topLeftRounded(upperBlock));
    p.setBrush(comingSoonAlpha(ThemeHelper::roles().accent, 0.4));
    p.drawPath(topLeftRounded(lowerBlock));
}

ComingSoonView::ComingSoonView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"comingSoonView"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(
        screenLayouts([](QWidget *parent) { return new ComingSoonLargeScreenView(parent); },
                      [](QWidget *parent) { return new ComingSoonSmallScreenView(parent); }));
}

ComingSoonPanel *ComingSoonView::panel() const
{
    auto *responsive = findChild<ResponsiveWidget *>();
    return responsive ? qobject_cast<ComingSoonPanel *>(responsive->currentWidget()) : nullptr;
}
