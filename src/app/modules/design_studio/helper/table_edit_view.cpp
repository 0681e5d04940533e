#include "app/modules/design_studio/helper/table_edit_view.h"

#include "app/modules/design_studio/controllers/studio_controller.h"
#include "app/modules/design_studio/helper/edit_view_parts.h"
#include "app/modules/design_studio/helper/in_view_widget.h"
#include "app/modules/design_studio/helper/pdf_widget_edit_view.h"
#include "app/modules/design_studio/helper/table_header_edit_widget.h"
#include "app/session/pdf_config.h"
#include "app/utils/start_task.h"
#include "app/utils/u_id.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_expansion_tile.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/custom_text_field.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/reorder_list.h"

#include <QCheckBox>
#include <QFrame>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "app/widgets/custom_input_form_field.h"
#include <memory>

using namespace Qt::StringLiterals;

namespace design_studio {

namespace {
namespace table_view {

using Node = TemplateWidgetModelV2;
using edit_view::Writer;
using TextField = std::optional<QString> Node::*;
using FlagField = std::optional<bool> Node::*;
using DoubleField = std::optional<double> Node::*;

// How far a change spreads: nothing more (None), the pane made again (Panel), the template's
// views and the pane (Full), the template's views (Template), a render and the sections that
// follow the editor (Colour, with the template's views too: ColourTemplate), or the template's
// views and those sections (Pattern).
enum class Refresh { None, Panel, Full, Template, Colour, ColourTemplate, Pattern };

void spread(const Writer &writer, Refresh refresh)
{
    StudioController *studio = writer.studio;
    if (!studio)
        return;
    switch (refresh) {
    case Refresh::None: break;
    case Refresh::Panel: studio->selectedWidget.refresh(); break;
    case Refresh::Full:
        studio->templateModel.refresh();
        studio->selectedWidget.refresh();
        break;
    case Refresh::Template: studio->templateModel.refresh(); break;
    case Refresh::ColourTemplate: studio->templateModel.refresh(); [[fallthrough]];
    case Refresh::Colour:
        startTask(studio->getData());
        studio->editorRefresh.refresh();
        break;
    case Refresh::Pattern:
        studio->templateModel.refresh();
        studio->editorRefresh.refresh();
        break;
    }
}

// The open sections of each node's panel, kept while the studio runs.
QHash<QString, bool> &openSections()
{
    static QHash<QString, bool> open;
    return open;
}

using edit_view::section;
using edit_view::styleOf;

QWidget *divider()
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setObjectName(u"divider"_s);
    return line;
}

QWidget *heading(const QString &text)
{
    auto *caption = new CustomText(text, CustomText::style(13, 600));
    caption->setObjectName(text);
    return caption;
}

// Content made again from the studio's node whenever the editor's sections are refreshed.
class Following : public QWidget
{
public:
    using Build = std::function<QList<QWidget *>(const Node &)>;
    Following(QPointer<StudioController> studio, QString id, Build build)
        : m_studio(std::move(studio))
        , m_id(std::move(id))
        , m_build(std::move(build))
    {
        m_column = new QVBoxLayout(this);
        m_column->setContentsMargins(0, 0, 0, 0);
        m_column->setSpacing(10);
        if (m_studio)
            rx::observe(this, {&m_studio->editorRefresh}, [this] { rebuild(); });
        rebuild();
    }

private:
    void rebuild()
    {
        while (QLayoutItem *item = m_column->takeAt(0)) {
            if (QWidget *w = item->widget())
                w->deleteLater();
            delete item;
        }
        const Node *node = m_studio ? m_studio->nodeById(m_id) : nullptr;
        if (!node)
            return;
        for (QWidget *w : m_build(*node))
            m_column->addWidget(w);
        takeTabTurn(this, this);
    }

    QPointer<StudioController> m_studio;
    QString m_id;
    Build m_build;
    QVBoxLayout *m_column;
};

// Writes of one style node of the table: dropped when the table has no such style; the
// refresh happens either way.
struct StyleWriter
{
    Writer table;
    QString key;

