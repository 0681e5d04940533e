#pragma once

#include "app/widgets/buttons/appbar_icon_button.h"

#include <QAbstractButton>
#include <QColor>

#include <functional>
#include <optional>

// The top bar's buttons, drawn from the theme at paint time so that they follow a change of
// theme or mode without being rebuilt.

// A labelled button 33 high: a primary-coloured disc holding the white icon, then the label;
// white (light mode) or the dark palette's colour 3, bordered, corners of radius 10. A long
// press runs `onLongPress` when one is given.
class AppBarButton : public QAbstractButton
{
    Q_OBJECT
public:
    AppBarButton(const QString &label, const QString &icon, std::function<void()> onTap,
                 std::function<void()> onLongPress = {}, QWidget *parent = nullptr);

    QString iconName() const { return m_icon; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QString m_icon;
    std::function<void()> m_onLongPress;
    int m_timer = 0;
    bool m_longPressed = false;

    void timerEvent(QTimerEvent *event) override;
};

// A disc 32 across in the primary colour holding a white icon of size 16.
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
