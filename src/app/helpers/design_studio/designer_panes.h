#pragma once

#include "app/core/rx.h"

#include <QColor>
#include <QMargins>
#include <QPointer>
#include <QSet>
#include <QStackedWidget>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLayout;
class QPainter;
class QPushButton;
class QScrollArea;
class QSplitter;
class QVBoxLayout;

namespace preview {
class Pane;
}

// What both designers' screens are made of around their own nodes: the tree pane on the left,
// its lists of sibling nodes, the buttons under a node and the question before one goes, and
// the "Properties" pane's body. Each designer draws its own node headers and panels.
namespace design_studio {

// A button of the designers' panes, named `name` for the style sheet and the tests.
QPushButton *paneButton(const QString &text, const QString &name);

// Takes every item out of `layout`; its widgets go once the event loop is back.
void clearLayout(QLayout *layout);

// The drag handle of a node's header in `area`: two columns of three dots.
void paintDragHandle(QPainter &painter, const QRect &area, const QColor &dots);

// Where a node of a kind the designer does not draw stands: it takes no room, and the node stays
// in the template as it is.
QWidget *unknownNodeSpace();

// A palette dialog's body: `tiles`, four to a row.
QWidget *paletteGrid(const QList<QWidget *> &tiles);

// Asks "Do you really want to delete <type>?" over `context` and runs `remove` on yes; `remove`
// guards its own designer, which may be gone by then.
void askToRemove(const std::optional<QString> &type, std::function<void()> remove,
                 QWidget *context);

// The header of a node in a designer's tree: its label in its kind's colour, whether its node is
// selected, the list a drag of it moves in with its place there, and the drag handle at its
// right end. Each designer paints it and handles the mouse.
class NodeHeaderBase : public QWidget
{
    Q_OBJECT
public:
    const QString &nodeId() const { return m_id; }
    // The list a drag of this header moves in, and the place in it: a kind of one child holds
    // it in no list of its own, so its handle moves the parent.
    const QString &listParentId() const { return m_listParentId; }
    qsizetype listIndex() const { return m_listIndex; }
    QString label() const { return m_label; }
    bool isSelected() const { return m_selected; }
    QRect handleRect() const;
    QSize sizeHint() const override;

protected:
    NodeHeaderBase(QString id, QString listParentId, qsizetype listIndex,
                   QWidget *parent = nullptr);
    // What the header shows: `label` in `colour`, lit while `selected`.
    void setShown(QString label, QColor colour, bool selected);
    // A press at `at`: kept for the drag, which starts only on the handle.
    void notePress(QPoint at);

    QString m_id;
    QString m_label;
    QColor m_colour;
    bool m_selected = false;
    QString m_listParentId;
    qsizetype m_listIndex = 0;
    QPoint m_pressAt;
    bool m_pressOnHandle = false;
};

// One list of sibling nodes in a designer's tree (the root's or a node's children), one under
// another `spacing` apart.
class SiblingList : public QWidget
{
    Q_OBJECT
public:
    SiblingList(QString parentId, int spacing, QWidget *parent = nullptr);

