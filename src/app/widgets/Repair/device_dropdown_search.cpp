#include "app/widgets/Repair/device_dropdown_search.h"

#include "app/data/api/services/repair_services.h"

using namespace Qt::StringLiterals;

namespace {

PickerMember<RepairDeviceModel> deviceMember()
{
    return {
        .look = {.hint = u"Select Device"_s,
                 .titleLines = 2,
                 .outline = true,
                 .textAlign = Qt::AlignLeft,
                 .trimSearch = false},
        .display = [](const RepairDeviceModel &d) { return d.name.value_or(QString()); },
        .tile =
            [](const RepairDeviceModel &d) {
                return PickerTile{d.name.value_or(QString()), d.type.value_or(QString()), {}};
            },
        .matches = {},
        .search = [](QString text) { return pickerPage(RepairServices::getDevicesSearch(text)); },
        .same = {},
        .tellsFailure = true,
        .failureName = repair_failures::devicesFetched};
}

} // namespace

DeviceDropDownSearch::DeviceDropDownSearch(PickerOptions options, bool isRequired, QWidget *parent)
    : SearchPicker(PickerKind::server, deviceMember(), std::move(options), parent)
    , m_required(isRequired)
{}

QString DeviceDropDownSearch::validator() const
{
    return m_required && text().isEmpty() ? u"This field can't be empty"_s : QString();
}
