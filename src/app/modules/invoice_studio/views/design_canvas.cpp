#include "app/modules/invoice_studio/views/design_canvas.h"

#include "app/helpers/design_studio/utils/design_studio_widgets.h"
#include "app/modules/invoice_studio/controllers/legacy_design_controller.h"
#include "app/modules/invoice_studio/helper/legacy_nodes.h"
#include "app/modules/invoice_studio/helper/page_edit_view.h"
#include "app/theme/node_tones.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/widgets/custom_text_field.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/option_menu.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

using namespace Qt::StringLiterals;

namespace invoice_studio {

using design_studio::askToRemove;
using design_studio::paintDragHandle;
using design_studio::paletteGrid;
using design_studio::paneButton;
using design_studio::unknownNodeSpace;

namespace {

// An unlit card: the neutral fill in the light theme, the dialog panel's colour in the dark one.
QColor panelColour()
{
    const ThemeRoles roles = ThemeHelper::roles();
    return ThemeHelper::isDark() ? roles.dialog : roles.subtle;
}

bool neverLit(const std::optional<QString> &type)
{
    return type == u"taxTable"_s || type == u"gstPercentageBreakup"_s || type == u"taxSummary"_s;
}

// A frame of 1 px lines in `colour` along the chosen edges.
class EdgeFrame : public QWidget
{
public:
    EdgeFrame(QColor colour, Qt::Edges edges)
        : m_colour(colour)
        , m_edges(edges)
    {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(m_colour);
        const QRect r = rect().adjusted(0, 0, -1, -1);
        if (m_edges & Qt::LeftEdge)
            p.drawLine(r.topLeft(), r.bottomLeft());
        if (m_edges & Qt::TopEdge)
            p.drawLine(r.topLeft(), r.topRight());
        if (m_edges & Qt::BottomEdge)
            p.drawLine(r.bottomLeft(), r.bottomRight());
    }

private:
    QColor m_colour;
    Qt::Edges m_edges;
};

} // namespace

std::optional<CanvasKind> canvasKindOf(const std::optional<QString> &type)
{
    struct Row
    {
        const char16_t *type;
        const char16_t *label;
        std::optional<QRgb> colour;
        CanvasKind::Shape shape;
    };
    static const Row rows[] = {
        {u"text", u"Text", NodeTone::text, CanvasKind::card},
        {u"verticalSpace", u"Vertical Space", NodeTone::verticalSpace, CanvasKind::card},
        {u"horizontalSpace", u"Horizontal Space", NodeTone::horizontalSpace, CanvasKind::card},
        {u"row", u"Row", NodeTone::row, CanvasKind::list},
        {u"column", u"Column", NodeTone::column, CanvasKind::list},
        {u"container", u"Container", NodeTone::container, CanvasKind::single},
        {u"flexible", u"Flexible", NodeTone::flexible, CanvasKind::single},
        // An expand node is no type of its own to the printer: the theme's grey.
        {u"expand", u"Expanded", std::nullopt, CanvasKind::expand},
        {u"table", u"Table", NodeTone::table, CanvasKind::card},
        {u"taxTable", u"Tax Table", NodeTone::taxTable, CanvasKind::card},
        {u"gstPercentageBreakup", u"GST Breakup (%)", NodeTone::gstBreakup, CanvasKind::card},
        {u"taxSummary", u"Tax Summary", NodeTone::taxSummary, CanvasKind::card},
        {u"qrcode", u"QR Code", NodeTone::qrcode, CanvasKind::card},
        {u"image", u"Image", NodeTone::image, CanvasKind::card},
        {u"icon", u"Icon", NodeTone::icon, CanvasKind::card},
        {u"barcode", u"Barcode", NodeTone::barcode, CanvasKind::card},
        {u"horizontalLine", u"Horizontal Dash Line", NodeTone::horizontalLine, CanvasKind::card},
        {u"priceCode", u"Price Code", NodeTone::priceCode, CanvasKind::card},
        {u"posColumn", u"Flexible Text", NodeTone::posColumn, CanvasKind::card},
        {u"rowV2", u"Row V2", NodeTone::rowV2, CanvasKind::card},
        {u"rotation", u"Rotation", NodeTone::rotation, CanvasKind::single},
    };
    if (!type)
        return std::nullopt;
    for (const Row &row : rows) {
        if (*type == QStringView(row.type))
            return CanvasKind{QString::fromUtf16(row.label),
                              row.colour ? QColor::fromRgba(*row.colour)
                                         : ThemeHelper::roles().control,
                              row.shape};
    }
    return std::nullopt;
}

CanvasList::CanvasList(QString parentId, QWidget *parent)
    : SiblingList(std::move(parentId), 4, parent)
{
    setObjectName(u"canvasList"_s);
}

void CanvasList::showGap(qsizetype gap)
{
    if (gap == m_gap)
        return;
    m_gap = gap;
    update();
}

void CanvasList::paintEvent(QPaintEvent *)
{
    if (m_gap < 0)
        return;
    int y = 0;
    if (m_gap < items()->count()) {
        if (const QWidget *item = items()->itemAt(int(m_gap))->widget())
            y = item->geometry().top() - 2;
    } else if (items()->count() > 0) {
        if (const QWidget *item = items()->itemAt(items()->count() - 1)->widget())
            y = item->geometry().bottom() + 2;
    }
    QPainter p(this);
    p.fillRect(QRect(0, std::max(0, y - 1), width(), 3), ThemeHelper::roles().primary);
}

NodeCard::NodeCard(LegacyDesignController *designer, const TemplateWidgetModel &node,
                   QString listParentId, qsizetype listIndex, QWidget *parent)
    : NodeHeaderBase(node.id, std::move(listParentId), listIndex, parent)
    , m_designer(designer)
{
    const std::optional<CanvasKind> kind = canvasKindOf(node.type);
    m_neverLit = neverLit(node.type);
    setShown(kind ? kind->label : QString(), kind ? kind->colour : ThemeHelper::roles().control,
             designer && designer->selectedWidget.get().id == node.id && !node.id.isEmpty());
    setObjectName(u"nodeCard"_s);
}

QColor NodeCard::cardColour() const
{
    if (m_selected && !m_neverLit)
        return LegacyDesignController::getOnSelectedColor();
    return panelColour();
}

void NodeCard::paintEvent(QPaintEvent *)
{
    const ThemeRoles roles = ThemeHelper::roles();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(rect()), 6, 6);
    p.fillPath(frame, cardColour());
    // The stripe: the leftmost 2 % of the card in the type's colour.
    p.save();
    p.setClipPath(frame);
    p.fillRect(QRectF(0, 0, std::max(3.0, width() * 0.02), height()), m_colour);
    p.restore();
    const bool onPrimary = m_selected && !m_neverLit && ThemeHelper::isDark();
    // The type's glyph: a dot of its colour, ringed where the card takes the primary colour.
    const QRectF glyph(12, height() / 2.0 - 5, 10, 10);
    p.setPen(onPrimary ? QPen(roles.onPrimary, 1.5) : Qt::NoPen);
    p.setBrush(m_colour);
    p.drawEllipse(glyph);
    QFont font = p.font();
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.setPen(onPrimary ? roles.onPrimary : roles.text);
    const QRect text = rect().adjusted(30, 0, -handleRect().width(), 0);
    p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
               p.fontMetrics().elidedText(m_label, Qt::ElideRight, text.width()));
    // The drag handle: two columns of three dots, grey at half strength.
    QColor dots = onPrimary ? roles.onPrimary : roles.control;
    dots.setAlphaF(0.5);
    paintDragHandle(p, handleRect(), dots);
}

