#pragma once

#include "app/data/api/paged_list.h"
#include "app/data/models/sale_model.h"
#include "app/widgets/grid/record_columns.h"
#include "app/widgets/report_frame/report_frame_controller.h"
#include "app/widgets/report_frame/report_look.h"

#include <QStringList>

// "/gstr1-report": one row a sale of the period (type "Sales"), every figure read from the sale
// as the server stored it, narrowed by customer and by the customer's tax treatment. Opening
// asks for the opening day; only the latest load applies and a failed one keeps the rows.
class Gstr1ReportController : public CustomerReportController
{
    Q_OBJECT
public:
    explicit Gstr1ReportController(QObject *parent = nullptr);
    explicit Gstr1ReportController(QDate today, QObject *parent = nullptr);

    static const QStringList viewPermissions;

    // "Type": the customer tax treatment, "" (All), "B2B" or "B2C"; Reset keeps it.
    ChoiceField taxType;

    api::RecordList<SaleModel> sales;

    static grid::RecordColumns<SaleModel> getTableHead();
    static report_frame::Look look();

    // The amounts of the tax lines titled exactly `title` ("CGST", case and all), added up; 0
    // without one.
    static double taxLineAmount(const SaleModel &sale, const QString &title);
    // "<place of supply> (<state code>)", a part it lacks as empty text.
    static QString stateOfSupply(const SaleModel &sale);

protected:
    // "customerTaxTreatment", after the customer.
    api::Query ownQuery() const override;
};
