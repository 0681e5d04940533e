#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QList>
#include <QString>

#include <optional>
#include <stdexcept>

// ESC/POS byte streams for thermal roll printers (Epson TM-compatible command set).
//
// The encoder remembers the text style it last sent, so consecutive operations emit only the
// style commands that change; one encoder serves one job (a receipt from its first line to the
// cut, a drawer pulse), and the first bytes it returns begin with ESC @, so a job never inherits
// what the previous one left in the printer. Nothing is emitted at creation.
//
// What the encoder believes is what the printer does: alignment (ESC a) is honoured by printers
// only at the start of a line, so it is sent and recorded only there, and columns of a row are
// placed by absolute dot positions (ESC $) on a left-aligned line. Text is single-byte Latin-1:
// the job's first text is preceded by FS ., once, for printers that start in double-byte mode.

enum class PosPaperSize { Mm58, Mm80 };
enum class PosAlign { Left, Center, Right };
enum class PosFont { A, B };

// Values are the GS f argument.
enum class PosBarcodeFont : quint8 {
    A = 0,
    B = 1,
    C = 2,
    D = 3,
    E = 4,
    SpecialA = 97,
    SpecialB = 98,
};

// Where the human-readable text of a barcode goes; values are the GS H argument.
enum class PosBarcodeTextPosition : quint8 { None = 0, Above = 1, Below = 2, Both = 3 };

// QR error-correction level; values are the GS ( k function 169 argument.
enum class PosQrCorrection : quint8 { L = 48, M = 49, Q = 50, H = 51 };

enum class PosCode128Set { A, B, C };

enum class PosDrawerPin { Pin2, Pin5 };

struct PosTextStyle
{
    bool bold = false;
    bool reverse = false; // white on black
    bool underline = false;
    bool turn90 = false;
    PosAlign align = PosAlign::Left;
    int height = 1; // character height multiplier, 1..8
    int width = 1;  // character width multiplier, 1..8
    PosFont font = PosFont::A;

    bool operator==(const PosTextStyle &) const = default;
};

// One column of a row: width in twelfths of the paper width.
struct PosColumn
{
    int width = 1;
    QString text;
    PosTextStyle style;
};

struct PosBarcodeOptions
{
    PosAlign align = PosAlign::Left;
    PosBarcodeFont font = PosBarcodeFont::A;
    PosBarcodeTextPosition textPosition = PosBarcodeTextPosition::Below;
    int height = 20; // dots; sent only when 1..255
    // GS w argument; sent only when not negative, brought into the 2..6 printers accept and
    // narrowed further when the bars would not fit the paper at that width.
    int moduleWidth = -1;
};

// An operation whose bytes would print something other than what was asked (a row whose widths
// do not make a line, barcode data its code set cannot carry). Nothing of it has been emitted.
class EscPosError : public std::runtime_error
{
public:
    explicit EscPosError(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// What one printer model understands beyond the common commands: the numbers its ESC t takes
// for each character code table, and the characters a line holds in font A on each paper.
// Models differ in both, so a job addressed to a model reads them here instead of assuming one
// printer's numbering.
struct EscPosProfile
{
    QString name;
    QList<std::pair<QString, int>> codePages;
    int columns58 = 32;
    int columns80 = 48;

    // The ESC t number of a code table ("CP1252"); nothing when the model has no such table.
    std::optional<int> codePage(QStringView codePageName) const;
    int columns(PosPaperSize paper) const;

    // The profile of a model by its name; nothing for a model the table does not hold.
    static std::optional<EscPosProfile> load(QStringView name);
    static QStringList names();
};

class EscPosEncoder
{
public:
    explicit EscPosEncoder(PosPaperSize paper = PosPaperSize::Mm80);

    PosPaperSize paperSize() const { return m_paper; }
    int dotsPerLine() const;
    int charsPerLine(PosFont font) const;
    // The style the printer is in after the bytes produced so far.
    const PosTextStyle &currentStyle() const { return m_style; }
    // Whether the printer is at the start of a line, where an alignment command takes effect.
    bool atLineStart() const { return m_atLineStart; }

    // Module widths printers accept for GS w.
    static constexpr int minModuleWidth = 2;
    static constexpr int maxModuleWidth = 6;

    QByteArray text(const QString &text, const PosTextStyle &style = {}, int linesAfter = 0);
    QByteArray row(const QList<PosColumn> &columns);
    // The same bytes appended to `out`, where a job collects them (nothing, when it throws).
    void row(const QList<PosColumn> &columns, QByteArray &out);
    QByteArray rule(const QString &character = QStringLiteral("-"),
                    std::optional<int> length = std::nullopt, int linesAfter = 0);
    QByteArray feed(int lines);
    QByteArray cut();
    QByteArray openCashDrawer(PosDrawerPin pin = PosDrawerPin::Pin2);
    // ESC t: the character code table `codePageName` of the model. A model without it throws
    // EscPosError, naming both, rather than printing its text in another table.
    QByteArray selectCodeTable(const EscPosProfile &profile, QStringView codePageName);

    // The commands that take the printer from the current style to `style`, and nothing else.
    // Away from the start of a line the alignment stays as it is (the printer would ignore it).
    QByteArray setStyles(const PosTextStyle &style);
    QByteArray absolutePosition(int dot);

    QByteArray barcodeCode128(const QString &data, PosCode128Set set,
                              const PosBarcodeOptions &options = {});
    QByteArray qrCode(const QString &data, PosAlign align = PosAlign::Center,
                      PosQrCorrection correction = PosQrCorrection::L, int moduleSize = 4);
    // Any image: transparent parts count as white, pixels darker than mid-grey are printed. An
    // image wider than the paper is scaled down to the paper's dots, keeping its proportions.
    QByteArray imageRaster(const QImage &image, PosAlign align = PosAlign::Center);

    // Text as the printer's Latin-1 bytes. Typographic marks become their plain forms, "₹"
    // becomes "Rs." and any other character outside Latin-1 (or a control character other than
    // the line feed, which could smuggle printer commands in through a name) becomes "?".
    static QByteArray encodeText(const QString &text);

private:
    // The commands append to the job's bytes where they are collected.
    QByteArray begin();
    void begin(QByteArray &out);
    void latinText(QByteArray &out);
    QByteArray lineStart();
    QByteArray alignAtLineStart(PosAlign align);
    void alignAtLineStart(PosAlign align, QByteArray &out);
    void setStyles(const PosTextStyle &style, QByteArray &out);
    void absolutePosition(int dot, QByteArray &out);
    double charWidth(const PosTextStyle &style) const;
    double columnBoundary(int twelfths) const;
    void positionedText(QByteArrayView encoded, const PosTextStyle &style, int start, int width,
                        QByteArray &out);

    PosPaperSize m_paper;
    PosTextStyle m_style;
    bool m_begun = false;
    bool m_atLineStart = true;
    bool m_latinText = false; // FS . sent in this job
};
