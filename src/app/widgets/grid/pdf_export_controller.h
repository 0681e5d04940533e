#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/pluto_export_template_model.h"
#include "app/utils/export/pdf_export_model.h"
#include "app/widgets/grid/data_grid.h"

#include <QObject>
#include <QPointer>

#include <QCoroTask>

#include <memory>
#include <vector>

#include "platform/secure_store.h"

// The state of the PDF export options panel: which of the grid's columns to print, extra empty
// columns with their widths, orientation, font size and rows per table, and the saved layouts
// of every report (the panel shows the current report's). Lives as long as the panel.
class PdfExportController : public QObject
{
    Q_OBJECT
public:
    // The secure-store key of the saved layouts of all reports.
    static inline const QString layoutsKey = QStringLiteral("exportLayouts");

    explicit PdfExportController(SecureStore *store, QObject *parent = nullptr);
    ~PdfExportController() override;

    GridState gridState;
    Rx<QString> tableType;
    RxList<QString> allHeaders;
    RxList<QString> selectedHeaders; // in the order they were ticked
    RxList<QString> customColumns;
    // One per extra column, in the same order; changed before customColumns says so.
    std::vector<std::unique_ptr<TextField>> customColumnWidthFields;
    ChoiceField orientation;
    TextField fontSizeField;
    TextField itemsPerPageField;
    TextField customColumnNameField;
    TextField templateNameField;
    // The report's layouts by id; choosing one applies it.
    ChoiceField templateChoice;
    Rx<bool> showTemplateForm{false};
    RxList<PlutoExportTemplateModel> templates;
    Rx<PlutoExportTemplateModel> selectedTemplate;

    void setDataOnInit(GridState grid, const QString &title);
    // The layouts of this report, in stored order.
    QList<PlutoExportTemplateModel> getTemplateList() const;
    QCoro::Task<> getAllTemplate();
    // Stores the whole list in one write; false when the store did not take it.
    QCoro::Task<bool> saveTemplate();
    QCoro::Task<> addTemplate();
    QCoro::Task<> addTemplateHandler(PlutoExportTemplateModel layout);
    void selectTemplateHandler(const PlutoExportTemplateModel &layout);
    QCoro::Task<> deleteTemplate();
    void addCustomColumnHandler();
    void removeCustomColumnHandler(qsizetype index);
    // A column's box ticked or cleared.
    void setHeaderSelected(const QString &title, bool selected);

    struct Answer
    {
        enum class Kind { cancel, stay, confirm } kind = Kind::cancel;
        PdfExportModel model;
    };
    // Confirm: cancel when no column is ticked, stay when a number does not read (the panel
    // stays as it is), else the settings record.
    Answer confirmHandler() const;

    // The weights of the printed grid columns (their current widths × 10 over the sum of all
    // visible columns' widths), then the extra columns' widths; nothing when one does not read.
    std::optional<std::vector<double>> getColumnWidths() const;

Q_SIGNALS:
    // The extra columns or their width fields were replaced: editors of the old fields go.
    void customColumnFieldsChanged();

private:
    // Old width fields go after the editors built on them, which the view drops at once.
    void replaceWidthFields(std::vector<std::unique_ptr<TextField>> fields, QStringList names);

    QPointer<SecureStore> m_store;
};
