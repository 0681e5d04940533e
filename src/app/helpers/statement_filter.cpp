#include "app/helpers/statement_filter.h"

#include "app/core/toast_center.h"
#include "app/helpers/multi_location_helper.h"
#include "app/helpers/pdf_preview_common.h"
#include "app/helpers/report_filters.h"
#include "app/session/session_state.h"
#include "app/theme/theme_helper.h"
#include "app/utils/export/statement_pdf.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/date_filter_drop_down.h"
#include "app/widgets/filter_panel.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/panel_parts.h"
#include "app/widgets/selection_chips.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPointer>

using namespace Qt::StringLiterals;

StatementFilter::StatementFilter(std::optional<DatePeriod::Range> financialYear, QObject *parent)
    : QObject(parent)
{
    if (financialYear) {
        fromDate = DatePeriod::text(financialYear->start);
        toDate = DatePeriod::text(financialYear->end);
    }
    setDefaultLocation();
}

void StatementFilter::setDefaultLocation()
{
    selectedLocations.assign(report_filters::selectedLocation());
}

void StatementFilter::chooseToDate(QDate day)
{
    toDate = DatePeriod::text(day);
}

void StatementFilter::choosePeriod(const QString &from, const QString &to)
{
    fromDate = from;
    toDate = to;
}

void StatementFilter::clearDates()
{
    fromDate = QString();
    toDate = QString();
}

QString StatementFilter::dateRangeText() const
{
    if (fromDate().isEmpty() || toDate().isEmpty())
        return {};
    return u"(%1 to %2)"_s.arg(fromDate(), toDate());
}

bool StatementFilter::datesAreDays() const
{
    for (const QString &date : {fromDate(), toDate()}) {
        if (!date.isEmpty() && !QDate::fromString(date, u"dd-MM-yyyy"_s).isValid()) {
            snackbarV2(AlertType::error, u"\"%1\" is not a date"_s.arg(date));
            return false;
        }
    }
    return true;
}

QString StatementFilter::locationIds() const
{
    return report_filters::joinedIds(selectedLocations());
}

QCoro::Task<> previewStatement(QPointer<QWidget> context, QCoro::Task<QByteArray> pdf,
                               QString title)
{
    const QByteArray bytes = co_await std::move(pdf);
    if (context && !bytes.isEmpty())
        pushPdfPreview(bytes, title, true);
}

statement_pdf::Letterhead statementLetterhead()
{
    statement_pdf::Letterhead head;
    const SessionState *session = SessionState::instance();
    if (!session)
        return head;
    const BusinessModel business = session->business();
    const LocationModel location = session->selectedLocation();
    head.business = business.name.value_or(QString());
    head.gstin = business.gstin.value_or(QString());
    head.location = location.name.value_or(QString());
    const location_model::Address a = location.address.value_or(location_model::Address{});
    head.address = QStringList{a.buildingNo.value_or(QString()), a.address1.value_or(QString()),
                               a.address2.value_or(QString()), a.landmark.value_or(QString())}
                       .join(u' ');
    head.contact = location.contactNo ? QString::number(*location.contactNo) : QString();
    if (const std::optional<QString> logo = session->settings().logoPath;
        logo && !logo->isEmpty()) {
        QFile file(*logo);
        if (file.open(QIODevice::ReadOnly))
            head.logo = file.readAll();
        else
            qWarning("letterhead: the logo %s cannot be read; printed without it",
                     qUtf8Printable(*logo));
    }
    return head;
}

namespace {

CustomText *caption(const QString &text, int size, int weight, QColor colour = {})
{
    CustomText::Style style = CustomText::style(size, weight, Qt::AlignLeft, 3);
    style.color = colour;
    return new CustomText(text, style);
}

// "Date:" then the range in grey while both dates are set; it follows each choice.
QWidget *dateLine(StatementFilter *f)
{
    auto *line = new QWidget;
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(caption(u"Date:"_s, 15, 400));
    CustomText *range = caption(f->dateRangeText(), 13, 400, ThemeHelper::roles().muted);
    range->setObjectName(u"dateRange"_s);
    row->addWidget(range, 1);
    const auto redraw = [f, range] { range->setText(f->dateRangeText()); };
    QObject::connect(&f->fromDate, &RxBase::changed, range, redraw);
    QObject::connect(&f->toDate, &RxBase::changed, range, redraw);
    return line;
}

} // namespace

CustomDialogue *openStatementFilterSheet(StatementFilter *filter, StatementFilterSheet sheet,
                                         QWidget *context)
{
    QPointer guarded(filter);
    const bool toDateOnly = sheet.toDateOnly;
    auto *period = new DateFilterDropDown(
        u"Select Date"_s,
        [guarded, toDateOnly](const QString &start, const QString &end) {
            if (!guarded)
                return;
            if (toDateOnly)
                guarded->chooseToDate(QDate::fromString(end, u"dd-MM-yyyy"_s));
            else
                guarded->choosePeriod(start, end);
        },
        toDateOnly ? QList<int>{DatePeriod::thisWeek, DatePeriod::thisMonth, DatePeriod::last7Days,
                                DatePeriod::last30Days, DatePeriod::lastMonth,
                                DatePeriod::currentFinancialYear}
                   : QList<int>{});
    period->setObjectName(u"period"_s);
    QList<QWidget *> below{dateLine(filter), period};
    if (!sheet.note.isEmpty())
        below.append(caption(sheet.note, 13, 500, ThemeHelper::roles().danger));
    below.append(ui::divider());
    below.append(ui::formRow(
        u"Locations"_s, new SelectionChips(u"Locations"_s, filter->selectedLocations, [filter] {
            showMultiLocationFilter(filter->selectedLocations, [] {});
        })));
    below.append(ui::divider());
    static const FormGroup noFields;
    return openFilterPanel(noFields, std::move(sheet.onFilter), std::move(sheet.onReset), context,
                           below);
}
