#pragma once

#include "app/core/form_field.h"
#include "app/data/models/sale_model.h"
#include "app/widgets/buttons/cancel_button.h"
#include "app/widgets/form_view.h"
#include "app/widgets/grid/record_grid.h"
#include "app/widgets/screen_base.h"
#include "app/widgets/tile_grid.h"

#include <QPointer>

// "/import-sales-from-excel": the choices of the import in two rows of fields with "Generate",
// the rows that could not be used, the preview of the sales with their totals, and "Save". A
// window narrower than 768 is asked to use the desktop layout instead.
class ImportSalesFromExcelView : public ScreenBase
{
    Q_OBJECT
public:
    explicit ImportSalesFromExcelView(QWidget *parent = nullptr);

    // The large layout's parts while it is shown; null otherwise.
    FormView *choices() const { return m_choices; }
    FormView *columnsForm() const { return m_columnsForm; }
    QWidget *generateButton() const { return m_generate; }
    TileGrid *errorLog() const { return m_errors; }
    RecordGrid<SaleModel> *preview() const { return m_preview; }
    SaveButton *saveButton() const { return m_save; }

    static grid::RecordColumns<SaleModel> previewColumns();

private:
    QWidget *buildLarge(QWidget *parent);

    FormGroup m_first;
    FormGroup m_second;
    QPointer<FormView> m_choices;
    QPointer<FormView> m_columnsForm;
    QPointer<QWidget> m_generate;
    QPointer<TileGrid> m_errors;
    QPointer<RecordGrid<SaleModel>> m_preview;
    QPointer<SaveButton> m_save;
};