    void write(const std::function<void(Node &)> &edit, Refresh refresh) const
    {
        table.write([key = key, edit](Node &t) {
            if (!t.tableStyles)
                return;
            for (Node &s : *t.tableStyles)
                if (s.type == key) {
                    edit(s);
                    return;
                }
        });
        spread(table, refresh);
    }
};

// The controls of a node or a style, read from `shown` (a default node for an absent style).
QWidget *flag(const QString &caption, const Node &shown, FlagField field,
              std::function<void(std::function<void(Node &)>, Refresh)> write, Refresh refresh)
{
    return edit_view::checkBox(caption, (shown.*field).value_or(false),
                               [write, field, refresh](bool on) {
                                   write([field, on](Node &n) { n.*field = on; }, refresh);
                               });
}

QWidget *number(const QString &caption, const Node &shown, DoubleField field,
                std::function<void(std::function<void(Node &)>, Refresh)> write)
{
    // Stored as typed: made again at each keystroke, the field would lose the keyboard.
    return edit_view::numberField(caption, shown.*field, false, [write, field](double v) {
        write([field, v](Node &n) { n.*field = v; }, Refresh::None);
    });
}

QWidget *colour(const QString &caption, const Node &shown, TextField field,
                std::function<void(std::function<void(Node &)>, Refresh)> write, Refresh refresh,
                QColor blank = QColor(Qt::transparent))
{
    return edit_view::colourRow(
        caption, (shown.*field).value_or(QString()),
        [write, field, refresh](const QString &picked) {
            write([field, picked](Node &n) { n.*field = picked; }, refresh);
        },
        blank);
}

QWidget *choice(const QString &caption, const QStringList &options, const Node &shown,
                TextField field, const QString &missing,
                std::function<void(std::function<void(Node &)>, Refresh)> write, Refresh refresh)
{
    return edit_view::dropDown(caption, options, (shown.*field).value_or(missing),
                               [write, field, refresh](const QString &v) {
                                   write([field, v](Node &n) { n.*field = v; }, refresh);
                               });
}

// One style section of the item or tax table.
struct StyleLook
{
    QString key;
    QString title;
    TextField background;
    TextField background2; // only the item and value styles
    TextField border;
    TextField text;
    QString textCaption;
    FlagField bold;
    QString boldCaption;
    QString paddingHeading;
    enum class Arabic { None, BesideBold, BeforeBold } arabic;
    bool itemExtras; // "Item Name Separate by line", "Show Narration"
    bool follows;    // the item and value sections follow the editor's refresh
};

QList<QWidget *> styleControls(const Node &table, const StyleLook &look, const Writer &writer)
{
    const StyleWriter styles{writer, look.key};
    const auto write = [styles](std::function<void(Node &)> edit, Refresh refresh) {
        styles.write(edit, refresh);
    };
    const Node *found = styleOf(table, look.key);
    const Node shown = found ? *found : Node{};
    QList<QWidget *> out;
    out.append(colour(u"Background Color"_s, shown, look.background, write,
                      look.background2 ? Refresh::ColourTemplate : Refresh::Colour));
    const QString mode = shown.tableItemColorMode.value_or(u"All Row"_s);
    if (look.background2 && (mode == u"Odd Row"_s || mode == u"Even Row"_s))
        out.append(colour(u"Background Color 2"_s, shown, look.background2, write,
                          Refresh::ColourTemplate));
    out.append(colour(u"Border Color"_s, shown, look.border, write, Refresh::Colour));
    out.append(colour(look.textCaption, shown, look.text, write, Refresh::Colour,
                      named_colours::defaultInk()));
    out.append(edit_view::pair(number(u"Border Width"_s, shown, &Node::boarderWidth, write),
                               number(u"Font Size"_s, shown, &Node::fontSize, write)));
    if (look.itemExtras) {
        out.append(flag(u"Item Name Separate by line"_s, shown, &Node::tableItemNameIsSeparate,
                        write, Refresh::Full));
        out.append(flag(u"Show Narration"_s, shown, &Node::showNarration, write, Refresh::Full));
    }
    if (look.background2)
        out.append(choice(u"Color Pattern"_s, {u"All Row"_s, u"Odd Row"_s, u"Even Row"_s}, shown,
                          &Node::tableItemColorMode, u"All Row"_s, write, Refresh::Pattern));
    out.append(heading(look.paddingHeading));
    out.append(edit_view::pair(number(u"Padding Left"_s, shown, &Node::leftPadding, write),
                               number(u"Padding Right"_s, shown, &Node::rightPadding, write)));
    out.append(edit_view::pair(number(u"Padding Top"_s, shown, &Node::topPadding, write),
                               number(u"Padding Bottom"_s, shown, &Node::bottomPadding, write)));
    QWidget *bold = flag(look.boldCaption, shown, look.bold, write, Refresh::Full);
    switch (look.arabic) {
    case StyleLook::Arabic::None: out.append(bold); break;
    case StyleLook::Arabic::BesideBold:
        out.append(edit_view::pair(
            bold, flag(u"Enable Arabic"_s, shown, &Node::isArabic, write, Refresh::Full)));
        break;
    case StyleLook::Arabic::BeforeBold:
        out.append(flag(u"Enable Arabic"_s, shown, &Node::isArabic, write, Refresh::Full));
        out.append(bold);
        break;
    }
    out.append(
        edit_view::pair(flag(u"Left Border"_s, shown, &Node::leftBorder, write, Refresh::Full),
                        flag(u"Right Border"_s, shown, &Node::rightBorder, write, Refresh::Full)));
    out.append(edit_view::pair(
        flag(u"Top Border"_s, shown, &Node::topBorder, write, Refresh::Full),
        flag(u"Bottom Border"_s, shown, &Node::bottomBorder, write, Refresh::Full)));
    return out;
}

// A style's controls under its caption, made again on the editor's refresh when it follows it.
QList<QWidget *> styleSection(const Node &table, const StyleLook &look, const Writer &writer)
{
    QList<QWidget *> out{heading(look.title)};
    if (look.follows)
        out.append(new Following(writer.studio, table.id, [look, writer](const Node &t) {
            return styleControls(t, look, writer);
        }));
    else
        out.append(styleControls(table, look, writer));
    return out;
}

// The same, its controls made when they come into view (the item table's long panel); they
// stand the height they took when last made.
QWidget *styleInView(const Node &table, const StyleLook &look, const Writer &writer)
{
    static QHash<QString, int> heights;
    const QString key = look.title;
    auto *place = new InViewWidget(
        [table, look, writer, key] {
            auto *box = new QWidget;
            auto *column = new QVBoxLayout(box);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(10);
            for (QWidget *w : styleSection(table, look, writer))
                column->addWidget(w);
            heights[key] = box->sizeHint().height();
            return box;
        },
        heights.value(key, 900));
    place->setObjectName(look.key + u"Place"_s);
    return place;
}

const StyleLook headerLook{u"headerStyle"_s,
                           u"Header Style"_s,
                           &Node::tableHeaderBgColor,
                           nullptr,
                           &Node::tableHeaderBorderColor,
                           &Node::tableHeaderTextColor,
                           u"Header Color"_s,
                           &Node::tableHeaderIsBold,
                           u"Header Bold"_s,
                           u"Header Title Padding"_s,
                           StyleLook::Arabic::BesideBold,
                           false,
                           false};
const StyleLook itemLook{u"itemStyle"_s,
                         u"Item style "_s,
                         &Node::tableItemBgColor,
                         &Node::tableItemBgColor2,
                         &Node::tableItemBorderColor,
                         &Node::tableItemTextColor,
                         u"Item Color"_s,
                         &Node::tableItemIsBold,
                         u"Item Bold"_s,
                         u"Item Text Padding"_s,
                         StyleLook::Arabic::BesideBold,
                         true,
                         true};
const StyleLook footerLook{u"footerStyle"_s,
                           u"Footer Style"_s,
                           &Node::tableFooterBgColor,
                           nullptr,
                           &Node::tableFooterBorderColor,
                           &Node::tableFooterTextColor,
                           u"Footer Color"_s,
                           &Node::tableFooterIsBold,
                           u"Footer Bold"_s,
                           u"Footer Text Padding"_s,
                           StyleLook::Arabic::BeforeBold,
                           false,
                           false};
// A tax table's styles are the item table's header and item styles without the Arabic box; its
// item style is named for the values it holds and has no item extras.
const StyleLook taxHeaderLook = [] {
    StyleLook look = headerLook;
    look.arabic = StyleLook::Arabic::None;
    return look;
}();
const StyleLook taxValueLook = [] {
    StyleLook look = itemLook;
    look.title = u"Value style "_s;
    look.textCaption = u"Value Color"_s;
    look.paddingHeading = u"Value Text Padding"_s;
    look.arabic = StyleLook::Arabic::None;
    look.itemExtras = false;
    return look;
}();

// "Add New Heading": a dialog with the title of the new column; "Add" appends it with its
// footer cell, anything else adds nothing.
void addHeading(QPointer<StudioController> studio, QString tableId, QWidget *context)
{
    if (!studio)
        return;
    studio->addWidget(8);
    auto head = std::make_shared<Node>(studio->getWidget());
    studio->addWidget(0);
    edit_view::askHeadingTitle(
        u"Add new Head"_s, context, [head](const QString &text) { head->title = text; },
        [studio, tableId, head] {
            if (!studio)
                return;
            Node cell;
            cell.id = generateUId();
            cell.title = QString();
            cell.type = u"text"_s;
            studio->editNode(tableId,
                             [head, &cell](Node &table) { addTableColumn(table, *head, cell); });
            studio->templateModel.refresh();
            studio->selectedWidget.refresh();
        });
}

QList<QWidget *> headingCards(const Node &table, const Writer &writer)
{
    const Node *header = styleOf(table, u"headerStyle"_s);
    const bool arabic = header && header->isArabic.value_or(false);
    auto *list = new ReorderList;
    list->setObjectName(u"columnCards"_s);
    QList<std::pair<QWidget *, QWidget *>> rows;
    const QList<Node> columns = table.children.value_or(QList<Node>{});
    for (qsizetype i = 0; i < columns.size(); ++i) {
        auto *card = new TableHeaderEditWidget(i, arabic, columns.at(i), table.id,
                                               [writer, i](const QString &text) {
                                                   writer.write([i, text](Node &t) {
                                                       if (t.children && i < t.children->size())
                                                           (*t.children)[i].title = text;
                                                   });
                                               });
        rows.append({card, card->dragHandle()});
    }
    list->setRows(rows);
    QObject::connect(list, &ReorderList::moved, list, [writer](int from, int slot) {
        if (!writer.studio)
            return;
        writer.write([from, slot](Node &t) { moveTableColumn(t, from, slot); });
        writer.studio->editorRefresh.refresh();
        writer.studio->templateModel.refresh();
        writer.studio->getRefresh();
    });
    return {list, edit_view::addHeadingButton(writer.studio, table.id)};
}

// A section whose controls are made when it is first opened, from the node as it is then: a
// long table's panel costs nothing for the sections left closed.
QWidget *lazySection(const Writer &writer, const QString &nodeId, const QString &title,
                     std::function<QList<QWidget *>(const Node &)> build)
{
    auto *holder = new QWidget;
    auto *content = new QVBoxLayout(holder);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(10);
    auto *tile = new CustomExpansionTile(title, {holder});
    tile->setObjectName(title);
    edit_view::narrowSection(tile);
    const auto fill = [studio = writer.studio, nodeId, build, holder = QPointer<QWidget>(holder),
                       content] {
        if (!holder || holder->property("built").toBool() || !studio)
            return;
        holder->setProperty("built", true);
        if (const Node *node = studio->nodeById(nodeId))
            for (QWidget *w : build(*node)) {
                content->addWidget(w);
                // Shown now, so the section takes the height of what it holds at once.
                w->show();
            }
        takeTabTurn(holder, holder);
        content->activate();
        holder->updateGeometry();
    };
    QObject::connect(tile, &CustomExpansionTile::expansionChanged, tile,
                     [key = QString(nodeId + u'/' + title), fill](bool open) {
                         openSections()[key] = open;
                         if (open)
                             fill();
                     });
    if (sectionOpen(nodeId, title))
        tile->setExpanded(true);
    return tile;
}

void addItemTable(QVBoxLayout *column, const Node &table, const Writer &writer)
{
    column->addWidget(lazySection(writer, table.id, u"Heading"_s, [writer](const Node &t) {
        return QList<QWidget *>{new Following(
            writer.studio, t.id, [writer](const Node &now) { return headingCards(now, writer); })};
    }));
    column->addWidget(lazySection(writer, table.id, u"Table Style"_s, [writer](const Node &t) {
        const auto write = [writer](std::function<void(Node &)> edit, Refresh refresh) {
            writer.write(edit);
            spread(writer, refresh);
        };
        QList<QWidget *> style{
            flag(u"Show Border"_s, t, &Node::showTableBorder, write, Refresh::Full),
            flag(u"Show Table Footer"_s, t, &Node::showTableFooter, write, Refresh::Full),
            number(u"Border Width"_s, t, &Node::boarderWidth, write),
            flag(u"Show Tax"_s, t, &Node::showTax, write, Refresh::Full),
            colour(u"Border Color"_s, t, &Node::borderColor, write, Refresh::Colour),
            divider(),
            styleInView(t, headerLook, writer),
            divider(),
            styleInView(t, itemLook, writer),
            divider(),
            styleInView(t, footerLook, writer)};
        return style;
    }));
    column->addWidget(lazySection(writer, table.id, u"Footer"_s, [writer](const Node &t) {
        return edit_view::footerFields(t, writer);
    }));
}

void addTaxTable(QVBoxLayout *column, const Node &table, const Writer &writer)
{
    column->addWidget(
        section(table.id, u"Header Style"_s, styleSection(table, taxHeaderLook, writer).mid(1)));
    column->addWidget(
        section(table.id, u"Value style "_s, styleSection(table, taxValueLook, writer).mid(1)));
}

// The text controls of one style of the GST breakup.
QList<QWidget *> breakupTextStyle(const Node &table, const QString &key, bool centred,
                                  const Writer &writer)
{
    const StyleWriter styles{writer, key};
    const auto write = [styles](std::function<void(Node &)> edit, Refresh refresh) {
        styles.write(edit, refresh);
    };
    const Node *found = styleOf(table, key);
    const Node shown = found ? *found : Node{};
    QList<QWidget *> out;
    QWidget *text = edit_view::textOf(
        {}, shown.value.value_or(QString()), false,
        [write](const QString &t) { write([t](Node &n) { n.value = t; }, Refresh::None); },
        key == u"titleStyle"_s ? u"Head Text"_s : u"Value Text"_s);
    if (centred)
        if (auto *field = qobject_cast<CustomTextField *>(text))
            field->input()->lineEdit()->setAlignment(Qt::AlignCenter);
    out.append(text);
    out.append(edit_view::pair(number(u"Font Size"_s, shown, &Node::fontSize, write),
                               flag(u"Font Bold"_s, shown, &Node::isBold, write, Refresh::Full)));
    QStringList fonts{u"Default"_s};
    fonts.append(PdfConfig::fontNameList());
    fonts.removeDuplicates();
    out.append(
        choice(u"Font"_s, fonts, shown, &Node::textFont, u"Default"_s, write, Refresh::Template));
    out.append(choice(u"Font Style"_s, {u"Normal"_s, u"Italic"_s}, shown, &Node::textStyle,
                      u"Normal"_s, write, Refresh::Template));
    out.append(choice(u"Text Direction"_s, PdfConfig::textDirectionList(), shown,
                      &Node::textDirection, u"LTR"_s, write, Refresh::Template));
    out.append(number(u"Letter Spacing"_s, shown, &Node::letterSpace, write));
    out.append(colour(u"Font Color"_s, shown, &Node::textColor, write, Refresh::ColourTemplate,
                      named_colours::defaultInk()));
    return out;
}

void addGstBreakup(QVBoxLayout *column, const Node &table, const Writer &writer)
{
    const auto write = [writer](std::function<void(Node &)> edit, Refresh refresh) {
        writer.write(edit);
        spread(writer, refresh);
    };
    const StyleWriter values{writer, u"valueStyle"_s};
    const auto writeValue = [values](std::function<void(Node &)> edit, Refresh refresh) {
        values.write(edit, refresh);
    };
    const Node *valueStyle = styleOf(table, u"valueStyle"_s);
    const Node shownValue = valueStyle ? *valueStyle : Node{};
    // Each line is a row: its main axis runs across, so "X-Axis" takes the main-axis options.
    column->addWidget(heading(u"List Alignment"_s));
    column->addWidget(choice(u"Y-Axis"_s, PdfConfig::columnYAxisList(), table, &Node::yAlignment,
                             {}, write, Refresh::Template));
    column->addWidget(choice(u"X-Axis"_s, PdfConfig::columnXAxisList(), table, &Node::xAlignment,
                             {}, write, Refresh::Template));
    column->addWidget(heading(u"Line Item Alignment"_s));
    QWidget *lineX = choice(u"X-Axis"_s, PdfConfig::columnYAxisList(), shownValue,
                            &Node::xAlignment, {}, writeValue, Refresh::Template);
    lineX->findChild<QWidget *>(u"X-Axis"_s)->setObjectName(u"Line X-Axis"_s);
    QWidget *lineY = choice(u"Y-Axis"_s, PdfConfig::columnXAxisList(), shownValue,
                            &Node::yAlignment, {}, writeValue, Refresh::Template);
    lineY->findChild<QWidget *>(u"Y-Axis"_s)->setObjectName(u"Line Y-Axis"_s);
    column->addWidget(lineX);
    column->addWidget(lineY);
    column->addWidget(section(table.id, u"Head Text Style"_s,
                              breakupTextStyle(table, u"titleStyle"_s, true, writer)));
    column->addWidget(section(table.id, u"Value Text Style"_s,
                              breakupTextStyle(table, u"valueStyle"_s, false, writer)));
}

} // namespace table_view
} // namespace

