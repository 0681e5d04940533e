#pragma once

#include "app/utils/export/pdf_export_model.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class CheckField;
class CustomExpansionTile;
class FormView;
class PdfExportController;
class QVBoxLayout;
class SideDialogueWrapper;

// The PDF export options panel, "PDF Export Options": the report's saved layouts, a box per
// column, the extra columns, the orientation, the font size and the rows per table, and the
// save form of a layout; Cancel and Confirm at the foot. Confirm puts the settings record into
// `answer` and closes the panel; Cancel closes it with `answer` left empty.
class PdfExportView : public QWidget
{
    Q_OBJECT
public:
    using Answer = std::shared_ptr<std::optional<PdfExportModel>>;

    PdfExportView(PdfExportController *controller, Answer answer, QWidget *parent = nullptr);
    ~PdfExportView() override;

    PdfExportController *controller() const { return m_controller; }
    SideDialogueWrapper *frame() const { return m_frame; }
    CustomExpansionTile *customColumnSection() const { return m_customSection; }
    // The check box field of a column title; null for a title the grid does not show.
    CheckField *headerField(const QString &title) const;
    FormView *numbersForm() const { return m_numbers; }
    void confirm();

private:
    void showTemplates();
    void showHeaders();
    void showCustomColumns();

    PdfExportController *m_controller;
    Answer m_answer;
    SideDialogueWrapper *m_frame = nullptr;
    QWidget *m_templateRow = nullptr;
    QWidget *m_deleteButton = nullptr;
    QVBoxLayout *m_headerBox = nullptr;
    QWidget *m_headers = nullptr;
    std::vector<std::unique_ptr<CheckField>> m_headerFields;
    CustomExpansionTile *m_customSection = nullptr;
    QVBoxLayout *m_customBox = nullptr;
    QWidget *m_customColumns = nullptr;
    FormView *m_numbers = nullptr;
    QWidget *m_saveLink = nullptr;
    QWidget *m_saveForm = nullptr;
};
