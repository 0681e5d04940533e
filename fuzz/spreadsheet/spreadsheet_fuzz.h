#pragma once

#include <cstddef>
#include <cstdint>

// One entry per reader, shared by the libFuzzer targets and by the test that replays the seed
// corpus under the sanitizers. Each reads the bytes and aborts when the result breaks the
// reader's promises: a failure carries no sheets, a success holds only sorted, distinct cells
// inside the sheet, and the sheet's counts match them.
namespace spreadsheetfuzz {

void readXlsx(const std::uint8_t *data, std::size_t size);
// The whole xls read, freexl included. freexl runs in a child process per read, which holds
// this to some dozens of runs a second: the fuzz target takes readXlsContainer instead.
void readXls(const std::uint8_t *data, std::size_t size);
// Our own part of the xls read, in this process: the compound-document container and the BIFF
// records scanned for truth values and errors. A stream taken out of the container must come
// back unchanged from a container of our own making.
void readXlsContainer(const std::uint8_t *data, std::size_t size);
void readCsv(const std::uint8_t *data, std::size_t size);

} // namespace spreadsheetfuzz
