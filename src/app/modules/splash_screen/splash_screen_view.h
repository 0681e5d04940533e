#pragma once

#include <QFrame>
#include <QImage>

class QSequentialAnimationGroup;

// The splash screen: the application icon, 90 by 90, centred and bouncing without end (each
// 1.3-second cycle lifts it by 50 and lets it drop back with a bounce). Its first showing
// starts the controller's forward to "/auth".
class SplashScreenView : public QFrame
{
    Q_OBJECT
public:
    explicit SplashScreenView(QWidget *parent = nullptr);

    // The icon's lift above its resting place, 0 to 50.
    qreal lift() const { return m_lift; }
    QSequentialAnimationGroup *bounce() const { return m_bounce; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QImage m_icon;
    QSequentialAnimationGroup *m_bounce;
    qreal m_lift = 0;
    bool m_started = false;
};
