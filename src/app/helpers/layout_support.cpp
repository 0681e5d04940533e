#include "app/helpers/layout_support.h"

#include "app/core/container.h"
#include "app/helpers/settings_helper.h"
#include "app/session/session_state.h"
#include "app/theme/theme_config_controller.h"
#include "app/theme/theme_helper.h"
#include "app/widgets/app_assets.h"
#include "app/widgets/svg_picture.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace layout_support {

QPixmap icon(const QString &name, const QColor &colour, int size, const QWidget *context)
{
    const qreal dpr = context ? context->devicePixelRatioF() : qApp->devicePixelRatio();
    return QPixmap::fromImage(SvgPicture::renderAsset(u":/assets/icons/"_s + name + u".svg"_s,
                                                      QSizeF(size, size), dpr, colour));
}

namespace {

// The product's own mark and name, for a business without a logo of its own.
QPixmap productLogo(int height, qreal dpr)
{
    initAppAssets();
    QFont font = QApplication::font();
    font.setPixelSize(qMax(10, height * 11 / 20));
    font.setWeight(QFont::DemiBold);
    const QString name = u"Orvane"_s;
    const int mark = height * 4 / 5;
    const int gap = height / 5;
    const int width = mark + gap + QFontMetrics(font).horizontalAdvance(name) + 2;
    QPixmap pixmap(QSize(width, height) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    const QImage icon(u":/assets/icons/icon.png"_s);
    painter.drawImage(QRectF(0, (height - mark) / 2.0, mark, mark), icon);
    painter.setFont(font);
    painter.setPen(ThemeHelper::roles().text);
    painter.drawText(QRect(mark + gap, 0, width - mark - gap, height), Qt::AlignVCenter, name);
    return pixmap;
}

} // namespace

QPixmap businessLogo(int height, const QWidget *context)
{
    std::optional<QString> path;
    if (auto *session = SessionState::instance())
        path = session->settings().logoPath;
    return businessLogoAt(path, height, context);
}

QPixmap businessLogoAt(const std::optional<QString> &path, int height, const QWidget *context)
{
    const qreal dpr = context ? context->devicePixelRatioF() : qApp->devicePixelRatio();
    const QImage image = SettingsHelper::getBusinessLogo(path);
    if (image.isNull())
        return productLogo(height, dpr);
    QPixmap pixmap =
        QPixmap::fromImage(image.scaledToHeight(qRound(height * dpr), Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

void followTheme(QWidget *widget, std::function<void()> refresh)
{
    if (auto *theme = Container::find<ThemeConfigController>())
        QObject::connect(theme, &ThemeConfigController::themeChanged, widget, refresh);
}

} // namespace layout_support
