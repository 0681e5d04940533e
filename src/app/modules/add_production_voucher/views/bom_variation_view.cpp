#include "app/modules/add_production_voucher/views/bom_variation_view.h"

#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_dialogue.h"
#include "app/widgets/custom_drop_down_list.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_buttons.h"
#include "app/widgets/dialog_frame.h"
#include "app/widgets/dialog_keys.h"
#include "app/widgets/layout_builder.h"

#include <QComboBox>

using namespace Qt::StringLiterals;
using Variation = production_voucher_model::Variation;

namespace {

constexpr int shares[] = {1, 5, 3, 2, 2, 3};

QString batchInfoText(const Variation &row)
{
    const ProductVariationModel batch = row.variation.value_or(ProductVariationModel{});
    QStringList lines{u"SKU: "_s + batch.subSku.value_or(QString()),
                      u"Batch: "_s + batch.batchId.value_or(QString())};
    for (const auto &attribute : {batch.variation1, batch.variation2, batch.variation3}) {
        if (attribute && attribute->value)
            lines.append((attribute->id ? attribute->id->name.value_or(QString()) : QString()) +
                         u": "_s + attribute->value.value_or(QString()));
    }
    return lines.join(u'\n');
}

QString twoPlaces(std::optional<double> value)
{
    return formatting::amount(value.value_or(0), 2);
}

double costOf(const Variation &row)
{
    if (!row.variation)
        return 0;
    return row.variation->purchasePriceExc.value_or(0) +
           row.variation->purchasePriceTax.value_or(0);
}

} // namespace

BomVariationView::BomVariationView(BomVariationController *c,
                                   std::function<void(const QList<Variation> &)> done,
                                   QWidget *parent)
    : ScreenBase(u"Batch Wise Entry"_s, parent)
    , m_controller(c)
    , m_done(std::move(done))
{
    setObjectName(u"batchWiseEntry"_s);
    setTitleAlignment(Qt::AlignCenter);

    // The way of spreading the consumption over the batches is not offered yet: the selector
    // keeps showing "FIFO" and the button does nothing; quantities are typed row by row.
    m_method =
        new CustomDropDownList(QString(), {{u"fifo"_s, u"FIFO"_s}, {u"lifo"_s, u"LIFO"_s}},
                               [](const QString &, QWidget *) {}, {.initialvalue = u"fifo"_s});
    m_method->setObjectName(u"batchMethod"_s);
    m_method->setFixedWidth(100);
    connect(m_method->comboBox(), &QComboBox::currentIndexChanged, m_method, [this](int index) {
        if (index != 0)
            QMetaObject::invokeMethod(
                m_method, [this] { m_method->setValue(u"fifo"_s); }, Qt::QueuedConnection);
    });
    RoundedIconButton::Options sparkle;
    sparkle.icon = u":/assets/icons/sparkle.svg"_s;
    sparkle.iconColor = ThemeHelper::roles().primary;
    sparkle.onTap = [] {};
    m_distribute = new RoundedIconButton(sparkle);
    m_distribute->setObjectName(u"batchDistribute"_s);

    const auto cell = [](int column, EntryCell shape = {}) {
        shape.stretch = shares[column];
        return shape;
    };
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    EntryColumns<Variation> columns;
    columns.stop(u"S.No"_s,
                 cell(sn, {.hintOf = [](qsizetype line) { return QString::number(line + 1); }}));
    columns.shown(u"Batch Info"_s, &batchInfoText, cell(batchInfo, {.align = left}));
    columns.shown(
        u"Available Stock"_s, [](const Variation &r) { return twoPlaces(r.availableStock); },
        cell(availableStock));
    columns.shown(
        u"Purchase Cost"_s, [](const Variation &r) { return formatting::amount(costOf(r), 2); },
        cell(purchaseCost));
    columns.shown(
        u"Sale Price"_s,
        [](const Variation &r) {
            return twoPlaces(r.variation ? r.variation->salePriceInc : std::nullopt);
        },
        cell(salePrice));
    const QPointer guarded(c);
    columns.text(
        u"Consumption"_s, [](const Variation &r) { return formatting::plainNumber(r.quantity); },
        [guarded](qsizetype line, const QString &typed) {
            if (guarded)
                guarded->setConsumption(line, typed);
        },
        cell(consumption, {.hint = u"Enter Consumed Quantity"_s,
                           .filter = EntryTableBase::numberFilter.toString()}));
    m_table = new EntryTable<Variation>(EntryTable<Variation>::FixedLines{}, c->batchRows, columns);
    m_table->setObjectName(u"batchRows"_s);
    m_table->setLineHeight([](qsizetype) { return 70; });
    // Nothing while the batches load or when there are none.
    const auto showTable = [this, guarded] {
        m_table->setVisible(guarded && !guarded->batchRows.isEmpty());
    };
    showTable();
    connect(&c->batchRows, &RxBase::changed, m_table, showTable);

    auto *cancelButton = new CancelButton({.onTap = [this] { cancel(); }});
    cancelButton->setObjectName(u"batchCancel"_s);
    cancelButton->setFixedSize(200, 45);
    auto *saveButton = new SaveButton({.onTap = [this] { save(); }});
    saveButton->setObjectName(u"batchSave"_s);
    saveButton->setFixedSize(200, 45);
    setBackHandler([this] { cancel(); });
    dialog_keys::onEscape(this, [this] { cancel(); });

    setBody(
        ui::widget(ui::column({ui::widget(ui::row({ui::stretch(), m_method, m_distribute})),
                               ui::Item(m_table).grow(1),
                               ui::widget(ui::row({ui::stretch(), cancelButton, saveButton}, 20))}),
                   QMargins(16, 8, 16, 16)));
}

BomVariationView::~BomVariationView()
{
    // The table reads the controller's rows as it goes: it goes first.
    delete m_table;
}

void BomVariationView::finish(const QList<Variation> &result)
{
    // Once: the dialog may be closing already when a second press arrives.
    auto done = std::exchange(m_done, {});
    if (done)
        done(result);
    CustomDialogue::closeWith(this, {});
}

void BomVariationView::save()
{
    if (m_controller)
        finish(m_controller->saveResult());
}

void BomVariationView::cancel()
{
    if (m_controller)
        finish(m_controller->cancelResult());
}

BomVariationView *BomVariationView::open(QList<Variation> batches, const ProductModel &product,
                                         const QString &locationId,
                                         std::function<void(const QList<Variation> &)> done,
                                         QWidget *context)
{
    auto *controller = new BomVariationController;
    auto *view = new BomVariationView(controller, std::move(done));
    controller->setParent(view);
    DialogFrame::present(view, {.sheetAtEveryWidth = true, .dismissible = false}, context);
    startTask(controller->setDataOnInit(std::move(batches), product, locationId));
    return view;
}
