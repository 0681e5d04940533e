#pragma once

#include "app/data/api/api_result.h"
#include "app/data/api/failure_toast.h"
#include "app/helpers/guarded_action.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <QCoroTask>

#include <functional>

// The delete of a document of the sales lists (a sale, a return, a draft) as every list runs it:
// behind its guard, once at a time for one document, and, once the server granted it, announced
// as SaleDeletedEvent, which takes the document off every list that holds it by its id, never by
// its place on a page (a reload that ended while the question was open may have moved it). A
// list owns one, so a delete still under way when the list goes ends with it.
class SaleDeletion : public QObject
{
    Q_OBJECT
public:
    using Call = std::function<QCoro::Task<api::Result<bool>>()>;

    using QObject::QObject;

    // A second request for `id` while its delete runs does nothing. A refused, cancelled or
    // failed delete keeps the document where it is.
    QCoro::Task<> remove(QString id, Guard guard, Call call, QString success = {},
                         api::FailureToast failure = api::FailureToast::on());

private:
    QSet<QString> m_running;
};
