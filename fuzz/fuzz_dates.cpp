// Feeds arbitrary bytes to the date parser. Checks: the UTF-8 and UTF-16 entry points agree;
// every accepted text is written in a form that reads back to the same instant and marking and
// is written identically again. Runs in a zone with daylight saving so gaps and overlaps occur.
#include "app/data/json/date_time_value.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

[[noreturn]] void fail(const char *what, const QString &text)
{
    std::fprintf(stderr, "fuzz_dates: %s: %s\n", what, text.toUtf8().constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const QString text = QString::fromUtf8(bytes.data(), qsizetype(size));
    const std::optional<DateTimeValue> fromUtf8 = DateTimeValue::parse(bytes);
    const std::optional<DateTimeValue> fromUtf16 = DateTimeValue::parse(QStringView(text));
    if (fromUtf8.has_value() != fromUtf16.has_value())
        fail("entry points disagree", text);
    if (!fromUtf8)
        return 0;
    if (!fromUtf8->isValid() || !(*fromUtf8 == *fromUtf16))
        fail("entry points give different values", text);

    const QString written = fromUtf8->toIsoString();
    const std::optional<DateTimeValue> back = DateTimeValue::parse(written);
    if (!back || !(*back == *fromUtf8))
        fail("written form does not read back", written);
    if (back->toIsoString() != written)
        fail("written form is not stable", written);

    const DateTimeValue utc = fromUtf8->toUtc();
    const DateTimeValue local = fromUtf8->toLocal();
    if (utc.toMicrosecondsSinceEpoch() != local.toMicrosecondsSinceEpoch())
        fail("UTC and local conversions disagree", text);
    const std::optional<DateTimeValue> utcBack = DateTimeValue::parse(utc.toIsoString());
    if (!utcBack || !(*utcBack == utc))
        fail("UTC form does not read back", utc.toIsoString());
    return 0;
}
