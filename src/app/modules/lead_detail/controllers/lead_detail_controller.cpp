#include "app/modules/lead_detail/controllers/lead_detail_controller.h"

#include "app/data/api/services/crm_services.h"
#include "app/widgets/confirmation_helper.h"
#include "app/widgets/snackbar.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

QList<stage_item_model::DataLine> linesOf(const StageItemModel &lead, const QString &group)
{
    QList<stage_item_model::DataLine> lines;
    for (const stage_item_model::DataLine &line : lead.dataLines) {
        if (line.group.value_or(QString()) == group)
            lines.append(line);
    }
    return lines;
}

QCoro::Task<bool> sendStage(QString leadId, QByteArray body)
{
    const api::Result<bool> kept = co_await CrmServices::changeLeadStage(leadId, body);
    if (!kept)
        api::failureToast(kept.error());
    co_return kept &&*kept;
}

} // namespace

LeadDetailController::LeadDetailController(const std::optional<route_args::LeadDetail> &arguments,
                                           QObject *parent)
    : QObject(parent)
    , leadData([this] { return CrmServices::getStageItemData(m_id); }, this)
{
    leadData.failure = crm_failures::read();
    // Opened without a lead: the empty record, nothing asked.
    if (arguments)
        getData(arguments->id);
}

QStringList LeadDetailController::segmentTitles()
{
    return {u"Activity"_s, u"Notes"_s, u"Call"_s, u"Meetings"_s};
}

QStringList LeadDetailController::tabTitles()
{
    return {u"Info"_s, u"Activity"_s, u"Notes"_s, u"Call"_s, u"Meetings"_s};
}

QString LeadDetailController::formatDuration(int minutes)
{
    const int hours = minutes / 60;
    const int rest = ((minutes % 60) + 60) % 60;
    const auto unit = [](int n, const QString &one) -> QString {
        return QString::number(n) + u' ' + one + (n == 1 ? QString() : u"s"_s);
    };
    if (hours <= 0)
        return unit(rest, u"minute"_s);
    if (rest == 0)
        return unit(hours, u"hour"_s);
    return unit(hours, u"hour"_s) + u' ' + unit(rest, u"minute"_s);
}

QString LeadDetailController::getAppbarTitle() const
{
    static const QStringList headings{u"Latest Activity"_s, u"Notes"_s, u"Follow Up Logs"_s,
                                      u"Upcoming Meetings"_s};
    return headings.value(segmentIndex());
}

QList<stage_item_model::DataLine> LeadDetailController::getGeneralField() const
{
    return linesOf(leadData(), u"general"_s);
}

QList<stage_item_model::DataLine> LeadDetailController::getAdditionalField() const
{
    return linesOf(leadData(), u"additional"_s);
}

int LeadDetailController::currentStageIndex() const
{
    const StageItemModel &lead = leadData();
    const QString current = lead.parentStage ? lead.parentStage->id.value_or(QString()) : QString();
    for (int i = 0; i < lead.pipeLineStages.size(); ++i) {
        if (lead.pipeLineStages.at(i).id.value_or(QString()) == current)
            return i;
    }
    return -1;
}

QString LeadDetailController::singularName() const
{
    const auto &pipeline = leadData().parentPipeLine;
    return pipeline ? pipeline->singularName.value_or(QString()) : QString();
}

void LeadDetailController::getData(QString id)
{
    m_id = std::move(id);
    leadData.reload();
}

QCoro::Task<> LeadDetailController::changeStageHandler(QString stageId, QWidget *context)
{
    if (leadData().parent == stageId) {
        snackbarV2(AlertType::warning, u"Same Stage Selected, Please Select Different One"_s);
        co_return;
    }
    const QPointer self(this);
    const QString leadId = leadData().id.value_or(QString());
    const QByteArray body =
        QJsonDocument(QJsonObject{{u"parent"_s, stageId}}).toJson(QJsonDocument::Compact);
    // Named before the await: temporaries inside a co_await's arguments are not kept safely.
    std::function<QCoro::Task<bool>()> send = [leadId, body] { return sendStage(leadId, body); };
    QString question = u"Are you sure you want to change stage?"_s;
    const bool moved =
        co_await ConfirmationHelper::confirmAndRun(std::move(question), std::move(send), context);
    if (!self || !moved)
        co_return;
    snackbarV2(AlertType::success, u"Stage Updated"_s);
    self->getData(leadId);
}
