#include "app/widgets/detail_page.h"

#include "app/data/api/failure_toast.h"
#include "app/data/api/single_record.h"
#include "app/theme/theme_data.h"
#include "app/widgets/action_binding.h"
#include "app/widgets/busy_overlay.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/buttons/link_text.h"
#include "app/widgets/buttons/popmenu_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/grid/grid_state_panel.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/line_data_widget.h"
#include "app/widgets/option_menu.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/snackbar.h"
#include "app/widgets/svg_picture.h"
#include "app/widgets/tap_area.h"

#include <QCheckBox>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QPainter>
#include <QScrollArea>
#include <QShortcut>

using namespace Qt::StringLiterals;

namespace {

// The divider between the panels of a large window's field card.
constexpr int panelDividerHeight = 140;

// A band across a table on the primary colour's lightest tint: the header rows.
class TintedBand : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), ThemeHelper::roles().primaryTint10);
    }
};

// The height of a field panel's header bar.
constexpr int panelBarHeight = 47;

// A field panel's header bar, on the mode's table-header colour.
class HeaderBar : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), ThemeHelper::getTableHeaderColor());
    }
};

class VerticalHairline : public QWidget
{
public:
    explicit VerticalHairline(int height) { setFixedSize(1, height); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), ThemeHelper::roles().hairline);
    }
};

CustomText::Style styled(int size, int weight, QColor ThemeRoles::*colour,
                         Qt::Alignment align = Qt::AlignLeft, int maxLines = 1)
{
    CustomText::Style style = CustomText::style(size, weight, align, maxLines);
    if (colour)
        style.color = ThemeHelper::roles().*colour;
    return style;
}

CustomText *caption(const QString &text, int size = 12)
{
    return new CustomText(text, styled(size, 400, &ThemeRoles::muted));
}

QWidget *valueOf(const DetailPage::Field &field, int size, int weight,
                 Qt::Alignment align = Qt::AlignLeft)
{
    if (field.make)
        return field.make();
    if (field.onTap) {
        return new LinkText(field.value, field.onTap,
                            {.size = size,
                             .weight = weight,
                             .colour = field.colour ? field.colour : &ThemeRoles::primary,
                             .icon = field.icon,
                             .align = align});
    }
    auto *text =
        new CustomText(field.value, styled(size, weight, field.colour, align, field.maxLines));
    text->setObjectName(u"fieldValue"_s);
    return text;
}

QFrame *card(QLayout *layout)
{
    auto *frame = new QFrame;
    setThemeRole(frame, u"card"_s);
    ui::setLayout(frame, layout,
                  {ui::space::large, ui::space::normal, ui::space::large, ui::space::normal});
    return frame;
}

// A row of cells in the ratio of `stretch` (equal where it has no entry).
QWidget *ratioRow(const QList<QWidget *> &cells, const QList<int> &stretch, QWidget *host)
{
    auto *row = ui::row({}, ui::space::normal);
    for (qsizetype i = 0; i < cells.size(); ++i)
        row->addWidget(cells[i], i < stretch.size() ? stretch[i] : 1);
    ui::setLayout(host, row,
                  {ui::space::normal, ui::space::tight, ui::space::normal, ui::space::tight});
    return host;
}

} // namespace

DetailPage::DetailPage(const QString &title, QWidget *parent)
    : ScreenBase(title, parent)
{
    m_content = new QWidget;
    ui::setLayout(m_content, ui::column({}, 0), ui::pagePadding(this));
    setBody(ui::scrolling(m_content));
    connect(this, &ScreenBase::smallChanged, this, &DetailPage::arrange);
    // The menu and the switches stand on a large window, the foot's bar on a small one.
    connect(this, &ScreenBase::smallChanged, this, &DetailPage::updateActions);
}

void DetailPage::setBuilder(Builder build)
{
    m_build = std::move(build);
    rebuild();
}

void DetailPage::rebuild()
{
    arrange(isSmall());
}

