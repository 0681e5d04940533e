#include "app/modules/design_studio/views/widget_tree.h"

#include "app/helpers/design_studio/utils/design_studio_widgets.h"
#include "app/modules/design_studio/controllers/studio_controller.h"
#include "app/modules/design_studio/helper/node_operations.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/option_menu.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace design_studio {

namespace {

const QString nodeMime = u"application/x-orvane-design-node"_s;

QByteArray dragPayload(const QString &parentId, qsizetype index)
{
    return (parentId + u'\n' + QString::number(index)).toUtf8();
}

bool readPayload(const QMimeData *mime, QString *parentId, qsizetype *index)
{
    if (!mime || !mime->hasFormat(nodeMime))
        return false;
    const QStringList parts = QString::fromUtf8(mime->data(nodeMime)).split(u'\n');
    if (parts.size() != 2)
        return false;
    bool ok = false;
    *index = parts.at(1).toLongLong(&ok);
    *parentId = parts.at(0);
    return ok;
}

// The fill of an item that is not selected.
QColor neutralColour()
{
    return ThemeHelper::isDark() ? ThemeHelper::getDarkThemeColor(3) : ThemeHelper::roles().subtle;
}

} // namespace

NodeListView::NodeListView(StudioController *studio, QString parentId, QWidget *parent)
    : SiblingList(std::move(parentId), 2, parent)
    , m_studio(studio)
{
    setAcceptDrops(true);
}

bool NodeListView::accepts(const QMimeData *mime) const
{
    QString parentId;
    qsizetype index = 0;
    return readPayload(mime, &parentId, &index) && parentId == this->parentId();
}

void NodeListView::dragEnterEvent(QDragEnterEvent *event)
{
    if (accepts(event->mimeData()))
        event->acceptProposedAction();
}

