#pragma once

#include "app/core/rx.h"
#include "app/helpers/field_placement.h"

#include <QByteArray>
#include <QObject>

#include <QCoroTask>

// "Edit Job Sheet Fields": which of the job sheets' custom fields stand on the job-sheet form,
// in its general or additional group and in which order. It starts from the session's repair
// settings and changes them only when the server keeps the save.
class RepairCustomizeFieldController : public QObject
{
    Q_OBJECT
public:
    explicit RepairCustomizeFieldController(QObject *parent = nullptr);

    FieldPlacement placement{QStringLiteral("jobSheet")};
    Rx<bool> isSaving{false};

    // The groups as the session holds them (copies).
    void onInit();
    // {"repairModuleSettings": {"formFieldLines": {"additional": [...], "general": [...]}}}.
    QByteArray body() const;
    // One request at a time; "Success" and the session's settings replaced when the server kept
    // it. A failure or a refusal is told once (the settings save tells it) and keeps every change.
    QCoro::Task<bool> saveHandler();
};
