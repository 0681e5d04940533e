#pragma once

#include "app/data/api/api_result.h"
#include "app/data/models/template_model.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <QCoroTask>

// The print templates on the server: listing the business's own and the shared ones, creating,
// updating, deleting and making one the default of its type. Each call sends one request; a
// failure is the caller's to show (api::failureToast). The writes give true only when the reply's
// "success" is the JSON true; the caller shows its own message for false.
class DesignStudioServices
{
public:
    // `query` is appended as it is: "&type=Invoice&version=2".
    static QCoro::Task<api::Result<QList<TemplateModel>>> getOwnTemplate(QString query);
    static QCoro::Task<api::Result<QList<TemplateModel>>> getAllTemplate(QString query);
    // The bodies of templateModelV2Body / templateModelV1Body / templateModelImportBody.
    static QCoro::Task<api::Result<bool>> addTemplate(QByteArray body);
    static QCoro::Task<api::Result<bool>> saveTemplate(QByteArray body);
    // `type` is the template's type, the empty text when it has none.
    static QCoro::Task<api::Result<bool>> deleteTemplate(QString id, QString type);
    // The body names the template: {"_id": id} (applyDefaultBody).
    static QCoro::Task<api::Result<bool>> applyDefault(QByteArray body);

    static QByteArray applyDefaultBody(const QString &templateId);
    // The listing's reader: each template's tree of its own version arrives as the JSON text of
    // its node list and is decoded in place before the template is read. Throws
    // codec::ReadError on a reply it cannot read.
    static QList<TemplateModel> readTemplateListing(const boost::json::object &reply);
};
