// Feeds arbitrary bytes to the xlsx reader (see spreadsheet_fuzz.h for what is checked).
#include "spreadsheet_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    spreadsheetfuzz::readXlsx(data, size);
    return 0;
}
