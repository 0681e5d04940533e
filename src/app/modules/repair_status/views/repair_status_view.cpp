#include "app/modules/repair_status/views/repair_status_view.h"

#include "app/helpers/repair_helpers.h"
#include "app/modules/repair_status/controllers/repair_status_controller.h"
#include "app/theme/theme_helper.h"
#include "app/utils/constants.h"
#include "app/utils/start_task.h"
#include "app/widgets/alert_helper.h"
#include "app/widgets/buttons/icon_button_v2.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/form_view.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/list_screen.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/tile_grid.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The form's colour button: a filled circle of 35 pixels in the status's colour.
class ColorDot : public QAbstractButton
{
public:
    explicit ColorDot(QWidget *parent = nullptr)
        : QAbstractButton(parent)
    {
        setFixedSize(35, 35);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(u"Color"_s);
    }
    void setColor(QColor color)
    {
        m_color = color;
        update();
    }
    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ThemeHelper::borderColor(), 1));
        painter.setBrush(m_color);
        painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        if (hasFocus()) {
            painter.setPen(QPen(ThemeHelper::roles().primary, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
        }
    }

private:
    QColor m_color;
};

QPushButton *plusButton(QWidget *parent)
{
    auto *plus = new QPushButton(u"+"_s, parent);
    plus->setFixedSize(40, 40);
    plus->setCursor(Qt::PointingHandCursor);
    return plus;
}

IconButtonV2 *cardButton(const QString &icon, QColor ThemeRoles::*fill, const QString &name)
{
    IconButtonV2::Options o;
    o.bgColor = ThemeHelper::roles().*fill;
    o.iconColor = ThemeHelper::roles().onPrimary;
    o.icon = icon;
    o.showBorder = false;
    auto *button = new IconButtonV2(o);
    button->setObjectName(name);
    return button;
}

// A status as the small window lists it: its name, its type or "N/A", its sort order with the
// edit and delete buttons, and its colour.
QWidget *statusCard(RepairStatusController *c, const RepairStatusModel &status, QWidget *context)
{
    auto *card = new QFrame;
    card->setObjectName(u"statusCard"_s);
    CustomText::Style muted = CustomText::style(12, 400);
    muted.color = ThemeHelper::roles().muted;
    QString type = status.type.value_or(QString());
    if (type.isEmpty())
        type = u"N/A"_s;
    auto *edit = cardButton(u":/assets/icons/edit.svg"_s, &ThemeRoles::warning, u"editStatus"_s);
    auto *remove =
        cardButton(u":/assets/icons/delete.svg"_s, &ThemeRoles::danger, u"deleteStatus"_s);
    const QPointer<RepairStatusController> guarded(c);
    edit->setOnTap([status, context] { repair_status::openStatusForm(status, context); });
    remove->setOnTap([guarded, id = status.id.value_or(QString())] {
        if (guarded)
            startTask(guarded->deleteHandler(id));
    });
    auto *dot = new ColorDot;
    dot->setColor(repair_status::paintedColor(status.color));
    dot->setFixedSize(20, 20);
    dot->setEnabled(false);
    ui::setLayout(
        card,
        ui::column(
            {new CustomText(status.name.value_or(QString()), CustomText::style(14, 500)),
             new CustomText(u"("_s + type + u")"_s, muted),
             ui::row(
                 {new CustomText(u"Sort Order: "_s + QString::number(status.sortOrder.value_or(0)),
                                 CustomText::style(13, 400)),
                  ui::stretch(), edit, remove},
                 ui::space::tight),
             ui::row({new CustomText(u"Color:"_s, CustomText::style(13, 400)), dot, ui::stretch()},
                     ui::space::tight)},
            ui::space::tight),
        {12, 10, 12, 10});
    return ui::bordered(card);
}

} // namespace