bool onPointerDown(LegacyDesignController *designer, QMouseEvent *event, const QString &nodeId,
                   QWidget *context)
{
    // A mouse's secondary button alone; a touch, a pen or any other button opens nothing.
    if (!designer || event->buttons() != Qt::RightButton ||
        event->device()->type() != QInputDevice::DeviceType::Mouse)
        return false;
    const TemplateWidgetModel *node = designer->nodeById(nodeId);
    if (!node)
        return false;
    QPointer<LegacyDesignController> guard(designer);
    QList<MenuOption> options{{u"Copy"_s, {}, [guard, nodeId] {
                                   if (guard)
                                       guard->copyNode(nodeId);
                               }}};
    if (designer->pasteOptionActive(*node)) {
        options.append({u"Paste"_s, {}, [guard, nodeId] {
                            if (guard)
                                guard->pasteInto(nodeId);
                        }});
    }
    openOptionMenuAt(context, event->globalPosition().toPoint(), options);
    return true;
}

void NodeCard::mousePressEvent(QMouseEvent *event)
{
    if (!m_designer)
        return;
    notePress(event->position().toPoint());
    // The menu selects nothing.
    if (onPointerDown(m_designer, event, m_id, this))
        return;
    if (event->button() == Qt::LeftButton && !m_pressOnHandle)
        QTimer::singleShot(0, m_designer, [designer = m_designer, id = m_id] {
            if (designer)
                designer->selectNode(id);
        });
}

CanvasList *NodeCard::ownList() const
{
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        if (auto *list = qobject_cast<CanvasList *>(w); list && list->parentId() == m_listParentId)
            return list;
    }
    return nullptr;
}

