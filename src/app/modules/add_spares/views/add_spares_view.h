#pragma once

#include "app/data/models/job_sheet_model.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class AddSparesController;
class CustomDialogue;
class QCheckBox;
class QGridLayout;
class QLineEdit;
class CustomText;
class ProductDropDownSearch;

// The body of a job sheet's spare request: the entry row (a product's batch, its quantity, cost
// and billable price, hidden or not, "Add"), the lines with their steps and the totals.
class AddSparesView : public QWidget
{
    Q_OBJECT
public:
    // `small`: a small window's column (captions of their own, no remove button, no totals).
    AddSparesView(AddSparesController *controller, bool small, QWidget *parent = nullptr);
    ~AddSparesView() override;

    ProductDropDownSearch *productSearch() const { return m_search; }

private:
    void showEntry();
    void showLines();

    QPointer<AddSparesController> m_controller;
    ProductDropDownSearch *m_search;
    QLineEdit *m_quantity;
    QLineEdit *m_cost;
    QLineEdit *m_price;
    QCheckBox *m_hidden;
    QGridLayout *m_lines;
    CustomText *m_totals;
    bool m_small;
};

// "Add Spares - <no>" over the opener: refused without "JobSheet Status Update" ("You Are Not
// Authorized For This") and for an invoiced sheet ("Already Invoiced, Cannot Edit"). Save sends
// the request; the dialog closes once the server kept it and `onDone` runs. Every closing
// empties the entry for the next sheet.
CustomDialogue *addSparesHandler(const JobSheetModel &jobSheet, std::function<void()> onDone,
                                 QWidget *context = nullptr);
