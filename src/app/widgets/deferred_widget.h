#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

// A place whose content is made only after the first frame that shows its page has been painted,
// on the next turn of the event loop: what lies below the fold of a long page (charts, lists of
// rows) costs that frame nothing, and is there by the time a scroll reaches it. Until then the
// place is empty and keeps the minimum height it was given, so the page's scroll range does not
// jump. A place that is never shown never builds.
class DeferredWidget : public QWidget
{
    Q_OBJECT
public:
    using Factory = std::function<QWidget *()>;
    enum class When {
        // After the first frame, wherever the place lies.
        afterFirstFrame,
        // At once when the place lies in view as its window is about to paint the first frame,
        // so that frame shows it; below the fold, after that frame. For a panel that lies under
        // the fold on some windows and sheets and in view on others.
        unlessInView,
    };

    explicit DeferredWidget(Factory make, QWidget *parent = nullptr);
    DeferredWidget(Factory make, When when, QWidget *parent = nullptr);

    // Null until built.
    QWidget *content() const { return m_content; }

Q_SIGNALS:
    void built(QWidget *content);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchPage();
    void buildAfterFrame();
    // Builds now, and lays out, when the place has been given its room and some of it is in
    // view.
    void buildIfInView();
    bool inView() const;
    // `now`: for the frame being laid out, shown at once.
    void build(bool now);

    Factory m_make;
    When m_when = When::afterFirstFrame;
    QPointer<QWidget> m_content;
    // The ancestors watched for the page's first paint; the place itself may lie out of view.
    QList<QPointer<QWidget>> m_watched;
    bool m_posted = false;
};
