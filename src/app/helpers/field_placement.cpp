#include "app/helpers/field_placement.h"

#include "app/data/api/failure_toast.h"
#include "app/data/api/services/settings_services.h"
#include "app/widgets/reorder_list.h"

#include <QPointer>

FieldPlacement::FieldPlacement(QString ref, QObject *parent)
    : QObject(parent)
    , ref(std::move(ref))
{}

void FieldPlacement::load(QList<CustomFieldWidgetModel> general,
                          QList<CustomFieldWidgetModel> additional)
{
    generalFormLines.assign(std::move(general));
    additionalFormLines.assign(std::move(additional));
    getUnusedFiled();
}

QCoro::Task<> FieldPlacement::getCustomField()
{
    QPointer self(this);
    const api::Result<QList<CustomFieldWidgetModel>> fields =
        co_await SettingsServices::getAllCustomField(ref);
    if (!self)
        co_return;
    if (fields)
        customFields.assign(*fields);
    else
        api::failureToast(fields.error());
    getUnusedFiled();
}

void FieldPlacement::getUnusedFiled()
{
    QList<CustomFieldWidgetModel> unused;
    const auto placed = [this](const CustomFieldWidgetModel &field) {
        for (const RxList<CustomFieldWidgetModel> *group :
             {&generalFormLines, &additionalFormLines})
            for (const CustomFieldWidgetModel &line : group->get())
                if (line.id == field.id)
                    return true;
        return false;
    };
    for (const CustomFieldWidgetModel &field : customFields())
        if (!placed(field))
            unused.append(field);
    unusedFields.assign(unused);
}

RxList<CustomFieldWidgetModel> &FieldPlacement::lines(Group group)
{
    return group == Group::general ? generalFormLines : additionalFormLines;
}

void FieldPlacement::place(const CustomFieldWidgetModel &chosen, Group group)
{
    // A copy: `chosen` may be the very entry of the unused list that is taken out.
    const CustomFieldWidgetModel field = chosen;
    for (qsizetype i = 0; i < unusedFields.size(); ++i) {
        if (unusedFields.at(i).id == field.id) {
            unusedFields.removeAt(i);
            lines(group).append(field);
            return;
        }
    }
}

void FieldPlacement::remove(Group group, qsizetype index)
{
    RxList<CustomFieldWidgetModel> &from = lines(group);
    if (index < 0 || index >= from.size())
        return;
    const CustomFieldWidgetModel field = from.at(index);
    from.removeAt(index);
    unusedFields.append(field);
}

void FieldPlacement::move(Group group, qsizetype from, qsizetype slot)
{
    lines(group).update(
        [&](QList<CustomFieldWidgetModel> &list) { reorder::move(list, from, slot); });
}
