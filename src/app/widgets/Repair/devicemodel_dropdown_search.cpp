#include "app/widgets/Repair/devicemodel_dropdown_search.h"

#include "app/data/api/services/repair_services.h"

using namespace Qt::StringLiterals;

namespace {

PickerMember<RepairDeviceModelModel> deviceModelMember(std::function<api::Query()> filter)
{
    return {.look = {.hint = u"Select Model"_s,
                     .titleLines = 2,
                     .outline = true,
                     .textAlign = Qt::AlignLeft,
                     .trimSearch = false},
            .display = [](const RepairDeviceModelModel &m) { return m.name.value_or(QString()); },
            .tile =
                [](const RepairDeviceModelModel &m) {
                    return PickerTile{
                        m.name.value_or(QString()), DeviceModelDropDownSearch::getSubtitle(m), {}};
                },
            .matches = {},
            .search =
                [filter](QString text) {
                    return pickerPage(RepairServices::getModelsSearch(text, filter()));
                },
            .same = {},
            .tellsFailure = true,
            .failureName = repair_failures::modelsSearched};
}

PickerOptions readOnlyUnless(PickerOptions options, bool enabled)
{
    options.readOnly = !enabled;
    return options;
}

} // namespace

DeviceModelDropDownSearch::DeviceModelDropDownSearch(api::Query filter, bool isEnabled,
                                                     PickerOptions options, QWidget *parent)
    : SearchPicker(PickerKind::server, deviceModelMember([filter] { return filter; }),
                   readOnlyUnless(std::move(options), isEnabled), parent)
{}

DeviceModelDropDownSearch::DeviceModelDropDownSearch(std::function<api::Query()> filter,
                                                     bool isEnabled, PickerOptions options,
                                                     QWidget *parent)
    : SearchPicker(PickerKind::server, deviceModelMember(std::move(filter)),
                   readOnlyUnless(std::move(options), isEnabled), parent)
{}

QString DeviceModelDropDownSearch::validator() const
{
    return text().isEmpty() ? u"This field can't be empty"_s : QString();
}

QString DeviceModelDropDownSearch::getSubtitle(const RepairDeviceModelModel &model)
{
    QStringList parts;
    if (model.device && model.device->name)
        parts.append(*model.device->name);
    if (model.brand && model.brand->name)
        parts.append(*model.brand->name);
    return parts.join(u" | "_s);
}
