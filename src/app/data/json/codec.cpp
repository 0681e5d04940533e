#include "app/data/json/codec.h"

#include "app/data/json/record_text.h"

#include "app/utils/formatting.h"

#include <boost/json/basic_parser_impl.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace json = boost::json;

namespace codec {

// The arena a tree that is read and dropped is parsed into: memory handed out from chunks of
// 4 KiB growing to 64 KiB, released all at once with the last value using it. Boost's own
// monotonic_resource doubles its blocks into the tens of megabytes for a large list, which the C
// library maps and unmaps around every parse, so each parse paid for touching fresh pages; chunks
// this size are served from, and go back to, the ordinary heap.
class ParseArena final : public json::memory_resource
{
public:
    ParseArena() = default;
    ParseArena(const ParseArena &) = delete;
    ParseArena &operator=(const ParseArena &) = delete;
    ~ParseArena() override
    {
        release();
        ::operator delete(m_chunk);
    }

    // Forgets every value handed out but keeps the newest chunk: a list read one element at a
    // time builds each element's tree in the same warm memory instead of asking the C library
    // again, whose large requests would each consolidate the small blocks records just freed.
    void reset()
    {
        release();
        m_current = m_chunk;
        m_left = m_chunkSize;
    }

private:
    static constexpr std::size_t FirstChunkSize = 4 * 1024;
    static constexpr std::size_t ChunkSize = 64 * 1024;
    static constexpr std::size_t OwnBlockFrom = ChunkSize / 4;

    void release()
    {
        for (void *block : m_blocks)
            ::operator delete(block);
        m_blocks.clear();
    }

    void *do_allocate(std::size_t size, std::size_t align) override
    {
        if (void *p = bump(size, align))
            return p;
        if (size + align > OwnBlockFrom) {
            // Long strings and the tables of large lists and objects get a block of their own.
            void *block = ::operator new(size + align);
            m_blocks.push_back(block);
            std::size_t space = size + align;
            return std::align(align, size, block, space);
        }
        if (m_chunk)
            m_blocks.push_back(m_chunk);
        m_chunk = nullptr; // m_blocks owns it now: a failed new below must not free it twice
        m_chunkSize = std::max(m_nextChunk, size + align);
        m_chunk = static_cast<char *>(::operator new(m_chunkSize));
        m_current = m_chunk;
        m_left = m_chunkSize;
        m_nextChunk = std::min(m_nextChunk * 2, ChunkSize);
        return bump(size, align);
    }

    void *bump(std::size_t size, std::size_t align)
    {
        void *p = m_current;
        if (!p || !std::align(align, size, p, m_left))
            return nullptr;
        m_current = static_cast<char *>(p) + size;
        m_left -= size;
        return p;
    }

    void do_deallocate(void *, std::size_t, std::size_t) override {}
    bool do_is_equal(const json::memory_resource &other) const noexcept override
    {
        return this == &other;
    }

    std::vector<void *> m_blocks; // own blocks and every chunk but the newest
    char *m_chunk = nullptr;      // the newest chunk, kept by reset()
    std::size_t m_chunkSize = 0;
    char *m_current = nullptr;
    std::size_t m_left = 0;
    std::size_t m_nextChunk = FirstChunkSize;
};

} // namespace codec

// Values in an arena the tree holds alone skip their destructors' frees, as they do in Boost's
// monotonic_resource.
template<>
struct boost::json::is_deallocate_trivial<codec::ParseArena>
{
    static constexpr bool value = true;
};

namespace codec {

namespace {

// Boost.JSON 1.81 turns number text into a double with a fast approximation that is off by one
// unit in the last place for many 16-17 digit values (211452.69142857142 reads as
// ...144), so an amount would not survive a read and a write. This handler builds the same
// values as boost::json::parser but reads every non-integer number again with from_chars,
// which rounds correctly.
class ValueHandler
{
public:
    static constexpr std::size_t max_object_size = json::object::max_size();
    static constexpr std::size_t max_array_size = json::array::max_size();
    static constexpr std::size_t max_key_size = json::string::max_size();
    static constexpr std::size_t max_string_size = json::string::max_size();

    ValueHandler(unsigned char *temp, std::size_t size)
        : st({}, temp, size)
    {}

    json::value_stack st;

    bool on_document_begin(json::error_code &) { return true; }
    bool on_document_end(json::error_code &) { return true; }
    bool on_object_begin(json::error_code &) { return true; }
    bool on_object_end(std::size_t n, json::error_code &)
    {
        st.push_object(n);
        return true;
    }
    bool on_array_begin(json::error_code &) { return true; }
    bool on_array_end(std::size_t n, json::error_code &)
    {
        st.push_array(n);
        return true;
    }
    bool on_key_part(json::string_view s, std::size_t, json::error_code &)
    {
        st.push_chars(s);
        return true;
    }
    bool on_key(json::string_view s, std::size_t, json::error_code &)
    {
        st.push_key(s);
        return true;
    }
    bool on_string_part(json::string_view s, std::size_t, json::error_code &)
    {
        st.push_chars(s);
        return true;
    }
    bool on_string(json::string_view s, std::size_t, json::error_code &)
    {
        st.push_string(s);
        return true;
    }
    // Only input fed in pieces splits a number; kept so the handler stays correct if it is.
    bool on_number_part(json::string_view s, json::error_code &)
    {
        m_number.append(s.data(), s.size());
        return true;
    }
    bool on_int64(std::int64_t i, json::string_view, json::error_code &)
    {
        m_number.clear();
        st.push_int64(i);
        return true;
    }
    bool on_uint64(std::uint64_t u, json::string_view, json::error_code &)
    {
        m_number.clear();
        st.push_uint64(u);
        return true;
    }
    bool on_double(double d, json::string_view s, json::error_code &)
    {
        st.push_double(precise(d, s));
        return true;
    }
    bool on_bool(bool b, json::error_code &)
    {
        st.push_bool(b);
        return true;
    }
    bool on_null(json::error_code &)
    {
        st.push_null();
        return true;
    }
    bool on_comment_part(json::string_view, json::error_code &) { return true; }
    bool on_comment(json::string_view, json::error_code &) { return true; }

protected:
    // A loop, not find_first_of: that searches the two letters once for every digit.
    static bool hasExponent(std::string_view text)
    {
        for (const char c : text) {
            if ((c | 0x20) == 'e')
                return true;
        }
        return false;
    }

