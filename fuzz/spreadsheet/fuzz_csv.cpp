// Feeds arbitrary bytes to the csv reader (see spreadsheet_fuzz.h for what is checked).
#include "spreadsheet_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    spreadsheetfuzz::readCsv(data, size);
    return 0;
}
