#pragma once

#include "app/core/rx.h"

#include <QPointer>
#include <QWidget>

class CircularProgress;
class QVariantAnimation;

// Covers its parent while it is busy: a black layer at 10 % opacity that takes no input (no
// presses, no keys, no moving the focus in with Tab), with a small card in the middle showing
// the application icon ringed by a thin turning progress ring. It fades in and out. The focus it
// took goes back where it was once the work ends, unless the screen has moved it meanwhile, so
// a cashier's next scan reaches the field the last one was typed into.
class BusyOverlay : public QWidget
{
    Q_OBJECT
public:
    explicit BusyOverlay(QWidget *parent);
    // An overlay over `parent` that is busy while `busy` is true, for as long as both live.
    static BusyOverlay *follow(QWidget *parent, const Rx<bool> &busy);

    void setBusy(bool busy);
    bool isBusy() const { return m_busy; }
    // How far the layer has faded in, 0..1.
    qreal opacity() const { return m_opacity; }

    static constexpr int fadeMs = 150;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool m_busy = false;
    QPointer<QWidget> m_focusBefore;
    qreal m_opacity = 0;
    QVariantAnimation *m_fade;
    CircularProgress *m_ring;
};
