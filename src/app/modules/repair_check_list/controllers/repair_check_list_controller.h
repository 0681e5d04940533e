#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/repair_check_list_model.h"

#include <QObject>

#include <QCoroTask>

// The business's check lists, kept from sign-in until logout: a device model names one, and a
// new job sheet takes its diagnosis checks from it, the quality check its quality checks.
class RepairCheckListController : public QObject
{
    Q_OBJECT
public:
    explicit RepairCheckListController(QObject *parent = nullptr);

    api::RecordList<RepairCheckListModel> dataList;
    // The grid's "Show:" entry, kept between visits.
    Rx<QString> pageSize{QStringLiteral("25")};

    // Loads the check lists; the start-up step "Repair Checklist Master" follows the load.
    QCoro::Task<> getData();
    // Asks, deletes the check list of `id` and loads the list again; No sends nothing.
    QCoro::Task<> removeHandler(QString id);

    static const QString stepName;
};

// The check list dialog's working copy: edits reach the session's list only through the reload
// after a save the server kept, so Cancel leaves the list as it was.
class AddRepairCheckListController : public QObject
{
    Q_OBJECT
public:
    explicit AddRepairCheckListController(std::optional<RepairCheckListModel> data = {},
                                          QObject *parent = nullptr);

    const bool isEdit;
    TextField name{QStringLiteral("Name"), rule::required};
    TextField checkLine{QStringLiteral("Check Name")};
    TextField qualityCheckLine{QStringLiteral("Check Name")};
    FormGroup nameForm{name};
    FormGroup checkLineForm{checkLine};
    FormGroup qualityCheckLineForm{qualityCheckLine};
    // In the order added.
    Rx<QStringList> checkLines;
    Rx<QStringList> qualityCheckLines;

    // The typed check joins its list and the field empties; an empty one adds nothing.
    void addCheckLine();
    void addQualityCheckLine();
    void checkLinesDeleteHandler(qsizetype position);
    void qualityCheckDeleteHandler(qsizetype position);

    // "Edit Check List" or "Add Check List".
    QString title() const;
    QByteArray body() const;
    // Checks the name and sends the check list; true when the server kept it.
    QCoro::Task<bool> addCheckListHandler();

private:
    RepairCheckListModel m_record;
};
