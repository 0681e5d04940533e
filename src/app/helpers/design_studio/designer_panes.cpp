#include "app/helpers/design_studio/designer_panes.h"

#include "app/helpers/pdf_preview_common.h"
#include "app/utils/start_task.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/navigation_back.h"
#include "app/widgets/preview/preview_view.h"
#include "app/widgets/skelton_container.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace design_studio {

namespace {

constexpr int headerHeight = 30;
constexpr int handleWidth = 24;

} // namespace

QPushButton *paneButton(const QString &text, const QString &name)
{
    auto *button = new QPushButton(text);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

void clearLayout(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *w = item->widget())
            w->deleteLater();
        delete item;
    }
}

void paintDragHandle(QPainter &painter, const QRect &area, const QColor &dots)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(dots);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 2; ++col)
            painter.drawEllipse(
                QPointF(area.center().x() - 3 + col * 6, area.center().y() - 6 + row * 6), 1.6,
                1.6);
    }
}

QWidget *unknownNodeSpace()
{
    auto *none = new QWidget;
    none->setObjectName(u"unknownNode"_s);
    none->setFixedHeight(0);
    return none;
}

QWidget *paletteGrid(const QList<QWidget *> &tiles)
{
    auto *body = new QWidget;
    auto *grid = new QGridLayout(body);
    grid->setSpacing(10);
    constexpr int perRow = 4;
    for (qsizetype i = 0; i < tiles.size(); ++i)
        grid->addWidget(tiles.at(i), int(i / perRow), int(i % perRow));
    return body;
}

void askToRemove(const std::optional<QString> &type, std::function<void()> remove, QWidget *context)
{
    const QString question = u"Do you really want to delete "_s + type.value_or(QString()) + u"?"_s;
    startTask([](std::function<void()> remove, QString question,
                 QPointer<QWidget> context) -> QCoro::Task<> {
        if (co_await alertBox(question, ConfirmType::general, context))
            remove();
    }(std::move(remove), question, QPointer(context)));
}

NodeHeaderBase::NodeHeaderBase(QString id, QString listParentId, qsizetype listIndex,
                               QWidget *parent)
    : QWidget(parent)
    , m_id(std::move(id))
    , m_listParentId(std::move(listParentId))
    , m_listIndex(listIndex)
{
    setFixedHeight(headerHeight);
    setCursor(Qt::PointingHandCursor);
}

void NodeHeaderBase::setShown(QString label, QColor colour, bool selected)
{
    m_label = std::move(label);
    m_colour = colour;
    m_selected = selected;
    setAccessibleName(m_label);
}

QSize NodeHeaderBase::sizeHint() const
{
    return {200, headerHeight};
}

QRect NodeHeaderBase::handleRect() const
{
    return {width() - handleWidth, 0, handleWidth, height()};
}

void NodeHeaderBase::notePress(QPoint at)
{
    m_pressAt = at;
    m_pressOnHandle = handleRect().contains(at);
}

SiblingList::SiblingList(QString parentId, int spacing, QWidget *parent)
    : QWidget(parent)
    , m_parentId(std::move(parentId))
{
    m_items = new QVBoxLayout(this);
    m_items->setContentsMargins(0, 0, 0, 0);
    m_items->setSpacing(spacing);
}

void SiblingList::addItem(QWidget *item)
{
    m_items->addWidget(item);
}

qsizetype SiblingList::gapAt(int y) const
{
    qsizetype gap = 0;
    for (int i = 0; i < m_items->count(); ++i) {
        const QWidget *item = m_items->itemAt(i)->widget();
        if (!item)
            continue;
        if (y < item->geometry().center().y())
            return gap;
        ++gap;
    }
    return gap;
}

NodeTreePane::NodeTreePane(const QString &scrollName, std::function<void()> preview,
                           QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(8);
    column->addWidget(new CustomText(u"Widgets tree"_s, CustomText::style(14, 600)));

    m_scroll = new QScrollArea;
    m_scroll->setObjectName(scrollName);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    column->addWidget(m_scroll, 1);

    m_save = paneButton(u"Save"_s, u"studioSave"_s);
    auto *previewButton = paneButton(u"Preview"_s, u"studioPreview"_s);
    for (QPushButton *b : {m_save, previewButton})
        b->setFixedHeight(60);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_save, 1);
    buttons->addWidget(previewButton, 1);
    column->addLayout(buttons);
    connect(m_save, &QPushButton::clicked, this, [this] { Q_EMIT saveRequested(); });
    connect(previewButton, &QPushButton::clicked, this, std::move(preview));

    // Several changes of one step (an add, its index reset) draw the pane once.
    m_rebuild.setSingleShot(true);
    m_rebuild.setInterval(0);
    connect(&m_rebuild, &QTimer::timeout, this, &NodeTreePane::rebuild);
}

void NodeTreePane::follow(RxBase *templateModel, RxBase *selection)
{
    for (RxBase *value : {templateModel, selection})
        connect(value, &RxBase::changed, &m_rebuild, qOverload<>(&QTimer::start));
}

void NodeTreePane::setExpanded(const QString &id, bool expanded)
{
    if (expanded)
        m_expanded.insert(id);
    else
        m_expanded.remove(id);
    rebuild();
}

