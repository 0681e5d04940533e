#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QWidget>

#include <functional>

// The row of page dots under a carousel, one per page, centred: the dot of the page in view in
// its own size and colour. A tap on a dot, or on the gap beside it, asks for that page
// (tapped()); the owner decides what showing it means (at once, or animated) and calls
// setCurrent.
class PageDots : public QWidget
{
    Q_OBJECT
public:
    struct Look
    {
        int height = 6;
        int width = 12;
        int currentWidth = 18;
        int gap = 6;
        // The dot's fill, asked at every paint so that it follows the theme.
        std::function<QColor(bool current)> colour;
    };

    PageDots(int count, int current, Look look, QWidget *parent = nullptr);

    int count() const { return m_count; }
    int current() const { return m_current; }
    void setCurrent(int index);
    // Where each dot stands in this widget.
    QList<QRect> places() const;
    // The colour dot `index` is drawn in now.
    QColor colourOf(int index) const;

Q_SIGNALS:
    void tapped(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_count;
    int m_current;
    Look m_look;
};
