#pragma once

#include "app/core/rx.h"
#include "app/data/models/job_sheet_model.h"

#include <QByteArray>
#include <QObject>

#include <QCoroTask>

// The quality check of one job sheet: a line for each quality check of its model's check list,
// or the stored answers when editing. The answers are kept here, not in the sheet, so Cancel or
// a refused save leaves the sheet as it was.
class RepairQualityCheckController : public QObject
{
    Q_OBJECT
public:
    Rx<bool> isSaving{false};
    Rx<bool> isEdit{false};
    JobSheetModel jobSheet;
    RxList<job_sheet_model::CheckList> qualityCheckList;

    void setDataOnInit(const JobSheetModel &sheet, bool edit);
    // A line for each quality check of the model's check list, unanswered.
    void qualityCheckListInit();
    void answer(int index, std::optional<bool> value);
    // 1 below 768 logical pixels of width, 2 below 1366, 3 below 1950, 4 from there.
    static int getGridCount(int width);
    // {"_id": the sheet's, "qualityCheckList": [{"title","value"}, ...]}.
    QByteArray body() const;
    // POST "repair/jobsheet/quality-check/<id>"; "Quality Check Updated" and true once kept.
    QCoro::Task<bool> saveHandler();
};
