#pragma once

#include <QWidget>

#include <optional>

// The placeholder box shown while a list loads: 0xFF111111 at 15 % opacity with rounded
// corners, under a highlight that sweeps from left to right every 1.5 seconds. Without a height
// or a width it takes what its parent allows in that direction.
//
// All boxes share one timer, which runs only while at least one box is visible, and the sweep
// is a gradient fill of the box itself; many boxes cost one repaint of each per frame.
class Skelton : public QWidget
{
    Q_OBJECT
public:
    explicit Skelton(std::optional<qreal> height = std::nullopt,
                     std::optional<qreal> width = std::nullopt,
                     std::optional<qreal> radius = std::nullopt, QWidget *parent = nullptr);
    ~Skelton() override;

    qreal radius() const { return m_radius; }
    // Position of the highlight across the box, 0..1, the same for every box at one moment.
    static qreal shimmerPhase();
    static bool isShimmerRunning();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    std::optional<qreal> m_height;
    std::optional<qreal> m_width;
    qreal m_radius;
};
