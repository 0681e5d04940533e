#include "app/modules/repair_form_settings/controllers/repair_customize_field_controller.h"

#include "app/core/busy_guard.h"
#include "app/data/json/codec.h"
#include "app/modules/repair_form_settings/controllers/repair_form_settings_controller.h"
#include "app/session/session_state.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

boost::json::array writtenLines(const QList<CustomFieldWidgetModel> &lines)
{
    boost::json::array out;
    for (const CustomFieldWidgetModel &line : lines)
        out.push_back(codec::write(line));
    return out;
}

} // namespace

RepairCustomizeFieldController::RepairCustomizeFieldController(QObject *parent)
    : QObject(parent)
{
    onInit();
}

void RepairCustomizeFieldController::onInit()
{
    FormFieldLines lines;
    if (SessionState *session = SessionState::instance())
        lines = session->businessSettings().repairModuleSettings.formFieldLines;
    placement.load(lines.general, lines.additional);
}

QByteArray RepairCustomizeFieldController::body() const
{
    boost::json::object form;
    form["additional"] = writtenLines(placement.additionalFormLines());
    form["general"] = writtenLines(placement.generalFormLines());
    boost::json::object settings;
    settings["formFieldLines"] = std::move(form);
    boost::json::object whole;
    whole["repairModuleSettings"] = std::move(settings);
    return codec::encodeBytes(whole);
}

QCoro::Task<bool> RepairCustomizeFieldController::saveHandler()
{
    if (isSaving())
        co_return false;
    QPointer self(this);
    BusyGuard busy(isSaving);
    QCoro::Task<bool> saving = repair_form_settings::saveBusinessSettings(body(), u"Success"_s);
    const bool kept = co_await std::move(saving);
    co_return kept && !self.isNull();
}
