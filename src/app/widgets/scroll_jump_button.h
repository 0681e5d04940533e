#pragma once

#include "app/core/rx.h"

#include <QAbstractButton>
#include <QPointer>

class QPropertyAnimation;
class QScrollArea;

// The round button a long page of cards floats at its bottom right: an arrow down while the page
// is short of its end, up once it stands exactly there (`atEnd`, which the button keeps); a press
// scrolls over half a second, easing out, to the end, or to the top from the end.
class ScrollJumpButton : public QAbstractButton
{
    Q_OBJECT
public:
    ScrollJumpButton(QScrollArea *area, Rx<bool> &atEnd, QWidget *parent);

    static constexpr int diameter = 48;
    QSize sizeHint() const override { return {diameter, diameter}; }
    bool pointsUp() const { return m_atEnd && (*m_atEnd)(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void place();
    void jump();

    QScrollArea *m_area;
    QPointer<RxBase> m_atEndGuard;
    Rx<bool> *m_atEnd;
    QPropertyAnimation *m_animation;
};
