#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace design_studio {

// A place in a long scrolling pane whose content is made when it first comes into view: a
// widget paints only where it is exposed, so the place's first paint tells that a scroll (or the
// pane's first frame) reached it, and the content is made on the next turn of the event loop.
// Until then the place is an empty box `placeholderHeight` high, so the scroll range stays near
// what it will be. Outside any scroll area everything is in view: the content is made when the
// place is first shown. Tab into an unmade place makes it and hands the focus on to its first
// control (its last one going backwards). ensureBuilt() makes it at once.
class InViewWidget : public QWidget
{
    Q_OBJECT
public:
    using Factory = std::function<QWidget *()>;

    explicit InViewWidget(Factory make, int placeholderHeight, QWidget *parent = nullptr);

    // Null until made.
    QWidget *content() const { return m_content; }
    QWidget *ensureBuilt();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void built(QWidget *content);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    Factory m_make;
    QPointer<QWidget> m_content;
    int m_placeholderHeight;
    bool m_posted = false;
};

// Controls put into a shown window late come last in its Tab order: those of `content` (in the
// order they were made) take the turn of `place` instead, the widget that stood for them.
void takeTabTurn(QWidget *place, QWidget *content);

} // namespace design_studio
