#pragma once

#include "app/core/form_field.h"
#include "app/core/rx.h"
#include "app/data/api/paged_list.h"
#include "app/data/models/price_group_model.h"
#include "app/helpers/picker_sources.h"
#include "app/widgets/grid/record_columns.h"

#include <QObject>

#include <QCoroTask>

// The business's price groups, loaded when the session makes it (while price groups are on)
// and whenever the screen asks; the picker and the batch prices read the list. Only the latest
// load counts, and a failed one keeps the list (the list tells the failure).
class PriceGroupsController
    : public QObject
    , public PriceGroupListSource
{
    Q_OBJECT
public:
    explicit PriceGroupsController(QObject *parent = nullptr);

    api::RecordList<PriceGroupModel> priceGroups;
    const api::RecordList<PriceGroupModel> &priceGroupList() const override { return priceGroups; }

    // Reloads the price groups.
    void getData() { priceGroups.reload(); }
    // The question, then the delete; the list loads again once the server took it.
    QCoro::Task<> deleteHandler(QString id);

    // "ID", "S.No", "Name", "Description" ("N/A" without one), "Enable" (a switch that only
    // shows), and the row's edit and delete buttons.
    static grid::RecordColumns<PriceGroupModel> columns();
};

// The add and edit dialog: it works on a copy of the group, so what is typed or switched stays
// out of the list until the server took it.
class AddPriceGroupController : public QObject
{
    Q_OBJECT
public:
    explicit AddPriceGroupController(QObject *parent = nullptr);

    Rx<bool> isSaving{false};
    bool isEdit = false;
    PriceGroupModel priceGroup;
    TextField nameInput{QStringLiteral("Name"), rule::required, rule::hint(QStringLiteral("Name"))};
    MultiLineField descriptionInput{QStringLiteral("Description"), rule::lines(5),
                                    rule::hint(QStringLiteral("Description"))};
    CheckField enableInput{QStringLiteral("Enable")};
    FormGroup addForm{nameInput, descriptionInput};
    FormGroup editForm{nameInput, descriptionInput, enableInput};

    // A new group (active), or a copy of `group` to edit.
    void setData(const std::optional<PriceGroupModel> &group);
    QString title() const
    {
        return isEdit ? QStringLiteral("Edit Price Group") : QStringLiteral("Add Price Group");
    }
    const FormGroup &form() const { return isEdit ? editForm : addForm; }
    // {"_id", "title", "description", "isActive"}: a new group's id null, an empty description
    // an empty text.
    QByteArray body() const;
    // True once saved (the dialog closes and the list reloads); a second press while saving is
    // told to wait.
    QCoro::Task<bool> addPriceGroupHandler();
};