// Deleting a settled page's blocks (thousands of widgets for a long history) costs more than
// making and painting the new ones; the event loop would do it before the next paint. Hidden,
// they wait instead until the window has painted the frame that shows their successors: the new
// page is on the screen first. Meanwhile they stand behind the new blocks among the page's
// children, so that a search of the page's widgets meets the new ones first. A page out of sight
// has no frame to wait for.
void DetailPage::letGo(QWidget *blocks)
{
    QWidget *shown = isVisible() ? window() : nullptr;
    if (!shown) {
        blocks->deleteLater();
        return;
    }
    m_letGo.append(blocks);
    if (m_watchedWindow != shown) {
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = shown;
        shown->installEventFilter(this);
    }
}

// The window's update request is its frame: the blocks let go are deleted once it is painted.
bool DetailPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watchedWindow && event->type() == QEvent::UpdateRequest) {
        m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = nullptr;
        for (const QPointer<QWidget> &blocks : std::as_const(m_letGo)) {
            if (blocks)
                blocks->deleteLater();
        }
        m_letGo.clear();
    }
    return ScreenBase::eventFilter(watched, event);
}

void DetailPage::arrange(bool small)
{
    m_small = small;
    m_shown.clear();
    // The blocks stand in a container of their own, made anew: gone from the page at once,
    // though deleted only after the current event (a block's own handler may have asked for
    // the rebuild).
    // The new blocks take the old ones' room at once: shown before the page's next layout pass,
    // they would be laid out first at a new widget's size, every wrapping text at a width a
    // few words wide.
    const QRect room = m_blocks ? m_blocks->geometry() : m_content->contentsRect();
    if (m_blocks) {
        m_blocks->hide();
        if (m_afterFrame)
            letGo(m_blocks);
        else
            m_blocks->deleteLater();
    }
    m_blocks = new QWidget(m_content);
    if (m_afterFrame)
        m_blocks->lower();
    m_blocks->setGeometry(room);
    m_column = ui::column({}, ui::space::large);
    ui::setLayout(m_blocks, m_column);
    m_content->layout()->addWidget(m_blocks);
    if (m_build)
        m_build(*this, small);
    m_column->addStretch(1);
}

void DetailPage::note(const QString &label, const QString &value)
{
    m_shown.append({label, value});
}

QWidget *DetailPage::fieldCell(const Field &field) const
{
    // A drawn value (a switch) stands at the right of its label, as a settings row's does.
    if (field.make)
        return ui::widget(ui::row({ui::Item(caption(field.label, 14)).grow(1),
                                   ui::aligned(field.make(), Qt::AlignVCenter)}));
    auto *cell = ui::column({caption(field.label), valueOf(field, 14, 500)}, 2);
    for (const Field &under : field.under)
        ui::addItems(
            cell, {ui::gap(ui::space::tight), caption(under.label, 11), valueOf(under, 13, 500)});
    cell->addStretch(1);
    return ui::widget(cell);
}

QWidget *DetailPage::fieldPanel(const FieldGroup &group) const
{
    QVBoxLayout *panel = nullptr;
    if (!group.leading) {
        auto *icon = new SvgPicture(u":/assets/icons/info.svg"_s, QSize(18, 18));
        icon->setTint([] { return ThemeHelper::roles().primary; });
        auto *title = new CustomText(group.title, CustomText::style(15, 500));
        panel = ui::column({ui::row({ui::aligned(icon, Qt::AlignVCenter), ui::Item(title).grow(1)},
                                    ui::space::tight)},
                           ui::space::normal);
    } else {
        auto *leading = new CustomText(*group.leading, CustomText::style(15, 600));
        leading->setObjectName(u"panelBarLeading"_s);
        auto *title = new CustomText(group.title, CustomText::style(15, 500, Qt::AlignRight));
        title->setObjectName(u"panelBarTitle"_s);
        auto *bar = new HeaderBar;
        bar->setObjectName(u"panelBar"_s);
        bar->setFixedHeight(panelBarHeight);
        ui::setLayout(bar,
                      ui::row({ui::Item(leading, Qt::AlignVCenter).grow(1),
                               ui::Item(title, Qt::AlignVCenter).grow(1)},
                              ui::space::normal),
                      {ui::space::normal, 0, ui::space::normal, 0});
        panel = ui::column({bar}, ui::space::normal);
    }
    for (qsizetype r = 0; r < group.rows.size(); ++r) {
        if (r > 0)
            panel->addWidget(ui::divider());
        auto *row = ui::row({}, ui::space::normal);
        for (const Field &field : group.rows[r])
            row->addWidget(fieldCell(field), 1);
        panel->addLayout(row);
    }
    panel->addStretch(1);
    return ui::widget(panel);
}