void NodeCard::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressOnHandle || !(event->buttons() & Qt::LeftButton))
        return;
    if (!m_dragging && (event->position().toPoint() - m_pressAt).manhattanLength() <
                           QApplication::startDragDistance())
        return;
    // The press holds the mouse: the move and the release come here wherever they happen.
    m_dragging = true;
    setCursor(Qt::ClosedHandCursor);
    if (CanvasList *list = ownList())
        list->showGap(list->gapAt(list->mapFromGlobal(event->globalPosition().toPoint()).y()));
}

void NodeCard::mouseReleaseEvent(QMouseEvent *event)
{
    const bool dragged = m_dragging;
    m_dragging = false;
    m_pressOnHandle = false;
    setCursor(Qt::PointingHandCursor);
    CanvasList *list = dragged ? ownList() : nullptr;
    if (!list || !m_designer || event->button() != Qt::LeftButton)
        return;
    list->showGap(-1);
    const qsizetype gap = list->gapAt(list->mapFromGlobal(event->globalPosition().toPoint()).y());
    // The canvas is drawn again by the move; this card goes with it.
    QTimer::singleShot(
        0, m_designer,
        [designer = m_designer, parentId = m_listParentId, index = m_listIndex, gap] {
            if (designer)
                designer->dragIndexHandler(parentId, index, gap);
        });
}

namespace {

// The expand panel takes a secondary click anywhere on it for its menu.
class ExpandPanel : public EdgeFrame
{
public:
    ExpandPanel(LegacyDesignController *designer, QString id)
        : EdgeFrame(ThemeHelper::withOpacity(ThemeHelper::roles().control, 0.5), Qt::LeftEdge)
        , m_designer(designer)
        , m_id(std::move(id))
    {
        setObjectName(u"expandPanel"_s);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (!onPointerDown(m_designer, event, m_id, this))
            EdgeFrame::mousePressEvent(event);
    }

private:
    QPointer<LegacyDesignController> m_designer;
    QString m_id;
};

} // namespace

DesignCanvas::DesignCanvas(LegacyDesignController *designer, QWidget *parent)
    : NodeTreePane(
          u"canvasScroll"_s,
          [designer = QPointer(designer)] {
              if (!designer)
                  return;
              startTask(designer->getData());
              designer->templateModel.refresh();
          },
          parent)
    , m_designer(designer)
{
    setObjectName(u"designCanvas"_s);
    saveButton()->setProperty("role", u"primary"_s);
    if (designer)
        follow(&designer->templateModel, &designer->selectedWidget);
    rebuild();
}

NodeCard *DesignCanvas::cardOf(const QString &id) const
{
    return shownHeader<NodeCard>(id);
}

void DesignCanvas::fill(QVBoxLayout *host)
{
    m_root = new CanvasList(QString());
    m_root->setObjectName(u"rootNodes"_s);
    if (m_designer) {
        const QList<TemplateWidgetModel> &roots = m_designer->templateModel.get().widgetLines;
        for (qsizetype i = 0; i < roots.size(); ++i)
            m_root->addItem(itemFor(roots.at(i), QString(), i));
    }
    host->addWidget(m_root);
    auto *add = paneButton(u"ADD NEW"_s, u"rootAddNew"_s);
    add->setIcon(QIcon(u":/assets/icons/plus.svg"_s));
    connect(add, &QPushButton::clicked, this, [this] {
        if (m_designer)
            showAddDialog(m_designer, QString(), this);
    });
    host->addWidget(add, 0, Qt::AlignLeft);
}

QWidget *DesignCanvas::buttonsFor(const TemplateWidgetModel &node, bool withAdd)
{
    const QString id = node.id;
    std::function<void()> add;
    if (withAdd) {
        add = [this, id] {
            if (m_designer)
                showAddDialog(m_designer, id, this);
        };
    }
    return nodeButtons(
        [this, id] {
            if (m_designer)
                askRemove(m_designer, id, this);
        },
        std::move(add));
}

QWidget *DesignCanvas::expandPanel(const TemplateWidgetModel &node)
{
    auto *panel = new ExpandPanel(m_designer, node.id);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(8, 2, 0, 2);
    column->setSpacing(4);
    const QString id = node.id;
    column->addWidget(sectionToggle(id, u"Expanded"_s, u"expandedSection"_s), 0, Qt::AlignLeft);
    if (isExpanded(id)) {
        QPointer<LegacyDesignController> designer = m_designer;
        auto *flex = new CustomTextField(
            {.title = u"Flex"_s,
             .initvalue = QString::number(node.flex.value_or(1)),
             .isNumberOnly = true,
             .onChanged = [designer, id](const QString &text) {
                 bool ok = false;
                 const qint64 value = text.toLongLong(&ok);
                 // A text that is no whole number keeps the flex; the outline stays as drawn.
                 if (!ok || !designer)
                     return;
                 const QSignalBlocker quiet(&designer->templateModel);
                 designer->editNode(id, [value](TemplateWidgetModel &n) { n.flex = value; });
             }});
        flex->setObjectName(u"Flex"_s);
        column->addWidget(flex);
        // The child's own panel, where its page panel is built.
        if (!node.children.isEmpty() && m_designer) {
            const QString childId = node.children.first().id;
            const auto onTitle = [designer, childId](const QString &title) {
                if (!designer)
                    return;
                const QSignalBlocker quiet(&designer->templateModel);
                designer->editNode(childId, [&title](TemplateWidgetModel &n) { n.title = title; });
            };
            const TemplateWidgetModel &child = node.children.first();
            QWidget *panel = m_designer->isReceipt()
                                 ? getEditPosWidgetFromJson(child, m_designer, onTitle)
                                 : getEditWidgetFromJson(child, m_designer, onTitle);
            if (panel)
                column->addWidget(panel);
        }
        column->addWidget(buttonsFor(node, node.children.isEmpty()));
    }
    return panel;
}

