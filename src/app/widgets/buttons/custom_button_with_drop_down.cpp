#include "app/widgets/buttons/custom_button_with_drop_down.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/buttons/icon_button_to.h"
#include "app/widgets/svg_picture.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal splitRadius = 5;

// The arrow half: `bgColor` at half strength with a divider on its left.
class SplitArrowFace : public QAbstractButton
{
public:
    SplitArrowFace(const QColor &bgColor, QWidget *parent)
        : QAbstractButton(parent)
        , m_bgColor(bgColor)
    {
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
        setAccessibleName(u"More"_s);
        setToolTip({});
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    }

    // 16 for the arrow, 5.5 above and below; a little room on either side to aim at.
    QSize sizeHint() const override { return {26, 27}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), ThemeHelper::withOpacity(m_bgColor, 0.5));
        if (underMouse() || isDown() || hasFocus())
            p.fillRect(rect(), ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 0.1));
        p.setPen(QPen(ThemeHelper::borderColor(), 1));
        p.drawLine(QPointF(0.5, 0), QPointF(0.5, height()));
        const QImage arrow =
            SvgPicture::renderAsset(u":/assets/icons/arrow_drop_down_circle.svg"_s, QSizeF(16, 16),
                                    devicePixelRatioF(), ThemeHelper::textColor());
        p.drawImage(QRectF((width() - 16) / 2.0, (height() - 16) / 2.0, 16, 16), arrow);
    }

private:
    QColor m_bgColor;
};

QRegion roundedSplitMask(const QRect &r)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(r), splitRadius, splitRadius);
    return QRegion(path.toFillPolygon().toPolygon());
}

} // namespace

CustomButtonWithDropDown::CustomButtonWithDropDown(
    const QString &title, const QString &icon, const QColor &bgColor, std::function<void()> onTap,
    const QStringList &items, QList<std::function<void()>> actions, QWidget *parent)
    : QWidget(parent)
    , m_menu(new QMenu(this))
    , m_actions(std::move(actions))
{
    IconButtonV2::Options look;
    look.title = title;
    look.icon = icon;
    look.verticalPadding = 3;
    look.showBorder = false;
    look.radius = 0; // the split button's own rounded outline clips both halves
    m_main = new IconButtonTo(bgColor, ThemeHelper::textColor(), ThemeHelper::textColor(),
                              std::move(onTap), look, this);
    m_drop = new SplitArrowFace(bgColor, this);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_main, 1);
    row->addWidget(m_drop);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);

    for (qsizetype i = 0; i < items.size(); ++i)
        m_menu->addAction(items.at(i))->setData(int(i));
    connect(m_menu, &QMenu::triggered, this, [this](QAction *action) {
        const int index = action->data().toInt();
        // An item without an action of its own does nothing.
        if (index >= 0 && index < m_actions.size() && m_actions.at(index))
            m_actions.at(index)();
    });
    connect(m_drop, &QAbstractButton::clicked, this, &CustomButtonWithDropDown::openMenu);
}

void CustomButtonWithDropDown::openMenu()
{
    m_menu->popup(m_drop->mapToGlobal(QPoint(0, 35)));
}

void CustomButtonWithDropDown::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), splitRadius, splitRadius);
    p.fillPath(path, ThemeHelper::roles().raised);
}

void CustomButtonWithDropDown::resizeEvent(QResizeEvent *event)
{
    setMask(roundedSplitMask(rect()));
    QWidget::resizeEvent(event);
}
