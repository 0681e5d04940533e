#include "app/modules/lead_source/controllers/lead_source_controller.h"

#include "app/data/api/services/crm_services.h"
#include "app/data/json/codec.h"
#include "app/helpers/master_list.h"
#include "app/session/session_state.h"
#include "app/utils/start_task.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

QList<LeadSourceModel> sessionSources()
{
    const SessionState *session = SessionState::instance();
    return session ? session->businessSettings().crmModuleSettings.leadSources
                   : QList<LeadSourceModel>{};
}

} // namespace

LeadSourceController::LeadSourceController(QObject *parent)
    : QObject(parent)
    , leadSourceCatalogue([] { return CrmServices::getAllCrmLeadSources(); }, crm_failures::read())
{
    chosen = sessionSources();
    startTask(getData());
}

QCoro::Task<> LeadSourceController::getData()
{
    co_await master_list::reload(&leadSourceCatalogue);
}

bool LeadSourceController::isOn(const LeadSourceModel &source) const
{
    for (const LeadSourceModel &held : chosen())
        if (held.id == source.id)
            return true;
    return false;
}

QByteArray LeadSourceController::body(const QList<LeadSourceModel> &list)
{
    boost::json::object out;
    out["type"] = "leadSources";
    boost::json::array sources;
    for (const LeadSourceModel &source : list)
        sources.push_back(codec::write(source));
    out["leadSources"] = std::move(sources);
    return codec::encodeBytes(out);
}

QCoro::Task<bool> LeadSourceController::statusChangeHandler(LeadSourceModel source)
{
    QPointer self(this);
    // The session's list as it stands now: another screen may have changed it since.
    QList<LeadSourceModel> list = sessionSources();
    qsizetype at = -1;
    for (qsizetype i = 0; i < list.size() && at < 0; ++i)
        if (list.at(i).id == source.id)
            at = i;
    if (at >= 0)
        list.removeAt(at);
    else
        list.append(source);
    const api::Result<bool> kept = co_await CrmServices::updateSettingsFormField(body(list));
    if (!self)
        co_return false;
    if (!kept)
        api::failureToast(kept.error(), crm_failures::told(crm_failures::settingsFields));
    const bool saved = kept && *kept;
    if (saved) {
        if (SessionState *session = SessionState::instance()) {
            BusinessSettings settings = session->businessSettings();
            settings.crmModuleSettings.leadSources = list;
            session->businessSettings = settings;
        }
        chosen = list;
    } else {
        // The switch shows the list that still stands.
        chosen.refresh();
    }
    startTask(getData());
    co_return saved;
}

QString LeadSourceController::textOrNone(const std::optional<QString> &text)
{
    return text && !text->isEmpty() ? *text : u"N/A"_s;
}
