#include "app/utils/escpos/esc_pos_encoder.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr char ESC = 0x1B;
constexpr char GS = 0x1D;
constexpr char FS = 0x1C;

// A column's text stops this many dots short of the next column, so neighbours never touch.
constexpr double columnGap = 5;

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    out.reserve(int(values.size()));
    for (int v : values)
        out.append(char(v));
    return out;
}

// A command appended where the job's bytes are collected: a receipt sends thousands of them, and
// a buffer of its own for each would cost more than the bytes.
void put(QByteArray &out, std::initializer_list<int> values)
{
    std::array<char, 16> command; // commands are a few bytes; one append for all of them
    if (values.size() > command.size()) {
        for (int v : values)
            out.append(char(v));
        return;
    }
    std::size_t n = 0;
    for (int v : values)
        command[n++] = char(v);
    out.append(command.data(), qsizetype(n));
}

// The most bytes a text of `size` characters takes: "Rs." is the one character that takes more
// than a byte.
constexpr qsizetype mostLatin1Bytes(qsizetype size)
{
    return 3 * size;
}

// A text as the printer's Latin-1 bytes, a line break written as `lineBreak`, written from `w`
// on (room for mostLatin1Bytes() of it); returns the end of what was written. Read in place and
// written straight into the bytes: a receipt encodes a text for every cell, and a copy as UCS-4
// or a checked append for each character would cost more than the encoding itself.
char *latin1Into(QStringView view, char lineBreak, char *w)
{
    const char16_t *const end = view.utf16() + view.size();
    for (const char16_t *p = view.utf16(); p != end; ++p) {
        char32_t c = *p;
        // Most of a receipt is printable ASCII, which goes out as it is.
        if (c >= 0x20 && c < 0x7F) {
            *w++ = char(c);
            continue;
        }
        if (QChar::isHighSurrogate(c) && p + 1 != end && QChar::isLowSurrogate(p[1]))
            c = QChar::surrogateToUcs4(c, *++p);
        switch (c) {
        case U'\u2019':
        case U'\u00B4': *w++ = '\''; break;
        case U'\u00BB': *w++ = '"'; break;
        case U'\u00A0': *w++ = ' '; break;
        case U'\u2022': *w++ = '.'; break;
        case U'\u20B9':
            *w++ = 'R';
            *w++ = 's';
            *w++ = '.';
            break;
        default:
            // C0 and C1 controls are printer commands or nothing printable in Latin-1.
            if (c == U'\n')
                *w++ = lineBreak;
            else if ((c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF))
                *w++ = char(c);
            else
                *w++ = '?';
        }
    }
    return w;
}

QByteArray latin1Text(QStringView view, char lineBreak)
{
    QByteArray out(mostLatin1Bytes(view.size()), Qt::Uninitialized);
    out.truncate(latin1Into(view, lineBreak, out.data()) - out.data());
    return out;
}

QByteArray qrFunction(char function, QByteArray parameters)
{
    const int length = int(parameters.size()) + 2;
    QByteArray out = bytes({GS, '(', 'k', length & 0xFF, length >> 8, '1', function});
    return out + parameters;
}

PosTextStyle normalised(PosTextStyle style)
{
    style.height = std::clamp(style.height, 1, 8);
    style.width = std::clamp(style.width, 1, 8);
    return style;
}

} // namespace

EscPosError::EscPosError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{}

namespace {

// The Epson numbering, which most models follow for the tables they share; a model that
// numbers differently has its own entries.
const QList<EscPosProfile> &profiles()
{
    static const QList<EscPosProfile> table{
        {u"default"_s, {{u"CP437"_s, 0}, {u"CP850"_s, 2}, {u"CP858"_s, 19}, {u"CP1252"_s, 16}}},
        {u"XP-N160I"_s,
         {{u"CP437"_s, 0},
          {u"CP850"_s, 2},
          {u"CP860"_s, 3},
          {u"CP863"_s, 4},
          {u"CP865"_s, 5},
          {u"CP1252"_s, 16},
          {u"CP866"_s, 17},
          {u"CP852"_s, 18},
          {u"CP858"_s, 19}},
         32,
         48},
    };
    return table;
}

} // namespace

