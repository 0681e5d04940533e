#pragma once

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

// A square button (33 by 33 unless sized otherwise) white in light mode and the dark colour 3
// in dark mode, bordered, showing an icon of size 23 and, from a count of 1, a red badge with
// the count at its bottom right.
class AppbarIconButton : public QAbstractButton
{
    Q_OBJECT
public:
    AppbarIconButton(const QString &icon, std::function<void()> onTap, QWidget *parent = nullptr);

    QString iconName() const { return m_icon; }
    void setBorderColor(std::optional<QColor> colour);
    void setCount(int count);
    void setCornerRadius(int radius);
    int count() const { return m_count; }
    QSize sizeHint() const override { return {33, 33}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_icon;
    std::optional<QColor> m_border;
    int m_count = 0;
    int m_radius = 10;
};