void NodeListView::dragMoveEvent(QDragMoveEvent *event)
{
    // A node dragged out of another list is not taken here: it would change its parent.
    if (accepts(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void NodeListView::dropEvent(QDropEvent *event)
{
    QString parentId;
    qsizetype index = 0;
    if (!m_studio || !readPayload(event->mimeData(), &parentId, &index) ||
        parentId != this->parentId()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    const qsizetype gap = gapAt(event->position().toPoint().y());
    // The tree is rebuilt by the move; this list goes with it.
    QTimer::singleShot(0, m_studio, [studio = m_studio, parentId, index, gap] {
        if (studio)
            studio->dragIndexHandler(parentId, index, gap);
    });
}

NodeHeader::NodeHeader(StudioController *studio, const TemplateWidgetModelV2 &node,
                       QString listParentId, qsizetype listIndex, QWidget *parent)
    : NodeHeaderBase(node.id, std::move(listParentId), listIndex, parent)
    , m_studio(studio)
{
    const std::optional<NodeKind> kind = nodeKindOf(node.type);
    QString label = kind ? kind->label : node.type.value_or(QString());
    if (node.title && !node.title->isEmpty() && node.type != u"tbHead"_s)
        label += u"  ·  "_s + node.title->left(24);
    setShown(std::move(label), kind ? QColor::fromRgba(kind->colour) : ThemeHelper::roles().muted,
             studio && studio->selectedWidget.get().id == node.id);
    setObjectName(u"nodeHeader"_s);
}

void NodeHeader::paintEvent(QPaintEvent *)
{
    const ThemeRoles roles = ThemeHelper::roles();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(rect()), 5, 5);
    p.fillPath(frame, neutralColour());
    // The kind's mark: a rounded square of its colour with the label's initial.
    const QRectF mark(5, 5, 20, 20);
    p.setPen(Qt::NoPen);
    p.setBrush(m_colour);
    p.drawRoundedRect(mark, 4, 4);
    p.setPen(roles.onPrimary);
    QFont font = p.font();
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.drawText(mark, Qt::AlignCenter, m_label.left(1));
    int left = 30;
    if (!m_selected) {
        p.fillRect(QRect(left, 4, 3, height() - 8), m_colour);
        left += 5;
    }
    const QRect box(left, 0, width() - left, height());
    QPainterPath fill;
    fill.addRoundedRect(QRectF(box), 5, 5);
    if (m_selected)
        p.fillPath(fill, m_colour);
    font.setBold(false);
    font.setWeight(QFont::Medium);
    font.setPixelSize(13);
    p.setFont(font);
    p.setPen(m_selected ? roles.onPrimary : roles.text);
    const int handleWidth = handleRect().width();
    p.drawText(box.adjusted(8, 0, -handleWidth, 0), Qt::AlignVCenter | Qt::AlignLeft,
               p.fontMetrics().elidedText(m_label, Qt::ElideRight, box.width() - 8 - handleWidth));
    // The drag handle: two columns of three dots.
    QColor dots = m_selected ? roles.onPrimary : roles.muted;
    if (!m_selected)
        dots.setAlphaF(0.5);
    paintDragHandle(p, handleRect(), dots);
}

void NodeHeader::mousePressEvent(QMouseEvent *event)
{
    if (!m_studio)
        return;
    notePress(event->position().toPoint());
    // Only a mouse's secondary button alone opens the menu; it selects nothing.
    if (event->buttons() == Qt::RightButton &&
        event->device()->type() == QInputDevice::DeviceType::Mouse) {
        openMenu(event->globalPosition().toPoint());
        return;
    }
    if (event->button() == Qt::LeftButton && !m_pressOnHandle)
        QTimer::singleShot(0, m_studio, [studio = m_studio, id = m_id] {
            if (studio)
                studio->selectNode(id);
        });
}

void NodeHeader::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressOnHandle || !(event->buttons() & Qt::LeftButton))
        return;
    if ((event->position().toPoint() - m_pressAt).manhattanLength() <
        QApplication::startDragDistance())
        return;
    m_pressOnHandle = false;
    auto *drag = new QDrag(this);
    auto *mime = new QMimeData;
    mime->setData(nodeMime, dragPayload(m_listParentId, m_listIndex));
    drag->setMimeData(mime);
    drag->setPixmap(grab());
    drag->setHotSpot(event->position().toPoint());
    drag->exec(Qt::MoveAction);
}

void NodeHeader::openMenu(QPoint globalPos)
{
    const TemplateWidgetModelV2 *node = m_studio->nodeById(m_id);
    if (!node)
        return;
    QList<MenuOption> options{{u"Copy"_s, {}, [studio = m_studio, id = m_id] {
                                   if (studio)
                                       studio->copyNode(id);
                               }}};
    if (m_studio->pasteOptionActive(*node)) {
        options.append({u"Paste"_s, {}, [studio = m_studio, id = m_id] {
                            if (studio)
                                studio->pasteInto(id);
                        }});
    }
    openOptionMenuAt(this, globalPos, options);
}

WidgetTree::WidgetTree(StudioController *studio, QWidget *parent)
    : NodeTreePane(
          u"widgetTreeScroll"_s,
          [studio = QPointer(studio)] {
              if (!studio)
                  return;
              startTask(studio->getData());
              studio->templateModel.refresh();
          },
          parent)
    , m_studio(studio)
{
    setObjectName(u"widgetTree"_s);
    if (studio)
        follow(&studio->templateModel, &studio->selectedWidget);
    rebuild();
}

NodeHeader *WidgetTree::headerOf(const QString &id) const
{
    return shownHeader<NodeHeader>(id);
}

void WidgetTree::fill(QVBoxLayout *host)
{
    m_root = new NodeListView(m_studio, QString());
    m_root->setObjectName(u"rootNodes"_s);
    if (m_studio) {
        const QList<TemplateWidgetModelV2> &roots = m_studio->templateModel.get().widgetLinesV2;
        for (qsizetype i = 0; i < roots.size(); ++i)
            m_root->addItem(itemFor(roots.at(i), QString(), i));
    }
    host->addWidget(m_root);
    auto *add = paneButton(u"ADD NEW"_s, u"rootAddNew"_s);
    add->setIcon(QIcon(u":/assets/icons/plus.svg"_s));
    connect(add, &QPushButton::clicked, this, [this] {
        if (m_studio)
            showAddWidgetDialog(m_studio, QString(), this);
    });
    host->addWidget(add);
}

QWidget *WidgetTree::buttonsFor(const TemplateWidgetModelV2 &node, bool withAdd)
{
    const QString id = node.id;
    const bool isRow = node.type == u"row"_s;
    std::function<void()> add;
    if (withAdd) {
        add = [this, id, isRow] {
            if (!m_studio)
                return;
            if (isRow)
                showRowAddDialog(m_studio, id, this);
            else
                showAddWidgetDialog(m_studio, id, this);
        };
    }
    return nodeButtons(
        [this, id] {
            if (m_studio)
                askRemove(m_studio, id, this);
        },
        std::move(add));
}

QWidget *WidgetTree::itemFor(const TemplateWidgetModelV2 &node, const QString &listParentId,
                             qsizetype index)
{
    const std::optional<NodeKind> kind = nodeKindOf(node.type);
    // A kind the studio does not know stays in the template untouched but is not shown.
    if (!kind)
        return unknownNodeSpace();
    auto *header = new NodeHeader(m_studio, node, listParentId, index);
    if (kind->shape == NodeShape::leaf)
        return header;
    auto *item = new QWidget;
    item->setObjectName(u"treeItem"_s);
    auto *column = new QVBoxLayout(item);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(header);

    auto *section = new QWidget;
    auto *inner = new QVBoxLayout(section);
    inner->setContentsMargins(12, 0, 0, 0);
    inner->setSpacing(2);
    if (kind->shape == NodeShape::list) {
        inner->addWidget(sectionToggle(node.id, u"Childrens"_s, u"childrens"_s), 0, Qt::AlignLeft);
        if (isExpanded(node.id)) {
            auto *list = new NodeListView(m_studio, node.id);
            const QList<TemplateWidgetModelV2> children =
                node.children.value_or(QList<TemplateWidgetModelV2>());
            for (qsizetype i = 0; i < children.size(); ++i)
                list->addItem(itemFor(children.at(i), node.id, i));
            inner->addWidget(list);
            inner->addWidget(buttonsFor(node, true));
        }
    } else {
        // The one child sits in no list of its own: its handle moves this node.
        if (node.children && !node.children->isEmpty())
            inner->addWidget(itemFor(node.children->first(), listParentId, index));
        inner->addWidget(buttonsFor(node, node.children && node.children->isEmpty()));
    }
    column->addWidget(section);
    return item;
}

namespace {

QWidget *paletteBody(StudioController *studio, const QList<WidgetLibararyContainer> &tiles)
{
    QList<QWidget *> shown;
    for (const WidgetLibararyContainer &tile : tiles) {
        auto *view = new WidgetLibararyContainerView(tile);
        // The frame follows the studio's index.
        QObject::connect(&studio->selectedWidgetIndex, &RxBase::changed, view,
                         qOverload<>(&QWidget::update));
        shown.append(view);
    }
    return paletteGrid(shown);
}

} // namespace

void WidgetTree::showAddWidgetDialog(StudioController *studio, const QString &parentId,
                                     QWidget *context)
{
    // A column dialog left without adding keeps its index; the add dialog opens on "Text".
    studio->addWidget(0);
    const auto &tiles = studio->isReceipt() ? posWidgetList : widgetList;
    DialogFrame::show(u"Add new widget"_s, paletteBody(studio, tiles),
                      DialogFrame::atOnce([studio = QPointer(studio), parentId] {
                          if (studio)
                              studio->addNode(parentId, true);
                          return true;
                      }),
                      {.width = 520, .saveTitle = u"Add"_s}, context);
}

void WidgetTree::showRowAddDialog(StudioController *studio, const QString &rowId, QWidget *context)
{
    const auto &tiles = studio->isReceipt() ? posWidgetListRow : widgetList;
    DialogFrame::show(u"Add New Item"_s, paletteBody(studio, tiles),
                      DialogFrame::atOnce([studio = QPointer(studio), rowId] {
                          if (studio)
                              studio->addNode(rowId, false);
                          return true;
                      }),
                      {.width = 520, .saveTitle = u"Add"_s}, context);
}

void WidgetTree::askRemove(StudioController *studio, const QString &id, QWidget *context)
{
    const StudioController::Node *node = studio->nodeById(id);
    if (!node)
        return;
    askToRemove(
        node->type,
        [studio = QPointer(studio), id] {
            if (studio)
                studio->deleteWidget(id);
        },
        context);
}

} // namespace design_studio