void DetailPage::addFields(QList<FieldGroup> groups)
{
    m_column->addWidget(fieldsCard(std::move(groups)));
}

QWidget *DetailPage::fieldsCard(QList<FieldGroup> groups)
{
    for (const FieldGroup &group : groups) {
        for (const QList<Field> &row : group.rows) {
            for (const Field &field : row) {
                note(field.label, field.value);
                for (const Field &under : field.under)
                    note(under.label, under.value);
            }
        }
    }
    if (m_small) {
        auto *lines = ui::column({}, ui::space::tight);
        for (const FieldGroup &group : groups) {
            lines->addWidget(new CustomText(group.title, CustomText::style(16, 600)));
            const auto line = [lines](const Field &field) {
                if (field.make)
                    lines->addLayout(ui::row({ui::Item(caption(field.label, 14)).grow(1),
                                              ui::aligned(field.make(), Qt::AlignVCenter)}));
                else if (field.onTap)
                    lines->addWidget(
                        new LineDataWidget(field.label, field.value, field.onTap, field.icon));
                else
                    lines->addWidget(new LineDataWidget(field.label, field.value,
                                                        field.colour == &ThemeRoles::primary));
            };
            for (const QList<Field> &row : group.rows) {
                for (const Field &field : row) {
                    line(field);
                    for (const Field &under : field.under)
                        line(under);
                }
            }
        }
        return card(lines);
    }
    auto *panels = ui::row({}, ui::space::large);
    for (qsizetype g = 0; g < groups.size(); ++g) {
        if (g > 0)
            panels->addWidget(new VerticalHairline(panelDividerHeight), 0, Qt::AlignVCenter);
        panels->addWidget(fieldPanel(groups[g]), std::max(1, groups[g].stretch));
    }
    return card(panels);
}

void DetailPage::addHeading(const QString &title, QList<QWidget *> trailing)
{
    auto *row = ui::row({ui::Item(new CustomText(title, CustomText::style(16, 600))).grow(1)},
                        ui::space::normal);
    for (QWidget *widget : trailing)
        row->addWidget(widget);
    m_column->addLayout(row);
}

void DetailPage::addLines(QWidget *lines, int height)
{
    if (height > 0)
        lines->setFixedHeight(height);
    m_column->addWidget(lines);
}

void DetailPage::addFigures(QList<FigureTable> tables)
{
    for (const FigureTable &table : tables) {
        for (const QList<Figure> &row : table.rows) {
            for (const Figure &figure : row)
                note(figure.label, figure.value);
        }
    }
    const auto valueWidget = [](const Figure &figure, Qt::Alignment align) -> QWidget * {
        if (figure.make)
            return figure.make();
        auto *text = new CustomText(figure.value, styled(14, 500, figure.colour, align));
        text->setObjectName(u"figureValue"_s);
        return text;
    };
    if (m_small) {
        for (const FigureTable &table : tables) {
            m_column->addWidget(new CustomText(table.title, CustomText::style(16, 600)));
            auto *box = ui::column({}, ui::space::normal);
            for (const QList<Figure> &row : table.rows) {
                for (const Figure &figure : row)
                    ui::addItems(box, {ui::row({ui::Item(caption(figure.label, 14)).grow(1),
                                                valueWidget(figure, Qt::AlignRight)})});
            }
            m_column->addWidget(ui::tintedBox(box));
        }
        return;
    }
    auto *side = ui::row({}, ui::space::large);
    for (const FigureTable &table : tables) {
        auto *column =
            ui::column({new CustomText(table.title, CustomText::style(16, 600))}, ui::space::tight);
        auto *body = ui::column({}, 0);
        for (const QList<Figure> &row : table.rows) {
            QList<QWidget *> labels;
            QList<QWidget *> values;
            for (const Figure &figure : row) {
                labels.append(caption(figure.label, 13));
                values.append(valueWidget(figure, Qt::AlignLeft));
            }
            body->addWidget(ratioRow(labels, {}, new TintedBand));
            body->addWidget(ratioRow(values, {}, new QWidget));
        }
        column->addWidget(card(body));
        side->addLayout(column, 1);
    }
    m_column->addLayout(side);
}

