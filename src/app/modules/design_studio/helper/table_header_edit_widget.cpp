#include "app/modules/design_studio/helper/table_header_edit_widget.h"

#include "app/helpers/design_studio/design_studio_controller.h"
#include "app/helpers/template_values/document_table_values.h"
#include "app/helpers/template_values/table_value_helper.h"
#include "app/modules/design_studio/controllers/studio_controller.h"
#include "app/modules/design_studio/helper/edit_view_parts.h"
#include "app/modules/design_studio/helper/node_operations.h"
#include "app/modules/design_studio/helper/pdf_widget_edit_view.h"
#include "app/modules/design_studio/helper/table_edit_view.h"
#include "app/theme/theme_helper.h"
#include "app/utils/start_task.h"
#include "app/utils/u_id.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/reorder_list.h"
#include "app/widgets/svg_picture.h"
#include "app/widgets/tap_area.h"

#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace design_studio {

namespace {
namespace header_card {

using Node = TemplateWidgetModelV2;

Node *columnIn(Node &table, const QString &id)
{
    if (!table.children)
        return nullptr;
    for (Node &c : *table.children)
        if (c.id == id)
            return &c;
    return nullptr;
}

Node emptyCell()
{
    Node cell;
    cell.id = generateUId();
    cell.title = QString();
    cell.type = u"text"_s;
    return cell;
}

// The height of a card as last made, with and without its Arabic title; the cards not yet in
// view stand that high.
int &cardHeight(bool isArabic)
{
    static int heights[2] = {420, 490};
    return heights[isArabic ? 1 : 0];
}

// The drag handle's lines in the theme's muted ink, drawn once for all the cards.
QIcon handleIcon(qreal dpr)
{
    static QHash<QString, QIcon> drawn;
    const QColor ink = ThemeHelper::roles().muted;
    const QString key = ink.name(QColor::HexArgb) + u'@' + QString::number(dpr);
    auto found = drawn.find(key);
    if (found == drawn.end())
        found = drawn.insert(key, QIcon(QPixmap::fromImage(SvgPicture::renderAsset(
                                      u":/assets/icons/menu.svg"_s, QSizeF(16, 16), dpr, ink))));
    return *found;
}

} // namespace header_card
} // namespace

const QList<TemplateValueModel> &TableHeaderEditWidget::catalogueFor(const QString &templateType)
{
    if (templateType == u"KOT"_s)
        return TableValueHelper::kotTableList();
    if (templateType == u"Voucher"_s)
        return TableValueHelper::voucherTableValueList();
    return TableValueHelper::tableValueList();
}

TableHeaderEditWidget::TableHeaderEditWidget(qsizetype index, bool isArabic,
                                             TemplateWidgetModelV2 head, const QString &tableId,
                                             std::function<void(const QString &)> onTitleChanged,
                                             QWidget *parent)
    : InViewWidget([this] { return build(); }, header_card::cardHeight(isArabic), parent)
    , m_index(index)
    , m_isArabic(isArabic)
    , m_head(std::move(head))
    , m_tableId(tableId)
    , m_onTitleChanged(std::move(onTitleChanged))
    , m_controller(qobject_cast<StudioController *>(DesignStudioController::find()))
{
    setObjectName(u"columnCard"_s);
    auto *handle = new QToolButton(this);
    handle->setObjectName(u"dragHandle"_s);
    handle->setIcon(header_card::handleIcon(devicePixelRatioF()));
    handle->setToolTip(u"Drag to reorder"_s);
    handle->setAccessibleName(u"Drag to reorder"_s);
    handle->setAutoRaise(true);
    handle->setCursor(Qt::OpenHandCursor);
    handle->hide();
    m_handle = handle;
}

QWidget *TableHeaderEditWidget::build()
{
    using header_card::Node;
    if (m_controller)
        m_tableValues = catalogueFor(m_controller->templateModel.get().type.value_or(QString()));
    // Every write goes through the table, so the studio's copy of the selected table follows.
    const edit_view::Writer writer{m_controller, m_tableId};
    const QString columnId = m_head.id;
    const auto onColumn = [writer, columnId](std::function<void(Node &)> edit, bool tree = false,
                                             bool panel = false) {
        writer.write(
            [columnId, edit](Node &table) {
                if (Node *column = header_card::columnIn(table, columnId))
                    edit(*column);
            },
            tree, panel);
    };

    auto *column = new QVBoxLayout;
    // Narrow margins: the card stands inside a section inside the panel.
    column->setContentsMargins(6, 8, 6, 8);
    column->setSpacing(8);
    column->addWidget(edit_view::textOf(u"Title "_s, m_head.title.value_or(QString()), false,
                                        [handler = m_onTitleChanged](const QString &text) {
                                            if (handler)
                                                handler(text);
                                        }));
    if (m_isArabic)
        column->addWidget(edit_view::textOf(u"Title Arabic"_s,
                                            m_head.titleArabic.value_or(QString()), false,
                                            [onColumn](const QString &text) {
                                                onColumn([text](Node &c) { c.titleArabic = text; });
                                            }));
    // A value of another catalogue shows nothing and stays until one is chosen or cleared.
    const QString value = m_head.value.value_or(QString());
    QString shown;
    for (const TemplateValueModel &entry : std::as_const(m_tableValues))
        if (!value.isEmpty() && entry.key == value) {
            shown = entry.key;
            break;
        }
    column->addWidget(edit_view::placeholderPicker(
        u"Value"_s, m_tableValues, shown,
        [onColumn](const QString &key) { onColumn([key](Node &c) { c.value = key; }); },
        [onColumn] { onColumn([](Node &c) { c.value = QString(); }, false, true); }));
    using Align = std::optional<QString> Node::*;
    const QList<std::pair<QString, Align>> aligns{
        {u"Head Text Align"_s, &Node::tableHeaderTextAlign},
        {u"Item Text Align"_s, &Node::tableItemTextAlign},
        {u"Footer Text Align"_s, &Node::tableFooterTextAlign},
    };
    for (const auto &[caption, field] : aligns)
        column->addWidget(edit_view::dropDown(
            caption, {u"Left"_s, u"Center"_s, u"Right"_s}, (m_head.*field).value_or(u"Center"_s),
            [onColumn, field = field](const QString &v) {
                onColumn([field = field, v](Node &c) { c.*field = v; }, true);
            }));

    // "Width" takes any text; only a number is stored.
    QWidget *width = edit_view::textOf(u"Width"_s, numberText(m_head.width), false,
                                       [onColumn](const QString &text) {
                                           if (const std::optional<double> n = numberOf(text))
                                               onColumn([n](Node &c) { c.width = *n; });
                                       });
    width->setFixedWidth(80);
    QWidget *remove = edit_view::removeColumnButton(m_controller, m_tableId, columnId);
    // In a narrow pane "Remove" and the handle go under "Width".
    column->addWidget(
        edit_view::pair(width, ui::widget(ui::row({ui::stretch(), remove, m_handle}, 4))));
    // Shown once in its row: moved there, it was hidden again.
    m_handle->show();
    auto *box = ui::bordered(ui::widget(column));
    // The cards still to be made take the height of the last one made.
    header_card::cardHeight(m_isArabic) = box->sizeHint().height();
    return box;
}

