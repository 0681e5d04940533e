#pragma once

#include "app/widgets/buttons/long_press.h"

#include <QAbstractButton>

#include <functional>

// The top bar's buttons, drawn from the theme at paint time so that they follow a change of
// theme or mode without being rebuilt. `icon` names one of the application's icons ("qr") or
// is an asset path (":/assets/...").

// A labelled button 33 high: a primary disc holding the white icon, then the label, on the panel
// colour with the theme border and corners of radius 10. Without an icon it is the label alone,
// with no disc and no room kept for one. A long press runs `onLongPress` when
// one is given, and is then not also a tap.
class AppBarButton : public QAbstractButton
{
    Q_OBJECT
public:
    AppBarButton(const QString &title, const QString &icon, std::function<void()> onTap,
                 std::function<void()> onLongPress = {}, QWidget *parent = nullptr);

    QString iconName() const { return m_icon; }
    QSize sizeHint() const override;
    // Where the disc is drawn; empty without an icon.
    QRectF discRect() const;
    // The title as drawn: cut short with an ellipsis only when the button is narrower than its
    // size hint.
    QString shownTitle() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QRectF titleBox() const;
    int titleLeft() const;

    QString m_icon;
    std::function<void()> m_onTap;
    LongPress m_longPress;
};

// A primary disc 32 across holding a white icon of size 16.
class AppBarButtonMobile : public QAbstractButton
{
    Q_OBJECT
public:
    AppBarButtonMobile(const QString &icon, std::function<void()> onTap, QWidget *parent = nullptr);

    QString iconName() const { return m_icon; }
    QSize sizeHint() const override { return {32, 32}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_icon;
};
