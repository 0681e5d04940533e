#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/repair_suggestion_model.h"

#include <QObject>

#include <QCoroTask>

// The words of one kind of suggestion, as its screen, dialog and messages say them.
struct SuggestionWords
{
    QString type;     // "complaints", as the server files them
    QString title;    // the screen's: "Complaints List"
    QString column;   // the grid's: "Complaints"
    QString field;    // the dialog's caption: "Complaint"
    QString addTitle; // "Add Complaint"
    QString editTitle;
    QString added; // "Complaint Added"
    QString updated;
    QString deleted;
    QString stepName; // the start-up step its loads report
};

// Ready-made texts job-sheet entry offers (complaints, conditions), kept from sign-in until
// logout. The list loads when its screen opens and whenever job-sheet entry asks for it.
class RepairSuggestionsController : public QObject
{
    Q_OBJECT
public:
    api::RecordList<RepairSuggestionModel> dataList;
    Rx<QString> pageSize{QStringLiteral("25")};
    const SuggestionWords words;

    QCoro::Task<> getData();
    // Asks, deletes the suggestion of `id` ("Complaint Deleted") and loads the list again.
    QCoro::Task<> removeHandler(QString id);
    // Sends `item` (a new one without "_id"); true when the server kept it: the message, then
    // the list loads again before the dialog closes.
    QCoro::Task<bool> saveHandler(bool isEdit, RepairSuggestionModel item);

protected:
    RepairSuggestionsController(SuggestionWords words, QObject *parent);
};

// The suggestion dialog's working copy: a new suggestion of the list's type, or a copy of the
// one edited, so Cancel leaves the list as it was.
class RepairSuggestionForm : public QObject
{
    Q_OBJECT
public:
    RepairSuggestionForm(RepairSuggestionsController *list,
                         std::optional<RepairSuggestionModel> item, QObject *parent = nullptr);

    const bool isEdit;
    TextField title;
    FormGroup form{title};

    QString dialogTitle() const;
    // An untouched or emptied field sends no title (null): nothing refuses it.
    RepairSuggestionModel item() const;
    QByteArray body() const;
    QCoro::Task<bool> save();

private:
    QPointer<RepairSuggestionsController> m_list;
    RepairSuggestionModel m_item;
};

class RepairComplaintsController : public RepairSuggestionsController
{
    Q_OBJECT
public:
    explicit RepairComplaintsController(QObject *parent = nullptr);
};
