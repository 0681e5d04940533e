#pragma once

#include <QFrame>
#include <QString>

class CustomText;

// A titled panel of a dashboard: a header strip with the title at the left and a control at
// the right, a hairline, and the body filling the rest of a fixed height, cut off at the lower
// edge. Panels standing side by side line their headers up when each is given a trailing
// control of the same height (an empty box where there is no control).
class DashboardWidgetWrapper : public QFrame
{
    Q_OBJECT
public:
    // `trailing` and `body` become the panel's; a height of 0 lets the panel take what its row
    // gives it.
    DashboardWidgetWrapper(const QString &title, QWidget *trailing, QWidget *body, int height,
                           QWidget *parent = nullptr);

    QString title() const;
    QWidget *body() const { return m_body; }

    // An empty box of that height, for a header without a control.
    static QWidget *emptyTrailing(int height);

private:
    CustomText *m_title;
    QWidget *m_body;
};