void DetailPage::addTable(Table table)
{
    auto *body = ui::column({}, 0);
    QList<QWidget *> headers;
    for (const QString &header : table.headers)
        headers.append(new CustomText(header, CustomText::style(13, 500)));
    body->addWidget(ratioRow(headers, table.stretch, new TintedBand));
    for (qsizetype r = 0; r < table.rows.size(); ++r) {
        if (r > 0)
            body->addWidget(ui::divider());
        QList<QWidget *> cells;
        for (const Field &field : table.rows[r]) {
            auto *cell = ui::column({valueOf(field, 13, 400)}, 2);
            for (const Field &under : field.under)
                cell->addWidget(valueOf(under, 12, 400));
            cells.append(ui::widget(cell));
        }
        body->addWidget(ratioRow(cells, table.stretch, new QWidget));
    }
    m_column->addWidget(card(body));
}

void DetailPage::addCard(Card card)
{
    m_column->addWidget(cardWidget(std::move(card)));
}

QWidget *DetailPage::cardWidget(Card card)
{
    auto *frame = new TapArea;
    frame->setObjectName(u"lineCard"_s);
    setThemeRole(frame, u"card"_s);
    auto *title = new CustomText(card.title, CustomText::style(14, 500, Qt::AlignLeft, 2));
    auto *head = ui::row({ui::Item(title).grow(1)});
    if (!card.note.isEmpty())
        head->addWidget(new CustomText(card.note, CustomText::style(13, 400, Qt::AlignRight, 1)));
    if (card.onEdit) {
        IconButtonV2Options look;
        look.icon = u":/assets/icons/edit.svg"_s;
        look.onTap = card.onEdit;
        auto *edit = new IconButtonV2(look);
        edit->setObjectName(u"lineCardEdit"_s);
        edit->setAccessibleName(u"Edit"_s);
        edit->setToolTip(u"Edit"_s);
        head->addWidget(edit);
    }
    // A card of lines alone (a bill's material) starts with its first line, not a blank title;
    // a folded card keeps its title row to be tapped open.
    title->setVisible(!card.title.isEmpty() || head->count() > 1 || card.folds);
    auto *lines = ui::column({}, ui::space::tight);
    for (const Field &line : card.lines) {
        if (line.onTap)
            lines->addWidget(new LineDataWidget(line.label, line.value, line.onTap, line.icon));
        else
            lines->addWidget(
                new LineDataWidget(line.label, line.value, line.colour == &ThemeRoles::primary));
    }
    QWidget *folded = ui::widget(lines);
    ui::setLayout(frame, ui::column({head, folded}, ui::space::tight), {12, 10, 12, 10});
    if (card.folds) {
        folded->hide();
        frame->setCursor(Qt::PointingHandCursor);
        connect(frame, &TapArea::tapped, folded,
                [folded] { folded->setVisible(!folded->isVisible()); });
    }
    return frame;
}

void DetailPage::addBlock(QWidget *block, Qt::Alignment alignment)
{
    m_column->addWidget(block, 0, alignment);
}

void DetailPage::addColumns(QList<Column> columns)
{
    auto *row = ui::row({}, ui::space::large);
    QVBoxLayout *page = m_column;
    for (const Column &c : columns) {
        m_column = ui::column({}, ui::space::large);
        if (c.fill)
            c.fill();
        m_column->addStretch(1);
        row->addLayout(m_column, std::max(1, c.stretch));
    }
    m_column = page;
    m_column->addLayout(row);
}

QString DetailPage::fieldText(const QString &label) const
{
    for (const auto &[shownLabel, value] : m_shown) {
        if (shownLabel == label)
            return value;
    }
    return {};
}

QStringList DetailPage::fieldLabels() const
{
    QStringList labels;
    for (const auto &[label, value] : m_shown)
        labels.append(label);
    return labels;
}

void DetailPage::setLinesExport(std::function<GridState()> lines, std::function<QString()> title)
{
    m_exportLines = std::move(lines);
    m_exportTitle = std::move(title);
}

