#include "app/modules/repairs/widgets/job_sheet_cards.h"

#include "app/core/container.h"
#include "app/helpers/repair_helper/jobsheet_helper.h"
#include "app/helpers/repair_helpers.h"
#include "app/modules/add_spares/views/add_spares_view.h"
#include "app/modules/repair_status/controllers/repair_status_controller.h"
#include "app/modules/repairs/controllers/repairs_controller.h"
#include "app/routes/arguments/repairs.h"
#include "app/routes/arguments/sales.h"
#include "app/routes/page_stack.h"
#include "app/routes/route_names.h"
#include "app/theme/theme_helper.h"
#include "app/utils/formatting.h"
#include "app/utils/start_task.h"
#include "app/widgets/buttons/rounded_icon_button.h"
#include "app/widgets/custom_text.h"
#include "app/widgets/layout_builder.h"
#include "app/widgets/option_menu.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int largeCardWidth = 1366;

// A rounded box of one colour behind a card's content.
class CardBox : public QWidget
{
public:
    CardBox(int radius, QColor (*fill)())
        : m_radius(radius)
        , m_fill(fill)
    {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), m_radius, m_radius);
        painter.fillPath(path, m_fill());
    }

private:
    int m_radius;
    QColor (*m_fill)();
};

QColor raisedFill()
{
    return ThemeHelper::roles().raised;
}
QColor primaryFill()
{
    return ThemeHelper::roles().primary;
}

struct Action
{
    QString name;
    QString icon;
    std::function<void()> onTap;
};

QWidget *actionStrip(const QList<Action> &actions, bool vertical)
{
    auto *strip = new CardBox(7, &primaryFill);
    strip->setObjectName(u"cardActions"_s);
    QBoxLayout *line = vertical ? static_cast<QBoxLayout *>(ui::column({}, 8))
                                : static_cast<QBoxLayout *>(ui::row({}, 0));
    if (!vertical)
        line->addStretch(1);
    for (const Action &action : actions) {
        auto *control = new RoundedIconButton({.icon = optionIconAsset(action.icon),
                                               .iconColor = ThemeHelper::roles().onPrimary,
                                               .bgColor = ThemeHelper::roles().primary,
                                               .splashColor = ThemeHelper::roles().primaryTint40,
                                               .onTap = action.onTap,
                                               .iconSize = 18,
                                               .padding = 4});
        control->setObjectName(action.name);
        control->setAccessibleName(action.name);
        control->setToolTip(action.name);
        line->addWidget(control, 0, Qt::AlignCenter);
        if (!vertical)
            line->addStretch(1);
    }
    if (vertical)
        line->addStretch(1);
    ui::setLayout(strip, line, vertical ? QMargins(8, 8, 8, 8) : QMargins(10, 4, 10, 4));
    return strip;
}

QString nameOf(const std::optional<UserModel> &user)
{
    return user ? user->name.value_or(QString()) : QString();
}

struct Facts
{
    QString customer, date, brand, servicer, model, deliveryLabel, delivery, device, advisor, prbc;
};

Facts factsOf(const JobSheetModel &sheet)
{
    Facts f;
    f.customer = sheet.customer ? sheet.customer->name.value_or(QString()) : QString();
    f.date = job_sheet_cards::createdText(sheet);
    f.brand = sheet.deviceModel && sheet.deviceModel->brand
                  ? sheet.deviceModel->brand->name.value_or(QString())
                  : QString();
    f.servicer = nameOf(sheet.servicer);
    f.model = sheet.deviceModel ? sheet.deviceModel->name.value_or(QString()) : QString();
    f.deliveryLabel = job_sheet_cards::deliveryLabel(sheet);
    f.delivery = job_sheet_cards::deliveryText(sheet);
    f.device = sheet.device ? sheet.device->name.value_or(QString()) : QString();
    f.advisor = nameOf(sheet.advisor);
    f.prbc = sheet.problemReportedByTheCustomer.value_or(QString());
    return f;
}

bool invoiced(const JobSheetModel &sheet)
{
    return sheet.isInvoiced.value_or(false);
}

CustomText *statusText(const JobSheetModel &sheet, int size)
{
    const QString status = sheet.status.value_or(QString());
    CustomText::Style style = CustomText::style(size, 600, Qt::AlignLeft, 1);
    style.color = job_sheet_cards::statusColor(status);
    auto *text = new CustomText(u'(' + status + u')', style);
    text->setObjectName(u"jobSheetStatus"_s);
    return text;
}

CustomText *numberText(const JobSheetModel &sheet, int size)
{
    auto *text = new CustomText(u"Job No: "_s + sheet.jobSheetNo.value_or(QString()) + u' ',
                                CustomText::style(size, 600, Qt::AlignLeft, 1));
    text->setObjectName(u"jobSheetNo"_s);
    return text;
}