    double precise(double d, json::string_view s)
    {
        std::string_view text(s.data(), s.size());
        if (!m_number.empty()) {
            m_number.append(s.data(), s.size());
            text = m_number;
        }
        // Boost computes mantissa / 10^k in one rounding, which is exact while the mantissa has
        // at most 15 digits and there is no exponent part: most amounts ("1234.56") stop here.
        if (text.size() <= 16 && !hasExponent(text)) {
            m_number.clear();
            return d;
        }
        double correct = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), correct);
        // Out of range (1e400, 1e-400) keeps Boost's infinity or zero.
        if (ec == std::errc() && end == text.data() + text.size())
            d = correct;
        m_number.clear();
        return d;
    }

    std::string m_number;
};

// Builds the tree of one element of a top-level list at a time and hands it over as soon as
// it is complete, so each record is read while its text and tree are still in cache and no tree
// of the whole page is ever built. Whatever is not an element of a top-level list is parsed and
// dropped. Once a reader has thrown, the rest is only parsed, so that malformed text still
// reports as such.
class ListHandler : public ValueHandler
{
public:
    ListHandler(unsigned char *temp, std::size_t size, ParseArena &arena,
                detail::ListElementReader read, void *context)
        : ValueHandler(temp, size)
        , m_arena(arena)
        , m_read(read)
        , m_context(context)
    {}

    bool isList() const { return m_isList; }
    const std::exception_ptr &failure() const { return m_failure; }

    bool on_object_begin(json::error_code &)
    {
        open(false);
        return true;
    }
    bool on_object_end(std::size_t n, json::error_code &)
    {
        if (collecting())
            st.push_object(n);
        close();
        return true;
    }
    bool on_array_begin(json::error_code &)
    {
        open(true);
        return true;
    }
    bool on_array_end(std::size_t n, json::error_code &)
    {
        if (collecting())
            st.push_array(n);
        close();
        return true;
    }
    bool on_key_part(json::string_view s, std::size_t, json::error_code &)
    {
        if (collecting())
            st.push_chars(s);
        return true;
    }
    bool on_key(json::string_view s, std::size_t, json::error_code &)
    {
        if (collecting())
            st.push_key(s);
        return true;
    }
    bool on_string_part(json::string_view s, std::size_t, json::error_code &)
    {
        if (scalarElement())
            begin();
        if (collecting())
            st.push_chars(s);
        return true;
    }
    bool on_string(json::string_view s, std::size_t, json::error_code &)
    {
        return scalar([&] { st.push_string(s); });
    }
    bool on_int64(std::int64_t i, json::string_view, json::error_code &)
    {
        m_number.clear();
        return scalar([&] { st.push_int64(i); });
    }
    bool on_uint64(std::uint64_t u, json::string_view, json::error_code &)
    {
        m_number.clear();
        return scalar([&] { st.push_uint64(u); });
    }
    bool on_double(double d, json::string_view s, json::error_code &)
    {
        d = precise(d, s);
        return scalar([&] { st.push_double(d); });
    }
    bool on_bool(bool b, json::error_code &)
    {
        return scalar([&] { st.push_bool(b); });
    }
    bool on_null(json::error_code &)
    {
        return scalar([&] { st.push_null(); });
    }

private:
    // Depth 1 is inside the top-level list; an element's own containers are 2 and deeper.
    bool reading() const { return m_isList && !m_failure; }
    bool collecting() const { return m_inElement; }
    bool scalarElement() const { return m_depth == 1 && reading() && !m_inElement; }

    void open(bool array)
    {
        ++m_depth;
        if (m_depth == 1)
            m_isList = array;
        else if (m_depth == 2 && reading())
            begin();
    }
    void close()
    {
        if (m_depth == 2 && m_inElement)
            finish();
        --m_depth;
    }

    template<typename Push>
    bool scalar(Push push)
    {
        if (scalarElement())
            begin();
        if (m_inElement) {
            push();
            if (m_depth == 1)
                finish();
        }
        return true;
    }

    void begin()
    {
        if (m_inElement)
            return;
        m_arena.reset();
        st.reset(json::storage_ptr(&m_arena));
        m_inElement = true;
    }

    void finish()
    {
        m_inElement = false;
        {
            const json::value element = st.release();
            try {
                m_read(m_context, element, m_index);
            } catch (...) {
                m_failure = std::current_exception();
            }
        }
        ++m_index;
    }

    ParseArena &m_arena;
    detail::ListElementReader m_read;
    void *m_context;
    std::size_t m_depth = 0;
    std::size_t m_index = 0;
    bool m_isList = false;
    bool m_inElement = false;
    std::exception_ptr m_failure;
};

} // namespace

// The state one streamed read shares between its frames: the arena one-value trees are built
// in, and the block its texts are being written into.
class detail::ReadState
{
public:
    explicit ReadState(ParseArena &arena)
        : m_storage(&arena)
    {}

    const json::storage_ptr &storage() const { return m_storage; }

    // Texts are written one after another into shared blocks, each block freed with the last
    // text in it: a page's texts cost an allocation a block instead of one each, and as few
    // frees when the page goes (freeing hundreds of thousands of small blocks was a third of a
    // large page's time). A text in a block is an ordinary QString: changed, it copies itself
    // first while the block is shared, and once it alone is left the block is its own.
    QString text(std::string_view s)
    {
        if (s.empty() || s.size() > LongestInBlock)
            return QString::fromUtf8(s.data(), qsizetype(s.size()));
        // A UTF-8 byte never makes more than one UTF-16 unit; one more for the terminator.
        const qsizetype most = qsizetype(s.size()) + 1;
        if (m_left < most)
            startBlock();
        char16_t *const out = m_next;
        const qsizetype units = utf8ToUtf16(s, out);
        if (units < 0)
            return QString::fromUtf8(s.data(), qsizetype(s.size()));
        out[units] = u'\0';
        m_next += units + 1;
        m_left -= units + 1;
        m_block.d_ptr()->ref();
        return QString(QStringPrivate(m_block.d_ptr(), out, units));
    }

private:
    // A block of 4 KiB holds a few records' texts; a text of more than an eighth of one has a
    // block of its own, as a QString always does.
    static constexpr qsizetype BlockUnits = 2048;
    static constexpr std::size_t LongestInBlock = BlockUnits / 8;

    void startBlock()
    {
        QStringPrivate block(QTypedArrayData<char16_t>::allocate(BlockUnits));
        if (!block.d_ptr())
            throw std::bad_alloc();
        m_next = block.data();
        m_left = BlockUnits;
        m_block = std::move(block); // the last block is freed once its texts are
    }