namespace {
namespace header_card {

// Asks, then takes the column out with its footer cell (a column of a receipt's heading group
// is found below its group); the panel is built anew.
QCoro::Task<> removeColumnAsked(QPointer<StudioController> studio, QString tableId,
                                QString columnId, QPointer<QWidget> context)
{
    const bool yes =
        co_await alertBox(u"Do you really want to delete?"_s, ConfirmType::general, context);
    if (!yes || !studio)
        co_return;
    studio->editNode(tableId, [&columnId](TemplateWidgetModelV2 &table) {
        if (!removeTableColumn(table, columnId) && table.children)
            removeById(*table.children, columnId);
    });
    studio->templateModel.refresh();
    studio->getRefresh();
    studio->selectedWidget.refresh();
}

} // namespace header_card
} // namespace

QWidget *edit_view::removeColumnButton(QPointer<StudioController> studio, const QString &tableId,
                                       const QString &columnId)
{
    auto *remove = new TapArea;
    remove->setObjectName(u"removeColumn"_s);
    remove->setCursor(Qt::PointingHandCursor);
    remove->setFocusPolicy(Qt::StrongFocus);
    remove->setAccessibleName(u"Remove"_s);
    // The cross in the danger colour of the theme, seen on a dark pane as on a light one.
    auto *cross = new SvgPicture(u":/assets/icons/close.svg"_s, QSize(14, 14));
    cross->setTint([] { return ThemeHelper::roles().danger; });
    CustomText::Style red = CustomText::style(13, 500, Qt::AlignLeft | Qt::AlignVCenter, 1);
    red.color = ThemeHelper::roles().danger;
    auto *removeText = new CustomText(u"Remove"_s, red);
    removeText->setMinimumWidth(removeText->sizeHint().width());
    ui::setLayout(remove, ui::row({cross, removeText}), QMargins(6, 4, 6, 4));
    QObject::connect(remove, &TapArea::tapped, remove,
                     [studio, tableId, columnId, context = QPointer<QWidget>(remove)] {
                         startTask(
                             header_card::removeColumnAsked(studio, tableId, columnId, context));
                     });
    return remove;
}

bool removeTableColumn(TemplateWidgetModelV2 &table, const QString &columnId)
{
    if (!table.children)
        return false;
    for (qsizetype i = 0; i < table.children->size(); ++i) {
        if (table.children->at(i).id != columnId)
            continue;
        table.children->removeAt(i);
        if (table.tableFooter && i < table.tableFooter->size())
            table.tableFooter->removeAt(i);
        return true;
    }
    return false;
}

void moveTableColumn(TemplateWidgetModelV2 &table, qsizetype from, qsizetype slot)
{
    if (!table.children)
        return;
    const qsizetype count = table.children->size();
    if (from < 0 || from >= count || slot < 0 || slot > count)
        return;
    reorder::move(*table.children, from, slot);
    if (!table.tableFooter)
        return;
    if (table.tableFooter->size() < count)
        footerCellAt(table, count - 1);
    // The cells of the columns only: cells past the last column stay where they are.
    QList<TemplateWidgetModelV2> cells = table.tableFooter->mid(0, count);
    reorder::move(cells, from, slot);
    for (qsizetype i = 0; i < count; ++i)
        (*table.tableFooter)[i] = cells.at(i);
}

void addTableColumn(TemplateWidgetModelV2 &table, TemplateWidgetModelV2 head,
                    TemplateWidgetModelV2 cell)
{
    if (!table.children)
        return;
    table.children->append(std::move(head));
    if (!table.tableFooter)
        return;
    const qsizetype at = table.children->size() - 1;
    if (table.tableFooter->size() < at)
        footerCellAt(table, at - 1);
    table.tableFooter->insert(at, std::move(cell));
}

TemplateWidgetModelV2 &footerCellAt(TemplateWidgetModelV2 &table, qsizetype index)
{
    if (!table.tableFooter)
        table.tableFooter = QList<TemplateWidgetModelV2>{};
    while (table.tableFooter->size() <= index)
        table.tableFooter->append(header_card::emptyCell());
    return (*table.tableFooter)[index];
}

} // namespace design_studio
