#pragma once

#include <QAbstractButton>
#include <QColor>

#include <functional>
#include <optional>

// A square top-bar button holding a picture or an icon, bordered, white (light mode) or the
// dark palette's colour 3, with a red count badge 16 across at its bottom right while the count
// is 1 or more. Drawn from the theme at paint time, so it follows a change of theme unbuilt.
class AppbarIconButton : public QAbstractButton
{
    Q_OBJECT
public:
    struct Options
    {
        std::function<void()> onTap;
        // An icon of the application's set by name ("settings") or an asset path, drawn in the
        // text colour at 23; or a picture asset drawn as it is.
        QString icon;
        QString svgIcon;
        int radius = 10;
        int height = 33;
        int width = 33;
        std::optional<QColor> borderColor; // none: the theme's border colour
        std::optional<int> badgeCount;
    };
    explicit AppbarIconButton(Options options, QWidget *parent = nullptr);
    AppbarIconButton(const QString &icon, std::function<void()> onTap, QWidget *parent = nullptr);

    QString iconName() const { return m_options.icon; }
    void setBorderColor(std::optional<QColor> colour);
    void setCount(int count) { setBadgeCount(count); }
    void setBadgeCount(std::optional<int> count);
    int count() const { return m_options.badgeCount.value_or(0); }
    void setCornerRadius(int radius);
    // Where the badge is drawn, or an empty rectangle while there is none.
    QRect badgeRect() const;
    QSize sizeHint() const override { return {m_options.width, m_options.height}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Options m_options;
};