    // UTF-8 the parser has checked; -1 on anything else, which is then left to Qt. A
    // byte-order mark at the very start is dropped, as QString::fromUtf8 drops it.
    static qsizetype utf8ToUtf16(std::string_view s, char16_t *out)
    {
        auto *p = reinterpret_cast<const unsigned char *>(s.data());
        const auto *const end = p + s.size();
        if (s.size() >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF)
            p += 3;
        char16_t *o = out;
        const auto continuation = [&](std::ptrdiff_t i) { return (p[i] & 0xC0) == 0x80; };
        while (p != end) {
            for (; end - p >= 8; p += 8, o += 8) {
                std::uint64_t w;
                std::memcpy(&w, p, 8);
                if (w & 0x8080808080808080u)
                    break;
                for (int i = 0; i < 8; ++i)
                    o[i] = char16_t(p[i]);
            }
            if (p == end)
                break;
            const unsigned c = *p;
            if (c < 0x80) {
                *o++ = char16_t(c);
                ++p;
            } else if (c >= 0xC2 && c < 0xE0) {
                if (end - p < 2 || !continuation(1))
                    return -1;
                *o++ = char16_t(((c & 0x1F) << 6) | (p[1] & 0x3F));
                p += 2;
            } else if (c >= 0xE0 && c < 0xF0) {
                if (end - p < 3 || !continuation(1) || !continuation(2))
                    return -1;
                const unsigned u = ((c & 0x0F) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3F);
                if (u < 0x800 || (u >= 0xD800 && u <= 0xDFFF))
                    return -1;
                *o++ = char16_t(u);
                p += 3;
            } else if (c >= 0xF0 && c < 0xF5) {
                if (end - p < 4 || !continuation(1) || !continuation(2) || !continuation(3))
                    return -1;
                const unsigned u = ((c & 0x07) << 18) | ((p[1] & 0x3Fu) << 12) |
                                   ((p[2] & 0x3Fu) << 6) | (p[3] & 0x3F);
                if (u < 0x10000 || u > 0x10FFFF)
                    return -1;
                *o++ = char16_t(0xD800 + ((u - 0x10000) >> 10));
                *o++ = char16_t(0xDC00 + ((u - 0x10000) & 0x3FF));
                p += 4;
            } else {
                return -1;
            }
        }
        return o - out;
    }

    json::storage_ptr m_storage;
    QStringPrivate m_block; // the block being filled, held until the next one starts
    char16_t *m_next = nullptr;
    qsizetype m_left = 0;
};

QString detail::streamedText(ReadState &state, std::string_view s)
{
    return state.text(s);
}

const json::storage_ptr &detail::readStorage(ReadState &state)
{
    return state.storage();
}

namespace {

// Boost's default of 32 levels is within reach of a report nesting records in records; the
// parser keeps its own stack, so a deeper limit costs nothing.
constexpr int MostNesting = 128;

json::parse_options parseOptions()
{
    json::parse_options options; // strict JSON: no comments, no trailing commas, valid UTF-8
    options.max_depth = MostNesting;
    return options;
}

[[noreturn]] void throwMalformed(std::size_t used, const json::error_code &ec)
{
    throw ReadError(QString(), u"malformed JSON at offset "_s + QString::number(used) + u": "_s +
                                   QString::fromStdString(ec.message()));
}

json::value parseWith(std::string_view text, json::storage_ptr storage)
{
    std::array<unsigned char, 4096> temp;
    json::basic_parser<ValueHandler> parser(parseOptions(), temp.data(), temp.size());
    parser.handler().st.reset(std::move(storage));
    json::error_code ec;
    const std::size_t used = parser.write_some(false, text.data(), text.size(), ec);
    if (!ec && used < text.size())
        ec = json::error::extra_data;
    if (ec)
        throwMalformed(used, ec);
    return parser.handler().st.release();
}

// Reads the text of a list straight into the frames of the streamed read (codec.h), in one pass
// over text that is all there: no events resumable across pieces of input, no handler calls for
// what a frame leaves out, numbers read once. It takes only text it is sure Boost reads the same
// way (strict JSON, UTF-8 checked, the same numbers); on anything else (malformed text, a lone
// surrogate, an integer of more than 18 digits, a number out of range) it gives up, and the tree
// path, which uses Boost's parser, decides. A container a frame collects is checked here and then
// parsed by Boost on its own.
class TextScanner
{
public:
    TextScanner(std::string_view text, ParseArena &arena, detail::ReadState &state)
        : m_p(text.data())
        , m_end(text.data() + text.size())
        , m_arena(arena)
        , m_state(state)
    {}

    void read(const detail::FrameOps &root, void *list)
    {
        space();
        if (m_p == m_end || *m_p != '[')
            throw detail::GiveUp{};
        detail::Frame frame{&root, list};
        array(frame);
        space();
        if (m_p != m_end)
            throw detail::GiveUp{};
    }

private:
    static constexpr double PowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

    // Boost's limit, which the tree path keeps: deeper text is left to it.
    static constexpr int MostDepth = MostNesting;

    [[noreturn]] static void giveUp() { throw detail::GiveUp{}; }