std::optional<int> EscPosProfile::codePage(QStringView codePageName) const
{
    for (const auto &[name, number] : codePages) {
        if (name.compare(codePageName, Qt::CaseInsensitive) == 0)
            return number;
    }
    return std::nullopt;
}

int EscPosProfile::columns(PosPaperSize paper) const
{
    return paper == PosPaperSize::Mm58 ? columns58 : columns80;
}

std::optional<EscPosProfile> EscPosProfile::load(QStringView name)
{
    for (const EscPosProfile &profile : profiles()) {
        if (profile.name == name)
            return profile;
    }
    return std::nullopt;
}

QStringList EscPosProfile::names()
{
    QStringList all;
    for (const EscPosProfile &profile : profiles())
        all.append(profile.name);
    return all;
}

EscPosEncoder::EscPosEncoder(PosPaperSize paper)
    : m_paper(paper)
{}

int EscPosEncoder::dotsPerLine() const
{
    return m_paper == PosPaperSize::Mm58 ? 384 : 576;
}

int EscPosEncoder::charsPerLine(PosFont font) const
{
    if (m_paper == PosPaperSize::Mm58)
        return font == PosFont::B ? 42 : 32;
    return font == PosFont::B ? 64 : 48;
}

double EscPosEncoder::charWidth(const PosTextStyle &style) const
{
    return double(dotsPerLine()) / charsPerLine(style.font) * std::clamp(style.width, 1, 8);
}

// Column boundaries sit one dot before each twelfth of the line (none before the first).
double EscPosEncoder::columnBoundary(int twelfths) const
{
    return twelfths == 0 ? 0 : double(dotsPerLine()) * twelfths / 12 - 1;
}

QByteArray EscPosEncoder::encodeText(const QString &text)
{
    return latin1Text(text, '\n');
}

// ESC @ at the head of the job: whatever style, alignment or half-printed line the previous job
// left in the printer is dropped, so this job's idea of the printer's state holds from its first
// byte.
void EscPosEncoder::begin(QByteArray &out)
{
    if (m_begun)
        return;
    m_begun = true;
    m_style = {};
    m_atLineStart = true;
    m_latinText = false;
    put(out, {ESC, '@'});
}

QByteArray EscPosEncoder::begin()
{
    QByteArray out;
    begin(out);
    return out;
}

// FS . takes a printer out of double-byte (Kanji) mode, which some Asian models start in after
// ESC @; it holds until the next ESC @, so the job sends it once, before its first text.
void EscPosEncoder::latinText(QByteArray &out)
{
    if (m_latinText)
        return;
    m_latinText = true;
    put(out, {FS, '.'});
}

// Barcodes, QR codes and images are placed by the alignment, which only a fresh line takes.
QByteArray EscPosEncoder::lineStart()
{
    if (m_atLineStart)
        return {};
    m_atLineStart = true;
    return QByteArray(1, '\n');
}

QByteArray EscPosEncoder::alignAtLineStart(PosAlign align)
{
    QByteArray out;
    alignAtLineStart(align, out);
    return out;
}

void EscPosEncoder::alignAtLineStart(PosAlign align, QByteArray &out)
{
    if (!m_atLineStart || align == m_style.align)
        return;
    m_style.align = align;
    const char digit = align == PosAlign::Center ? '1' : align == PosAlign::Right ? '2' : '0';
    put(out, {ESC, 'a', digit});
}

QByteArray EscPosEncoder::setStyles(const PosTextStyle &wanted)
{
    QByteArray out;
    setStyles(wanted, out);
    return out;
}

