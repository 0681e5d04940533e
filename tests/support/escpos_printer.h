#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <algorithm>

// A thermal roll printer as the public ESC/POS command reference describes it, written apart
// from the encoder so that tests check what would print rather than which bytes were chosen.
// It parses a byte stream into commands, keeps the printer's modes across calls (as a printer
// keeps them between jobs) and records what comes out of it.
//
// Rules modelled from the reference:
// - ESC @ returns every mode to its power-on value and empties the line buffer.
// - ESC a (justification) is processed only at the start of a line: nothing in the line buffer
//   and no print position set on it yet; anywhere else it is ignored.
// - ESC $ sets the print position in dots from the left of the line.
// - A printed line is justified as a whole: its content is shifted by the free space on the
//   right (right) or half of it (centred).
// - GS w accepts module widths 2 to 6 and ignores any other; a barcode wider than the paper is
//   not printed.
// - Font A is 12 dots wide, font B 9; GS ! multiplies the width by 1 to 8.
// - FS . cancels double-byte (Kanji) character mode. A model whose memory switch starts it in
//   that mode is in it again after every ESC @; the characters it reads in that mode are counted
//   (a real printer would pair them into double-byte characters).
class EscPosPrinter
{
public:
    enum class Align { Left, Center, Right };

    struct Mode
    {
        bool bold = false;
        bool underline = false;
        bool reverse = false;
        bool turn90 = false;
        bool fontB = false;
        int width = 1;
        int height = 1;
        Align align = Align::Left;
        bool operator==(const Mode &) const = default;
    };

    // A run of characters on a line, at its final position on the paper.
    struct Run
    {
        int x = 0;
        int dots = 0; // width
        QByteArray text;
        Mode mode;
    };

    enum class Kind { Line, Barcode, Qr, Raster, Cut, Drawer };

    struct Output
    {
        Kind kind = Kind::Line;
        QList<Run> runs = {}; // Line
        Align align = Align::Left;
        int x = 0;      // left edge of a barcode or raster image
        int width = 0;  // dots, barcode and raster image
        int height = 0; // dots, raster image
        int module = 0; // barcode module width
        bool printed = true;
        QByteArray data = {}; // barcode or QR data

        QByteArray text() const
        {
            QByteArray out;
            for (const Run &run : runs)
                out += run.text;
            return out;
        }
    };

    explicit EscPosPrinter(int dotsPerLine = 576, bool doubleByteAtReset = false)
        : m_dots(dotsPerLine)
        , m_doubleByteAtReset(doubleByteAtReset)
        , m_doubleByte(doubleByteAtReset)
    {}

    // Processes the stream; false (with error()) at a command the reference does not know or a
    // command cut short.
    bool feed(const QByteArray &bytes)
    {
        m_in = bytes;
        m_at = 0;
        while (m_at < m_in.size()) {
            const quint8 b = byte();
            if (b == 0x0A) {
                endLine();
            } else if (b == 0x1B) {
                if (!escape())
                    return false;
            } else if (b == 0x1D) {
                if (!groupSeparator())
                    return false;
            } else if (b == 0x1C) {
                if (!need(1) || byte() != '.')
                    return fail(QStringLiteral("FS command other than FS ."));
                m_doubleByte = false;
                ++m_doubleByteCancels;
            } else if (b >= 0x20) {
                character(char(b));
            } else {
                return fail(QStringLiteral("control byte %1").arg(b));
            }
        }
        return true;
    }

    const QList<Output> &outputs() const { return m_out; }
    // The character code table ESC t chose last (0, the power-on table, after ESC @).
    int codeTable() const { return m_codeTable; }
    QList<Output> lines() const
    {
        QList<Output> out;
        for (const Output &o : m_out)
            if (o.kind == Kind::Line && !o.runs.isEmpty())
                out.append(o);
        return out;
    }
    const Mode &mode() const { return m_mode; }
    int ignoredAlignments() const { return m_ignoredAlignments; }
    int doubleByteCancels() const { return m_doubleByteCancels; }
    int doubleByteCharacters() const { return m_doubleByteCharacters; }
    QString error() const { return m_error; }
    int dotsPerLine() const { return m_dots; }

private:
    quint8 byte() { return quint8(m_in[m_at++]); }
    bool need(qsizetype n) const { return m_at + n <= m_in.size(); }
    bool fail(const QString &why)
    {
        m_error = QStringLiteral("at byte %1: %2").arg(m_at).arg(why);
        return false;
    }