    void space()
    {
        while (m_p != m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t'))
            ++m_p;
    }

    char next()
    {
        // Compact text, as the server sends it, has no white space between tokens.
        if (m_p != m_end && static_cast<unsigned char>(*m_p) > ' ')
            return *m_p;
        space();
        if (m_p == m_end)
            giveUp();
        return *m_p;
    }

    void literal(std::string_view word)
    {
        if (std::size_t(m_end - m_p) < word.size() ||
            std::memcmp(m_p, word.data(), word.size()) != 0)
            giveUp();
        m_p += word.size();
    }

    // The members of an object opened for `frame`, the cursor on its "{".
    void object(detail::Frame &frame)
    {
        enter();
        ++m_p;
        if (next() == '}') {
            ++m_p;
            leave();
            return;
        }
        for (;;) {
            if (next() != '"')
                giveUp();
            frame.ops->key(frame, string());
            if (next() != ':')
                giveUp();
            ++m_p;
            value(frame);
            const char c = next();
            ++m_p;
            if (c == '}')
                break;
            if (c != ',')
                giveUp();
        }
        leave();
    }

    void array(detail::Frame &frame)
    {
        enter();
        ++m_p;
        if (next() == ']') {
            ++m_p;
            leave();
            return;
        }
        for (;;) {
            value(frame);
            const char c = next();
            ++m_p;
            if (c == ']')
                break;
            if (c != ',')
                giveUp();
        }
        leave();
    }

    void enter()
    {
        if (++m_depth > MostDepth)
            giveUp();
    }
    void leave() { --m_depth; }

    // One value, handed to `frame`.
    void value(detail::Frame &frame)
    {
        const char c = next();
        switch (c) {
        case '{':
        case '[': container(frame, c == '['); return;
        case '"': {
            const std::string_view s = string();
            m_arena.reset(); // nothing built for the last value is held any more
            frame.ops->text(frame, s, m_state);
            return;
        }
        case 't':
            literal("true");
            m_scalar = true;
            break;
        case 'f':
            literal("false");
            m_scalar = false;
            break;
        case 'n':
            literal("null");
            m_scalar = nullptr;
            break;
        default: number(); break;
        }
        frame.ops->value(frame, m_scalar);
    }

    void container(detail::Frame &frame, bool isArray)
    {
        detail::Frame child;
        switch (frame.ops->open(frame, isArray, child)) {
        case detail::Opened::Frame:
            if (isArray)
                array(child);
            else
                object(child);
            child.ops->close(child);
            return;
        case detail::Opened::Skip: skip(); return;
        case detail::Opened::Collect: {
            const char *const from = m_p;
            skip();
            m_arena.reset();
            // Checked by skip(), with the nesting above it within the limit: Boost builds the
            // same tree of it alone as it would within the whole text.
            const json::value collected =
                parseWith(std::string_view(from, std::size_t(m_p - from)), m_state.storage());
            frame.ops->value(frame, collected);
            return;
        }
        }
    }

    // A value left out: checked as it is passed over.
    void skip()
    {
        const char c = next();
        switch (c) {
        case '{':
            enter();
            ++m_p;
            if (next() == '}') {
                ++m_p;
                leave();
                return;
            }
            for (;;) {
                if (next() != '"')
                    giveUp();
                string();
                if (next() != ':')
                    giveUp();
                ++m_p;
                skip();
                const char e = next();
                ++m_p;
                if (e == '}')
                    break;
                if (e != ',')
                    giveUp();
            }
            leave();
            return;
        case '[':
            enter();
            ++m_p;
            if (next() == ']') {
                ++m_p;
                leave();
                return;
            }
            for (;;) {
                skip();
                const char e = next();
                ++m_p;
                if (e == ']')
                    break;
                if (e != ',')
                    giveUp();
            }
            leave();
            return;
        case '"': string(); return;
        case 't': literal("true"); return;
        case 'f': literal("false"); return;
        case 'n': literal("null"); return;
        default: number(); return;
        }
    }

    // Into m_scalar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)? as Boost reads it: an integer
    // as int64 (uint64 above that range), anything with a fraction or exponent as the correctly
    // rounded double, which is what the tree path ends with too.
    void number()
    {
        const char *const from = m_p;
        const bool negative = m_p != m_end && *m_p == '-';
        if (negative)
            ++m_p;
        const auto digit = [&] { return m_p != m_end && unsigned(*m_p - '0') < 10; };
        if (!digit())
            giveUp();
        const char *const digits = m_p;
        if (*m_p == '0') {
            ++m_p;
        } else {
            while (digit())
                ++m_p;
        }
        const std::size_t intDigits = std::size_t(m_p - digits);
        bool whole = true;
        std::size_t fractionDigits = 0;
        if (m_p != m_end && *m_p == '.') {
            ++m_p;
            if (!digit())
                giveUp();
            const char *const fraction = m_p;
            while (digit())
                ++m_p;
            fractionDigits = std::size_t(m_p - fraction);
            whole = false;
            // Most amounts ("1234.56"): at most 15 digits make an exact integer, and one division
            // by an exact power of ten rounds correctly, as from_chars would.
            if (intDigits + fractionDigits <= 15 &&
                !(m_p != m_end && (*m_p == 'e' || *m_p == 'E'))) {
                std::int64_t v = 0;
                for (const char *d = digits; d != m_p; ++d) {
                    if (*d != '.')
                        v = v * 10 + (*d - '0');
                }
                const double d = double(v) / PowersOfTen[fractionDigits];
                m_scalar = negative ? -d : d;
                return;
            }
        }
        if (m_p != m_end && (*m_p == 'e' || *m_p == 'E')) {
            ++m_p;
            if (m_p != m_end && (*m_p == '+' || *m_p == '-'))
                ++m_p;
            if (!digit())
                giveUp();
            while (digit())
                ++m_p;
            whole = false;
        }
        if (whole) {
            // int64 when it fits, else uint64 when it fits, else a double, as Boost reads it.
            std::uint64_t v = 0;
            bool fits = true;
            for (const char *d = digits; d != m_p && fits; ++d) {
                fits = !__builtin_mul_overflow(v, 10u, &v) &&
                       !__builtin_add_overflow(v, std::uint64_t(*d - '0'), &v);
            }
            constexpr std::uint64_t Int64Max = std::uint64_t(INT64_MAX);
            if (fits && !negative) {
                if (v <= Int64Max)
                    m_scalar = std::int64_t(v);
                else
                    m_scalar = v;
                return;
            }
            if (fits && v <= Int64Max + 1) {
                m_scalar = v == Int64Max + 1 ? INT64_MIN : -std::int64_t(v);
                return;
            }
        }
        double d = 0;
        const auto [end, ec] = std::from_chars(from, m_p, d);
        if (ec != std::errc() || end != m_p)
            giveUp();
        m_scalar = d;
    }

    // A text or key, the cursor on its opening quote; the view is into the input, or into a
    // buffer of the unescaped text that the next text reuses.
    std::string_view string()
    {
        ++m_p;
        const char *const from = m_p;
        for (;;) {
            m_p = stop(m_p, m_end);
            if (m_p == m_end)
                giveUp();
            const auto c = static_cast<unsigned char>(*m_p);
            if (c == '"') {
                const std::string_view s(from, std::size_t(m_p - from));
                ++m_p;
                return s;
            }
            if (c == '\\') {
                m_text.assign(from, std::size_t(m_p - from));
                return escaped();
            }
            if (c < 0x20)
                giveUp();
            m_p += utf8Sequence(m_p, m_end);
        }
    }

    // The rest of a text after its first escape, unescaped into m_text.
    std::string_view escaped()
    {
        for (;;) {
            const char *const run = m_p;
            m_p = stop(m_p, m_end);
            if (m_p == m_end)
                giveUp();
            m_text.append(run, std::size_t(m_p - run));
            const auto c = static_cast<unsigned char>(*m_p);
            if (c == '"') {
                ++m_p;
                return m_text;
            }
            if (c < 0x20)
                giveUp();
            if (c >= 0x80) {
                const std::size_t n = utf8Sequence(m_p, m_end);
                m_text.append(m_p, n);
                m_p += n;
                continue;
            }
            ++m_p; // the backslash
            if (m_p == m_end)
                giveUp();
            const char e = *m_p++;
            switch (e) {
            case '"': m_text += '"'; break;
            case '\\': m_text += '\\'; break;
            case '/': m_text += '/'; break;
            case 'b': m_text += '\b'; break;
            case 'f': m_text += '\f'; break;
            case 'n': m_text += '\n'; break;
            case 'r': m_text += '\r'; break;
            case 't': m_text += '\t'; break;
            case 'u': {
                unsigned u = hex4();
                if (u >= 0xDC00 && u <= 0xDFFF)
                    giveUp();
                if (u >= 0xD800 && u <= 0xDBFF) {
                    if (m_end - m_p < 2 || m_p[0] != '\\' || m_p[1] != 'u')
                        giveUp();
                    m_p += 2;
                    const unsigned low = hex4();
                    if (low < 0xDC00 || low > 0xDFFF)
                        giveUp();
                    u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
                }
                appendUtf8(u);
                break;
            }
            default: giveUp();
            }
        }
    }

    unsigned hex4()
    {
        if (m_end - m_p < 4)
            giveUp();
        unsigned u = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = *m_p++;
            unsigned v;
            if (h >= '0' && h <= '9')
                v = unsigned(h - '0');
            else if ((h | 0x20) >= 'a' && (h | 0x20) <= 'f')
                v = unsigned((h | 0x20) - 'a' + 10);
            else
                giveUp();
            u = u * 16 + v;
        }
        return u;
    }