namespace repair_status {

QColor paintedColor(const std::optional<QString> &text)
{
    return RepairHelpers().getStatusColor(text);
}

grid::RecordColumns<RepairStatusModel> columns()
{
    using namespace grid::look;
    using M = RepairStatusModel;
    grid::RecordColumns<M> c;
    c.id(0);
    grid::GridColumn serial = grid::serialColumn(6);
    serial.title = u"S.no"_s;
    c.add(serial);
    c.add(u"Name"_s, &M::name, 14);
    c.add(u"Type/Under"_s, u"type"_s, 18,
          [](const M &s) { return s.type.value_or(QString()).isEmpty() ? u"N/A"_s : *s.type; });
    c.drawn(
        {.title = u"Color"_s,
         .field = u"color"_s,
         .width = 14,
         .minWidth = 14,
         .alignment = Qt::AlignCenter},
        [](const M &s) { return s.color.value_or(QString()); },
        [](const M &s, const QString &text) {
            const ThemeRoles roles = ThemeHelper::roles();
            return QList<grid::CellPiece>{
                grid::CellPiece::label(text),
                grid::CellPiece::chip(QString(), paintedColor(s.color), roles.text, {20, 20})};
        });
    c.add(u"Sort Order"_s, &M::sortOrder, 10, centre);
    c.drawn(
        {.title = u"More"_s,
         .field = u"more"_s,
         .width = 18,
         .minWidth = 18,
         .alignment = Qt::AlignCenter,
         .noMenu = true},
        [](const M &s) {
            QStringList badges;
            if (s.isInvoicable.value_or(false))
                badges.append(u"Ready"_s);
            if (s.isAutoAssigedOnInvoicing.value_or(false))
                badges.append(u"Auto"_s);
            if (s.isCompleted.value_or(false))
                badges.append(u"Closed"_s);
            return badges.join(u' ');
        },
        [](const M &s, const QString &) {
            const ThemeRoles roles = ThemeHelper::roles();
            QList<grid::CellPiece> pieces;
            if (s.isInvoicable.value_or(false))
                pieces.append(
                    grid::CellPiece::chip(u"Ready"_s, roles.primaryTint20, roles.primary));
            if (s.isAutoAssigedOnInvoicing.value_or(false))
                pieces.append(grid::CellPiece::chip(u"Auto"_s, roles.success, roles.onPrimary));
            if (s.isCompleted.value_or(false))
                pieces.append(grid::CellPiece::chip(u"Closed"_s, roles.success, roles.onPrimary));
            return pieces;
        });
    c.actions(14, {grid::RowAction::edit(), grid::RowAction::remove()});
    return c;
}

CustomDialogue *openPlaceholderPicker(std::function<void(const QString &)> chosen, QWidget *context)
{
    auto *view = new QWidget;
    view->setObjectName(u"placeholderPicker"_s);
    auto *rows = new QWidget;
    auto *column = new QVBoxLayout(rows);
    column->setContentsMargins(16, 12, 16, 12);
    for (const WhatsappTemplateValueModel &entry : whatsappTemplateValue()) {
        auto *row = new QHBoxLayout;
        row->addWidget(new CustomText(entry.title, CustomText::style(14, 400), rows), 1);
        QPushButton *plus = plusButton(rows);
        plus->setObjectName(u"placeholder:"_s + entry.value);
        plus->setAccessibleName(entry.title);
        QObject::connect(plus, &QPushButton::clicked, view, [view, chosen, value = entry.value] {
            chosen(value);
            CustomDialogue::closeWith(view, true);
        });
        row->addWidget(plus);
        column->addLayout(row);
    }
    column->addStretch(1);
    auto *scroll = new QScrollArea(view);
    scroll->setWidget(rows);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *outer = new QVBoxLayout(view);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    return DialogFrame::present(
        view, {.box = DialogFrame::share(1.0 / 3, 1.0 / 3), .sheetWhenSmall = true, .radius = 5},
        context);
}

CustomDialogue *openStatusForm(const std::optional<RepairStatusModel> &status, QWidget *context)
{
    // The dialog owns its working copy: the list's record is changed only by the reload after
    // a save the server kept.
    auto *c = status ? new AddRepairStatusController(*status) : new AddRepairStatusController;
    auto *body = new QWidget;
    body->setObjectName(u"repairStatusForm"_s);
    c->setParent(body);
    auto *name = new FormView(c->nameForm);
    name->setMaxColumns(1);
    auto *type = new FormView(c->typeForm);
    type->setMaxColumns(1);
    auto *form = new FormView(c->restForm);
    form->setMaxColumns(1);

    // The type and, beside it, the colour button.
    auto *colorRow = new QHBoxLayout;
    colorRow->setSpacing(12);
    colorRow->addWidget(type, 1);
    auto *dot = new ColorDot(body);
    dot->setObjectName(u"statusColor"_s);
    const QPointer<AddRepairStatusController> guard(c);
    const auto paint = [guard, dot] {
        if (guard)
            dot->setColor(paintedColor(guard->shownColor()));
    };
    paint();
    QObject::connect(&c->color, &RxBase::changed, dot, paint);
    QObject::connect(dot, &QAbstractButton::clicked, body, [guard, body] {
        if (!guard)
            return;
        startTask(showColorPicker(guard->shownColor(), body->window()), body,
                  [guard](const QString &picked) {
                      if (guard)
                          guard->color = picked;
                  });
    });
    colorRow->addWidget(dot, 0, Qt::AlignBottom);

    auto *templateRow = new QHBoxLayout;
    templateRow->addStretch(1);
    templateRow->addWidget(
        new CustomText(u"Add a placeholder"_s, CustomText::style(12, 400), body));
    QPushButton *plus = plusButton(body);
    plus->setObjectName(u"addPlaceholder"_s);
    plus->setAccessibleName(u"Add a placeholder"_s);
    QObject::connect(plus, &QPushButton::clicked, body, [guard, body] {
        openPlaceholderPicker(
            [guard](const QString &value) {
                if (guard)
                    guard->addPlaceholder(value);
            },
            body->window());
    });
    templateRow->addWidget(plus);

    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(name);
    if (c->isEdit) {
        CustomText::Style small = CustomText::style(11, 400);
        small.color = ThemeHelper::roles().danger;
        auto *note = new CustomText(u"Note: The name change will also be reflected in all "
                                    u"assigned JobSheets and their reports"_s,
                                    small, body);
        note->setObjectName(u"renameNote"_s);
        column->addWidget(note);
    }
    column->addLayout(colorRow);
    column->addWidget(form);
    column->addLayout(templateRow);
    column->addStretch(1);
    return DialogFrame::show(
        c->title(), ui::scrolling(body),
        [guard]() -> QCoro::Task<bool> {
            if (!guard)
                co_return true;
            co_return co_await guard->addRepairStatusHandler();
        },
        {.dismissible = false, .dockedRight = true}, context);
}

} // namespace repair_status

