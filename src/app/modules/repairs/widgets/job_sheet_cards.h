#pragma once

#include "app/data/models/job_sheet_model.h"

#include <QColor>
#include <QString>
#include <QWidget>

class RepairsController;

// The cards of the job-sheet list. A card keeps no state: it is made from its sheet each time it
// comes into view, and what it does goes through the controller and the job-sheet helpers.
namespace job_sheet_cards {

// The colour a sheet's status is written in: the colour of the repair status of that name,
// 0xFF043B87 for an empty name, one no status has, or a status without a colour.
QColor statusColor(const QString &status);
// "dd-MM-yyyy" of the sheet's creation, today for a sheet without one.
QString createdText(const JobSheetModel &jobSheet);
// "Delivered On:" with "dd-MM-yyyy hh:mm a" for an invoiced sheet, else "Ex.Delivery:" with the
// expected day; empty texts for a missing date.
QString deliveryLabel(const JobSheetModel &jobSheet);
QString deliveryText(const JobSheetModel &jobSheet);

} // namespace job_sheet_cards

// The card of a cell under 1366 wide: the number and status over pairs of cells (label above
// value, "N/A" for what is missing), the list's custom fields two a row, and the actions across
// the foot: print, edit, invoice or open invoice, delete.
class JobSheetCardSmall : public QWidget
{
    Q_OBJECT
public:
    JobSheetCardSmall(RepairsController *controller, JobSheetModel jobSheet, bool isSmallList,
                      QWidget *parent = nullptr);

    // The custom-field rows: ceil(n / 2) rows of the list's fields, two a row.
    static QList<QStringList> getCustomFiledValues(const RepairsController *controller,
                                                   const JobSheetModel &jobSheet);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    JobSheetModel m_jobSheet;
};

// The card of a cell 1366 wide or more: the fields in four rows of four columns beside a
// strip of actions: preview, print, edit, invoice or open invoice.
class JobSheetCardLarge : public QWidget
{
    Q_OBJECT
public:
    JobSheetCardLarge(RepairsController *controller, JobSheetModel jobSheet,
                      QWidget *parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    JobSheetModel m_jobSheet;
};

// The card a cell shows, chosen by the width the cell gives it.
class JobSheetCardV2 : public QWidget
{
    Q_OBJECT
public:
    JobSheetCardV2(RepairsController *controller, JobSheetModel jobSheet, bool isSmallList,
                   QWidget *parent = nullptr);

    QWidget *card() const { return m_card; }
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void choose(bool large);

    RepairsController *m_controller;
    JobSheetModel m_jobSheet;
    bool m_isSmallList;
    bool m_large = false;
    QWidget *m_card = nullptr;
};