    bool atLineStart() const { return m_buffer.isEmpty() && !m_positioned; }

    int charDots() const { return (m_mode.fontB ? 9 : 12) * m_mode.width; }

    void character(char c)
    {
        if (m_doubleByte)
            ++m_doubleByteCharacters;
        const int dots = charDots();
        if (!m_buffer.isEmpty() && m_buffer.last().mode == m_mode &&
            m_buffer.last().x + m_buffer.last().dots == m_position) {
            m_buffer.last().text += c;
            m_buffer.last().dots += dots;
        } else {
            m_buffer.append({m_position, dots, QByteArray(1, c), m_mode});
        }
        m_position += dots;
    }

    void endLine()
    {
        Output line;
        line.kind = Kind::Line;
        line.align = m_mode.align;
        int end = 0;
        for (const Run &run : m_buffer)
            end = std::max(end, run.x + run.dots);
        const int shift = m_mode.align == Align::Right    ? std::max(0, m_dots - end)
                          : m_mode.align == Align::Center ? std::max(0, m_dots - end) / 2
                                                          : 0;
        for (Run run : m_buffer) {
            run.x += shift;
            line.runs.append(run);
        }
        m_out.append(line);
        m_buffer.clear();
        m_position = 0;
        m_positioned = false;
    }

    // Graphics print on a line of their own: what the buffer holds is printed first.
    void flushLine()
    {
        if (!m_buffer.isEmpty())
            endLine();
        m_position = 0;
        m_positioned = false;
    }

    int placed(int width) const
    {
        const int free = std::max(0, m_dots - width);
        return m_mode.align == Align::Right ? free : m_mode.align == Align::Center ? free / 2 : 0;
    }

    bool escape()
    {
        if (!need(1))
            return fail(QStringLiteral("ESC cut short"));
        const quint8 c = byte();
        if (c == '@') {
            m_doubleByte = m_doubleByteAtReset;
            m_mode = {};
            m_buffer.clear();
            m_position = 0;
            m_positioned = false;
            m_module = 3;
            m_codeTable = 0;
            return true;
        }
        const int args = c == '$' ? 2 : c == 'p' ? 3 : 1;
        if (!QByteArrayView("aEV-Md$pt").contains(char(c)))
            return fail(QStringLiteral("unknown ESC %1").arg(c));
        if (!need(args))
            return fail(QStringLiteral("ESC %1 cut short").arg(QChar(char16_t(c))));
        const quint8 n = byte();
        switch (c) {
        case 'a':
            if (atLineStart())
                m_mode.align = (n & 0x0F) % 48 == 1   ? Align::Center
                               : (n & 0x0F) % 48 == 2 ? Align::Right
                                                      : Align::Left;
            else
                ++m_ignoredAlignments;
            break;
        case 't': m_codeTable = n; break;
        case 'E': m_mode.bold = n & 1; break;
        case 'V': m_mode.turn90 = (n == 1 || n == '1'); break;
        case '-': m_mode.underline = (n == 1 || n == 2 || n == '1' || n == '2'); break;
        case 'M': m_mode.fontB = (n == 1 || n == '1'); break;
        case 'd':
            endLine();
            for (int i = 1; i < n; ++i)
                m_out.append(Output());
            break;
        case '$': {
            const int dot = n | (byte() << 8);
            if (dot < m_dots) {
                m_position = dot;
                m_positioned = true;
            }
            break;
        }
        case 'p':
            m_at += 2;
            m_out.append(Output{Kind::Drawer});
            break;
        }
        return true;
    }

