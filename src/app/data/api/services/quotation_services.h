#pragma once

#include "app/data/api/api_result.h"
#include "app/data/api/paged.h"
#include "app/data/models/quotation_model.h"

#include <QByteArray>
#include <QString>

#include <QCoroTask>

// Quotations. Nothing here shows anything or reads the session: the callers pass the location
// and tell failures with api::failureToast.
class QuotationServices
{
public:
    // The quotation as its record writes it; the server's copy back, with its number.
    static QCoro::Task<api::Result<QuotationModel>> createQuotation(QByteArray body);
    static QCoro::Task<api::Result<QuotationModel>> updateQuotation(QString id, QByteArray body);
    // One page of the location's quotations: "location" first, then the page and the filter.
    static QCoro::Task<api::Result<api::Page<QuotationModel>>> getQuotations(QString locationId,
                                                                             api::Query query);
    // True once the server took the delete. The caller sends no empty id: the path would name
    // the collection.
    static QCoro::Task<api::Result<bool>> deleteQuotation(QString id);
};