void EscPosEncoder::setStyles(const PosTextStyle &wanted, QByteArray &out)
{
    PosTextStyle style = normalised(wanted);
    begin(out);
    alignAtLineStart(style.align, out);
    // Mid-line the printer ignores ESC a, so the alignment in force is still the old one.
    style.align = m_style.align;
    if (style.bold != m_style.bold)
        put(out, {ESC, 'E', style.bold ? 1 : 0});
    if (style.turn90 != m_style.turn90)
        put(out, {ESC, 'V', style.turn90 ? 1 : 0});
    if (style.reverse != m_style.reverse)
        put(out, {GS, 'B', style.reverse ? 1 : 0});
    if (style.underline != m_style.underline)
        put(out, {ESC, '-', style.underline ? 1 : 0});
    if (style.font != m_style.font)
        put(out, {ESC, 'M', style.font == PosFont::B ? 1 : 0});
    if (style.height != m_style.height || style.width != m_style.width)
        put(out, {GS, '!', (style.height - 1) | ((style.width - 1) << 4)});
    m_style = style;
}

QByteArray EscPosEncoder::absolutePosition(int dot)
{
    QByteArray out;
    absolutePosition(dot, out);
    return out;
}

void EscPosEncoder::absolutePosition(int dot, QByteArray &out)
{
    dot = std::clamp(dot, 0, 0xFFFF);
    begin(out);
    put(out, {ESC, '$', dot & 0xFF, dot >> 8});
    m_atLineStart = false;
}

// Position, style and text of one column of a left-aligned line: the text is placed inside its
// column by the style's alignment, in dots, since the printer's own alignment cannot act on part
// of a line. The alignment in force stays left.
void EscPosEncoder::positionedText(QByteArrayView encoded, const PosTextStyle &style, int start,
                                   int width, QByteArray &out)
{
    double from = columnBoundary(start);
    const double to = columnBoundary(start + width) - columnGap;
    const double length = double(encoded.size()) * charWidth(style);
    if (style.align == PosAlign::Right)
        from = to - length;
    else if (style.align == PosAlign::Center)
        from = from + (to - from) / 2 - length / 2;
    from = std::max(from, 0.0);
    absolutePosition(int(std::lround(from)), out);
    PosTextStyle kept = style;
    kept.align = m_style.align;
    setStyles(kept, out);
    latinText(out);
    out += encoded;
}

QByteArray EscPosEncoder::text(const QString &text, const PosTextStyle &style, int linesAfter)
{
    QByteArray out;
    setStyles(style, out);
    latinText(out);
    out += encodeText(text);
    out += QByteArray(std::max(linesAfter, 0) + 1, '\n');
    m_atLineStart = true;
    return out;
}

// A text longer than its column goes on in the same column on the following lines; the other
// columns of those lines stay empty.
QByteArray EscPosEncoder::row(const QList<PosColumn> &columns)
{
    QByteArray out;
    row(columns, out);
    return out;
}

void EscPosEncoder::row(const QList<PosColumn> &columns, QByteArray &out)
{
    int total = 0;
    for (const PosColumn &column : columns) {
        if (column.width < 1 || column.width > 12)
            throw EscPosError(u"Column width must be between 1..12"_s);
        total += column.width;
    }
    if (total != 12)
        throw EscPosError(u"Total columns width must be equal to 12"_s);

    // The columns' texts one after another in one buffer, on the stack for a receipt's rows.
    QVarLengthArray<char, 1024> encoded;
    QVarLengthArray<qsizetype, 13> from; // where each text starts, and where the last ends
    qsizetype most = 0;
    for (const PosColumn &column : columns)
        most += mostLatin1Bytes(column.text.size());
    encoded.resize(most);
    from.append(0);
    for (const PosColumn &column : columns)
        from.append(latin1Into(column.text, ' ', encoded.data() + from.back()) - encoded.data());
    QVarLengthArray<qsizetype, 12> printed(columns.size(), 0); // of each text, on the lines before

    // A row of its own is sized once; a job's bytes grow as they do, not a row at a time.
    if (out.isEmpty())
        out.reserve(from.back() + 12 * columns.size() + 8);
    begin(out);
    for (bool more = true; more;) {
        more = false;
        int start = 0;
        out += lineStart();
        alignAtLineStart(PosAlign::Left, out);
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const PosColumn &column = columns[i];
            const double room =
                columnBoundary(start + column.width) - columnGap - columnBoundary(start);
            // At least one character a line, or a column too narrow for its size never ends.
            const int capacity = std::max(1, int(std::floor(room / charWidth(column.style))));
            const QByteArrayView rest(encoded.data() + from[i] + printed[i],
                                      from[i + 1] - from[i] - printed[i]);
            const QByteArrayView line = rest.first(std::min<qsizetype>(capacity, rest.size()));
            printed[i] += line.size();
            more = more || line.size() < rest.size();
            if (!line.isEmpty())
                positionedText(line, column.style, start, column.width, out);
            start += column.width;
        }
        out += '\n';
        m_atLineStart = true;
    }
}

