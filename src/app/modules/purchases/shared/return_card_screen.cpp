#include "app/modules/purchases/shared/return_card_screen.h"

#include "app/helpers/entry_screen.h"
#include "app/modules/purchases/shared/purchase_entry_core.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/custom_input_form_field.h"
#include "app/widgets/form_view.h"
#include "app/widgets/layout_builder.h"

using namespace Qt::StringLiterals;

ReturnCardScreen::ReturnCardScreen(PurchaseEntryCore &entry, Shape shape, QWidget *parent)
    : LineCardScreen(entry.title(), parent)
    , m_entry(&entry)
    , m_lineSheet(std::move(shape.lineSheet))
{
    setObjectName(shape.name);
    setBackHandler([this, leave = shape.leave] { leave(this); });
    m_list = purchase_line_sheet::returnLineCards(
        entry, {.cartName = shape.cartName,
                .totalName = shape.totalName,
                .saveName = shape.saveName,
                .onSearch = std::move(shape.openSearch),
                .onSave = [this] { openConfirmationSheet(); },
                .onOpen = [this](qsizetype line) { openLineSheet(line); }});
    setBody(m_list);
}

BottomSheetMobile *ReturnCardScreen::openLineSheet(qsizetype line)
{
    if (!m_entry)
        return nullptr;
    return purchase_line_sheet::open(this, *m_entry, line, m_lineSheet);
}

QCoro::Task<> ReturnCardScreen::selectDateAndTime()
{
    if (m_entry)
        co_await purchase_line_sheet::pickDate(*m_entry, this);
}

QList<QWidget *> ReturnCardScreen::confirmHead()
{
    if (!m_entry)
        return {};
    entry_screen::bindAccountPicker(m_entry->supplier, this, {}, {});
    auto *supplierForm = new FormView({m_entry->supplier});
    supplierForm->setColumns(1);
    CustomInputFormField *date = purchase_line_sheet::dateField(*m_entry, this);
    auto *refNo = new FormView({m_entry->refNoController});
    refNo->setColumns(1);
    return {supplierForm, ui::widget(ui::row({ui::Item(ui::formRow(u"Date"_s, date)).grow(1),
                                              ui::Item(refNo).grow(1)}))};
}
