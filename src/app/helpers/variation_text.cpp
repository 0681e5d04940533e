#include "app/helpers/variation_text.h"

#include "app/utils/formatting.h"

using namespace Qt::StringLiterals;

namespace {

QString attribute(const std::optional<product_variation_model::Variation> &variation)
{
    if (!variation || !variation->id)
        return {};
    const QString name = variation->id->name.value_or(QString());
    if (name.isEmpty())
        return {};
    return name + u": "_s + variation->value.value_or(QString());
}

} // namespace

QString variationRowText(const ProductVariationModel &variation)
{
    const QString first = attribute(variation.variation1);
    QString second = attribute(variation.variation2);
    if (!second.isEmpty())
        second.prepend(u'\n');
    QString third = attribute(variation.variation3);
    if (!third.isEmpty())
        third.prepend(u", "_s);
    const QString expiry =
        variation.expiresOn && variation.expiresOn->isValid()
            ? u"Expires On: "_s +
                  formatting::date(variation.expiresOn->dateTime().toLocalTime(), u"dd-MM-yyyy")
            : QString();
    return u' ' + first + u' ' + second + u' ' + third + u' ' + expiry;
}
