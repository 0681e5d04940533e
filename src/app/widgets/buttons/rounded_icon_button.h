#pragma once

#include "app/widgets/buttons/long_press.h"

#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <QVariantAnimation>

#include <functional>

struct RoundedIconButtonOptions
{
    QString icon; // a one-colour vector asset, tinted with iconColor
    QColor iconColor;
    QColor bgColor;
    QColor splashColor;
    std::function<void()> onTap;
    int iconSize = 16;
    int padding = 8;
    int margin = 0;
    QColor focusColor; // invalid: bgColor
    std::function<void()> onLongPress;
    bool showBorder = false;
    // A face only: no ink, no focus, and presses go to whatever encloses it (a pop-up menu's
    // button).
    bool isStatic = false;
};

// A circle with an icon, for row actions and beside fields: a tap ripples out from where it
// landed in the splash colour, the keyboard focus tints the circle, a long press runs its own
// action instead of the tap.
class RoundedIconButton : public QAbstractButton
{
    Q_OBJECT
public:
    using Options = RoundedIconButtonOptions;

    explicit RoundedIconButton(Options options, QWidget *parent = nullptr);
    // The small round action of an entry line (edit, remove, add): the icon in the on-primary
    // colour on `fill`, named for who reads the screen.
    static RoundedIconButton *lineAction(const QString &icon, const QColor &fill,
                                         const QString &name, std::function<void()> onTap);

    const Options &options() const { return m_options; }
    // Another vector asset in the same colour (a play button that turns into pause).
    void setIconAsset(const QString &icon);
    // The ink drawn now: the ripple's colour (none while still).
    QColor rippleColor() const;
    bool isRippling() const { return m_ripple.state() == QAbstractAnimation::Running; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QRectF circle() const;
    void startRipple(QPointF from);
    QImage iconImage(qreal dpr);

    Options m_options;
    QVariantAnimation m_ripple;
    QPointF m_rippleCentre;
    LongPress m_longPress;
    bool m_focused = false;
    QImage m_iconCache;
};

struct RoundedIconButtonMobileOptions
{
    QString icon;
    QColor iconColor;
    QColor bgColor;
    std::function<void()> onTap;
    int iconSize = 20;
    int padding = 8;
    QString tooltip;
};

// The small-screen circle: no margin, no border, focus in its own fill, a ripple in the icon's
// colour, and a tooltip.
class RoundedIconButtonMobile : public RoundedIconButton
{
    Q_OBJECT
public:
    using Options = RoundedIconButtonMobileOptions;

    explicit RoundedIconButtonMobile(Options options, QWidget *parent = nullptr);
};
