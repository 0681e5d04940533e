#include "app/modules/add_spares/views/add_spares_view.h"

#include "app/core/container.h"
#include "app/core/toast_center.h"
#include "app/helpers/product_dropdown_search.h"
#include "app/helpers/quick_add_dialogs.h"
#include "app/modules/add_spares/controllers/add_spares_controller.h"
#include "app/session/session_state.h"
#include "app/theme/theme_data.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"

#include <QCheckBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLineEdit *figureField(const QString &name, const QString &hint)
{
    auto *field = new QLineEdit;
    field->setObjectName(name);
    field->setPlaceholderText(hint);
    // Digits with at most one decimal point.
    field->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"\\d*\\.?\\d*"_s), field));
    return field;
}

QWidget *captioned(const QString &caption, QWidget *field)
{
    auto *box = new QWidget;
    ui::setLayout(box, ui::column({new CustomText(caption, CustomText::style(12, 500)), field}, 4));
    return box;
}

QString plain(double value)
{
    QString out = QString::number(value, 'g', 15);
    if (!out.contains(u'.'))
        out += u".0"_s;
    return out;
}

// "Note" of one line: "Done" keeps the text typed (an empty one clears the note); any other
// closing keeps the note as it was.
void showLineNoteDialog(AddSparesController *c, qsizetype index, const QString &note,
                        QWidget *context)
{
    auto *body = new QWidget;
    auto *field = new QLineEdit(note);
    field->setObjectName(u"spareNoteField"_s);
    field->setPlaceholderText(u"Add IMEI / SN / Note"_s);
    ui::setLayout(
        body,
        ui::column({new CustomText(u"Add IMEI / SN / Note"_s, CustomText::style(12, 500)), field},
                   4),
        {ui::space::large, ui::space::normal, ui::space::large, 0});
    const QPointer<AddSparesController> held(c);
    const QPointer<QLineEdit> typed(field);
    DialogFrame::show(u"Note"_s, body, DialogFrame::atOnce([held, index, typed] {
                          if (held && typed)
                              held->updateLineNoteHandler(index, typed->text());
                          return true;
                      }),
                      {.width = 420, .saveTitle = u"Done"_s}, context);
}

QCoro::Task<bool> nothingSaved()
{
    co_return false;
}

} // namespace

