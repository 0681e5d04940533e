#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/models/stage_item_model.h"

#include <QObject>

#include <QCoroTask>

#include <optional>

// The pipeline dialog's working copy: a new pipeline, or a copy of the one edited, so that a
// refused save or Cancel leaves the list's record as it was; the list sees the edit once the
// server has it and the list is read again.
class CreatePipelineController : public QObject
{
    Q_OBJECT
public:
    explicit CreatePipelineController(std::optional<PipeLineModel> pipeline = std::nullopt,
                                      QObject *parent = nullptr);

    const bool isEdit;
    TextField pipelineNameText{QStringLiteral("Pipeline Name")};
    TextField pluralNameText{QStringLiteral("Plural Name")};
    TextField singularNameText{QStringLiteral("Singular Name")};
    CheckField isLeadSourceRequired{QStringLiteral("Lead Source Required")};
    FormGroup pluralForm{pluralNameText, singularNameText};
    FormGroup nameForm{pipelineNameText};
    FormGroup switchForm{isLeadSourceRequired};
    // Empty while no icon was chosen.
    Rx<QString> selectedIcon;
    Rx<bool> showIconGrid{false};
    RxList<UserRoleModel> allowedRoles;
    // The business's roles the role picker searches, read when the dialog opens.
    RxList<UserRoleModel> roleOptions;

    // "Edit Team Pipeline" or "Create Team Pipeline".
    QString title() const;
    // The icon the box shows: the chosen one, else the first.
    QString shownIcon() const;
    void chooseIcon(const QString &key);
    // Adds the role unless a role of its id is there already.
    void addPermissionHandler(const UserRoleModel &role);
    void permissionDeleteHandler(qsizetype index);
    // Reads the business's roles into roleOptions; a failure is told here once.
    QCoro::Task<> loadRoles();
    // The record as the dialog makes it, every key of a pipeline in the server's order.
    QByteArray body() const;
    // Sends it: "Pipeline Update Success" or "Pipeline Create Success" and true when the server
    // kept it; a failure or a refusal is told here once and the dialog keeps what was typed.
    QCoro::Task<bool> createPipeLineHandler();

private:
    PipeLineModel m_pipeline;
};