void NodeTreePane::rebuild()
{
    m_rebuild.stop();
    // The new tree is made off screen and shown whole: made inside the shown pane, every item
    // would be polished and laid out as it is added.
    const int scrolled = m_host ? m_scroll->verticalScrollBar()->value() : 0;
    if (QWidget *old = m_scroll->takeWidget()) {
        old->hide();
        old->deleteLater();
    }
    m_host = new QWidget;
    auto *hostLayout = new QVBoxLayout(m_host);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    hostLayout->setSpacing(6);
    fill(hostLayout);
    hostLayout->addStretch(1);
    m_scroll->setWidget(m_host);
    m_scroll->verticalScrollBar()->setValue(scrolled);
}

QPushButton *NodeTreePane::sectionToggle(const QString &id, const QString &label,
                                         const QString &name)
{
    const bool open = m_expanded.contains(id);
    auto *toggle = paneButton((open ? u"▾ "_s : u"▸ "_s) + label, name);
    toggle->setFlat(true);
    // The pane is drawn again by the toggle; the button goes with it.
    connect(toggle, &QPushButton::clicked, this, [this, id, open] {
        QTimer::singleShot(0, this, [this, id, open] { setExpanded(id, !open); });
    });
    return toggle;
}

QWidget *NodeTreePane::nodeButtons(std::function<void()> remove, std::function<void()> add)
{
    auto *bar = new QWidget;
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 2, 0, 2);
    row->addStretch(1);
    auto *removeButton = paneButton(u"Remove"_s, u"nodeRemove"_s);
    connect(removeButton, &QPushButton::clicked, this, std::move(remove));
    row->addWidget(removeButton);
    if (add) {
        auto *addButton = paneButton(u"ADD NEW"_s, u"nodeAddNew"_s);
        connect(addButton, &QPushButton::clicked, this, std::move(add));
        row->addWidget(addButton);
    }
    return bar;
}

PropertiesBody::PropertiesBody(QMargins margins, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"appDesign"_s);
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(margins);
}

void PropertiesBody::follow(RxBase *refreshing, RxBase *selection)
{
    rx::observe(this, {refreshing, selection}, [this] { rebuild(); });
}

void PropertiesBody::rebuild()
{
    clearLayout(m_column);
    m_placeholder = isRefreshing();
    if (m_placeholder) {
        m_column->addWidget(new SkeltonContainer);
        m_column->addStretch(1);
        return;
    }
    if (!hasSelection()) {
        m_column->addWidget(new CustomText(u"Select a widget in the tree or the preview"_s,
                                           CustomText::style(13, 400)));
        m_column->addStretch(1);
        return;
    }
    if (QWidget *shown = panel()) {
        m_column->addWidget(shown);
        m_column->addStretch(1);
        return;
    }
    auto *title = new CustomText(kindLabel(), CustomText::style(15, 600));
    title->setObjectName(u"panelTitle"_s);
    m_column->addWidget(title);
    m_column->addStretch(1);
}

DesignerMiddle::DesignerMiddle(QWidget *parent)
    : QStackedWidget(parent)
{
    setObjectName(u"studioMiddle"_s);
    m_pdfHost = new QWidget;
    m_pdfHost->setLayout(new QVBoxLayout);
    m_pdfHost->layout()->setContentsMargins(0, 0, 0, 0);
    m_notSupported = new QLabel(u"Pdf Not Supports"_s);
    m_notSupported->setAlignment(Qt::AlignCenter);
    m_pane = new preview::Pane;
    m_pane->setObjectName(u"studioPreview"_s);
    addWidget(m_pdfHost);
    addWidget(m_notSupported);
    addWidget(m_pane);
}

void DesignerMiddle::showTab(qint64 tab, bool receipt)
{
    if (tab == 1)
        setCurrentWidget(m_pane);
    else if (receipt)
        setCurrentWidget(m_notSupported);
    else
        setCurrentWidget(m_pdfHost);
}

void DesignerMiddle::showPdf(const QByteArray &pdf)
{
    clearLayout(m_pdfHost->layout());
    if (!pdf.isEmpty())
        m_pdfHost->layout()->addWidget(new PdfPreviewCommon(pdf, QString(), false));
}

QSplitter *designerSplit(QWidget *tree, QWidget *middle, QWidget *properties)
{
    auto *split = new QSplitter(Qt::Horizontal);
    split->setObjectName(u"studioSplit"_s);
    split->setHandleWidth(4);
    split->setChildrenCollapsible(false);
    split->addWidget(tree);
    split->addWidget(middle);
    auto *right = new QScrollArea;
    right->setObjectName(u"propertiesPane"_s);
    right->setWidgetResizable(true);
    right->setFrameShape(QFrame::NoFrame);
    auto *rightBody = new QWidget;
    auto *rightColumn = new QVBoxLayout(rightBody);
    rightColumn->setContentsMargins(8, 10, 8, 10);
    rightColumn->addWidget(new CustomText(u"Properties"_s, CustomText::style(14, 600)));
    rightColumn->addWidget(properties);
    rightColumn->addStretch(1);
    right->setWidget(rightBody);
    split->addWidget(right);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 4);
    split->setStretchFactor(2, 3);
    split->setSizes({300, 400, 300});
    return split;
}

void LeaveQuestion::leave(QWidget *view, bool unsaved)
{
    if (!unsaved) {
        navigateBack(view);
        return;
    }
    if (m_asking)
        return;
    m_asking = true;
    // The question is a member of the view: while the view stands, so does it.
    startTask([](LeaveQuestion *question, QPointer<QWidget> view) -> QCoro::Task<> {
        const bool yes =
            co_await alertBox(u"Leave without saving the changes?"_s, ConfirmType::general, view);
        if (!view)
            co_return;
        question->m_asking = false;
        if (yes)
            navigateBack(view);
    }(this, QPointer(view)));
}

} // namespace design_studio