RepairStatusView::RepairStatusView(QWidget *parent)
    : ScreenBase(u"Repair Status"_s, parent)
    , m_grid(new RecordGrid<RepairStatusModel>(repair_status::columns()))
{
    auto *c = controller<RepairStatusController>();
    if (!c)
        return;
    m_grid->setObjectName(u"repairStatusGrid"_s);
    // Every status on one page: the list is short and never paged.
    m_grid->setPageSize(0);
    const QPointer<RepairStatusController> guarded(c);
    addAction(u"Refresh"_s, u"refresh"_s, [guarded] {
        if (guarded)
            startTask(guarded->getData());
    });
    addAction(u"Add New"_s, u"plus"_s,
              [this] { repair_status::openStatusForm(std::nullopt, this); });
    bindList(this, m_grid, &c->repairStatusList, {.exports = false});
    m_grid->onAction(u"edit"_s, this, [this](const RepairStatusModel &status) {
        repair_status::openStatusForm(status, this);
    });
    m_grid->onAction(u"delete"_s, this, [guarded](const RepairStatusModel &status) {
        if (guarded)
            startTask(guarded->deleteHandler(status.id.value_or(QString())));
    });
}

RepairStatusSmallView::RepairStatusSmallView(QWidget *parent)
    : ScreenBase(u"Repair Status"_s, parent)
    , m_cards(new TileGrid)
{
    m_cards->setObjectName(u"statusCards"_s);
    auto *c = controller<RepairStatusController>();
    m_c = c;
    if (!c)
        return;
    const QPointer<RepairStatusController> guarded(c);
    addAction(u"Refresh"_s, u"refresh"_s, [guarded] {
        if (guarded)
            startTask(guarded->getData());
    });
    addAction(u"Add New"_s, u"plus"_s,
              [this] { repair_status::openStatusForm(std::nullopt, this); });
    m_cards->setColumns(1);
    m_cards->setSpacing(ui::space::normal);
    m_cards->setRowHeight([](qsizetype) { return 132; });
    m_cards->follow<RepairStatusModel>(
        c->repairStatusList,
        [this, guarded](const RepairStatusModel &status, qsizetype) -> QWidget * {
            return guarded ? statusCard(guarded, status, this) : nullptr;
        },
        TileGrid::Rebuild::onEveryChange);
    setBody(m_cards);
    connect(&c->repairStatusList, &RxBase::changed, this, &RepairStatusSmallView::showState);
    connect(&c->repairStatusList.isLoading, &RxBase::changed, this,
            &RepairStatusSmallView::showState);
    connect(this, &ScreenBase::refreshRequested, this, [guarded] {
        if (guarded)
            startTask(guarded->getData());
    });
    showState();
}

void RepairStatusSmallView::showState()
{
    if (!m_c)
        return;
    const api::RecordList<RepairStatusModel> &list = m_c->repairStatusList;
    if (list.isLoading() && list.isEmpty())
        showLoading();
    else if (const auto &error = list.error(); error && list.isEmpty())
        showError(api::failureText(*error));
    else if (list.isEmpty())
        showEmpty();
    else
        showContent();
}
