#include "app/widgets/buttons/appbar_button.h"

#include "app/theme/theme_helper.h"
#include "app/widgets/kept_shape.h"
#include "app/widgets/svg_picture.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleHints>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int appBarButtonHeight = 33;
constexpr int appBarDiscBox = 33;
constexpr int appBarGlyph = 16;
constexpr QMargins appBarPadding{2, 3, 10, 3};
// Where the title starts: after the disc, or at the right padding's distance from the left edge
// when there is no picture to hold (a disc with nothing in it reads as a missing icon).
constexpr int appBarDiscTitleGap = 2;

QString appBarIconPath(const QString &icon)
{
    return icon.startsWith(u":/"_s) ? icon : u":/assets/icons/"_s + icon + u".svg"_s;
}

void drawAppBarGlyph(QPainter &p, const QString &icon, const QPointF &centre, qreal dpr)
{
    // An action without a picture ("Batch Update") shows its title only.
    if (icon.isEmpty())
        return;
    const QImage image =
        SvgPicture::renderAsset(appBarIconPath(icon), QSizeF(appBarGlyph, appBarGlyph), dpr,
                                ThemeHelper::roles().onPrimary);
    p.drawImage(QRectF(centre.x() - appBarGlyph / 2.0, centre.y() - appBarGlyph / 2.0, appBarGlyph,
                       appBarGlyph),
                image);
}

QFont appBarTitleFont(const QWidget *widget)
{
    QFont font = widget->font();
    font.setPixelSize(13);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace

AppBarButton::AppBarButton(const QString &title, const QString &icon, std::function<void()> onTap,
                           std::function<void()> onLongPress, QWidget *parent)
    : QAbstractButton(parent)
    , m_icon(icon)
    , m_onTap(std::move(onTap))
    , m_longPress(std::move(onLongPress), QApplication::styleHints()->mousePressAndHoldInterval())
{
    setText(title);
    setAccessibleName(title);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_onTap)
            m_onTap();
    });
    setFixedHeight(appBarButtonHeight);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

QSize AppBarButton::sizeHint() const
{
    // Rounded up: the title is drawn with fractional advances, and a hint a fraction short
    // would cut it.
    const int title =
        int(std::ceil(QFontMetricsF(appBarTitleFont(this)).horizontalAdvance(text())));
    return {titleLeft() + title + appBarPadding.right(), appBarButtonHeight};
}

int AppBarButton::titleLeft() const
{
    return m_icon.isEmpty() ? appBarPadding.right()
                            : appBarPadding.left() + appBarDiscBox + appBarDiscTitleGap;
}

QRectF AppBarButton::discRect() const
{
    if (m_icon.isEmpty())
        return {};
    // The disc is as tall as the box inside the padding, centred in its 33-wide place.
    const qreal side = height() - appBarPadding.top() - appBarPadding.bottom();
    return {appBarPadding.left() + (appBarDiscBox - side) / 2.0, qreal(appBarPadding.top()), side,
            side};
}

void AppBarButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int state = isDown() ? 2 : underMouse() ? 1 : 0;
    const QColor border = ThemeHelper::borderColor();
    const QColor raised = ThemeHelper::roles().raised;
    const QColor primary = ThemeHelper::primaryColor();
    const qreal ratio = devicePixelRatioF();
    const auto drawFace = [&](QPainter &face) {
        face.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        face.setPen(QPen(border, 1));
        face.setBrush(raised);
        face.drawRoundedRect(box, 10, 10);
        if (state != 0) {
            face.setPen(Qt::NoPen);
            face.setBrush(ThemeHelper::withOpacity(primary, state == 2 ? 0.2 : 0.1));
            face.drawRoundedRect(box, 10, 10);
        }
        if (!m_icon.isEmpty()) {
            const QRectF disc = discRect();
            face.setPen(Qt::NoPen);
            face.setBrush(primary);
            face.drawEllipse(disc);
            drawAppBarGlyph(face, m_icon, disc.center(), ratio);
        }
    };
    // The panel, its hover shade and the disc with its glyph are the same for every button of a
    // size and icon on a bar of one colour, and their antialiased rounded fills are most of the
    // paint: drawn once over that colour, then copied. The corners' partial pixels blend with
    // what lies under the button, so the picture is kept only over one plain opaque colour (a
    // picture with see-through corners, blended twice, would round a shade apart); elsewhere
    // the face is drawn in place. The key holds every colour the face is drawn in.
    const QPaintDevice *device = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
    const QRect onDevice = p.deviceTransform().mapRect(QRectF(rect())).toAlignedRect();
    const bool plainTransform = p.deviceTransform().type() <= QTransform::TxScale;
    const QColor under = plainTransform ? kept_shape::plainUnder(device, onDevice) : QColor();
    const auto drawTitle = [this](QPainter &on) {
        on.setRenderHint(QPainter::Antialiasing);
        on.setFont(appBarTitleFont(this));
        on.setPen(ThemeHelper::textColor());
        on.drawText(titleBox(), Qt::AlignVCenter | Qt::AlignLeft, shownTitle());
    };
    if (under.isValid()) {
        // The title is kept with the face: over the same face pixels it is written the same, and
        // laying it out again (and eliding it to the button's width) was a third of each paint.
        // The size in the key gives the width it is elided to.
        const QString key = u"appBarButton|"_s + m_icon + u'|' + QString::number(state) + u'|' +
                            kept_shape::colourKey(under) + u'|' + kept_shape::colourKey(border) +
                            u'|' + kept_shape::colourKey(raised) + u'|' +
                            kept_shape::colourKey(primary) + u'|' +
                            kept_shape::colourKey(ThemeHelper::roles().onPrimary) + u'|' +
                            kept_shape::colourKey(ThemeHelper::textColor()) + u'|' +
                            appBarTitleFont(this).key() + u'|' + text();
        kept_shape::paint(p, QPoint(0, 0), size(), key, [&](QPainter &face) {
            face.fillRect(rect(), under);
            drawFace(face);
            drawTitle(face);
        });
        return;
    }
    drawFace(p);
    drawTitle(p);
}

QRectF AppBarButton::titleBox() const
{
    const qreal left = titleLeft();
    return {left, 0, width() - left - appBarPadding.right(), qreal(height())};
}

QString AppBarButton::shownTitle() const
{
    return QFontMetricsF(appBarTitleFont(this))
        .elidedText(text(), Qt::ElideRight, titleBox().width());
}

void AppBarButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_longPress.start();
    QAbstractButton::mousePressEvent(event);
}

void AppBarButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_longPress.finish()) {
        // The long press ran its own action; it is not also a tap.
        setDown(false);
        event->accept();
        update();
        return;
    }
    QAbstractButton::mouseReleaseEvent(event);
}

AppBarButtonMobile::AppBarButtonMobile(const QString &icon, std::function<void()> onTap,
                                       QWidget *parent)
    : QAbstractButton(parent)
    , m_icon(icon)
{
    setAccessibleName(icon);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    if (onTap)
        connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] { onTap(); });
    setFixedSize(32, 32);
}

void AppBarButtonMobile::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ThemeHelper::primaryColor());
    p.drawEllipse(QRectF(rect()));
    if (isDown()) {
        p.setBrush(ThemeHelper::withOpacity(ThemeHelper::roles().onPrimary, 0.2));
        p.drawEllipse(QRectF(rect()));
    }
    drawAppBarGlyph(p, m_icon, QRectF(rect()).center(), devicePixelRatioF());
}