QByteArray EscPosEncoder::rule(const QString &character, std::optional<int> length, int linesAfter)
{
    const QString ch = character.isEmpty() ? u"-"_s : character.left(1);
    const int count = std::max(length.value_or(charsPerLine(m_style.font)), 0);
    PosTextStyle plain;
    plain.font = m_style.font;
    return text(ch.repeated(count), plain, linesAfter);
}

QByteArray EscPosEncoder::feed(int lines)
{
    if (lines < 0 || lines > 255)
        return {};
    QByteArray out = begin();
    out += bytes({ESC, 'd', lines});
    m_atLineStart = true;
    return out;
}

QByteArray EscPosEncoder::selectCodeTable(const EscPosProfile &profile, QStringView codePageName)
{
    const std::optional<int> number = profile.codePage(codePageName);
    if (!number)
        throw EscPosError(u"The printer profile %1 has no code table %2"_s.arg(
            profile.name, codePageName.toString()));
    return begin() + bytes({ESC, 't', *number});
}

QByteArray EscPosEncoder::cut()
{
    QByteArray out = begin();
    out += QByteArray(5, '\n') + bytes({GS, 'V', '0'});
    m_atLineStart = true;
    return out;
}

QByteArray EscPosEncoder::openCashDrawer(PosDrawerPin pin)
{
    // Pulse on for 102 ms, off for 96 ms: long enough for common drawer solenoids.
    return begin() + bytes({ESC, 'p', pin == PosDrawerPin::Pin5 ? '1' : '0', '3', '0'});
}

QByteArray EscPosEncoder::barcodeCode128(const QString &data, PosCode128Set set,
                                         const PosBarcodeOptions &options)
{
    if (data.isEmpty())
        throw EscPosError(u"Barcode data is empty"_s);
    const auto refuse = [&](QChar c) {
        const QString setName = set == PosCode128Set::A ? u"A"_s : u"B"_s;
        return EscPosError(u"Code 128 code set %1 cannot encode \"%2\""_s.arg(setName, c));
    };

    QByteArray payload;
    qsizetype symbols = data.size();
    switch (set) {
    case PosCode128Set::A:
        payload = "{A";
        for (QChar c : data) {
            if (c.unicode() > 0x5F)
                throw refuse(c);
            payload.append(char(c.unicode()));
        }
        break;
    case PosCode128Set::B:
        payload = "{B";
        for (QChar c : data) {
            if (c.unicode() < 0x20 || c.unicode() > 0x7F)
                throw refuse(c);
            // A brace opens a code-set change for the printer; a literal one is doubled.
            payload.append(c == u'{' ? "{{" : QByteArray(1, char(c.unicode())));
        }
        break;
    case PosCode128Set::C:
        // Set C packs two digits into one symbol, sent as one byte of value 0..99.
        if (data.size() % 2 != 0)
            throw EscPosError(u"Code 128 code set C needs an even number of digits"_s);
        payload = "{C";
        symbols = data.size() / 2;
        for (qsizetype i = 0; i < data.size(); i += 2) {
            if (!data[i].isDigit() || !data[i + 1].isDigit() || data[i].unicode() > u'9' ||
                data[i + 1].unicode() > u'9')
                throw EscPosError(u"Code 128 code set C can encode only digits"_s);
            payload.append(char((data[i].unicode() - u'0') * 10 + (data[i + 1].unicode() - u'0')));
        }
        break;
    }
    if (payload.size() > 255)
        throw EscPosError(u"Barcode data is too long"_s);

    QByteArray out = begin();
    out += lineStart();
    out += alignAtLineStart(options.align);
    out += bytes({GS, 'H', int(options.textPosition)});
    out += bytes({GS, 'f', int(options.font)});
    if (options.moduleWidth >= 0) {
        // Printers ignore a GS w outside 2..6 (keeping their own width), and print nothing of a
        // barcode wider than the paper. Start, data, check symbols of 11 modules, stop of 13.
        const qsizetype modules = 11 * (symbols + 2) + 13;
        int width = std::clamp(options.moduleWidth, minModuleWidth, maxModuleWidth);
        while (width > minModuleWidth && width * modules > dotsPerLine())
            --width;
        out += bytes({GS, 'w', width});
    }
    if (options.height >= 1 && options.height <= 255)
        out += bytes({GS, 'h', options.height});
    out += bytes({GS, 'k', 73, int(payload.size())});
    out += payload;
    m_atLineStart = true;
    return out;
}

