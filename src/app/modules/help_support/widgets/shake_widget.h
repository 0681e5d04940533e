#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QWidget>

class QTimer;

// Shakes what it holds sideways once per key while shaking is on: a run of 500 ms in which the
// child moves right by up to 20 px along a bouncing curve and comes back to rest. A new key
// starts a new run from the beginning; the same key again starts none, so a page that is
// redrawn for another reason leaves the child still.
//
// The frames come from `frames` (the widget's own timer unless a test hands it one). With a
// handed timer the run's clock is the timer itself, each timeout one interval on, so a test
// steps the run frame by frame without waiting.
class ShakeWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int durationMs = 500;
    static constexpr qreal offset = 20;
    static constexpr int frameMs = 16;

    ShakeWidget(QWidget *child, QTimer *frames = nullptr, QWidget *parent = nullptr);

    // Shaking on or off and the key of the latest request. A widget made while shaking is on is
    // given the key it starts with here: what was shaken before it existed is not shaken again.
    void setShake(bool shouldShake, const QString &key);
    void startWith(bool shouldShake, const QString &key);

    bool isRunning() const;
    // How far right the child stands now.
    qreal currentOffset() const { return m_offset; }
    QWidget *child() const { return m_child; }

    // The share of the offset at progress t (0..1) of a run: 2 (0.5 - |0.5 - c(t)|) with c the
    // bouncing ease-out curve, so 0 at both ends and 1 where the curve passes half way.
    static qreal shake(qreal t);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void start();
    void step();
    void place();

    QWidget *m_child;
    QTimer *m_frames;
    bool m_steppedByHand;
    bool m_shouldShake = false;
    QString m_key;
    QElapsedTimer m_clock;
    qint64 m_steppedMs = 0;
    qreal m_offset = 0;
};