    void appendUtf8(unsigned u)
    {
        if (u < 0x80) {
            m_text += char(u);
        } else if (u < 0x800) {
            m_text += char(0xC0 | (u >> 6));
            m_text += char(0x80 | (u & 0x3F));
        } else if (u < 0x10000) {
            m_text += char(0xE0 | (u >> 12));
            m_text += char(0x80 | ((u >> 6) & 0x3F));
            m_text += char(0x80 | (u & 0x3F));
        } else {
            m_text += char(0xF0 | (u >> 18));
            m_text += char(0x80 | ((u >> 12) & 0x3F));
            m_text += char(0x80 | ((u >> 6) & 0x3F));
            m_text += char(0x80 | (u & 0x3F));
        }
    }

    // The first byte from `p` that ends a plain run of a text: a quotation mark, a backslash, a
    // control character or the start of a multi-byte sequence. Eight bytes a step, as the
    // encoder looks for what it must escape.
    static const char *stop(const char *p, const char *const end)
    {
        constexpr std::uint64_t Ones = 0x0101010101010101u;
        constexpr std::uint64_t High = 0x8080808080808080u;
        for (; end - p >= 8; p += 8) {
            std::uint64_t w;
            std::memcpy(&w, p, sizeof w);
            const std::uint64_t quote = w ^ (Ones * '"');
            const std::uint64_t backslash = w ^ (Ones * '\\');
            const std::uint64_t marks = ((w - Ones * 0x20) & ~w) | ((quote - Ones) & ~quote) |
                                        ((backslash - Ones) & ~backslash) | w;
            if (const std::uint64_t hit = marks & High)
                return p + (std::countr_zero(hit) >> 3);
        }
        for (; p != end; ++p) {
            const auto c = static_cast<unsigned char>(*p);
            if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80)
                return p;
        }
        return end;
    }

    // The length of the well-formed UTF-8 sequence at `p` (no overlong forms, surrogates or
    // code points past U+10FFFF); gives up on any other.
    static std::size_t utf8Sequence(const char *p, const char *const end)
    {
        const auto *u = reinterpret_cast<const unsigned char *>(p);
        const std::ptrdiff_t left = end - p;
        const auto cont = [&](std::ptrdiff_t i) { return (u[i] & 0xC0) == 0x80; };
        const unsigned c = u[0];
        if (c >= 0xC2 && c <= 0xDF) {
            if (left >= 2 && cont(1))
                return 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            if (left >= 3 && cont(1) && cont(2)) {
                if ((c == 0xE0 && u[1] < 0xA0) || (c == 0xED && u[1] > 0x9F))
                    giveUp();
                return 3;
            }
        } else if (c >= 0xF0 && c <= 0xF4) {
            if (left >= 4 && cont(1) && cont(2) && cont(3)) {
                if ((c == 0xF0 && u[1] < 0x90) || (c == 0xF4 && u[1] > 0x8F))
                    giveUp();
                return 4;
            }
        }
        giveUp();
    }

    const char *m_p;
    const char *const m_end;
    ParseArena &m_arena;
    detail::ReadState &m_state;
    std::string m_text; // a text with escapes, unescaped
    // The last number, flag or null: one value changed in place rather than one made and
    // dropped for each.
    json::value m_scalar;
    int m_depth = 0;
};

QString describe(const QString &key, const QString &reason)
{
    return key.isEmpty() ? reason : key + u": "_s + reason;
}

// ---- Encoder ----------------------------------------------------------------------------

constexpr char HexDigits[] = "0123456789abcdef";

template<typename Out>
class Encoder
{
public:
    explicit Encoder(Out &out)
        : m_out(out)
    {}
    Encoder(const Encoder &) = delete;
    Encoder &operator=(const Encoder &) = delete;

    void document(const json::value &v)
    {
        value(v);
        flush();
    }

    void value(const json::value &v)
    {
        switch (v.kind()) {
        case json::kind::null: raw("null"); break;
        case json::kind::bool_: raw(v.get_bool() ? "true" : "false"); break;
        case json::kind::int64: integer(v.get_int64()); break;
        case json::kind::uint64: integer(v.get_uint64()); break;
        case json::kind::double_: decimal(v.get_double()); break;
        case json::kind::string: string(v.get_string()); break;
        case json::kind::array: array(v.get_array()); break;
        case json::kind::object: object(v.get_object()); break;
        }
    }

    void array(const json::array &a)
    {
        put('[');
        bool first = true;
        for (const json::value &item : a) {
            if (!first)
                put(',');
            first = false;
            value(item);
        }
        put(']');
    }

    void object(const json::object &o)
    {
        put('{');
        bool first = true;
        for (const json::key_value_pair &member : o) {
            if (!first)
                put(',');
            first = false;
            string(member.key());
            put(':');
            value(member.value());
        }
        put('}');
    }

    // Output goes through a block on the stack: a character costs a store instead of the
    // container's size check and growth, and the container grows once a block.
    void put(char c)
    {
        if (m_pos == m_block.end())
            flush();
        *m_pos++ = c;
    }

