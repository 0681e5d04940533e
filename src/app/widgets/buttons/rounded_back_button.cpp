#include "app/widgets/buttons/rounded_back_button.h"

#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/navigation_back.h"
#include "app/widgets/svg_picture.h"

#include <QPainter>

using namespace Qt::StringLiterals;

CustomBackButton::CustomBackButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setFixedSize(28, 28);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(u"Back"_s);
    setToolTip(u"Back"_s);
    setAttribute(Qt::WA_Hover);
    connect(this, &QAbstractButton::clicked, this, [this] { navigateBack(this); });
}

QColor CustomBackButton::fill() const
{
    return ThemeHelper::isDark() ? ThemeHelper::withOpacity(ThemeHelper::getDarkThemeColor(3), 0.2)
                                 : ThemeHelper::withOpacity(Qt::white, 0.2);
}

QColor CustomBackButton::arrowColor() const
{
    return ThemeHelper::isDark() ? ThemeHelper::withOpacity(Qt::white, 0.8)
                                 : QColor::fromRgba(ThemeTone::ink);
}

void CustomBackButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(ThemeHelper::borderColor(), 1));
    p.setBrush(fill());
    p.drawRoundedRect(box, 5, 5);
    if (underMouse() || isDown() || hasFocus()) {
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::withOpacity(ThemeHelper::primaryColor(), isDown() ? 0.3 : 0.15));
        p.drawRoundedRect(box, 5, 5);
    }
    const QImage arrow = SvgPicture::renderAsset(u":/assets/icons/arrow_back.svg"_s, QSizeF(16, 16),
                                                 devicePixelRatioF(), arrowColor());
    p.drawImage(QRectF((width() - 16) / 2.0, (height() - 16) / 2.0, 16, 16), arrow);
}
