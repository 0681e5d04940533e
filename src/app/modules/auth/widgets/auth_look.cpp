#include "app/modules/auth/widgets/auth_look.h"

#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"

#include <QWidget>

using namespace Qt::StringLiterals;

// Q_INIT_RESOURCE must be used outside any namespace.
static void initAuthResources()
{
    Q_INIT_RESOURCE(auth_assets);
}

namespace AuthLook {

void initAssets()
{
    static const bool done = [] {
        initAuthResources();
        return true;
    }();
    Q_UNUSED(done);
}

QColor surface()
{
    return ThemeHelper::roles().surface;
}

QColor inputFill()
{
    return ThemeHelper::roles().raised;
}

QColor pageTint()
{
    const QColor base = ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(1)
                                              : QColor::fromRgba(ThemeTone::pageLight);
    const QColor primary = ThemeHelper::primaryColor();
    constexpr qreal share = 0.06;
    return QColor::fromRgbF(base.redF() * (1 - share) + primary.redF() * share,
                            base.greenF() * (1 - share) + primary.greenF() * share,
                            base.blueF() * (1 - share) + primary.blueF() * share);
}

QColor mutedText()
{
    return ThemeHelper::roles().muted;
}

void paint(QWidget *widget, const QColor &colour)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

} // namespace AuthLook