    void raw(std::string_view s)
    {
        if (std::size_t(m_block.end() - m_pos) < s.size()) {
            flush();
            if (s.size() > m_block.size()) {
                m_out.append(s.data(), decltype(m_out.size())(s.size()));
                return;
            }
        }
        std::memcpy(m_pos, s.data(), s.size());
        m_pos += s.size();
    }

    void flush()
    {
        m_out.append(m_block.data(), decltype(m_out.size())(m_pos - m_block.data()));
        m_pos = m_block.data();
    }

    template<typename N>
    void integer(N n)
    {
        std::array<char, 24> buf;
        const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), n);
        raw(std::string_view(buf.data(), std::size_t(r.ptr - buf.data())));
    }

    // Only the quotation mark, the backslash and control characters are escaped; everything
    // else, "/" and non-ASCII UTF-8 included, goes out as it is.
    void string(json::string_view s)
    {
        put('"');
        const char *run = s.data();
        const char *const end = s.data() + s.size();
        for (const char *p = firstToEscape(run, end); p != end; p = firstToEscape(run, end)) {
            const auto c = static_cast<unsigned char>(*p);
            raw(std::string_view(run, std::size_t(p - run)));
            run = p + 1;
            switch (c) {
            case '"': raw("\\\""); break;
            case '\\': raw("\\\\"); break;
            case '\n': raw("\\n"); break;
            case '\t': raw("\\t"); break;
            case '\r': raw("\\r"); break;
            case '\b': raw("\\b"); break;
            case '\f': raw("\\f"); break;
            default: {
                const char escaped[] = {'\\', 'u', '0', '0', HexDigits[c >> 4], HexDigits[c & 0xf]};
                raw(std::string_view(escaped, sizeof escaped));
            }
            }
        }
        raw(std::string_view(run, std::size_t(end - run)));
        put('"');
    }

    // Eight bytes at a time: a byte below 0x20, a quotation mark or a backslash sets the high
    // bit of its lane (a borrow can only mark lanes above the first true one, so the lowest
    // mark is exact). Texts are mostly long runs that need nothing.
    static const char *firstToEscape(const char *p, const char *const end)
    {
        constexpr std::uint64_t Ones = 0x0101010101010101u;
        constexpr std::uint64_t High = 0x8080808080808080u;
        for (; end - p >= 8; p += 8) {
            std::uint64_t w;
            std::memcpy(&w, p, sizeof w);
            const std::uint64_t quote = w ^ (Ones * '"');
            const std::uint64_t backslash = w ^ (Ones * '\\');
            const std::uint64_t marks = ((w - Ones * 0x20) & ~w) | ((quote - Ones) & ~quote) |
                                        ((backslash - Ones) & ~backslash);
            if (const std::uint64_t hit = marks & High)
                return p + (std::countr_zero(hit) >> 3);
        }
        for (; p != end; ++p) {
            const auto c = static_cast<unsigned char>(*p);
            if (c < 0x20 || c == '"' || c == '\\')
                return p;
        }
        return end;
    }

    // The number text shared with the rest of the client: shortest round-trip digits, ".0" on
    // whole values, exponent form from 1e21 upward and below 1e-6.
    void decimal(double d)
    {
        if (!std::isfinite(d))
            throw WriteError("cannot write a number that is not finite");
        formatting::NumberBuffer buffer;
        raw(formatting::shortestNumber(d, buffer));
    }

private:
    Out &m_out;
    std::array<char, 16 * 1024> m_block;
    char *m_pos = m_block.data();
};

} // namespace

// ---- Text written piece by piece ----------------------------------------------------------

struct TextWriter::Impl
{
    std::string out;
    Encoder<std::string> encoder{out};
    std::string narrow; // a text of ASCII units, reused from text to text
};

TextWriter::TextWriter()
    : m(std::make_unique<Impl>())
{}

TextWriter::~TextWriter() = default;

void TextWriter::put(char c)
{
    m->encoder.put(c);
}

void TextWriter::key(std::string_view key)
{
    m->encoder.string(json::string_view(key.data(), key.size()));
    m->encoder.put(':');
}

void TextWriter::null()
{
    m->encoder.raw("null");
}

void TextWriter::flag(bool value)
{
    m->encoder.raw(value ? "true" : "false");
}

void TextWriter::whole(std::int64_t value)
{
    m->encoder.integer(value);
}

void TextWriter::whole(std::uint64_t value)
{
    m->encoder.integer(value);
}

void TextWriter::decimal(double value)
{
    m->encoder.decimal(value);
}

// Most texts are ASCII: narrowed in place of a UTF-8 conversion into a new array. Any other
// text is converted as toJsonString() converts it, so both paths write the same bytes.
void TextWriter::text(const QString &value)
{
    const auto *units = value.utf16();
    const qsizetype size = value.size();
    std::string &narrow = m->narrow;
    narrow.resize(std::size_t(size));
    unsigned any = 0;
    for (qsizetype i = 0; i < size; ++i) {
        any |= units[i];
        narrow[std::size_t(i)] = char(units[i]);
    }
    if (any < 0x80) {
        m->encoder.string(json::string_view(narrow.data(), narrow.size()));
        return;
    }
    const QByteArray utf8 = value.toUtf8();
    m->encoder.string(json::string_view(utf8.constData(), std::size_t(utf8.size())));
}

void TextWriter::value(const json::value &value)
{
    m->encoder.value(value);
}

void TextWriter::value(const json::object &value)
{
    m->encoder.object(value);
}

void TextWriter::value(const json::array &value)
{
    m->encoder.array(value);
}

std::string TextWriter::take()
{
    m->encoder.flush();
    return std::move(m->out);
}

// ---- Errors -----------------------------------------------------------------------------

ReadError::ReadError(QString key, const QString &reason)
    : std::runtime_error(describe(key, reason).toStdString())
    , m_key(std::move(key))
    , m_reason(reason)
{}

// "name" under "location" is "location.name"; an element of a list is "items[2]", and a key in
// it "items[2].name".
ReadError ReadError::nestedIn(const QString &parentKey) const
{
    if (parentKey.isEmpty())
        return *this;
    if (m_key.isEmpty())
        return ReadError(parentKey, m_reason);
    if (m_key.startsWith(u'['))
        return ReadError(parentKey + m_key, m_reason);
    return ReadError(parentKey + u'.' + m_key, m_reason);
}

// ---- Text -------------------------------------------------------------------------------

// Strict JSON with correctly rounded decimals; throws ReadError (key "") naming the offset.
json::value parse(std::string_view text)
{
    return parseWith(text, {});
}

json::value parseForReading(std::string_view text)
{
    return parseWith(text, json::make_shared_resource<ParseArena>());
}

