#pragma once

#include "app/widgets/buttons/long_press.h"

#include <QAbstractButton>
#include <QColor>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>
#include <optional>

class CircularProgress;
class CustomText;
class SvgPicture;

struct IconButtonV2Options
{
    QString title;
    QColor titleColor;  // invalid: the text colour of the mode
    QColor bgColor;     // invalid: the surface colour of the mode
    QColor iconColor;   // invalid: the text colour of the mode
    QColor borderColor; // invalid: the theme border, transparent under the dark theme
    int size = 13;
    int iconsize = 16;
    qreal radius = 5;
    std::optional<int> gap;
    QString icon; // a one-colour vector asset, tinted with iconColor
    int titleWeight = 400;
    QString imageIcon; // a picture asset shown 16 by 16 as it is
    int horizontalPadding = 7;
    int verticalPadding = 5;
    bool showBorder = true;
    bool iconAtEnd = false;
    bool isLoading = false;
    std::function<void()> onTap;
    std::function<void()> onTap2; // long press, or a right click
};

// The general button of the kit: an optional icon or picture and an optional caption in a
// rounded, bordered box. While busy it shows a spinner and refuses taps with a warning; while it
// holds the keyboard focus its fill turns green so that a form walked with the keyboard shows
// where it is.
class IconButtonV2 : public QAbstractButton
{
    Q_OBJECT
public:
    using Options = IconButtonV2Options;

    explicit IconButtonV2(Options options, QWidget *parent = nullptr);

    const Options &options() const { return m_options; }
    bool isLoading() const { return m_options.isLoading; }
    void setLoading(bool loading);
    void setTitle(const QString &title);
    // The fill and the caption's colour (invalid: the mode's), for a button that shows a state
    // of its own (a panel it keeps open).
    void setColors(const QColor &fill, const QColor &title);
    void setOnTap(std::function<void()> onTap) { m_options.onTap = std::move(onTap); }
    // The fill now drawn: the focus green while focused (after its 200 ms fade).
    QColor currentFill() const;
    QColor titleColorNow() const;
    // A tap as a click or the keyboard gives it (QAbstractButton::click does the same).
    void tap() { click(); }

Q_SIGNALS:
    // A tap that was not refused.
    void tapped();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    // A right click is the desktop's long press.
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void onClicked();
    void rebuildContent();
    void updateColours();
    QColor restingFill() const;
    QColor borderNow() const;

    Options m_options;
    bool m_focused = false;
    QVariantAnimation m_fill;
    LongPress m_longPress;
    CustomText *m_title = nullptr;
    SvgPicture *m_icon = nullptr;
    CircularProgress *m_spinner = nullptr;
};
