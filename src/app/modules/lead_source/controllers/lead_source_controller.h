#pragma once

#include "app/core/rx.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/lead_source_model.h"

#include <QObject>

#include <QCoroTask>

// The server's catalogue of lead sources and the business's choice among them, which lives in
// the session's CRM settings: a source is on when the business's list holds one of its id.
class LeadSourceController : public QObject
{
    Q_OBJECT
public:
    explicit LeadSourceController(QObject *parent = nullptr);

    // The catalogue, in the server's order; a failed load keeps what was shown.
    api::RecordList<LeadSourceModel> leadSourceCatalogue;
    // The business's lead sources as the session held them at the last change.
    Rx<QList<LeadSourceModel>> chosen;

    QCoro::Task<> getData();
    bool isOn(const LeadSourceModel &source) const;
    // Switches `source` on (the catalogue's record is added) or off (the first entry of its id is
    // taken out) and sends the business's whole list. The session's settings, and so every
    // screen that offers lead sources, take the list only once the server has kept it; a refusal
    // leaves the switch where it was. The catalogue is read again either way. True when kept.
    QCoro::Task<bool> statusChangeHandler(LeadSourceModel source);
    // {"type": "leadSources", "leadSources": [...]} for `list`, each source's four keys in order.
    static QByteArray body(const QList<LeadSourceModel> &list);
    // "N/A" for an empty text.
    static QString textOrNone(const std::optional<QString> &text);
};
