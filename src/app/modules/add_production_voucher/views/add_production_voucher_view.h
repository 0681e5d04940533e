#pragma once

#include "app/data/models/production_voucher_model.h"
#include "app/modules/add_production_voucher/controllers/add_production_voucher_controller.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

class CustomText;
class FormView;

class SaveButton;

// "/add-production-voucher": the large layout from 768 logical pixels of width, the read-only
// cards below.
QWidget *addProductionVoucherPage(AddProductionVoucherController *controller);

// What a table row shows of a line: the line and its texts as typed.
struct ProductionEntryRow
{
    production_voucher_model::EdLine line;
    QString first;  // a consumed line's Used, a produced line's quantity
    QString second; // a consumed line's Wastage, a produced line's rate
};

// The header, Generate and the cost lines, the produced and the consumed tables with their
// totals, Cancel and Save.
class AddProductionVoucherLargeScreenView : public ScreenBase
{
    Q_OBJECT
public:
    enum ConsumedColumn { cSn, cItem, cBatches, cUsed, cWastage, cNet, cUnit, cRate, cAmount };
    enum ProducedColumn { pSn, pItem, pQty, pUnit, pRate, pAmount };

    explicit AddProductionVoucherLargeScreenView(AddProductionVoucherController *controller,
                                                 QWidget *parent = nullptr);
    ~AddProductionVoucherLargeScreenView() override;

    FormView *header() const { return m_header; }
    FormView *bomForm() const { return m_bomForm; }
    EntryTable<ProductionEntryRow> *consumedTable() const { return m_consumedTable; }
    EntryTable<ProductionEntryRow> *producedTable() const { return m_producedTable; }
    SaveButton *saveButton() const { return m_save; }
    SaveButton *generateButton() const { return m_generate; }
    // The batches of consumed line `line`, in the "Batch Wise Entry" dialog.
    void openBatches(qsizetype line);

private:
    void refreshRows();

    QPointer<AddProductionVoucherController> m_controller;
    RxList<ProductionEntryRow> m_consumed;
    RxList<ProductionEntryRow> m_produced;
    FormView *m_header = nullptr;
    FormView *m_bomForm = nullptr;
    EntryTable<ProductionEntryRow> *m_consumedTable = nullptr;
    EntryTable<ProductionEntryRow> *m_producedTable = nullptr;
    SaveButton *m_save = nullptr;
    SaveButton *m_generate = nullptr;
};

// The header one field a line, Generate, the lines as cards (no editing, no batches), and the
// bar of Cancel and Save.
class AddProductionVoucherSmallScreenView : public ScreenBase
{
    Q_OBJECT
public:
    explicit AddProductionVoucherSmallScreenView(AddProductionVoucherController *controller,
                                                 QWidget *parent = nullptr);

    FormView *header() const { return m_header; }
    SaveButton *saveButton() const { return m_save; }

private:
    QPointer<AddProductionVoucherController> m_controller;
    FormView *m_header = nullptr;
    SaveButton *m_save = nullptr;
};
