#pragma once

#include "app/modules/add_bom/controllers/add_bom_controller.h"
#include "app/modules/add_bom/controllers/bom_line.h"
#include "app/widgets/entry_table.h"
#include "app/widgets/screen_base.h"

#include <QPointer>

class CustomDialogue;
class FormView;
class QVBoxLayout;
class SaveButton;

// "/add-bom": the entry with its two tables from 768 logical pixels of width, the card lists
// with their sheets below.
QWidget *addBomPage(AddBomController *controller);

// The header's name and narration, output product, quantity and expenses, then the raw
// materials and the by-products, each a table with its entry row and its total, over Cancel and
// Save. Alt+Enter saves from any field.
class AddBomLargeScreenView : public ScreenBase
{
    Q_OBJECT
public:
    // The columns of both tables.
    enum Column { sn, sku, item, quantity, unit, action };

    explicit AddBomLargeScreenView(AddBomController *controller, QWidget *parent = nullptr);

    EntryTable<BomLine> *table(AddBomController::Kind kind) const;
    FormView *header() const { return m_header; }
    FormView *outputForm() const { return m_output; }
    SaveButton *saveButton() const { return m_save; }

private:
    EntryTable<BomLine> *makeTable(AddBomController::Kind kind);
    void confirm(AddBomController::Kind kind);

    QPointer<AddBomController> m_controller;
    FormView *m_header = nullptr;
    FormView *m_output = nullptr;
    EntryTable<BomLine> *m_raw = nullptr;
    EntryTable<BomLine> *m_by = nullptr;
    SaveButton *m_save = nullptr;
};

// The same header stacked, the lines as cards with their totals, a "+" a list that opens its
// sheet, and the bar of Cancel and Save.
class AddBomSmallScreenView : public ScreenBase
{
    Q_OBJECT
public:
    explicit AddBomSmallScreenView(AddBomController *controller, QWidget *parent = nullptr);

    // The sheet that adds lines to the kind's list; it stays open after a line added by Enter.
    CustomDialogue *openSheet(AddBomController::Kind kind);
    FormView *header() const { return m_header; }
    SaveButton *saveButton() const { return m_save; }

private:
    QWidget *cardList(AddBomController::Kind kind);

    QPointer<AddBomController> m_controller;
    FormView *m_header = nullptr;
    SaveButton *m_save = nullptr;
};
