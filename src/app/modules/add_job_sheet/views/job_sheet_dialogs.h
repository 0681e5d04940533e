#pragma once

#include "app/data/models/account_model.h"
#include "app/data/models/repair_suggestion_model.h"

#include <QPointer>
#include <QWidget>

class AddJobSheetController;
class CustomInputFormField;
class QVBoxLayout;

// "Search Customers": the debtors and creditors of the location found as the search is typed
// (the controller waits for a pause and applies only the latest reply); a tapped card closes
// the dialog with its account. Opening and closing search for the empty text, so the next
// opening starts from every account. Arrow Up and Down walk the controls.
class SearchCustomersView : public QWidget
{
    Q_OBJECT
public:
    explicit SearchCustomersView(AddJobSheetController &controller, QWidget *parent = nullptr);
    ~SearchCustomersView() override;

    CustomInputFormField *searchField() const { return m_search; }
    // The account cards shown (none: the empty state).
    QList<QWidget *> cards() const;

private:
    void showCustomers();

    QPointer<AddJobSheetController> m_c;
    CustomInputFormField *m_search = nullptr;
    QWidget *m_list = nullptr;
    QVBoxLayout *m_rows = nullptr;
};

// The complaint or condition suggestions ("complaints", "conditions") filtered as typed; each
// row's add button appends its title to the field, and the dialog stays for more.
class SearchComplaintsView : public QWidget
{
    Q_OBJECT
public:
    SearchComplaintsView(AddJobSheetController &controller, QString type,
                         QWidget *parent = nullptr);

    CustomInputFormField *searchField() const { return m_search; }
    QList<QWidget *> rows() const;

private:
    void searchHandler(const QString &text);

    QPointer<AddJobSheetController> m_c;
    QString m_type;
    CustomInputFormField *m_search = nullptr;
    QVBoxLayout *m_rows = nullptr;
};

namespace job_sheet_dialogs {
// The customer dialog, half the window wide and 80 % high (the window's sheet on a small one).
void searchCustomers(AddJobSheetController &controller, QWidget *context);
// The suggestion dialog: a third of the window each way, 80 % by 60 % on a small window.
void suggestions(AddJobSheetController &controller, const QString &type, QWidget *context);
} // namespace job_sheet_dialogs
