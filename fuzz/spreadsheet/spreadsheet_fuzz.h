#pragma once

#include <cstddef>
#include <cstdint>

// One entry per reader, shared by the libFuzzer targets and by the test that replays the seed
// corpus under the sanitizers. Each reads the bytes and aborts when the result breaks the
// reader's promises: a failure carries no sheets, a success holds only sorted, distinct cells
// inside the sheet, and the sheet's counts match them.
namespace spreadsheetfuzz {

void readXlsx(const std::uint8_t *data, std::size_t size);
void readXls(const std::uint8_t *data, std::size_t size);
void readCsv(const std::uint8_t *data, std::size_t size);

} // namespace spreadsheetfuzz