QByteArray EscPosEncoder::qrCode(const QString &data, PosAlign align, PosQrCorrection correction,
                                 int moduleSize)
{
    if (moduleSize < 1 || moduleSize > 16)
        throw EscPosError(u"QR module size must be between 1..16"_s);
    const QByteArray encoded = encodeText(data);
    // The largest QR code (version 40, level L) holds 2953 bytes.
    if (encoded.size() > 2953)
        throw EscPosError(u"QR code data is too long"_s);

    QByteArray out = begin();
    out += lineStart();
    out += alignAtLineStart(align);
    out += qrFunction('A', bytes({'2', 0}));              // model 2
    out += qrFunction('C', bytes({moduleSize}));          // module size in dots
    out += qrFunction('E', bytes({int(correction)}));     // error correction
    out += qrFunction('P', QByteArray(1, '0') + encoded); // store the data
    out += qrFunction('Q', QByteArray(1, '0'));           // print what is stored
    m_atLineStart = true;
    return out;
}

QByteArray EscPosEncoder::imageRaster(const QImage &image, PosAlign align)
{
    if (image.isNull())
        throw EscPosError(u"The image is empty"_s);
    QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // The printer drops whatever lies beyond the paper, so a wider image is shrunk to fit.
    if (argb.width() > dotsPerLine()) {
        const int scaledHeight =
            std::max(1, int(std::lround(double(argb.height()) * dotsPerLine() / argb.width())));
        argb = argb.scaled(dotsPerLine(), scaledHeight, Qt::IgnoreAspectRatio,
                           Qt::SmoothTransformation);
    }
    const int width = argb.width();
    const int height = argb.height();
    const int rowBytes = (width + 7) / 8;
    if (rowBytes > 0xFFFF || height > 0xFFFF)
        throw EscPosError(u"The image is too large to print"_s);

    QByteArray raster(qsizetype(rowBytes) * height, '\0');
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        char *target = raster.data() + qsizetype(y) * rowBytes;
        for (int x = 0; x < width; ++x) {
            // Composite over white paper, then print whatever is darker than mid-grey.
            const int alpha = qAlpha(line[x]);
            const int grey = (qGray(line[x]) * alpha + 255 * (255 - alpha)) / 255;
            if (grey < 128)
                target[x / 8] = char(target[x / 8] | (0x80 >> (x % 8)));
        }
    }

    QByteArray out = begin();
    out += lineStart();
    out += alignAtLineStart(align);
    out += bytes({GS, 'v', '0', 0, rowBytes & 0xFF, rowBytes >> 8, height & 0xFF, height >> 8});
    out += raster;
    m_atLineStart = true;
    return out;
}
