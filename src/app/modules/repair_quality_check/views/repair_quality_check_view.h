#pragma once

#include "app/data/models/job_sheet_model.h"
#include "app/widgets/screen_base.h"

#include <QPointer>
#include <QWidget>

#include <functional>

#include <QCoroTask>

class CustomDialogue;
class QGridLayout;
class RepairQualityCheckController;

// The lines of a quality check: a check line ("Yes", "No", "N/A") for each, in a grid of the
// window's column count, 125 pixels a row.
class RepairQualityCheckView : public QWidget
{
    Q_OBJECT
public:
    explicit RepairQualityCheckView(RepairQualityCheckController &controller,
                                    QWidget *parent = nullptr);

    int columns() const { return m_columns; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showLines();

    QPointer<RepairQualityCheckController> m_c;
    QGridLayout *m_grid;
    int m_columns = 0;
};

// "/repair-quality-check": the sheet of the route's arguments loaded (the loading and error
// states meanwhile), its lines, and Cancel and Save at the foot; a kept save goes back.
class RepairQualityCheckPage : public ScreenBase
{
    Q_OBJECT
public:
    explicit RepairQualityCheckPage(QWidget *parent = nullptr);

    void refresh() override;

private:
    QCoro::Task<> load();

    QString m_id;
    bool m_isEdit = false;
    QWidget *m_host;
};

// "Quality Check" over the repairs' controller (made when none is registered): 90 % of the window
// wide; Save sends the answers and closes once the server kept them, then `saved` runs.
CustomDialogue *showQualityCheck(const JobSheetModel &jobSheet, bool isEdit,
                                 std::function<void()> saved, QWidget *context = nullptr);
