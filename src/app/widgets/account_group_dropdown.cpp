#include "app/widgets/account_group_dropdown.h"

using namespace Qt::StringLiterals;

namespace {

// Entries are keyed by their place in the list: a group need not carry an id.
QList<DropDownItem> accountGroupItems(const QList<AccountGroupModel> &groups)
{
    QList<DropDownItem> items;
    for (qsizetype i = 0; i < groups.size(); ++i)
        items.append({QString::number(i), groups.at(i).name.value_or(QString())});
    return items;
}

} // namespace

AccountGroupDropdown::AccountGroupDropdown(QList<AccountGroupModel> groups,
                                           std::optional<AccountGroupModel> value,
                                           const QString &hint,
                                           std::function<void(const AccountGroupModel &)> onChanged,
                                           QColor fillColor, QWidget *parent)
    : CustomDropDownList(
          hint, accountGroupItems(groups),
          [this, onChanged = std::move(onChanged)](const QString &key, QWidget *) {
              const qsizetype at = key.toLongLong();
              if (onChanged && at >= 0 && at < m_groups.size())
                  onChanged(m_groups.at(at));
          },
          Options{.initialvalue = {}, .isRequired = {}, .nextFocus = {}, .fillColor = fillColor},
          parent)
    , m_groups(std::move(groups))
{
    setGroup(value);
}

std::optional<AccountGroupModel> AccountGroupDropdown::group() const
{
    if (!hasChoice())
        return std::nullopt;
    const qsizetype at = value().toLongLong();
    return at >= 0 && at < m_groups.size() ? std::optional(m_groups.at(at)) : std::nullopt;
}

// A group is found by its id, or, without one, as an equal record.
void AccountGroupDropdown::setGroup(const std::optional<AccountGroupModel> &group)
{
    qsizetype found = -1;
    for (qsizetype i = 0; group && i < m_groups.size() && found < 0; ++i) {
        const AccountGroupModel &g = m_groups.at(i);
        if (group->id ? g.id == group->id : g == *group)
            found = i;
    }
    setValue(found < 0 ? QString() : QString::number(found));
}
