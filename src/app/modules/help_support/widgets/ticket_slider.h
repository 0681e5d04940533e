#pragma once

#include <QList>
#include <QPointF>
#include <QWidget>

#include <optional>

class PageDots;
class QTimer;
class QVariantAnimation;
class TicketCard;

// The carousel of the small home page: three sample tickets, the one in the middle at full
// size with its neighbours peeking in smaller at both sides, and a dot per ticket under them.
// Every 4 s it moves on to the next ticket, after the last to the first, in an 800 ms slide; a
// press holds it still, and a swipe or a dot shows a ticket at once and starts the 4 s again.
//
// The advance comes from `advance` (the slider's own timer unless a test hands it one), so a
// test moves it on without waiting.
class TicketSlider : public QWidget
{
    Q_OBJECT
public:
    static constexpr int cards = 3;
    static constexpr int advanceMs = 4000;
    static constexpr int slideMs = 800;
    static constexpr int boxHeight = 170;
    static constexpr qreal viewportShare = 0.8;
    static constexpr qreal enlargeFactor = 0.3;

    explicit TicketSlider(QTimer *advance = nullptr, QWidget *parent = nullptr);

    int currentIndex() const { return m_currentIndex; }
    // Slides to ticket `index` (wrapped), the short way round the loop.
    void animateTo(int index);
    bool isSliding() const;
    PageDots *dots() const { return m_dots; }
    TicketCard *card(int index) const { return m_cards.value(index); }
    // Where card `index` stands now, in the carousel's box.
    QRect cardGeometry(int index) const;

Q_SIGNALS:
    void currentIndexChanged(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();
    void setCurrent(int index);

    QWidget *m_box;
    QList<TicketCard *> m_cards;
    PageDots *m_dots;
    QTimer *m_timer;
    QVariantAnimation *m_slide;
    // The ticket in the middle, as a position along the loop (fractional during a slide).
    qreal m_position = 0;
    int m_currentIndex = 0;
    std::optional<QPointF> m_pressedAt;
};
