#include "app/modules/splash_screen/splash_screen_view.h"

#include "app/core/container.h"
#include "app/modules/splash_screen/splash_screen_controller.h"
#include "app/theme/theme_data.h"
#include "app/widgets/app_assets.h"

#include <QEasingCurve>
#include <QPainter>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

SplashScreenView::SplashScreenView(QWidget *parent)
    : QFrame(parent)
    , m_bounce(new QSequentialAnimationGroup(this))
{
    setObjectName(u"splashScreenView"_s);
    setPageSurface(this);
    initAppAssets();
    m_icon = QImage(u":/assets/icons/icon.png"_s);
    // Each 1.3-second cycle lifts the icon by 50 and lets it fall back with a bounce-out.
    auto *rise = new QVariantAnimation(m_bounce);
    rise->setDuration(400);
    rise->setStartValue(0.0);
    rise->setEndValue(50.0);
    rise->setEasingCurve(QEasingCurve::OutQuad);
    auto *fall = new QVariantAnimation(m_bounce);
    fall->setDuration(900);
    fall->setStartValue(50.0);
    fall->setEndValue(0.0);
    fall->setEasingCurve(QEasingCurve::OutBounce);
    m_bounce->addAnimation(rise);
    m_bounce->addAnimation(fall);
    m_bounce->setLoopCount(-1);
    for (QVariantAnimation *part : {rise, fall}) {
        connect(part, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            m_lift = value.toDouble();
            update();
        });
    }
}

void SplashScreenView::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    m_bounce->start();
    auto *controller = Container::find<SplashScreenController>();
    if (!controller)
        controller = Container::put(new SplashScreenController);
    controller->onReady();
}

void SplashScreenView::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF box(width() / 2.0 - 45, height() / 2.0 - 45 - m_lift, 90, 90);
    p.drawImage(box, m_icon);
}
