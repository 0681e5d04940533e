#include "app/helpers/location_dropdown_search.h"

#include "app/session/session_state.h"

using namespace Qt::StringLiterals;

namespace {

QList<LocationModel> businessLocationList()
{
    const SessionState *session = SessionState::instance();
    return session ? session->business().locations.value_or(QList<LocationModel>{})
                   : QList<LocationModel>{};
}

PickerMember<LocationModel> locationMember(QString hint, OverlayWidth width, FocusHandOver focus)
{
    return {.look = {.hint = std::move(hint),
                     .emptyCount = -1,
                     .cap = std::nullopt,
                     .width = width,
                     .focus = focus},
            .display = [](const LocationModel &l) { return l.name.value_or(QString()); },
            .tile =
                [](const LocationModel &l) {
                    return PickerTile{l.name.value_or(QString()), {}, {}};
                },
            .matches = {},
            .search = {},
            .same = {}};
}

} // namespace

LocationDropDownSearch::LocationDropDownSearch(PickerOptions options, QWidget *parent)
    : SearchPicker(PickerKind::list,
                   locationMember(u"Select Location"_s, OverlayWidth::dropDownSearch,
                                  FocusHandOver::toNextWhenGiven),
                   std::move(options), parent)
{
    setSource(&businessLocationList);
}

LocationDropDownSearchMobile::LocationDropDownSearchMobile(PickerOptions options, QString labelText,
                                                           QWidget *parent)
    : SearchPicker(PickerKind::list,
                   locationMember(labelText.isEmpty() ? u"Source Location*"_s : labelText,
                                  OverlayWidth::window95, FocusHandOver::toNext),
                   std::move(options), parent)
    , m_label(labelText.isEmpty() ? u"Source Location*"_s : std::move(labelText))
{
    setSource(&businessLocationList);
}
