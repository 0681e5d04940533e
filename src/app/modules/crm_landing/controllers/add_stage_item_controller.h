#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/stage_item_model.h"

#include <QObject>
#include <QPointer>

#include <QCoroTask>

#include <optional>

class CrmBoardController;

// The lead dialog's working copy: a new lead or a copy of the one edited, its form fields, tags
// and custom-field lines, so that Cancel or a refused save leaves the board's lead as it was;
// the board shows the edit once the server has kept it and the page is read again.
class AddStageItemController : public QObject
{
    Q_OBJECT
public:
    // What an opener gives: whether it edits, the lead, the pipeline and the stage a new lead
    // goes into (each may be absent).
    struct Opening
    {
        bool isEdit = false;
        std::optional<StageItemModel> lead;
        std::optional<PipeLineModel> pipeline;
        std::optional<StageModel> stage;
    };

    AddStageItemController(CrmBoardController *board, Opening opening, QObject *parent = nullptr);

    const bool isEdit;
    const PipeLineModel pipeline;
    Rx<bool> isSaving{false};

    TextField name;
    PickerField<UserModel> staff;
    CheckField autoCreateContact{QStringLiteral("Auto Create Contact")};
    PickerField<CrmContactModel> contact;
    TextField firstName{QStringLiteral("First Name"), rule::required};
    TextField lastName{QStringLiteral("Last Name")};
    TextField email{QStringLiteral("Email")};
    TextField phone{QStringLiteral("Phone"), rule::filter(QStringLiteral("[0-9]*"))};
    ChoiceField stage{QStringLiteral("Stage")};
    TextField tagText{QStringLiteral("Tags")};
    FormGroup leadForm{name, staff};
    FormGroup switchForm{autoCreateContact};
    FormGroup pickContactForm{contact};
    FormGroup newContactForm{firstName, lastName, email, phone};
    FormGroup stageForm{stage};
    FormGroup tagForm{tagText};
    RxList<QString> tags;
    // One line per field of the pipeline's form, the lead's own values kept; lines of fields
    // the pipeline no longer has stay as they were.
    QList<stage_item_model::DataLine> dataLines;

    QString singularName() const { return pipeline.singularName.value_or(QString()); }
    // "Create Lead" or "Edit Lead".
    QString title() const;
    // The tag typed in: removed when the lead has it, else added; the input is emptied.
    void addTagsHandler();
    void removeTag(qsizetype index);
    // A contact made with "Create Contact": the lead's, shown in the picker (not under the
    // typed fields a save would use). One the server named no id for could not be found again
    // by the lead it went out with, so it is not taken: the user is asked to pick it.
    void takeCreatedContact(const CrmContactModel &created);
    // The lead as it would be sent now.
    StageItemModel leadToSend() const;
    QByteArray body() const;
    // Checks the form ("Please fill all required fields") and sends the lead: "Success" or
    // "Update Success" and the board read again when the server kept it; a refusal is told by
    // the service and the dialog keeps what was typed.
    QCoro::Task<bool> saveStageItemHandler();

private:
    void generateDataLine();
    void addDataLineItemHandler(const CustomFieldWidgetModel &field, const QString &group);
    QList<stage_item_model::DataLine> withDefaultValues() const;

    QPointer<CrmBoardController> m_board;
    StageItemModel m_lead;
};
