#include "app/widgets/charts/chart_library.h"

#include "app/utils/module_loader.h"

using namespace Qt::StringLiterals;

namespace charts {

const Library *library()
{
    return modules::openTable<Library>(u"orvane_charts"_s, entryPoint, u"No charts drawn"_s);
}

QString missingMessage()
{
    return u"Charts cannot be shown: a part of the program is missing."_s;
}

} // namespace charts
