#pragma once

#include <QDialog>

// The shared sized dialog: shows a view in a box exactly `width` by `height`, without inner
// spacing, corners of radius 15 with the contents clipped, the dialog role
// in dark mode, centred on the window of `context`. With `barrierDismissible` a press outside
// the box (or Esc) closes it.
class CustomDialogue : public QDialog
{
    Q_OBJECT
public:
    // Returns at once; the dialog deletes itself (and the view) when closed.
    static CustomDialogue *showDialogue(QWidget *context, QWidget *view, int width, int height,
                                        bool barrierDismissible = true);

    QWidget *view() const { return m_view; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void reject() override;

private:
    CustomDialogue(QWidget *parent, QWidget *view, QSize box, bool barrierDismissible);

    QWidget *m_view;
    QSize m_box;
    bool m_dismissible;
};