bool sectionOpen(const QString &nodeId, const QString &title)
{
    return table_view::openSections().value(nodeId + u'/' + title, false);
}

void edit_view::narrowSection(CustomExpansionTile *tile)
{
    // Sections stand inside sections inside the panel, whose pane is a third of a 700-wide
    // window: their fields keep a narrower inset than a form's.
    if (QLayout *fields = tile->body()->layout())
        fields->setContentsMargins(6, 0, 6, 10);
}

QWidget *edit_view::section(const QString &nodeId, const QString &title, QList<QWidget *> children)
{
    auto *tile = new CustomExpansionTile(title, std::move(children));
    tile->setObjectName(title);
    narrowSection(tile);
    tile->setExpanded(sectionOpen(nodeId, title));
    QObject::connect(tile, &CustomExpansionTile::expansionChanged, tile,
                     [key = QString(nodeId + u'/' + title)](bool open) {
                         table_view::openSections()[key] = open;
                     });
    return tile;
}

QWidget *edit_view::addHeadingButton(QPointer<StudioController> studio, const QString &tableId)
{
    auto *add =
        new IconButtonV2({.title = u"Add New Heading"_s, .icon = u":/assets/icons/plus.svg"_s});
    add->setObjectName(u"addHeading"_s);
    add->setOnTap([studio, tableId, add = QPointer<QWidget>(add)] {
        table_view::addHeading(studio, tableId, add);
    });
    return ui::widget(ui::row({ui::stretch(), add}));
}