ReadingTree::ReadingTree(std::string_view text)
    : m_arena(std::make_unique<ParseArena>())
    , m_value(parseWith(text, json::storage_ptr(m_arena.get())))
{}

ReadingTree::~ReadingTree() = default;

void detail::readListElements(std::string_view text, ListElementReader read, void *context)
{
    ParseArena arena;
    std::array<unsigned char, 4096> temp;
    json::basic_parser<ListHandler> parser(parseOptions(), temp.data(), temp.size(), arena, read,
                                           context);
    json::error_code ec;
    const std::size_t used = parser.write_some(false, text.data(), text.size(), ec);
    if (!ec && used < text.size())
        ec = json::error::extra_data;
    // The order a read of the whole tree would report in: the text, the list, then the first
    // element that could not be read.
    if (ec)
        throwMalformed(used, ec);
    if (!parser.handler().isList())
        throw ReadError(QString(), u"expected a JSON list"_s);
    if (parser.handler().failure())
        std::rethrow_exception(parser.handler().failure());
}

bool detail::readListStreamed(std::string_view text, const FrameOps &root, void *list)
{
    ParseArena arena;
    detail::ReadState state(arena);
    try {
        TextScanner(text, arena, state).read(root, list);
        return true;
    } catch (...) {
        // A value a rule refused, or anything else the tree path must decide.
        return false;
    }
}

json::object parseObject(std::string_view text)
{
    json::value v = parse(text);
    if (!v.is_object())
        throw ReadError(QString(), u"expected a JSON object"_s);
    return std::move(v.get_object());
}

json::array parseArray(std::string_view text)
{
    json::value v = parse(text);
    if (!v.is_array())
        throw ReadError(QString(), u"expected a JSON list"_s);
    return std::move(v.get_array());
}

std::string encode(const json::value &value)
{
    std::string out;
    Encoder<std::string>(out).document(value);
    return out;
}

QByteArray encodeBytes(const json::value &value)
{
    QByteArray out;
    Encoder<QByteArray>(out).document(value);
    return out;
}

