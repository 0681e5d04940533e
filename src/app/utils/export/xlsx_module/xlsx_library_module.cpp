#include "app/utils/export/xlsx_library.h"

namespace {

constexpr grid_export::xlsx::Library functions{
    &workbook_new_opt,         &workbook_add_worksheet, &workbook_add_format,
    &format_set_num_format,    &worksheet_write_string, &worksheet_write_number,
    &worksheet_write_datetime, &workbook_close,         &lxw_strerror,
};

} // namespace

extern "C" __attribute__((visibility("default"))) const grid_export::xlsx::Library *
orvaneXlsxLibrary()
{
    return &functions;
}
