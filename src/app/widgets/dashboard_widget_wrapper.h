#pragma once

#include <QFrame>
#include <QString>

class PaintedText;
class PaintedTexts;
class QSpacerItem;

// A titled panel of a dashboard: a header strip with the title at the left and a control at
// the right, a hairline, and the body filling the rest of a fixed height, cut off at the lower
// edge. Panels standing side by side line their headers up when each is given a trailing
// control of the same height (an empty height where there is no control).
class DashboardWidgetWrapper : public QFrame
{
    Q_OBJECT
public:
    // What stands at the right of the header: a control (or none), or only the height a
    // control beside it would take.
    class Trailing
    {
    public:
        Trailing(QWidget *control)
            : m_control(control)
        {}

    private:
        friend class DashboardWidgetWrapper;
        Trailing() = default;

        QWidget *m_control = nullptr;
        int m_height = -1;
    };

    // The trailing control and `body` become the panel's; a height of 0 lets the panel take
    // what its row gives it.
    DashboardWidgetWrapper(const QString &title, Trailing trailing, QWidget *body, int height,
                           QWidget *parent = nullptr);

    QString title() const;
    QWidget *body() const { return m_body; }

    // That height kept at the right, for a header without a control: the header is as tall,
    // and its title has as much room, as with a control of that height one pixel wide.
    static Trailing emptyTrailing(int height);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The title is painted by the panel in its place in the header.
    PaintedTexts *m_texts;
    PaintedText *m_title;
    // The hairline's place under the header, drawn by the panel itself.
    QSpacerItem *m_rule;
    QWidget *m_body;
};
