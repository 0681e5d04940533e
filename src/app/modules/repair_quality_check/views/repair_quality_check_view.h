#pragma once

#include "app/data/models/job_sheet_model.h"

#include <QPointer>
#include <QWidget>

#include <functional>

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

// "Quality Check" over the repairs' controller (made when none is registered): 90 % of the window
// wide; Save sends the answers and closes once the server kept them, then `saved` runs.
CustomDialogue *showQualityCheck(const JobSheetModel &jobSheet, bool isEdit,
                                 std::function<void()> saved, QWidget *context = nullptr);