AddSparesView::AddSparesView(AddSparesController *controller, bool small, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_search(new ProductDropDownSearch(PickerOptions{.hintText = u"Search Product"_s}))
    , m_quantity(figureField(u"spareQuantity"_s, u"Qty"_s))
    , m_cost(figureField(u"spareCost"_s, u"Cost"_s))
    , m_price(figureField(u"sparePrice"_s, u"Billabe"_s))
    , m_hidden(new QCheckBox(small ? u"Hide"_s : u"Hidden"_s))
    , m_lines(new QGridLayout)
    , m_totals(new CustomText(QString(), CustomText::style(13, 500)))
    , m_small(small)
{
    setObjectName(u"addSpares"_s);
    m_search->setObjectName(u"spareProductSearch"_s);
    m_hidden->setObjectName(u"spareHidden"_s);
    m_totals->setObjectName(u"spareTotals"_s);
    auto *add = new QPushButton(u"Add"_s);
    add->setObjectName(u"spareAdd"_s);
    setThemeRole(add, u"primary"_s);
    AddSparesController *c = controller;
    const QPointer<AddSparesView> self(this);
    m_search->onSelected([c, self](const ProductModel &product) {
        c->selectProductHandler(product);
        if (self)
            self->m_quantity->setFocus();
    });
    m_search->setNextFocus(m_quantity);
    connect(m_quantity, &QLineEdit::textEdited, this,
            [c](const QString &t) { c->staticProductLine.quantity = t; });
    connect(m_cost, &QLineEdit::textEdited, this,
            [c](const QString &t) { c->staticProductLine.purchasePrice = t; });
    connect(m_price, &QLineEdit::textEdited, this,
            [c](const QString &t) { c->staticProductLine.salePrice = t; });
    connect(m_hidden, &QCheckBox::toggled, this, [c, small](bool on) { c->setHidden(on, !small); });
    connect(m_quantity, &QLineEdit::returnPressed, m_cost, qOverload<>(&QWidget::setFocus));
    connect(m_cost, &QLineEdit::returnPressed, m_price, qOverload<>(&QWidget::setFocus));
    connect(m_price, &QLineEdit::returnPressed, add, &QPushButton::click);
    connect(add, &QPushButton::clicked, this, [c, self] {
        startTask(c->confirmAddProductHandler());
        if (self)
            self->m_search->lineEdit()->setFocus();
    });
    connect(c, &AddSparesController::entryChanged, this, &AddSparesView::showEntry);
    connect(c, &AddSparesController::variationPickRequested, this,
            [c, self](const ProductModel &product, const QList<ProductVariationModel> &batches) {
                startTask(selectVariationHandlerView(product, batches, self), c,
                          [c, product](const std::optional<ProductVariationModel> &batch) {
                              if (batch)
                                  c->addProductHandler(product, *batch);
                          });
            });
    connect(&c->spareLines, &RxBase::changed, this, &AddSparesView::showLines);

    auto *column = ui::column({}, ui::space::normal);
    if (small) {
        column->addWidget(captioned(u"Product"_s, m_search));
        auto *figures = ui::row({}, ui::space::normal);
        figures->addWidget(captioned(u"Quantity"_s, m_quantity), 1);
        figures->addWidget(captioned(u"Purchase Price"_s, m_cost), 1);
        column->addLayout(figures);
        auto *last = ui::row({}, ui::space::normal);
        last->addWidget(captioned(u"Sale Price"_s, m_price), 1);
        last->addWidget(m_hidden, 0, Qt::AlignBottom);
        last->addWidget(add, 0, Qt::AlignBottom);
        column->addLayout(last);
    } else {
        auto *entry = ui::row({}, ui::space::normal);
        entry->addWidget(captioned(u"Search Product"_s, m_search), 4);
        entry->addWidget(captioned(u"Qty"_s, m_quantity), 1);
        entry->addWidget(captioned(u"Cost"_s, m_cost), 1);
        entry->addWidget(captioned(u"Billabe"_s, m_price), 1);
        entry->addWidget(m_hidden, 0, Qt::AlignBottom);
        entry->addWidget(add, 0, Qt::AlignBottom);
        column->addLayout(entry);
    }
    auto *lines = new QWidget;
    lines->setObjectName(u"spareLines"_s);
    m_lines->setContentsMargins(0, 0, 0, 0);
    lines->setLayout(m_lines);
    column->addWidget(ui::divider());
    // The lines scroll inside a fixed room: the dialog keeps the size it opened with.
    auto *holder = new QWidget;
    ui::setLayout(holder, ui::column({lines, ui::stretch()}));
    QScrollArea *scroll = ui::scrolling(holder);
    scroll->setMinimumHeight(280);
    column->addWidget(scroll, 1);
    CustomText::Style totals = CustomText::style(13, 500, Qt::AlignRight, 1);
    m_totals->setStyle(totals);
    column->addWidget(m_totals);
    m_totals->setVisible(!small);
    ui::setLayout(this, column, {ui::space::large, ui::space::normal, ui::space::large, 0});
    showEntry();
    showLines();
}

AddSparesView::~AddSparesView()
{
    // Every closing empties the entry for the next sheet: once this view hears no more of it, so
    // the emptied list does not rebuild a view its dialog is taking down.
    if (AddSparesController *c = m_controller) {
        disconnect(c, nullptr, this, nullptr);
        disconnect(&c->spareLines, nullptr, this, nullptr);
        c->resetHandler();
    }
}

void AddSparesView::showEntry()
{
    const AddSparesController *c = m_controller;
    if (!c)
        return;
    const AddSparesController::EntryLine &e = c->staticProductLine;
    m_search->setText(e.productName);
    m_quantity->setText(e.quantity);
    m_cost->setText(e.purchasePrice);
    m_price->setText(e.salePrice);
    const QSignalBlocker quiet(m_hidden);
    m_hidden->setChecked(e.isHidden);
}

void AddSparesView::showLines()
{
    AddSparesController *c = m_controller;
    if (!c)
        return;
    while (QLayoutItem *item = m_lines->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QStringList headers{u"S/n"_s,  u"Item Name"_s, u"Qty"_s,
                              u"Cost"_s, u"Billable"_s,  QString()};
    for (int k = 0; k < headers.size(); ++k)
        m_lines->addWidget(new CustomText(headers[k], CustomText::style(13, 500)), 0, k);
    const QList<SparesUsedModel> lines = c->spareLines();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const SparesUsedModel &line = lines[i];
        const int row = int(i) + 1;
        m_lines->addWidget(new CustomText(QString::number(row)), row, 0);
        auto *name = new QWidget;
        auto *nameColumn = ui::column(
            {new CustomText(line.item ? line.item->name.value_or(QString()) : QString())}, 2);
        if (line.lineNote && !line.lineNote->isEmpty()) {
            CustomText::Style small = CustomText::style(11, 400);
            small.color = ThemeHelper::roles().muted;
            nameColumn->addWidget(new CustomText(*line.lineNote, small));
        }
        if (line.currentStatus && !line.currentStatus->isEmpty()) {
            CustomText::Style status = CustomText::style(11, 500);
            status.color = ThemeHelper::roles().warning;
            auto *s = new CustomText(*line.currentStatus, status);
            s->setObjectName(u"spareLineStatus"_s);
            nameColumn->addWidget(s);
        }
        auto *nameRow = ui::row({}, 6);
        nameRow->addLayout(nameColumn, 1);
        auto *noteButton = new QPushButton(u"Note"_s);
        noteButton->setObjectName(u"spareNote"_s);
        setThemeRole(noteButton, u"outlined"_s);
        const QString note = line.lineNote.value_or(QString());
        const QPointer<AddSparesView> self(this);
        connect(noteButton, &QPushButton::clicked, this,
                [c, i, note, self] { showLineNoteDialog(c, i, note, self); });
        nameRow->addWidget(noteButton, 0, Qt::AlignTop);
        ui::setLayout(name, nameRow);
        m_lines->addWidget(name, row, 1);
        auto *steps = new QWidget;
        auto *less = new QPushButton(u"-"_s);
        less->setObjectName(u"spareLess"_s);
        auto *more = new QPushButton(u"+"_s);
        more->setObjectName(u"spareMore"_s);
        for (QPushButton *b : {less, more}) {
            b->setFixedSize(28, 28);
            setThemeRole(b, u"outlined"_s);
        }
        connect(less, &QPushButton::clicked, this, [c, i] { c->qtyDecrement(i); });
        connect(more, &QPushButton::clicked, this, [c, i] { c->qtyIncrement(i); });
        ui::setLayout(
            steps, ui::row({less, new CustomText(QString::number(line.qty.value_or(0))), more}, 4));
        m_lines->addWidget(steps, row, 2);
        m_lines->addWidget(new CustomText(plain(line.cost.value_or(0))), row, 3);
        m_lines->addWidget(new CustomText(plain(line.salePrice.value_or(0))), row, 4);
        if (m_small)
            continue;
        auto *remove = new QPushButton(u"Remove"_s);
        remove->setObjectName(u"spareRemove"_s);
        setThemeRole(remove, u"outlined"_s);
        connect(remove, &QPushButton::clicked, this, [c, i] { c->removeItemLineHandler(i); });
        m_lines->addWidget(remove, row, 5);
    }
    m_lines->setColumnStretch(1, 4);
    m_totals->setText(u"Total   "_s + plain(c->totalQty()) + u"   "_s +
                      formatting::amount(c->totalCost(), 2) + u"   "_s +
                      formatting::amount(c->totalSalePrice(), 2));
}

CustomDialogue *addSparesHandler(const JobSheetModel &jobSheet, std::function<void()> onDone,
                                 QWidget *context)
{
    if (!SessionState::granted({u"JobSheet Status Update"_s})) {
        snackbarV2(AlertType::error, u"You Are Not Authorized For This"_s);
        return nullptr;
    }
    if (jobSheet.isInvoiced.value_or(false)) {
        snackbarV2(AlertType::error, u"Already Invoiced, Cannot Edit"_s);
        return nullptr;
    }
    auto *c = Container::find<AddSparesController>();
    if (!c) {
        c = new AddSparesController;
        Container::put(c);
    }
    c->resetHandler();
    c->setDataOnInit(jobSheet);
    const QPointer<AddSparesController> held(c);
    QWidget *window = context ? context->window() : nullptr;
    const int width = window ? window->width() * 9 / 10 : 900;
    const bool small = window && window->width() < 768;
    CustomDialogue *dialog = DialogFrame::show(
        small ? u"Add Spares"_s : u"Add Spares - "_s + jobSheet.jobSheetNo.value_or(QString()),
        new AddSparesView(c, small), [held] { return held ? held->saveHandler() : nothingSaved(); },
        {.width = width, .dismissible = false, .then = onDone}, context);
    return dialog;
}
