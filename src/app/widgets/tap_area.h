#pragma once

#include <QFrame>

// A box that is one tap target as a whole (a summary bar, a search bar that opens a page, a
// tile of a sheet): a press and release of the left button inside it, or Space and Enter while
// it has the focus, is a tap. What it holds draws as usual; a button inside keeps its own taps.
class TapArea : public QFrame
{
    Q_OBJECT
public:
    explicit TapArea(QWidget *parent = nullptr);

Q_SIGNALS:
    void tapped();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_pressed = false;
};