const TemplateWidgetModelV2 *edit_view::styleOf(const TemplateWidgetModelV2 &table,
                                                const QString &key)
{
    if (table.tableStyles)
        for (const TemplateWidgetModelV2 &s : *table.tableStyles)
            if (s.type == key)
                return &s;
    return nullptr;
}

QList<QWidget *> edit_view::footerFields(const TemplateWidgetModelV2 &table, const Writer &writer)
{
    using Node = TemplateWidgetModelV2;
    QList<QWidget *> out;
    const QList<Node> columns = table.children.value_or(QList<Node>{});
    const QList<Node> cells = table.tableFooter.value_or(QList<Node>{});
    for (qsizetype i = 0; i < columns.size(); ++i) {
        QWidget *field =
            edit_view::textOf(columns.at(i).title.value_or(QString()),
                              i < cells.size() ? cells.at(i).title.value_or(QString()) : QString(),
                              false, [writer, i](const QString &text) {
                                  writer.write([i, text](Node &t) {
                                      if (t.tableFooter)
                                          footerCellAt(t, i).title = text;
                                  });
                              });
        field->setObjectName(u"footer"_s + QString::number(i));
        out.append(field);
    }
    return out;
}

void addTableControls(QVBoxLayout *column, const TemplateWidgetModelV2 &node,
                      StudioController *studio)
{
    const table_view::Writer writer{studio, node.id};
    const QString type = node.type.value_or(QString());
    if (type == u"table"_s)
        table_view::addItemTable(column, node, writer);
    else if (type == u"taxTable"_s)
        table_view::addTaxTable(column, node, writer);
    else if (type == u"gstPercentageBreakup"_s)
        table_view::addGstBreakup(column, node, writer);
}

} // namespace design_studio
