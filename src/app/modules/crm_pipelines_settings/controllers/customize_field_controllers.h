#pragma once

#include "app/data/models/stage_item_model.h"
#include "app/helpers/field_placement.h"

#include <QObject>
#include <QStringList>

#include <QCoroTask>

// The lead form of one pipeline: "Edit <singular name> Fields". Saved, the editor closes and
// the board reads its pipelines again (`saved`, which the lead dialog's opener fills).
class PipelineCustomizeFieldController : public QObject
{
    Q_OBJECT
public:
    explicit PipelineCustomizeFieldController(PipeLineModel pipeline, QObject *parent = nullptr);

    const PipeLineModel editedPipeline;
    FieldPlacement placement{QStringLiteral("crmPipeline")};

    QString title() const;
    QString generalHeading() const;
    // The form's own inputs above the general group, never moved and never sent.
    QStringList fixedLines() const;
    // Under an unused field: its type with a capital first letter ("Select").
    static QString typeText(const std::optional<QString> &type);
    // {"parentId", "generalFormLines", "additionalFormLines"}.
    QByteArray body() const;
    // "Success" and true when the server kept it; a failure or a refusal is told here once.
    QCoro::Task<bool> saveHandler();
};

// The form of the CRM contacts: "Edit Contact Fields". Saved, the session's CRM settings hold
// the new form, so the next contact dialog shows it.
class CustomizeFieldController : public QObject
{
    Q_OBJECT
public:
    explicit CustomizeFieldController(QObject *parent = nullptr);

    const QString fieldRef = QStringLiteral("crmContact");
    FieldPlacement placement{QStringLiteral("crmContact")};

    QString title() const { return QStringLiteral("Edit Contact Fields"); }
    QString generalHeading() const { return QStringLiteral("Contact Information "); }
    QStringList fixedLines() const;
    // Under an unused field: its type as stored ("text").
    static QString typeText(const std::optional<QString> &type) { return type.value_or(QString()); }
    // {"type": "crmContact", "generalFormLines", "additionalFormLines"}.
    QByteArray body() const;
    QCoro::Task<bool> saveHandler();
};