// The actions both cards share, in the order a card lists them.
QList<Action> sharedActions(RepairsController *controller, const JobSheetModel &sheet,
                            QWidget *card, bool posV2)
{
    QList<Action> actions;
    actions.append({u"Print"_s, u":/assets/svg/printer.svg"_s,
                    [sheet, card] { printJobCardPdfHandler(sheet, card); }});
    actions.append(
        {u"Edit"_s, u"edit"_s, [sheet] {
             PageStack::push(routes::addJobSheet, {true, sheet.id.value_or(QString()), [] {}});
         }});
    // The entry tells an invoiced sheet or a missing right itself; a card shows no spare line,
    // so nothing reloads after it.
    actions.append({u"Add Spares"_s, u"inventory"_s, [sheet, card] {
                        addSparesHandler(
                            sheet, [] {}, card);
                    }});
    if (invoiced(sheet)) {
        actions.append({u"Open Invoice"_s, u"visibility"_s, [sheet] {
                            PageStack::push(routes::saleDetail,
                                            {jobsheet_invoice::invoiceIdOf(sheet)});
                        }});
    } else {
        actions.append({u"Invoice"_s, u"receipt_long"_s,
                        [sheet, posV2] { createInvoiceButtonHandler(sheet, posV2); }});
    }
    Q_UNUSED(controller);
    return actions;
}

void openDetails(const JobSheetModel &sheet)
{
    PageStack::push(routes::repairDetails, {sheet.id.value_or(QString())});
}

} // namespace

QColor job_sheet_cards::statusColor(const QString &status)
{
    const RepairStatusController *statuses = Container::find<RepairStatusController>();
    return RepairHelpers().getIndicatorColor(status, statuses ? statuses->repairStatusList()
                                                              : QList<RepairStatusModel>{});
}

QString job_sheet_cards::createdText(const JobSheetModel &jobSheet)
{
    const QDateTime at = jobSheet.createdAt && jobSheet.createdAt->isValid()
                             ? jobSheet.createdAt->dateTime().toLocalTime()
                             : QDateTime::currentDateTime();
    return formatting::date(at, u"dd-MM-yyyy");
}

QString job_sheet_cards::deliveryLabel(const JobSheetModel &jobSheet)
{
    return invoiced(jobSheet) ? u"Delivered On:"_s : u"Ex.Delivery:"_s;
}

QString job_sheet_cards::deliveryText(const JobSheetModel &jobSheet)
{
    const std::optional<DateTimeValue> &at =
        invoiced(jobSheet) ? jobSheet.deliveryDate : jobSheet.expectedDeliveryDate;
    if (!at || !at->isValid())
        return {};
    return formatting::date(at->dateTime().toLocalTime(),
                            invoiced(jobSheet) ? u"dd-MM-yyyy hh:mm a" : u"dd-MM-yyyy");
}

// ---------------------------------------------------------------------------------------------

JobSheetCardSmall::JobSheetCardSmall(RepairsController *controller, JobSheetModel jobSheet,
                                     bool isSmallList, QWidget *parent)
    : QWidget(parent)
    , m_jobSheet(std::move(jobSheet))
{
    setObjectName(u"jobSheetCardSmall"_s);
    setCursor(Qt::PointingHandCursor);
    const Facts f = factsOf(m_jobSheet);
    auto *box = new CardBox(7, &raisedFill);
    auto *content = new QVBoxLayout;
    content->setSpacing(6);
    if (isSmallList) {
        content->addWidget(numberText(m_jobSheet, 15));
        content->addWidget(statusText(m_jobSheet, 14));
    } else {
        content->addLayout(
            ui::row({numberText(m_jobSheet, 15), ui::Item(statusText(m_jobSheet, 14)).grow(1)}, 0));
    }
    auto *rule = new CardBox(0, [] { return ThemeHelper::roles().hairline; });

    rule->setFixedHeight(1);
    content->addWidget(rule);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    const auto cellAt = [grid](int row, int column, const QString &label, const QString &value) {
        CustomText::Style labelStyle = CustomText::style(11, 400, Qt::AlignLeft, 1);
        labelStyle.color = ThemeHelper::roles().muted;
        auto *caption = new CustomText(label, labelStyle);
        auto *shown = new CustomText(value.isEmpty() ? u"N/A"_s : value,
                                     CustomText::style(13, 500, Qt::AlignLeft, 1));
        shown->setObjectName(u"cardValue"_s);
        shown->setToolTip(label + u' ' + shown->text());
        grid->addLayout(ui::column({caption, shown}, 1), row, column);
    };
    cellAt(0, 0, u"Customer:"_s, f.customer);
    cellAt(0, 1, u"Date:"_s, f.date);
    cellAt(1, 0, u"Brand:"_s, f.brand);
    cellAt(1, 1, u"Servicer:"_s, f.servicer);
    cellAt(2, 0, u"Model:"_s, f.model);
    cellAt(2, 1, f.deliveryLabel, f.delivery);
    cellAt(3, 0, u"Device:"_s, f.device);
    cellAt(3, 1, u"Advisor:"_s, f.advisor);
    cellAt(4, 0, u"PRBC:"_s, f.prbc);
    int row = 5;
    const QList<QStringList> custom = getCustomFiledValues(controller, m_jobSheet);
    for (const QStringList &pair : custom) {
        for (int i = 0; i + 1 < pair.size(); i += 2)
            cellAt(row, i / 2, pair.at(i), pair.at(i + 1));
        ++row;
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    content->addLayout(grid);
    content->setContentsMargins(12, 10, 12, 8);

    QList<Action> actions = sharedActions(controller, m_jobSheet, this, isSmallList);
    QPointer<RepairsController> guarded(controller);
    const JobSheetModel sheet = m_jobSheet;
    actions.append({u"Delete"_s, u"delete"_s, [guarded, sheet] {
                        if (guarded)
                            startTask(guarded->deleteJobSheetHandler(sheet));
                    }});
    ui::setLayout(box, ui::column({content, actionStrip(actions, false)}, 0), {4, 4, 4, 4});
    ui::setLayout(this, ui::column({box}, 0), {0, 0, 0, 0});
}

QList<QStringList> JobSheetCardSmall::getCustomFiledValues(const RepairsController *controller,
                                                           const JobSheetModel &jobSheet)
{
    QList<QStringList> rows;
    if (!controller)
        return rows;
    const QList<CustomFieldWidgetModel> fields = controller->listViewEnabledCustomFields();
    for (qsizetype i = 0; i < fields.size(); i += 2) {
        QStringList row;
        for (qsizetype j = i; j < std::min(i + 2, fields.size()); ++j) {
            row << fields.at(j).title.value_or(QString()) + u':'
                << RepairsController::customFieldValue(jobSheet, fields.at(j));
        }
        rows.append(row);
    }
    return rows;
}

void JobSheetCardSmall::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        openDetails(m_jobSheet);
}