QString toQString(const json::string &s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

json::string toJsonString(const QString &s)
{
    const QByteArray utf8 = s.toUtf8();
    return json::string(json::string_view(utf8.constData(), std::size_t(utf8.size())));
}

// ---- Single-value rules -------------------------------------------------------------------

namespace rules {

QString keyName(std::string_view key)
{
    return QString::fromUtf8(key.data(), qsizetype(key.size()));
}

ReadError missing(std::string_view key)
{
    return ReadError(keyName(key), u"required but absent or null"_s);
}

ReadError typeError(std::string_view key, const char *expected)
{
    return ReadError(keyName(key), u"expected "_s + QLatin1StringView(expected));
}

QString text(const json::value &v, std::string_view key)
{
    if (!v.is_string())
        throw typeError(key, "a text");
    return toQString(v.get_string());
}

// Only a number written without fraction or exponent: Boost.JSON reads those as int64 (or
// uint64 above the int64 range), and anything with "." or "e" as a double, so 5.0 fails here.
qint64 whole(const json::value &v, std::string_view key)
{
    if (v.is_int64())
        return v.get_int64();
    if (v.is_uint64()) {
        if (v.get_uint64() > std::uint64_t(std::numeric_limits<qint64>::max()))
            throw ReadError(keyName(key), u"whole number out of the 64-bit range"_s);
        return qint64(v.get_uint64());
    }
    throw typeError(key, "a whole number");
}

double decimal(const json::value &v, std::string_view key)
{
    switch (v.kind()) {
    case json::kind::double_: return v.get_double();
    case json::kind::int64: return double(v.get_int64());
    case json::kind::uint64: return double(v.get_uint64());
    default: throw typeError(key, "a number");
    }
}

DateTimeValue date(const json::value &v, std::string_view key)
{
    if (!v.is_string())
        throw typeError(key, "a date text");
    const json::string &s = v.get_string();
    std::optional<DateTimeValue> date = DateTimeValue::parse(std::string_view(s.data(), s.size()));
    if (!date) {
        QString shown = toQString(s);
        if (shown.size() > 40)
            shown = shown.left(40) + u"..."_s;
        throw ReadError(keyName(key), u"not a valid date: \""_s + shown + u'"');
    }
    return *date;
}

bool flag(const json::value &v, std::string_view key)
{
    if (!v.is_bool())
        throw typeError(key, "true or false");
    return v.get_bool();
}

} // namespace rules

// ---- Reader -----------------------------------------------------------------------------

const json::value *Reader::search(std::string_view key) const
{
    // A record's object is small and its keys come nearly in the reader's order: scanning on
    // from the hint, lengths first, finds a key moved a place or two sooner than hashing it.
    constexpr std::size_t ScannedUpTo = 32;
    const std::size_t size = m_object.size();
    if (size <= ScannedUpTo) {
        const json::key_value_pair *const members = m_object.begin();
        const std::size_t start = m_next < size ? m_next : 0;
        for (std::size_t n = 0, i = start; n < size; ++n, i = i + 1 == size ? 0 : i + 1) {
            const json::string_view k = members[i].key();
            if (k.size() == key.size() && detail::sameKey(k.data(), key.data(), key.size())) {
                m_next = i + 1;
                return members[i].value().is_null() ? nullptr : &members[i].value();
            }
        }
        return nullptr;
    }
    const auto it = m_object.find(json::string_view(key.data(), key.size()));
    if (it == m_object.end())
        return nullptr;
    m_next = std::size_t(it - m_object.begin()) + 1;
    return it->value().is_null() ? nullptr : &it->value();
}

bool Reader::has(std::string_view key) const
{
    return lookup(key) != nullptr;
}

std::optional<QString> Reader::text(std::string_view key) const
{
    const json::value *v = lookup(key);
    if (!v)
        return std::nullopt;
    return rules::text(*v, key);
}

QString Reader::requiredText(std::string_view key) const
{
    const json::value *v = lookup(key);
    if (!v)
        throw missing(key);
    return rules::text(*v, key);
}

std::optional<qint64> Reader::whole(std::string_view key) const
{
    const json::value *v = lookup(key);
    if (!v)
        return std::nullopt;
    return rules::whole(*v, key);
}

qint64 Reader::requiredWhole(std::string_view key) const
{
    const json::value *v = lookup(key);
    if (!v)
        throw missing(key);
    return rules::whole(*v, key);
}

std::optional<double> Reader::decimal(std::string_view key) const
{
    const json::value *v = lookup(key);
    if (!v)
        return std::nullopt;
    return rules::decimal(*v, key);
}

double Reader::requiredDecimal(std::string_view key) const
{
    const json::value *v = lookup(key);
    if (!v)
        throw missing(key);
    return rules::decimal(*v, key);
}

std::optional<bool> Reader::flag(std::string_view key) const
{
    const json::value *v = lookup(key);
    if (!v)
        return std::nullopt;
    return rules::flag(*v, key);
}

bool Reader::requiredFlag(std::string_view key) const
{
    const std::optional<bool> v = flag(key);
    if (!v)
        throw missing(key);
    return *v;
}

// Kept in the zone it was written in: UTC when the text names a zone, local otherwise.
std::optional<DateTimeValue> Reader::date(std::string_view key) const
{
    const json::value *v = lookup(key);
    if (!v)
        return std::nullopt;
    return rules::date(*v, key);
}

DateTimeValue Reader::requiredDate(std::string_view key) const
{
    const json::value *v = lookup(key);
    if (!v)
        throw missing(key);
    return rules::date(*v, key);
}

// The same instant in local time, so it is shown and written back without a zone.
std::optional<DateTimeValue> Reader::localDate(std::string_view key) const
{
    const json::value *v = lookup(key);
    if (!v)
        return std::nullopt;
    return rules::date(*v, key).toLocal();
}

DateTimeValue Reader::requiredLocalDate(std::string_view key) const
{
    const json::value *v = lookup(key);
    if (!v)
        throw missing(key);
    return rules::date(*v, key).toLocal();
}

// Values held as they are are copied onto the default heap: the object being read may live in
// a parse arena that is gone once the read returns.
std::optional<json::value> Reader::asIs(std::string_view key) const
{
    const json::value *v = lookup(key);
    if (!v)
        return std::nullopt;
    return json::value(*v, json::storage_ptr());
}

std::optional<json::object> Reader::object(std::string_view key) const
{
    const json::value *v = lookup(key);
    if (!v)
        return std::nullopt;
    if (!v->is_object())
        throw typeError(key, "an object");
    return json::object(v->get_object(), json::storage_ptr());
}

std::optional<json::array> Reader::array(std::string_view key) const
{
    const json::value *v = lookup(key);
    if (!v)
        return std::nullopt;
    if (!v->is_array())
        throw typeError(key, "a list");
    return json::array(v->get_array(), json::storage_ptr());
}

std::optional<QList<QString>> Reader::textList(std::string_view key) const
{
    return listWith<QString>(key,
                             [](const Reader &, const json::value &v) { return textValue(v); });
}

std::optional<QList<double>> Reader::decimalList(std::string_view key) const
{
    return listWith<double>(key,
                            [](const Reader &, const json::value &v) { return decimalValue(v); });
}

std::optional<QList<qint64>> Reader::wholeList(std::string_view key) const
{
    return listWith<qint64>(key,
                            [](const Reader &, const json::value &v) { return wholeValue(v); });
}

QString Reader::textValue(const json::value &v)
{
    return rules::text(v, {});
}

double Reader::decimalValue(const json::value &v)
{
    return rules::decimal(v, {});
}

qint64 Reader::wholeValue(const json::value &v)
{
    return rules::whole(v, {});
}

// ---- Writer -----------------------------------------------------------------------------

Writer &Writer::addNull(std::string_view key)
{
    m_object[key] = nullptr;
    return *this;
}

Writer &Writer::add(std::string_view key, const std::optional<QString> &v)
{
    if (!v)
        return addNull(key);
    return add(key, *v);
}

Writer &Writer::add(std::string_view key, const QString &v)
{
    m_object[key] = toJsonString(v);
    return *this;
}

Writer &Writer::add(std::string_view key, std::optional<qint64> v)
{
    if (!v)
        return addNull(key);
    m_object[key] = std::int64_t(*v);
    return *this;
}

Writer &Writer::add(std::string_view key, std::optional<int> v)
{
    if (!v)
        return addNull(key);
    m_object[key] = std::int64_t(*v);
    return *this;
}

Writer &Writer::add(std::string_view key, std::optional<double> v)
{
    if (!v)
        return addNull(key);
    return add(key, *v);
}

Writer &Writer::add(std::string_view key, double v)
{
    m_object[key] = v; // a non-finite value fails later, in encode()
    return *this;
}

Writer &Writer::add(std::string_view key, std::optional<bool> v)
{
    if (!v)
        return addNull(key);
    m_object[key] = *v;
    return *this;
}

Writer &Writer::add(std::string_view key, const std::optional<DateTimeValue> &v)
{
    if (!v)
        return addNull(key);
    return add(key, *v);
}

// An invalid (default-constructed) date holds no instant and is written as null.
Writer &Writer::add(std::string_view key, const DateTimeValue &v)
{
    if (!v.isValid())
        return addNull(key);
    return add(key, v.toIsoString());
}

Writer &Writer::add(std::string_view key, const std::optional<json::value> &v)
{
    if (!v)
        return addNull(key);
    m_object[key] = json::value(*v, m_object.storage());
    return *this;
}

Writer &Writer::add(std::string_view key, const std::optional<json::object> &v)
{
    if (!v)
        return addNull(key);
    return add(key, *v);
}

Writer &Writer::add(std::string_view key, const json::object &v)
{
    m_object[key] = json::object(v, m_object.storage());
    return *this;
}

Writer &Writer::add(std::string_view key, const std::optional<json::array> &v)
{
    if (!v)
        return addNull(key);
    return add(key, *v);
}

Writer &Writer::add(std::string_view key, const json::array &v)
{
    m_object[key] = json::array(v, m_object.storage());
    return *this;
}

Writer &Writer::add(std::string_view key, const std::optional<QList<QString>> &v)
{
    if (!v)
        return addNull(key);
    json::array out;
    out.reserve(std::size_t(v->size()));
    for (const QString &s : *v)
        out.emplace_back(toJsonString(s));
    m_object[key] = std::move(out);
    return *this;
}

Writer &Writer::add(std::string_view key, const std::optional<QList<double>> &v)
{
    if (!v)
        return addNull(key);
    json::array out;
    out.reserve(std::size_t(v->size()));
    for (double d : *v)
        out.emplace_back(d);
    m_object[key] = std::move(out);
    return *this;
}

Writer &Writer::add(std::string_view key, const std::optional<QList<qint64>> &v)
{
    if (!v)
        return addNull(key);
    json::array out;
    out.reserve(std::size_t(v->size()));
    for (qint64 n : *v)
        out.emplace_back(std::int64_t(n));
    m_object[key] = std::move(out);
    return *this;
}

} // namespace codec
