#pragma once

#include <QBasicTimer>
#include <QColor>
#include <QElapsedTimer>
#include <QWidget>

#include <functional>
#include <optional>

// A round progress ring in the primary colour: a share of the ring when the progress is known,
// a turning arc when it is not. It animates only while it is visible and spinning.
class CircularProgress : public QWidget
{
    Q_OBJECT
public:
    explicit CircularProgress(int diameter = 36, qreal strokeWidth = 4, QWidget *parent = nullptr);

    // 0..1, or std::nullopt while the progress is not known.
    void setValue(std::optional<qreal> value);
    std::optional<qreal> value() const { return m_value; }
    bool isAnimating() const { return m_timer.isActive(); }
    // Another colour than the primary one, asked for at paint time (a ring on a primary fill).
    void setTint(std::function<QColor()> tint) { m_tint = std::move(tint); }

    QSize sizeHint() const override { return {m_diameter, m_diameter}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void updateTimer();

    int m_diameter;
    qreal m_stroke;
    std::optional<qreal> m_value;
    QBasicTimer m_timer;
    QElapsedTimer m_clock;
    std::function<QColor()> m_tint;
};
