#include "app/widgets/responsive_widget.h"

#include <QResizeEvent>

#include <cmath>

ResponsiveWidget::ResponsiveWidget(Factory largeScreen, Factory mediumScreen, Factory smallScreen,
                                   QWidget *parent)
    : QWidget(parent)
    , m_large(std::move(largeScreen))
    , m_medium(std::move(mediumScreen))
    , m_small(std::move(smallScreen))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

ResponsiveWidget::Variant ResponsiveWidget::variantForWidth(double width, bool hasMedium)
{
    switch (screenSizeClassForWidth(width)) {
    case ScreenSizeClass::small: return Variant::small;
    case ScreenSizeClass::medium: return hasMedium ? Variant::medium : Variant::large;
    case ScreenSizeClass::large:
    case ScreenSizeClass::extraLarge: break;
    }
    return Variant::large;
}

bool ResponsiveWidget::isSmallScreen(const QWidget *context)
{
    return screenSizeClassForWidth(windowWidthOf(context)) == ScreenSizeClass::small;
}

bool ResponsiveWidget::isMediumScreen(const QWidget *context)
{
    return screenSizeClassForWidth(windowWidthOf(context)) == ScreenSizeClass::medium;
}

bool ResponsiveWidget::isLargeScreen(const QWidget *context)
{
    return screenSizeClassForWidth(windowWidthOf(context)) == ScreenSizeClass::large;
}

bool ResponsiveWidget::isExtraLargeScreen(const QWidget *context)
{
    return screenSizeClassForWidth(windowWidthOf(context)) == ScreenSizeClass::extraLarge;
}

QSize ResponsiveWidget::sizeHint() const
{
    return m_current ? m_current->sizeHint() : QWidget::sizeHint();
}

QSize ResponsiveWidget::minimumSizeHint() const
{
    // The width is what decides the variant, so a variant's own minimum width must not push
    // back on it; its minimum height still counts.
    return {0, m_current ? m_current->minimumSizeHint().height() : 0};
}

void ResponsiveWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateVariant();
}

void ResponsiveWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateVariant();
}

void ResponsiveWidget::updateVariant()
{
    const Variant wanted = variantForWidth(width(), bool(m_medium));
    if (wanted != m_variant || !m_current) {
        const Factory &factory = wanted == Variant::small    ? m_small
                                 : wanted == Variant::medium ? m_medium
                                                             : m_large;
        if (m_current) {
            // Deleted later: the resize may come from inside the old variant's own handler.
            m_current->hide();
            m_current->deleteLater();
        }
        m_variant = wanted;
        m_current = factory ? factory(this) : nullptr;
        if (m_current) {
            // A factory that made its variant elsewhere still has it shown here.
            if (m_current->parentWidget() != this)
                m_current->setParent(this);
            m_current->show();
        }
        updateGeometry();
    }
    if (m_current)
        m_current->setGeometry(rect());
}
