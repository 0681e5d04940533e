#pragma once

#include "app/data/api/api_result.h"
#include "app/data/api/base_api.h"
#include "app/data/api/paged.h"
#include "app/data/models/day_register_model.h"
#include "app/data/models/sale_model.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <QCoroTask>
#include <boost/json/object.hpp>

#include <optional>

// The till's calls: sales, drafts, returns and the day register. Each sends one request and hands
// back what came of it; it shows nothing: a failure is the caller's to show (api::failureToast),
// and a protected call (deleting sales asks "Delete Sales") runs through the caller's
// guardedAction, which asks the right, the MPIN and the question first.
class PosServices
{
public:
    // A page of sales (and returns: "type=Return"). `location` is one id, several joined by ",",
    // or empty; it is sent last, always, even empty. The query's values are encoded here, so a
    // typed search can never add a parameter of its own.
    static QCoro::Task<api::Result<api::Page<SaleModel>>> getSales(QString location,
                                                                   api::Query query);
    // A page of draft sales at the session's selected location (api::selectedLocationId).
    static QCoro::Task<api::Result<api::Page<SaleModel>>> getSalesDraft(api::Query query);
    static QCoro::Task<api::Result<SaleModel>> getSaleData(api::Query query);

    // The sale as the server stored it.
    static QCoro::Task<api::Result<SaleModel>> postSale(const SaleModel &sale);
    static QCoro::Task<api::Result<SaleModel>> editSale(const SaleModel &sale);
    static QCoro::Task<api::Result<SaleModel>> draftSale(const SaleModel &sale);

    // True when the server says "success": true; any other answer is a refusal carrying the
    // server's text, so nothing is taken off a list for it.
    static QCoro::Task<api::Result<bool>> deleteSale(QString id);
    static QCoro::Task<api::Result<bool>> bulkDeleteSale(QStringList ids);
    // No right is asked: the draft list asks its own. Granted as deleteSale is.
    static QCoro::Task<api::Result<bool>> deleteSaleDraft(QString id);

    // True only when the server says "success": true; an answer without it is no save, and
    // shows nothing here.
    static QCoro::Task<api::Result<bool>> postSaleReturn(const SaleModel &saleReturn);
    static QCoro::Task<api::Result<bool>> editSaleReturn(const SaleModel &saleReturn);
    // True only when the server says "success": true (a refusal comes with status 200).
    static QCoro::Task<api::Result<bool>> deleteSaleReturn(QString id);

    // The register open at the selected location; none when the reply carries no register.
    static QCoro::Task<api::Result<std::optional<DayRegisterModel>>> getDayRegister();
    // Every register of the business, in the server's order.
    static QCoro::Task<api::Result<QList<DayRegisterModel>>> getDayRegisters();
    // The register the server opened; none when its reply names none.
    static QCoro::Task<api::Result<std::optional<DayRegisterModel>>>
    openDayRegister(const DayRegisterModel &body);
    // The reply of the close or the edit; its content is not read.
    static QCoro::Task<api::Result<boost::json::object>>
    closeDayRegister(const DayRegisterModel &body);
    static QCoro::Task<api::Result<boost::json::object>>
    updateDayRegister(const DayRegisterModel &body);
};
