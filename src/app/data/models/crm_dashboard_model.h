#pragma once

#include "app/data/json/codec.h"
#include "app/data/models/stage_item_model.h"

// The figures of the CRM dashboard. The counts stay empty when the reply lacks them; the two
// lists are always lists.
struct CrmDashboardModel
{
    std::optional<qint64> totalContacts;
    std::optional<qint64> totalPipeLines;
    std::optional<qint64> totalLeads;
    std::optional<qint64> totalClosedWonLeads;
    QList<StageItemModel> recentLeads;
    QList<CrmContactModel> recentContacts;
    std::optional<qint64> totalClosedLostLeads;
    std::optional<qint64> totalOpenLeads;

    template<typename M = CrmDashboardModel>
    static constexpr auto fields()
    {
        using codec::field;
        return codec::fields(field("totalContacts", &M::totalContacts),
                             field("totalPipeLines", &M::totalPipeLines),
                             field("totalLeads", &M::totalLeads),
                             field("totalClosedWonLeads", &M::totalClosedWonLeads),
                             field("recentLeads", &M::recentLeads, codec::emptyWhenAbsent),
                             field("recentContacts", &M::recentContacts, codec::emptyWhenAbsent),
                             field("totalClosedLostLeads", &M::totalClosedLostLeads),
                             field("totalOpenLeads", &M::totalOpenLeads));
    }
    CODEC_RECORD(CrmDashboardModel);
};

CrmDashboardModel crmDashboardModelFromJson(std::string_view text);
