#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QVariantAnimation;
class QVBoxLayout;

// The business's mark on the syncing cover, pulsing between its size and 1.2 times it: the
// logo (200 x 150) when the local settings hold a logo path, else the business name in large
// text. It reserves room for the largest scale, so the pulse never moves its neighbours.
class SyncingMark : public QWidget
{
    Q_OBJECT
public:
    explicit SyncingMark(QWidget *parent = nullptr);

    // A null image shows `text` instead.
    void setMark(const QImage &logo, const QString &text);
    QImage logo() const { return m_logo; }
    QString text() const { return m_text; }
    // The size the mark is drawn at, at scale 1.
    QSize baseSize() const;
    qreal scale() const { return m_scale; }
    void setScale(qreal scale);

    static constexpr QSize logoSize{200, 150};
    static constexpr int textPixelSize = 50;
    static constexpr qreal maxScale = 1.2;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_logo;
    QString m_text;
    qreal m_scale = 1.0;
};

// The "Syncing Data" cover of the main layout: while the start-up checklist of the session
// controller runs (its `isCompleted` is false) it lies over its parent, blurs the content
// widget given to it, and shows the title, "Please wait while we sync your data", the business's
// pulsing mark and a panel listing every step not yet completed with its status mark. When the
// checklist has given up it offers "Retry"; "Logout" is always offered, so a checklist that
// cannot finish never locks the user in.
//
// Made a child of the widget it covers and kept at that widget's size; it shows and hides
// itself. The session controller must be registered before it is made.
class SyncingOverlay : public QWidget
{
    Q_OBJECT
public:
    explicit SyncingOverlay(QWidget *parent);

    // The widget blurred while the overlay shows (the layout's content); may be null.
    void setBlurTarget(QWidget *content);

    // True while the checklist covers the content.
    bool isCovering() const;

    SyncingMark *mark() const { return m_mark; }
    // The panel of unfinished steps: 300 wide, 10 to 300 high.
    QWidget *stepPanel() const { return m_panel; }

    static constexpr int panelWidth = 300;
    static constexpr int panelMinHeight = 10;
    static constexpr int panelMaxHeight = 300;

Q_SIGNALS:
    // The user chose "Logout" and answered the save-account question; emitted before the
    // session controller logs out.
    void logoutRequested(bool keepAccount);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();
    void refreshMark();
    // The rectangles of the cover's column (title, mark, step panel, buttons) in `content`'s
    // coordinates.
    QRegion coverParts(const QWidget *content) const;
    void askLogout();
    bool panelEventFilter(QEvent *event);

    QPointer<QWidget> m_blurTarget;
    QWidget *m_column = nullptr;
    SyncingMark *m_mark = nullptr;
    QVariantAnimation *m_pulse = nullptr;
    QWidget *m_panel = nullptr;
    QVBoxLayout *m_steps = nullptr;
    QPushButton *m_retry = nullptr;
    QPushButton *m_logout = nullptr;
};
