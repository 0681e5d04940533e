#pragma once

#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>

class CustomText;

// A square top-bar button holding a picture or an icon, with a red count badge at its bottom
// right while the count is 1 or more.
class AppbarIconButton : public QWidget
{
    Q_OBJECT
public:
    struct Options
    {
        std::function<void()> onTap;
        QString icon;    // a one-colour vector asset, tinted with the icon colour
        QString svgIcon; // a picture asset drawn as it is
        qreal radius = 10;
        int height = 33;
        int width = 33;
        QColor borderColor; // invalid: the theme's border colour
        std::optional<int> badgeCount;
    };
    explicit AppbarIconButton(Options options, QWidget *parent = nullptr);

    void setBadgeCount(std::optional<int> count);
    // The badge, or nullptr while none is shown.
    QWidget *badge() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeBadge();

    Options m_options;
    QWidget *m_badge;
    CustomText *m_count;
};
