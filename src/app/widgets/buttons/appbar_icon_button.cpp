#include "app/widgets/buttons/appbar_icon_button.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/svg_picture.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

QString assetPath(const QString &icon)
{
    return icon.startsWith(u":/"_s) ? icon : u":/assets/icons/"_s + icon + u".svg"_s;
}

} // namespace

AppbarIconButton::AppbarIconButton(Options options, QWidget *parent)
    : QAbstractButton(parent)
    , m_options(std::move(options))
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(m_options.width, m_options.height);
    if (m_options.onTap)
        connect(this, &QAbstractButton::clicked, this, [this] { m_options.onTap(); });
}

AppbarIconButton::AppbarIconButton(const QString &icon, std::function<void()> onTap,
                                   QWidget *parent)
    : AppbarIconButton(Options{}, parent)
{
    m_options.icon = icon;
    if (onTap)
        connect(this, &QAbstractButton::clicked, this, std::move(onTap));
    setAccessibleName(icon);
}

void AppbarIconButton::setBorderColor(std::optional<QColor> colour)
{
    m_options.borderColor = colour;
    update();
}

void AppbarIconButton::setBadgeCount(std::optional<int> count)
{
    m_options.badgeCount = count;
    update();
}

void AppbarIconButton::setCornerRadius(int radius)
{
    m_options.radius = radius;
    update();
}

QRect AppbarIconButton::badgeRect() const
{
    if (count() < 1)
        return {};
    return {width() - 16, height() - 16, 16, 16};
}

void AppbarIconButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(m_options.borderColor.value_or(ThemeHelper::borderColor()), 1));
    QColor fill = ThemeHelper::roles().raised;
    p.setBrush(fill);
    p.drawRoundedRect(box, m_options.radius, m_options.radius);
    if (underMouse() || isDown()) {
        p.setBrush(ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 0.1));
        p.drawRoundedRect(box, m_options.radius, m_options.radius);
    }
    const bool picture = !m_options.svgIcon.isEmpty();
    const QString path = picture
                             ? m_options.svgIcon
                             : (m_options.icon.isEmpty() ? QString() : assetPath(m_options.icon));
    if (!path.isEmpty()) {
        const int glyph = qMin(23, qMin(width(), height()) - 10);
        const QImage image =
            SvgPicture::renderAsset(path, QSizeF(glyph, glyph), devicePixelRatioF(),
                                    picture ? QColor() : ThemeHelper::textColor());
        p.drawImage(QRectF((width() - glyph) / 2.0, (height() - glyph) / 2.0, glyph, glyph), image);
    }
    const QRect badge = badgeRect();
    if (badge.isEmpty())
        return;
    p.setPen(Qt::NoPen);
    p.setBrush(ThemeHelper::roles().danger);
    p.drawEllipse(badge);
    QFont font = this->font();
    font.setPixelSize(10);
    p.setFont(font);
    p.setPen(ThemeHelper::roles().onPrimary);
    p.drawText(badge, Qt::AlignCenter, QString::number(count()));
}
