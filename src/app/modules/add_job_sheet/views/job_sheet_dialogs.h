#pragma once

#include "app/core/rx.h"
#include "app/data/models/account_model.h"
#include "app/data/models/repair_suggestion_model.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class AddJobSheetController;
class CustomInputFormField;
class QVBoxLayout;

namespace job_sheet_dialogs {

// What the customer dialog works on: the entry's or the bundle's results, the search asked as
// typed and the account chosen. Nothing is called once `owner` is gone.
struct CustomerSearch
{
    QPointer<QObject> owner;
    RxList<AccountModel> *customers = nullptr;
    std::function<void(const QString &)> search;
    std::function<void(const AccountModel &)> choose;
};

// What the suggestion dialog works on: the suggestions of a type matching a text, and where a
// picked one goes.
struct SuggestionPick
{
    QPointer<QObject> owner;
    std::function<QList<RepairSuggestionModel>(const QString &type, const QString &text)> find;
    std::function<void(const QString &type, const QString &title)> add;
};

CustomerSearch customerSearchOf(AddJobSheetController &controller);
SuggestionPick suggestionPickOf(AddJobSheetController &controller);

} // namespace job_sheet_dialogs

// "Search Customers": the debtors and creditors of the location found as the search is typed
// (the controller waits for a pause and applies only the latest reply); a tapped card closes
// the dialog with its account. Opening and closing search for the empty text, so the next
// opening starts from every account. Arrow Up and Down walk the controls.
class SearchCustomersView : public QWidget
{
    Q_OBJECT
public:
    explicit SearchCustomersView(AddJobSheetController &controller, QWidget *parent = nullptr);
    explicit SearchCustomersView(job_sheet_dialogs::CustomerSearch source,
                                 QWidget *parent = nullptr);
    ~SearchCustomersView() override;

    CustomInputFormField *searchField() const { return m_search; }
    // The account cards shown (none: the empty state).
    QList<QWidget *> cards() const;

private:
    void showCustomers();

    job_sheet_dialogs::CustomerSearch m_source;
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
    SearchComplaintsView(job_sheet_dialogs::SuggestionPick source, QString type,
                         QWidget *parent = nullptr);

    CustomInputFormField *searchField() const { return m_search; }
    QList<QWidget *> rows() const;

private:
    void searchHandler(const QString &text);

    job_sheet_dialogs::SuggestionPick m_source;
    QString m_type;
    CustomInputFormField *m_search = nullptr;
    QVBoxLayout *m_rows = nullptr;
};

namespace job_sheet_dialogs {
// The customer dialog, half the window wide and 80 % high (the window's sheet on a small one).
void searchCustomers(AddJobSheetController &controller, QWidget *context);
void searchCustomers(CustomerSearch source, QWidget *context);
// The suggestion dialog: a third of the window each way, 80 % by 60 % on a small window.
void suggestions(AddJobSheetController &controller, const QString &type, QWidget *context);
void suggestions(SuggestionPick source, const QString &type, QWidget *context);
} // namespace job_sheet_dialogs
