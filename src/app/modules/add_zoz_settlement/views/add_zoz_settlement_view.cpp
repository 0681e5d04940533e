#include "app/modules/add_zoz_settlement/views/add_zoz_settlement_view.h"

#include "app/modules/add_zoz_settlement/controllers/add_zoz_settlement_controller.h"
#include "app/routes/page_stack.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/dialog_keys.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/segmented_control_with_actions.h"
#include "app/widgets/switch_to_desktop_mod_view.h"

#include <QCheckBox>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

using VoucherLine = zoz_settlement_model::VoucherLine;

constexpr int tableHeight = 260;

QString twoPlaces(const std::optional<double> &value)
{
    return formatting::amount(value.value_or(0), 2);
}

QWidget *centredBox(QCheckBox *box)
{
    return ui::widget(ui::row({ui::stretch(), box, ui::stretch()}, 0));
}

} // namespace

AddZozSettlementLargescreenView::AddZozSettlementLargescreenView(QWidget *parent)
    : ScreenBase(QString(), parent)
{
    setObjectName(u"addZozSettlementView"_s);
    auto *c = controller<AddZozSettlementController>();
    m_controller = c;
    if (!c)
        return;
    const auto showTitle = [this, c] { setTitle(c->title()); };
    rx::observe(this, {&c->account}, showTitle);
    showTitle();

    QVariantList segments;
    for (const QString &type : AddZozSettlementController::voucherTypes())
        segments.append(type);
    // Also the segment already chosen: a tap asks for its vouchers again.
    m_types = new SegmentedControlWithActions(segments, c->selectedTypeIndex(),
                                              [c](int index) { c->selectType(index); });
    m_types->setObjectName(u"zozTypes"_s);
    // The control keeps no choice of its own: it shows the controller's.
    rx::observe(m_types, {&c->selectedTypeIndex},
                [this, c] { m_types->setSelectedIndex(c->selectedTypeIndex()); });

    // ---- The open vouchers of the type.
    EntryColumns<LedgerAioItemModel> open;
    const QPointer<AddZozSettlementController> o(c);
    open.widget(u"Select"_s,
                [o](qsizetype line) -> QWidget * {
                    auto *box = new QCheckBox;
                    box->setObjectName(u"zozOpenTick"_s);
                    const auto show = [o, box, line] {
                        if (!o || line >= o->shownVouchers.size())
                            return;
                        const QSignalBlocker quiet(box);
                        box->setChecked(o->isVoucherAlreadyAdded(
                            o->shownVouchers.at(line).id.value_or(QString())));
                    };
                    rx::observe(box, {&o->voucherLines, &o->shownVouchers}, show);
                    show();
                    QObject::connect(box, &QCheckBox::clicked, box, [o, line] {
                        if (o && line < o->shownVouchers.size())
                            o->handleSelectVoucher(o->shownVouchers.at(line));
                    });
                    return centredBox(box);
                },
                {.stretch = 2});
    open.shown(u"Voucher No"_s,
               [](const LedgerAioItemModel &v) { return v.voucherNo.value_or(QString()); },
               {.stretch = 3, .align = Qt::AlignCenter});
    open.shown(u"Account"_s,
               [](const LedgerAioItemModel &v) {
                   return v.to ? v.to->name.value_or(QString()) : QString();
               },
               {.stretch = 3, .align = Qt::AlignCenter});
    open.shown(u"Amount"_s, [](const LedgerAioItemModel &v) { return twoPlaces(v.amount); },
               {.stretch = 3});
    open.shown(u"Due"_s, [](const LedgerAioItemModel &v) { return twoPlaces(v.byDue); },
               {.stretch = 3});
    m_open = new EntryTable<LedgerAioItemModel>(EntryTable<LedgerAioItemModel>::FixedLines{},
                                                c->shownVouchers, open);
    m_open->setObjectName(u"zozOpenVouchers"_s);
    m_open->setFixedHeight(tableHeight);

    // The tick over the table: every listed voucher in, or all out once all are in.
    m_all = new QCheckBox(u"Select All"_s);
    m_all->setObjectName(u"zozSelectAll"_s);
    const auto showAll = [this, c] {
        const QSignalBlocker quiet(m_all);
        m_all->setChecked(c->allListedAdded());
    };
    rx::observe(m_all, {&c->voucherLines, &c->shownVouchers}, showAll);
    showAll();
    connect(m_all, &QCheckBox::clicked, this, [c] { c->selectAllVouchers(); });

    // ---- The vouchers chosen, of every type.
    EntryColumns<VoucherLine> chosen;
    chosen.widget(u"Select"_s,
                  [o](qsizetype line) -> QWidget * {
                      auto *box = new QCheckBox;
                      box->setObjectName(u"zozChosenTick"_s);
                      box->setChecked(true);
                      QObject::connect(box, &QCheckBox::clicked, box, [o, line] {
                          if (o && line < o->voucherLines.size())
                              o->removeVoucherHandler(
                                  o->voucherLines.at(line).voucherId.value_or(QString()));
                      });
                      return centredBox(box);
                  },
                  {.stretch = 2});
    chosen.shown(u"Voucher No"_s,
                 [](const VoucherLine &l) { return l.voucherNo.value_or(QString()); },
                 {.stretch = 3, .align = Qt::AlignCenter});
    chosen.shown(u"Type"_s,
                 [](const VoucherLine &l) { return l.voucherType.value_or(QString()).toUpper(); },
                 {.stretch = 3, .align = Qt::AlignCenter});
    chosen.shown(u"Amount"_s, [](const VoucherLine &l) { return twoPlaces(l.amount); },
                 {.stretch = 3});
    m_selected =
        new EntryTable<VoucherLine>(EntryTable<VoucherLine>::FixedLines{}, c->voucherLines, chosen);
    m_selected->setObjectName(u"zozSelectedVouchers"_s);
    m_selected->setFixedHeight(tableHeight);

    auto *narration = new FormView({c->narrationText});
    narration->setColumns(1);
    CancelButtonOptions cancelLook;
    cancelLook.onTap = [] { PageStack::back(); };
    SaveButtonOptions saveLook;
    saveLook.onTap = [o] {
        if (o)
            startTask(o->save());
    };
    auto *cancel = new CancelButton(cancelLook);
    auto *save = new SaveButton(saveLook);
    cancel->setObjectName(u"zozCancel"_s);
    save->setObjectName(u"zozSave"_s);

    auto *heading = new CustomText(u"Selected Vouchers"_s, CustomText::style(16, 600));
    auto *content = ui::widget(
        ui::column({ui::row({m_types, ui::stretch()}, 0), m_all, m_open, heading, m_selected,
                    ui::row({ui::Item(narration).grow(1), ui::stretch(1)}, 0),
                    ui::row({ui::stretch(), cancel, save}, ui::space::large), ui::stretch()},
                   ui::space::normal),
        ui::pagePadding(this));
    setBody(ui::scrolling(content));
    const auto busy = [this, c] {
        if (c->isLoading())
            showLoading();
        else
            showContent();
    };
    rx::observe(this, {&c->isLoading}, busy);
    busy();
    dialog_keys::onSave(this, [o] {
        if (o)
            startTask(o->save());
    });
}

QWidget *addZozSettlementSmallscreenView(QWidget *parent)
{
    auto *page = new ScreenBase(u"Add ZOZ Settlement"_s, parent);
    page->setTitleAlignment(Qt::AlignCenter);
    page->setBody(new SwitchToDesktopModView(true));
    return page;
}