    bool groupSeparator()
    {
        if (!need(1))
            return fail(QStringLiteral("GS cut short"));
        const quint8 c = byte();
        switch (c) {
        case '!': {
            if (!need(1))
                return fail(QStringLiteral("GS ! cut short"));
            const quint8 n = byte();
            m_mode.width = ((n >> 4) & 7) + 1;
            m_mode.height = (n & 7) + 1;
            return true;
        }
        case 'B':
            if (!need(1))
                return fail(QStringLiteral("GS B cut short"));
            m_mode.reverse = byte() & 1;
            return true;
        case 'H':
        case 'f':
        case 'h':
            if (!need(1))
                return fail(QStringLiteral("GS %1 cut short").arg(QChar(char16_t(c))));
            byte();
            return true;
        case 'w': {
            if (!need(1))
                return fail(QStringLiteral("GS w cut short"));
            const int n = byte();
            if (n >= 2 && n <= 6)
                m_module = n;
            return true;
        }
        case 'V': {
            if (!need(1))
                return fail(QStringLiteral("GS V cut short"));
            const quint8 m = byte();
            if (m == 65 || m == 66)
                m_at += 1;
            flushLine();
            m_out.append(Output{Kind::Cut});
            return true;
        }
        case 'k': return barcode();
        case '(': return twoDimensional();
        case 'v': return raster();
        default: return fail(QStringLiteral("unknown GS %1").arg(c));
        }
    }

    bool barcode()
    {
        if (!need(2))
            return fail(QStringLiteral("GS k cut short"));
        const quint8 m = byte();
        if (m != 73)
            return fail(QStringLiteral("barcode system %1").arg(m));
        const int n = byte();
        if (!need(n))
            return fail(QStringLiteral("barcode data cut short"));
        const QByteArray data = m_in.mid(m_at, n);
        m_at += n;
        if (data.size() < 2 || data[0] != '{')
            return fail(QStringLiteral("Code 128 data without a code set"));
        // Symbols: a code set change is one, "{{" is one brace, set C takes a byte a symbol.
        qsizetype symbols = 0;
        for (qsizetype i = 0; i < data.size(); ++i, ++symbols)
            if (data[i] == '{')
                ++i;
        const int modules = int(11 * (symbols + 1) + 13); // data and sets, check, stop
        flushLine();
        Output out;
        out.kind = Kind::Barcode;
        out.align = m_mode.align;
        out.module = m_module;
        out.width = modules * m_module;
        out.x = placed(out.width);
        out.printed = out.width <= m_dots;
        out.data = data;
        m_out.append(out);
        return true;
    }

    bool twoDimensional()
    {
        if (!need(4))
            return fail(QStringLiteral("GS ( cut short"));
        const char function = char(byte());
        const int length = byte() | (byte() << 8);
        if (!need(length) || length < 2)
            return fail(QStringLiteral("GS ( parameters cut short"));
        const QByteArray p = m_in.mid(m_at, length);
        m_at += length;
        if (function != 'k' || p[0] != '1')
            return fail(QStringLiteral("GS ( other than a QR code"));
        if (p[1] == 'P') {
            m_qrData = p.mid(3);
        } else if (p[1] == 'Q') {
            flushLine();
            Output out;
            out.kind = Kind::Qr;
            out.align = m_mode.align;
            out.data = m_qrData;
            m_out.append(out);
        }
        return true;
    }

    bool raster()
    {
        if (!need(6) || byte() != '0')
            return fail(QStringLiteral("GS v other than GS v 0"));
        byte(); // scale mode
        const int rowBytes = byte() | (byte() << 8);
        const int rows = byte() | (byte() << 8);
        if (!need(qsizetype(rowBytes) * rows))
            return fail(QStringLiteral("raster data cut short"));
        m_at += qsizetype(rowBytes) * rows;
        flushLine();
        Output out;
        out.kind = Kind::Raster;
        out.align = m_mode.align;
        out.width = rowBytes * 8;
        out.height = rows;
        out.x = placed(out.width);
        out.printed = out.width <= m_dots;
        m_out.append(out);
        return true;
    }

    int m_dots;
    QByteArray m_in;
    qsizetype m_at = 0;
    Mode m_mode;
    QList<Run> m_buffer;
    int m_position = 0;
    bool m_positioned = false;
    int m_module = 3;
    QByteArray m_qrData;
    QList<Output> m_out;
    int m_ignoredAlignments = 0;
    int m_codeTable = 0;
    bool m_doubleByteAtReset;
    bool m_doubleByte;
    int m_doubleByteCancels = 0;
    int m_doubleByteCharacters = 0;
    QString m_error;
};
