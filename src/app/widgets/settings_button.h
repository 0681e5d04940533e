#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QString>

#include <functional>

// The tiles of the settings pages and of the "more" pages. Like the toggle cards they hold no
// state: each shows what it is given and reports a tap (a click, or Space while it has the focus)
// through `onTap`; the owner changes its data and rebuilds them. Both measure themselves by the
// window they stand in (below 768 its small form), not by the room they are given.

// A coloured tile: the icon over the title, both white, on a gradient from `startColor` to
// `endColor`; 45 % of the window wide on a small window, else 35 %.
class SettingsButton : public QAbstractButton
{
    Q_OBJECT
public:
    struct Options
    {
        QString title;
        // An asset path (":/assets/icons/…svg").
        QString icon;
        QColor startColor;
        QColor endColor;
        std::function<void()> onTap;
    };

    explicit SettingsButton(Options options, QWidget *parent = nullptr);

    const Options &options() const { return m_options; }
    // The icon's side in pixels for the window the tile stands in.
    int iconSize() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Options m_options;
};

// A plain bordered tile: the icon over the title, both in `color`, on the raised surface of the
// mode; 200 × 120 on a small window, else 245 × 140.
class SettingsButtonV2 : public QAbstractButton
{
    Q_OBJECT
public:
    struct Options
    {
        QString title;
        QString icon;
        QColor color;
        std::function<void()> onTap;
    };

    explicit SettingsButtonV2(Options options, QWidget *parent = nullptr);

    const Options &options() const { return m_options; }
    int iconSize() const;
    int titleSize() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Options m_options;
};
