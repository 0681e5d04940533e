#include "platform/printing/pdf_print_library.h"

#include "app/utils/module_loader.h"

using namespace Qt::StringLiterals;

namespace pdfprint {

const Library *library()
{
    return modules::openTable<Library>(u"orvane_pdf_print"_s, entryPoint,
                                       u"No PDF pages shown or printed"_s);
}

QString missingMessage()
{
    return u"Printing cannot work: a part of the program is missing."_s;
}

} // namespace pdfprint
