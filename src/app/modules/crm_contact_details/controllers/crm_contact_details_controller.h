#pragma once

#include "app/core/rx.h"
#include "app/data/api/single_record.h"
#include "app/data/models/stage_item_model.h"
#include "app/routes/arguments/crm.h"
#include "app/routes/page_stack.h"

#include <QObject>

// "/crm-contact-details": one contact as the server has it, with its leads, notes, calls,
// meetings and activity. Only the latest load changes what is shown; a failed one keeps the
// contact shown so far. A contact without an id (a lead's without a contact) asks nothing.
class CrmContactDetailsController : public QObject
{
    Q_OBJECT
public:
    explicit CrmContactDetailsController(
        const std::optional<route_args::CrmContactDetails> &arguments =
            PageStack::arguments(routes::crmContactDetails),
        QObject *parent = nullptr);

    api::SingleRecord<CrmContactModel> contact;
    // The history's tab: 0 Activity, 1 Notes, 2 Call, 3 Meetings.
    Rx<int> activityTabIndex{0};
    // The info's list: 0 the contact info, 1 the additional fields.
    Rx<int> infoTabIndex{0};

    static QStringList activityTabTitles();
    // "Latest Activity", "Notes", "Follow Up Logs", "Upcoming Meetings".
    QString getAppbarTitle() const;
    QList<stage_item_model::DataLine> getGeneralField() const;
    QList<stage_item_model::DataLine> getAdditionalField() const;
    QString contactId() const { return m_id; }

    // The active pipeline of that id among the CRM board's; an empty one when none is.
    static PipeLineModel getParentPipline(const QString &pipelineId);
    // That pipeline's general then additional fields shown in lists.
    static QList<CustomFieldWidgetModel> getListViewEnabledCustomFields(const QString &pipelineId);

    // The contact read again (Refresh, after a note was kept).
    void getData();

private:
    QString m_id;
};
