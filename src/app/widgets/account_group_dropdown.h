#pragma once

#include "app/data/models/account_group_model.h"
#include "app/widgets/custom_drop_down_list.h"

#include <functional>
#include <optional>

// A plain drop-down of account groups: one entry per group showing its name; `onChanged` gets
// the group each time the user picks one. With no value it shows `hint` (which may be empty).
class AccountGroupDropdown : public CustomDropDownList
{
    Q_OBJECT
public:
    AccountGroupDropdown(QList<AccountGroupModel> groups, std::optional<AccountGroupModel> value,
                         const QString &hint,
                         std::function<void(const AccountGroupModel &)> onChanged,
                         QColor fillColor = {}, QWidget *parent = nullptr);

    std::optional<AccountGroupModel> group() const;
    void setGroup(const std::optional<AccountGroupModel> &group);

private:
    QList<AccountGroupModel> m_groups;
};
