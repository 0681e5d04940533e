#include "app/modules/auth/widgets/auth_look.h"

#include "app/data/theme/theme_helper.h"

#include <QWidget>

using namespace Qt::StringLiterals;

// Q_INIT_RESOURCE must be used outside any namespace.
static void initAuthResources()
{
    Q_INIT_RESOURCE(auth_assets);
}

namespace AuthLook {

namespace {

QString hex(const QColor &colour)
{
    return colour.name(QColor::HexArgb);
}

} // namespace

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
    return ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(2) : QColor(Qt::white);
}

QColor inputFill()
{
    return ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(3) : QColor(Qt::white);
}

QColor pageTint()
{
    const QColor base =
        ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(1) : QColor(0xF4, 0xF5, 0xF9);
    const QColor primary = ThemeHelper::primaryColor();
    constexpr qreal share = 0.06;
    return QColor::fromRgbF(base.redF() * (1 - share) + primary.redF() * share,
                            base.greenF() * (1 - share) + primary.greenF() * share,
                            base.blueF() * (1 - share) + primary.blueF() * share);
}

QColor mutedText()
{
    return ThemeHelper::isDark() ? QColor(0xB0, 0xB6, 0xC0) : QColor(0x80, 0x86, 0x8F);
}

QString primaryButton()
{
    const QColor primary = ThemeHelper::primaryColor();
    return u"QPushButton { background: %1; color: white; border: none; border-radius: 8px;"
           " font-size: 14px; font-weight: 500; padding: 0 16px; min-height: 42px; }"
           " QPushButton:hover { background: %2; }"
           " QPushButton:disabled { background: %3; }"_s.arg(hex(primary), hex(primary.darker(110)),
                                                             hex(primary.lighter(130)));
}

QString secondaryButton()
{
    return u"QPushButton { background: %1; color: %2; border: 1px solid %3; border-radius: 8px;"
           " font-size: 13px; padding: 0 14px; min-height: 38px; }"_s.arg(
               hex(inputFill()), hex(ThemeHelper::textColor()), hex(ThemeHelper::borderColor()));
}

QString field()
{
    return u"QLineEdit { background: %1; color: %2; border: 1px solid %3; border-radius: 8px;"
           " padding: 0 10px; min-height: 40px; font-size: 14px; }"
           " QLineEdit:focus { border: 1px solid %4; }"_s.arg(
               hex(inputFill()), hex(ThemeHelper::textColor()), hex(ThemeHelper::borderColor()),
               hex(ThemeHelper::primaryColor()));
}

QString card(const QString &objectName)
{
    return u"QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 12px; }"_s.arg(
        objectName, hex(surface()), hex(ThemeHelper::borderColor()));
}

QString linkButton()
{
    return u"QPushButton { border: none; background: transparent; color: %1; font-weight: 500;"
           " text-decoration: underline; padding: 0; }"_s.arg(hex(ThemeHelper::primaryColor()));
}

void paint(QWidget *widget, const QColor &colour)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

} // namespace AuthLook
