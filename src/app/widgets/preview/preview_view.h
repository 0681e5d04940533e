#pragma once

#include "app/widgets/preview/preview_elements.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace preview {

// The designer behind a preview: which nodes are lit (hovered or selected) and where the
// pointer's hover goes. A click goes to the node's own `select`.
class Interaction : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isLit(const QString &id) const = 0;
    // The node now under the pointer; the empty text when it left every node.
    virtual void hover(const QString &id) = 0;

Q_SIGNALS:
    // Something changed what isLit() answers.
    void litChanged();
};

// One page of a preview: its element tree laid out at the view's width and painted, the
// selectable nodes tinted with the theme's primary colour while lit (the change fading over
// 200 ms) and answering the pointer: the innermost lit node under it is hovered, a click selects
// the innermost node under it.
class PageView : public QWidget
{
    Q_OBJECT
public:
    explicit PageView(pdf::ElementPtr page, Interaction *interaction = nullptr,
                      QWidget *parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

    // The selectable nodes as last painted (painted off screen first when they are not yet), in
    // paint order.
    const std::vector<Region> &regions();
    // The innermost node at `point` (widget coordinates); `litOnly`: only nodes that light up.
    const Selectable *nodeAt(QPointF point, bool litOnly);
    // How far the node's tint has come, 0 (none) to 1 (lit).
    double tintLevel(const QString &id) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void layoutAt(int width) const;
    void paintPage(QPainter &painter);
    void follow(const Selectable *node);
    void onLitChanged();
    void step();

    pdf::ElementPtr m_page;
    QPointer<Interaction> m_interaction;
    mutable int m_laidOutWidth = -1;
    mutable double m_height = 0;
    std::vector<Region> m_regions;
    bool m_regionsStale = true;
    const Selectable *m_hovered = nullptr;
    const Selectable *m_pressed = nullptr;

    struct Fade
    {
        double from = 0;
        double to = 0;
        qint64 start = 0;
    };
    QHash<QString, Fade> m_fades;
    QElapsedTimer m_clock;
    QTimer m_frames;
};

// The pages of a preview one under another, as wide as the pane, scrolled vertically.
class Pane : public QScrollArea
{
    Q_OBJECT
public:
    explicit Pane(QWidget *parent = nullptr);

    // Replaces what the pane shows; `interaction` (kept by its owner) lights and selects nodes.
    void setPages(std::vector<pdf::ElementPtr> pages, Interaction *interaction = nullptr);
    QList<PageView *> pageViews() const { return m_views; }

protected:
    bool viewportEvent(QEvent *event) override;

private:
    void relayout();

    QWidget *m_body = nullptr;
    QList<PageView *> m_views;
};

} // namespace preview
