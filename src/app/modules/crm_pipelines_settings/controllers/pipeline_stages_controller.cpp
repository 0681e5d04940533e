#include "app/modules/crm_pipelines_settings/controllers/pipeline_stages_controller.h"

#include "app/core/busy_guard.h"
#include "app/core/toast_center.h"
#include "app/data/api/services/crm_services.h"
#include "app/data/json/codec.h"
#include "app/utils/color_text.h"
#include "app/widgets/reorder_list.h"

#include <QColor>
#include <QPointer>

using namespace Qt::StringLiterals;

PipelineStagesController::PipelineStagesController(PipeLineModel pipeline, QObject *parent)
    : QObject(parent)
    , pipeline(std::move(pipeline))
{
    ChoiceField::Choices choices;
    for (const QString &type : stageTypes())
        choices.append({type, type});
    selectedType.setChoices(choices);
}

const QStringList &PipelineStagesController::stageTypes()
{
    static const QStringList types{u"Open"_s, u"Closed Won"_s, u"Closed Lost"_s};
    return types;
}

QColor PipelineStagesController::paintedColor(const std::optional<QString> &text)
{
    std::optional<quint32> argb = text ? color_text::argb(*text) : std::nullopt;
    if (!argb)
        argb = color_text::argb(defaultColor);
    return argb ? QColor::fromRgba(*argb) : QColor();
}

QCoro::Task<> PipelineStagesController::getStages()
{
    QPointer self(this);
    BusyGuard busy(isLoading);
    stages.clear();
    const api::Result<QList<StageModel>> loaded =
        co_await CrmServices::getStages(pipeline.id.value_or(QString()));
    if (!loaded)
        api::failureToast(loaded.error(), crm_failures::told(crm_failures::stages));
    if (self && loaded)
        stages.assign(*loaded);
}

bool PipelineStagesController::createStageHandler()
{
    if (!addForm.validate())
        return false;
    StageModel stage;
    stage.name = stageNameText();
    stage.type = selectedType();
    stage.color = selectedColor();
    stages.append(stage);
    addForm.reset();
    selectedColor = defaultColor.toString();
    return true;
}

void PipelineStagesController::setName(qsizetype row, const QString &name)
{
    if (row < 0 || row >= stages.size())
        return;
    // Typing does not redraw the rows: the field already shows what was typed.
    stages.update([&](QList<StageModel> &list) { list[row].name = name; });
}

void PipelineStagesController::setColor(qsizetype row, const QString &color)
{
    if (row < 0 || row >= stages.size())
        return;
    StageModel stage = stages.at(row);
    stage.color = color;
    stages.replace(row, stage);
}

void PipelineStagesController::move(qsizetype from, qsizetype slot)
{
    stages.update([&](QList<StageModel> &list) { reorder::move(list, from, slot); });
}

bool PipelineStagesController::asksBeforeRemoving(qsizetype row) const
{
    return row >= 0 && row < stages.size() && stages.at(row).id.has_value();
}

void PipelineStagesController::removeStage(qsizetype row)
{
    if (row >= 0 && row < stages.size())
        stages.removeAt(row);
}

QByteArray PipelineStagesController::body() const
{
    boost::json::array list;
    for (StageModel stage : stages()) {
        stage.parent = pipeline.id.value_or(QString());
        stage.stageItemLines.clear();
        list.push_back(codec::write(stage));
    }
    return codec::encodeBytes(list);
}

QCoro::Task<bool> PipelineStagesController::saveHandler()
{
    const auto has = [this](const QString &type) {
        for (const StageModel &stage : stages())
            if (stage.type == type)
                return true;
        return false;
    };
    m_sent = false;
    if (!has(u"Open"_s)) {
        snackbarV2(AlertType::error, u"Please Add At Least One Open Stage"_s);
        co_return false;
    }
    if (!has(u"Closed Won"_s)) {
        snackbarV2(AlertType::error, u"Please Add At Least One Closed Won Stage"_s);
        co_return false;
    }
    if (!has(u"Closed Lost"_s)) {
        snackbarV2(AlertType::error, u"Please Add At Least One Closed Lose Stage"_s);
        co_return false;
    }
    if (isLoading()) {
        snackbarV2(AlertType::error, u"Please Wait While We Save Changes"_s);
        co_return false;
    }
    QSet<qsizetype> blank;
    for (qsizetype i = 0; i < stages.size(); ++i)
        if (stages.at(i).name.value_or(QString()).trimmed().isEmpty())
            blank.insert(i);
    blankRows = blank;
    if (!blank.isEmpty())
        co_return false;
    QPointer self(this);
    BusyGuard busy(isLoading);
    m_sent = true;
    const api::Result<bool> kept = co_await CrmServices::addStages(body());
    if (!kept)
        api::failureToast(kept.error(), crm_failures::told(crm_failures::stagesAdded));
    if (!self)
        co_return false;
    if (!kept) {
        snackbarV2(AlertType::error, u"Stages Updating Failed"_s);
        co_return false;
    }
    snackbarV2(AlertType::success, u"Stages Updating Success"_s);
    co_return true;
}