QCoro::Task<QString> DetailPage::exportLines(grid_export::ExportFormat format,
                                             grid::GridExportOptions options)
{
    if (!m_exportLines)
        co_return QString();
    options.title = m_exportTitle ? m_exportTitle() : title();
    options.totalFields.clear();
    co_return co_await grid::exportGrid(m_exportLines(), format, std::move(options));
}

std::function<void()> DetailPage::exporter(grid_export::ExportFormat format)
{
    return [this, format] { QCoro::connect(exportLines(format), this, [] {}); };
}

QWidget *DetailPage::badge(const QString &text, QColor tone, bool filled, QSize size,
                           const QString &name)
{
    CustomText::Style look = CustomText::style(filled ? 11 : 12, 600, Qt::AlignCenter, 1);
    look.color = filled ? ThemeHelper::roles().onPrimary : tone;
    auto *label = new CustomText(text, look);
    label->setObjectName(name);
    const QColor ground = filled ? tone : ThemeHelper::withOpacity(tone, 0.15);
    QWidget *badge = ui::roundedFill([ground] { return ground; }, 5);
    badge->setAccessibleName(text);
    ui::setLayout(badge, ui::row({label}), {10, 4, 10, 4});
    if (size.isValid())
        badge->setFixedSize(size);
    return badge;
}

void DetailPage::bindRecord(api::SingleRecordBase &record, RecordOptions options)
{
    m_record = &record;
    m_recordOptions = std::move(options);
    api::SingleRecordBase *shown = &record;
    addAction(u"Refresh"_s, u"refresh"_s, [shown] { shown->reload(); });
    if (m_recordOptions.reloadKey) {
        auto *key = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_R), this);
        connect(key, &QShortcut::activated, shown, [shown] { shown->reload(); });
    }
    connect(this, &ScreenBase::refreshRequested, shown, [shown] { shown->reload(); });
    connect(shown, &RxBase::changed, this, [this] {
        updateActions();
        rebuild();
    });
    connect(&shown->isLoading, &RxBase::changed, this, &DetailPage::showRecordState);
    // A load after the first keeps the record shown, under a layer over the part of the page in
    // view; the first is the loading state alone.
    m_reloading = new BusyOverlay(body());
    if (!m_recordOptions.emptyText.isEmpty())
        statePanel()->setEmptyLook(GridStatePanel::emptyImage.toString(),
                                   m_recordOptions.emptyText);
    showRecordState();
}

void DetailPage::showRecordState()
{
    const api::SingleRecordBase *record = m_record;
    if (!record)
        return;
    m_reloading->setBusy(record->isLoading() && record->hasLoaded());
    // Once a record is shown it stays, whatever the loads after it do.
    const std::optional<api::Error> &failed = record->error();
    if (record->hasLoaded())
        showContent();
    else if (record->isLoading())
        showLoading();
    else if (failed)
        showError(api::failureText(*failed));
    else if (m_recordOptions.blocksWhenEmpty)
        showContent();
    else
        showEmpty();
}

void DetailPage::setActions(QList<Action> actions)
{
    const SmallLook inSheet{.fold = u"more"_s, .onLarge = false};
    for (Action &action : actions) {
        const qsizetype index = m_placed.size();
        Placed placed{std::move(action)};
        const Action &a = placed.action;
        if (a.task)
            placed.binding = ActionBinding::forHandler(this, this, a.task);
        const auto tap = [this, index] { choose(index); };
        if (a.where & (bar | smallBar)) {
            placed.barIndex = actionTitles().size();
            addAction(a.title, a.icon, tap,
                      {.onSmall = bool(a.where & smallBar), .onLarge = bool(a.where & bar)});
        }
        if (a.where & sheet) {
            placed.sheetIndex = actionTitles().size();
            SmallLook look = inSheet;
            look.sheetTitle = a.smallTitle;
            addAction(a.title, a.icon, tap, look);
        }
        m_placed.append(std::move(placed));
    }
    const bool withMenu = std::any_of(m_placed.cbegin(), m_placed.cend(),
                                      [](const Placed &p) { return p.action.where & menu; });
    if (withMenu && !m_menu) {
        m_menu = new CustomPopMenuButton(u"Action"_s, {}, {});
        m_menu->setObjectName(u"actionMenu"_s);
        addTrailing(m_menu);
    }
    updateActions();
}

bool DetailPage::offered(const Placed &placed) const
{
    return !placed.action.guard || !placed.action.guard().hidden;
}