QWidget *DesignCanvas::itemFor(const TemplateWidgetModel &node, const QString &listParentId,
                               qsizetype index)
{
    const std::optional<CanvasKind> kind = canvasKindOf(node.type);
    // A type the canvas does not draw stays in the template untouched but takes no room.
    if (!kind)
        return unknownNodeSpace();
    if (kind->shape == CanvasKind::expand)
        return expandPanel(node);
    auto *card = new NodeCard(m_designer, node, listParentId, index);
    if (kind->shape == CanvasKind::card)
        return card;
    auto *item = new EdgeFrame(kind->colour, kind->shape == CanvasKind::list
                                                 ? Qt::Edges(Qt::LeftEdge)
                                                 : Qt::LeftEdge | Qt::TopEdge | Qt::BottomEdge);
    item->setObjectName(u"canvasPanel"_s);
    auto *column = new QVBoxLayout(item);
    column->setContentsMargins(1, 1, 0, 1);
    column->setSpacing(2);
    column->addWidget(card);
    if (kind->shape == CanvasKind::list) {
        column->addWidget(sectionToggle(node.id, u"Childrens"_s, u"childrens"_s), 0, Qt::AlignLeft);
        if (isExpanded(node.id)) {
            auto *list = new CanvasList(node.id);
            auto *inner = new QVBoxLayout;
            inner->setContentsMargins(12, 0, 0, 0);
            for (qsizetype i = 0; i < node.children.size(); ++i)
                list->addItem(itemFor(node.children.at(i), node.id, i));
            inner->addWidget(list);
            column->addLayout(inner);
            column->addWidget(buttonsFor(node, true));
        }
        return item;
    }
    // The one child sits in no list of its own: its handle moves this node.
    if (!node.children.isEmpty()) {
        auto *inner = new QVBoxLayout;
        inner->setContentsMargins(8, 0, 0, 0);
        inner->addWidget(itemFor(node.children.first(), listParentId, index));
        column->addLayout(inner);
    }
    column->addWidget(buttonsFor(node, node.children.isEmpty()));
    return item;
}

void DesignCanvas::showAddDialog(LegacyDesignController *designer, const QString &parentId,
                                 QWidget *context)
{
    const TemplateWidgetModel *parent = parentId.isEmpty() ? nullptr : designer->nodeById(parentId);
    const bool row = parent && parent->type == u"row"_s;
    // A receipt's top level takes receipt nodes, its rows flexible texts; every other place the
    // page's nodes.
    const bool receipt = designer->isReceipt();
    const bool receiptNode = receipt && (parentId.isEmpty() || row);
    const QList<WidgetLibararyContainer> &tiles =
        !receipt
            ? nodeLibrary()
            : (parentId.isEmpty() ? posNodeLibrary() : (row ? posColumnLibrary() : nodeLibrary()));
    QList<QWidget *> shown;
    for (const WidgetLibararyContainer &tile : tiles)
        shown.append(new WidgetLibararyContainerView(tile, &designer->selectedLibraryIndex));
    DialogFrame::show(row ? u"Add New Item"_s : u"Add new item"_s, paletteGrid(shown),
                      DialogFrame::atOnce([designer = QPointer(designer), parentId, receiptNode] {
                          // The root's additions are drawn at once; a child waits for "Preview".
                          if (designer)
                              designer->addNode(parentId, receiptNode, parentId.isEmpty());
                          return true;
                      }),
                      {.width = 520, .saveTitle = u"Add"_s}, context);
}

void DesignCanvas::askRemove(LegacyDesignController *designer, const QString &id, QWidget *context)
{
    const TemplateWidgetModel *node = designer->nodeById(id);
    if (!node)
        return;
    // Every kind asks, the expand node too: one slip would lose a whole section.
    askToRemove(
        node->type,
        [designer = QPointer(designer), id] {
            if (designer)
                designer->deleteWidget(id);
        },
        context);
}

} // namespace invoice_studio