// ---------------------------------------------------------------------------------------------

JobSheetCardLarge::JobSheetCardLarge(RepairsController *controller, JobSheetModel jobSheet,
                                     QWidget *parent)
    : QWidget(parent)
    , m_jobSheet(std::move(jobSheet))
{
    setObjectName(u"jobSheetCardLarge"_s);
    setCursor(Qt::PointingHandCursor);
    const Facts f = factsOf(m_jobSheet);
    auto *box = new CardBox(7, &raisedFill);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    const auto pairAt = [grid](int row, int column, const QString &label, const QString &value) {
        CustomText::Style labelStyle = CustomText::style(13, 400, Qt::AlignLeft, 1);
        labelStyle.color = ThemeHelper::roles().muted;
        grid->addWidget(new CustomText(label, labelStyle), row, column);
        auto *shown = new CustomText(value, CustomText::style(13, 500, Qt::AlignLeft, 1));
        shown->setObjectName(u"cardValue"_s);
        grid->addWidget(shown, row, column + 1);
    };
    pairAt(0, 0, u"Customer:"_s, f.customer);
    pairAt(0, 2, u"Date:"_s, f.date);
    pairAt(1, 0, u"Brand:"_s, f.brand);
    pairAt(1, 2, u"Servicer:"_s, f.servicer);
    pairAt(2, 0, u"Model:"_s, f.model);
    pairAt(2, 2, f.deliveryLabel, f.delivery);
    pairAt(3, 0, u"Device:"_s, f.device);
    pairAt(3, 2, u"Advisor:"_s, f.advisor);
    for (int c = 0; c < 4; ++c)
        grid->setColumnStretch(c, 1);
    auto *information = ui::column(
        {ui::row({numberText(m_jobSheet, 16), ui::Item(statusText(m_jobSheet, 15)).grow(1)}, 0),
         grid, ui::stretch()},
        10);
    information->setContentsMargins(20, 12, 20, 12);

    const JobSheetModel sheet = m_jobSheet;
    QList<Action> actions{{u"Preview"_s, u"pdf"_s, [sheet] { PrintJobSheet(sheet); }}};
    actions.append(sharedActions(controller, m_jobSheet, this, false));
    ui::setLayout(box, ui::row({ui::Item(information).grow(1), actionStrip(actions, true)}, 0),
                  {4, 4, 4, 4});
    ui::setLayout(this, ui::column({box}, 0), {0, 0, 0, 0});
}

void JobSheetCardLarge::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        openDetails(m_jobSheet);
}

// ---------------------------------------------------------------------------------------------

JobSheetCardV2::JobSheetCardV2(RepairsController *controller, JobSheetModel jobSheet,
                               bool isSmallList, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_jobSheet(std::move(jobSheet))
    , m_isSmallList(isSmallList)
{
    setObjectName(u"jobSheetCard"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    choose(false);
}

QSize JobSheetCardV2::sizeHint() const
{
    return m_card ? m_card->sizeHint() : QWidget::sizeHint();
}

void JobSheetCardV2::choose(bool large)
{
    if (m_card && large == m_large)
        return;
    m_large = large;
    delete m_card;
    m_card = large ? static_cast<QWidget *>(new JobSheetCardLarge(m_controller, m_jobSheet))
                   : new JobSheetCardSmall(m_controller, m_jobSheet, m_isSmallList);
    layout()->addWidget(m_card);
}

void JobSheetCardV2::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The grid gives each card a third or a half of the page: only a cell of a very wide page
    // is wide enough for the card of four columns.
    choose(event->size().width() >= largeCardWidth);
}
