#include "app/utils/export/xlsx_library.h"

#include <dlfcn.h>
#include <zlib.h>

namespace {

constexpr grid_export::xlsx::Library functions{
    &workbook_new_opt,         &workbook_add_worksheet, &workbook_add_format,
    &format_set_num_format,    &worksheet_write_string, &worksheet_write_number,
    &worksheet_write_datetime, &workbook_close,         &lxw_strerror,
    &format_set_bold,          &format_set_border,      &worksheet_set_column,
};

// libxlsxwriter deflates every part of the package at zlib's default level, 6, and a sheet is
// tens of megabytes of XML (50 MB for 100,000 rows of 10 columns): compressing it was half the
// time of an export. Level 2 writes that sheet about four times faster for a file about a
// quarter larger (7.6 MB against 6.2 MB); what the file holds is the same.
constexpr int kDeflateLevel = 2;

using OpenEntry = int (*)(void *file, const char *name, const void *info, const void *localExtra,
                          unsigned localExtraSize, const void *globalExtra,
                          unsigned globalExtraSize, const char *comment, int method, int level,
                          int raw, int windowBits, int memLevel, int strategy, const char *password,
                          unsigned long crc, unsigned long versionMadeBy, unsigned long flagBase,
                          int zip64);

} // namespace

extern "C" __attribute__((visibility("default"))) const grid_export::xlsx::Library *
orvaneXlsxLibrary()
{
    return &functions;
}

// minizip's zipOpenNewFileInZip4_64 (minizip 1.1, zip.h), through which libxlsxwriter opens
// each part of the package. This module comes before minizip among the libraries libxlsxwriter's
// calls are looked up in (it is opened without exporting its names, so nothing else sees this
// one), so the call lands here with the level changed and goes on to minizip's own.
extern "C" __attribute__((visibility("default"))) int
zipOpenNewFileInZip4_64(void *file, const char *name, const void *info, const void *localExtra,
                        unsigned localExtraSize, const void *globalExtra, unsigned globalExtraSize,
                        const char *comment, int method, int level, int raw, int windowBits,
                        int memLevel, int strategy, const char *password, unsigned long crc,
                        unsigned long versionMadeBy, unsigned long flagBase, int zip64)
{
    static const auto minizip =
        reinterpret_cast<OpenEntry>(::dlsym(RTLD_NEXT, "zipOpenNewFileInZip4_64"));
    // ZIP_INTERNALERROR: the writer then reports that the file could not be made.
    if (!minizip)
        return -104;
    if (method == Z_DEFLATED && level == Z_DEFAULT_COMPRESSION)
        level = kDeflateLevel;
    return minizip(file, name, info, localExtra, localExtraSize, globalExtra, globalExtraSize,
                   comment, method, level, raw, windowBits, memLevel, strategy, password, crc,
                   versionMadeBy, flagBase, zip64);
}
