#include "app/helpers/template_helper/value_support.h"

#include "app/utils/formatting.h"

namespace template_values {

QString money(double value)
{
    return NumberFormatter::format(value);
}

QString locationBlockValue(const TemplateValueContext &context, QStringView key)
{
    const LocationModel &location = context.location;
    const location_model::Address address = location.address.value_or(location_model::Address());
    if (key == u"$buildingNo")
        return text(address.buildingNo);
    if (key == u"$address1")
        return text(address.address1);
    if (key == u"$address2")
        return text(address.address2);
    if (key == u"$landmark")
        return text(address.landmark);
    if (key == u"$pinCode")
        return digits(address.pincode);
    if (key == u"$gstInUin")
        return text(context.business.gstin);
    if (key == u"$stateName")
        return text(address.state);
    if (key == u"$stateCode")
        return text(address.stateCode);
    if (key == u"$phoneNumber")
        return digits(location.contactNo);
    return {};
}

} // namespace template_values
