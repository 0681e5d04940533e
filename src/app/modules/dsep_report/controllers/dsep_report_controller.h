#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/api/list_filter.h"
#include "app/data/api/single_record.h"
#include "app/data/models/dsep_report_data_model.h"
#include "app/data/models/multi_select_item.h"
#include "app/widgets/grid/record_columns.h"

#include <QDate>
#include <QObject>
#include <QStringList>

// "/dsep-report": the server's figures of a period at the selected location, shown as they come:
// the summary and the payment accounts. Only the latest load applies; a failed one, or a reply
// that does not say success, keeps what is shown.
class DsepReportController : public QObject
{
    Q_OBJECT
public:
    explicit DsepReportController(QObject *parent = nullptr);
    explicit DsepReportController(QDate today, QObject *parent = nullptr);

    static const QStringList viewPermissions;

    PeriodField period;
    // The session's selected location; nothing on this screen changes it.
    RxList<MultiSelectItem> selectedLocations;
    const FormGroup &filterForm() const { return m_form; }

    api::SingleRecord<DsepReportDataModel> reportData;

    void loadOnce();
    // "Please select a date" while the period is empty; otherwise loads.
    void getReports();
    // Empties the period, then asks (and is told what is missing).
    void resetFilters();
    // "from" and "to" while the period is set, then "location".
    api::Query getPayLoad() const;

    static grid::RecordColumns<dsep_report_data_model::PrimaryTable> primaryColumns();
    static grid::RecordColumns<dsep_report_data_model::PaymentAccount> paymentAccountsColumns();
    static QString exportTitle() { return QStringLiteral("DSEP Report"); }
    // Two decimals, no grouping, "-" before a negative; exactly zero is "-".
    static QString amountText(double value);

private:
    FormGroup m_form;
    bool m_loaded = false;
};