    const QString &parentId() const { return m_parentId; }
    // The gap a drop or release at `y` (in this widget) falls into: 0 before the first item.
    qsizetype gapAt(int y) const;
    void addItem(QWidget *item);

protected:
    QVBoxLayout *items() const { return m_items; }

private:
    QString m_parentId;
    QVBoxLayout *m_items = nullptr;
};

// A designer's left pane: "Widgets tree" over the template's nodes, and "Save" and "Preview".
// The nodes are made again, off screen, and shown whole whenever the template or the selection
// changes (once for several changes of one step), keeping the scroll and the sections the user
// opened.
class NodeTreePane : public QWidget
{
    Q_OBJECT
public:
    void setExpanded(const QString &id, bool expanded);
    bool isExpanded(const QString &id) const { return m_expanded.contains(id); }
    void rebuild();

Q_SIGNALS:
    // "Save": the screen opens the template's settings.
    void saveRequested();

protected:
    // `scrollName` names the scroll area the nodes stand in; "Preview" runs `preview`.
    NodeTreePane(const QString &scrollName, std::function<void()> preview,
                 QWidget *parent = nullptr);
    // Drawn again on every change of `templateModel` and `selection`.
    void follow(RxBase *templateModel, RxBase *selection);
    QPushButton *saveButton() const { return m_save; }
    // The nodes as the designer draws them, and what stands under them, into a new host.
    virtual void fill(QVBoxLayout *host) = 0;
    QWidget *host() const { return m_host; }
    // The shown `Header` (a widget with nodeId()) of the node of `id`, or null.
    template<typename Header>
    Header *shownHeader(const QString &id) const
    {
        for (Header *header : m_host->findChildren<Header *>()) {
            if (header->nodeId() == id)
                return header;
        }
        return nullptr;
    }

    // The toggle that opens and closes the section of `id` ("▸ label" while closed).
    QPushButton *sectionToggle(const QString &id, const QString &label, const QString &name);
    // The bar under a node: "Remove", and "ADD NEW" where `add` is given.
    QWidget *nodeButtons(std::function<void()> remove, std::function<void()> add);

private:
    QScrollArea *m_scroll = nullptr;
    QPushButton *m_save = nullptr;
    QPointer<QWidget> m_host;
    QSet<QString> m_expanded;
    QTimer m_rebuild;
};

// The "Properties" pane's body: a placeholder card while the panel is being rebuilt for a
// newly selected node, so its fields are made afresh; then the node's panel, or the node kind's
// label where it has none; a hint while no node is selected.
class PropertiesBody : public QWidget
{
    Q_OBJECT
public:
    bool showsPlaceholder() const { return m_placeholder; }
    void rebuild();

protected:
    explicit PropertiesBody(QMargins margins, QWidget *parent = nullptr);
    // Rebuilt on every change of `refreshing` and `selection`.
    void follow(RxBase *refreshing, RxBase *selection);
    // The designer's state: whether it refreshes the panel, whether a node is selected, the
    // selected node's panel (null for none) and its kind's label.
    virtual bool isRefreshing() const = 0;
    virtual bool hasSelection() const = 0;
    virtual QWidget *panel() = 0;
    virtual QString kindLabel() const = 0;

private:
    QVBoxLayout *m_column = nullptr;
    bool m_placeholder = false;
};

// The designer screen's middle pane: the template's PDF, "Pdf Not Supports" where a receipt has
// none, or the editable preview.
class DesignerMiddle : public QStackedWidget
{
    Q_OBJECT
public:
    explicit DesignerMiddle(QWidget *parent = nullptr);

    QWidget *pdfHost() const { return m_pdfHost; }
    QLabel *notSupported() const { return m_notSupported; }
    preview::Pane *pane() const { return m_pane; }
    // Tab 1 shows the preview; any other the PDF, or for a receipt that it has none.
    void showTab(qint64 tab, bool receipt);
    // Shows `pdf` in place of the one shown; nothing for no bytes.
    void showPdf(const QByteArray &pdf);

private:
    QWidget *m_pdfHost = nullptr;
    QLabel *m_notSupported = nullptr;
    preview::Pane *m_pane = nullptr;
};

// The designer screen's body: `tree`, `middle` and the "Properties" pane holding `properties`,
// side by side at 0.3, 0.4 and 0.3 of the width.
QSplitter *designerSplit(QWidget *tree, QWidget *middle, QWidget *properties);

// Leaving a designer with changes not saved asks first, one question at a time.
class LeaveQuestion
{
public:
    // Goes back from `view` at once when nothing is `unsaved`, else after a yes.
    void leave(QWidget *view, bool unsaved);

private:
    bool m_asking = false;
};

} // namespace design_studio