void DetailPage::updateActions()
{
    QStringList titles;
    QList<std::function<void()>> runs;
    for (qsizetype i = 0; i < m_placed.size(); ++i) {
        const Placed &placed = m_placed[i];
        const bool shown = offered(placed);
        setActionShownAt(placed.barIndex, shown);
        // A refused action stays offered and tappable, greyed, and says why when chosen.
        if (QWidget *button = actionButtonAt(placed.barIndex)) {
            const bool refused = placed.action.guard && !placed.action.guard().refusal.isEmpty();
            if (button->property("greyed").toBool() != refused) {
                button->setProperty("greyed", refused);
                if (refused) {
                    auto *faded = new QGraphicsOpacityEffect(button);
                    faded->setOpacity(0.45);
                    button->setGraphicsEffect(faded);
                } else {
                    button->setGraphicsEffect(nullptr);
                }
            }
        }
        setActionShownAt(placed.sheetIndex, shown);
        if (shown && (placed.action.where & menu)) {
            titles.append(placed.action.title);
            runs.append([this, i] { choose(i); });
        }
    }
    if (m_menu) {
        m_menu->setEntries(titles, runs);
        m_menu->setVisible(!isSmall());
    }
    for (const auto &[box, value] : std::as_const(m_switches)) {
        if (box)
            box->setVisible(!isSmall());
    }
    drawFooter();
}

QStringList DetailPage::actionMenuTitles() const
{
    QStringList titles;
    for (const Placed &placed : m_placed) {
        if ((placed.action.where & menu) && offered(placed))
            titles.append(placed.action.title);
    }
    return titles;
}

void DetailPage::choose(qsizetype index)
{
    if (index < 0 || index >= m_placed.size())
        return;
    const Placed &placed = m_placed[index];
    const Guard guard = placed.action.guard ? placed.action.guard() : Guard{};
    if (guard.hidden)
        return;
    if (!guard.refusal.isEmpty()) {
        snackbarV2(AlertType::error, guard.refusal);
        return;
    }
    if (placed.binding)
        placed.binding->trigger();
    else if (placed.action.run)
        placed.action.run();
}

void DetailPage::drawFooter()
{
    const bool any = std::any_of(m_placed.cbegin(), m_placed.cend(), [](const Placed &p) {
        return p.action.where & (foot | footIcon);
    });
    if (!any)
        return;
    if (!isSmall()) {
        setFooter(nullptr);
        return;
    }
    const ThemeRoles roles = ThemeHelper::roles();
    auto *row = ui::row({});
    for (qsizetype i = 0; i < m_placed.size(); ++i) {
        const Placed &placed = m_placed[i];
        const Action &a = placed.action;
        if (!(a.where & (foot | footIcon)) || !offered(placed))
            continue;
        const auto tap = [this, i] { choose(i); };
        IconButtonV2 *button = nullptr;
        if (a.where & foot) {
            button = new IconButtonV2({.title = a.smallTitle.isEmpty() ? a.title : a.smallTitle,
                                       .titleColor = roles.onPrimary,
                                       .bgColor = roles.primary,
                                       .showBorder = false,
                                       .onTap = tap});
        } else {
            button = new IconButtonV2(
                {.iconColor = roles.primary, .icon = optionIconAsset(a.icon), .onTap = tap});
            button->setAccessibleName(a.smallTitle.isEmpty() ? a.title : a.smallTitle);
        }
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setMinimumHeight(40);
        row->addWidget(button, (a.where & foot) ? 2 : 1);
    }
    setFooter(ui::widget(row, {10, 8, 10, 8}));
}

QCheckBox *DetailPage::addBarSwitch(const QString &title, const Rx<bool> &value,
                                    std::function<void(bool)> toggled)
{
    auto *box = new QCheckBox(title);
    box->setLayoutDirection(Qt::RightToLeft);
    box->setChecked(value());
    connect(box, &QCheckBox::toggled, this,
            [toggled = std::move(toggled)](bool on) { toggled(on); });
    connect(&value, &RxBase::changed, box, [box, &value] { box->setChecked(value()); });
    addTrailing(box);
    box->setVisible(!isSmall());
    m_switches.append({box, &value});
    return box;
}
