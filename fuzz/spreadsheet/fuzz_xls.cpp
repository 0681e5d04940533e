// Feeds arbitrary bytes to our part of the xls reader (see spreadsheet_fuzz.h).
#include "spreadsheet_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    spreadsheetfuzz::readXlsContainer(data, size);
    return 0;
}
