#include "pluto_helper.h"

#include <stdexcept>

namespace {

QVariantList listOf(const QVariant &value)
{
    if (value.typeId() != QMetaType::QVariantList && value.typeId() != QMetaType::QStringList)
        throw std::invalid_argument("a filter condition's value is not a list");
    return value.toList();
}

} // namespace

bool areListsDeepEqual(const QList<QVariantMap> &first, const QList<QVariantMap> &second)
{
    if (first.size() != second.size())
        return false;
    for (qsizetype i = 0; i < first.size(); ++i) {
        const QVariantMap &a = first[i];
        const QVariantMap &b = second[i];
        if (a.size() != b.size())
            return false;
        for (auto it = a.constBegin(); it != a.constEnd(); ++it) {
            const auto other = b.constFind(it.key());
            if (other == b.constEnd())
                return false;
            const QVariantList left = listOf(it.value());
            const QVariantList right = listOf(other.value());
            if (left.size() != right.size())
                return false;
            for (qsizetype n = 0; n < left.size(); ++n) {
                if (left[n] != right[n])
                    return false;
            }
        }
    }
    return true;
}
