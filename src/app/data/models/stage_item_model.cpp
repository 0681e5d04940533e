#include "app/data/models/stage_item_model.h"

#include "app/data/json/record_text.h"

CODEC_RECORD_DEFINE(stage_item_model::DataLine);
CODEC_RECORD_DEFINE(stage_item_model::StageChangeLog);
CODEC_RECORD_DEFINE(CrmFollowUpLogModel);
CODEC_RECORD_DEFINE(CrmNoteModel);
CODEC_RECORD_DEFINE(CrmContactModel);
CODEC_RECORD_DEFINE(meeting_model::Participants);
CODEC_RECORD_DEFINE(MeetingModel);
CODEC_RECORD_DEFINE(StageModel);
CODEC_RECORD_DEFINE(PipeLineModel);
CODEC_RECORD_DEFINE(StageItemModel);

QList<CrmContactModel> crmContactModelFromJson(std::string_view text)
{
    return codec::listFromJson<CrmContactModel>(text);
}

QList<StageModel> stageModelsFromJson(std::string_view text)
{
    return codec::listFromJson<StageModel>(text);
}

QList<PipeLineModel> pipeLineModelsFromJson(std::string_view text)
{
    return codec::listFromJson<PipeLineModel>(text);
}

QList<StageItemModel> stageItemModelsFromJson(std::string_view text)
{
    return codec::listFromJson<StageItemModel>(text);
}

StageItemModel stageItemModelFromJson(std::string_view text)
{
    return codec::read<StageItemModel>(codec::parseObject(text));
}

std::string stageItemModelToJson(const StageItemModel &lead)
{
    return codec::encodeRecord(lead);
}
