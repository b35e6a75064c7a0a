#include "platform/files/rtf.h"

#include <QHash>
#include <QStringDecoder>
#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <string_view>
#include <vector>

#include "platform/files/text_codec.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::files {

namespace {

// What a group's text is for.
enum class Destination : quint8 { Body, Skip, FontTable, ColorTable };

// The look of text, as group state carries it.
struct Look {
    int font = -1;
    int halfPoints = 24;
    int color = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

struct Group {
    Destination destination = Destination::Body;
    int unicodeSkip = 1;  // \ucN: fallback bytes after each \uN
    Look look;
};

// The deepest nesting kept; deeper groups share the state of this depth (no document of ours
// nests anywhere near it, and it bounds memory on hostile input).
constexpr int kMaxDepth = 512;

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

struct HexTable {
    signed char value[256];
    constexpr HexTable() : value() {
        for (int i = 0; i < 256; ++i) {
            value[i] = -1;
        }
        for (int i = 0; i < 10; ++i) {
            value['0' + i] = static_cast<signed char>(i);
        }
        for (int i = 0; i < 6; ++i) {
            value['a' + i] = static_cast<signed char>(10 + i);
            value['A' + i] = static_cast<signed char>(10 + i);
        }
    }
};
constexpr HexTable kHex;

int hexValue(char c) {
    return kHex.value[static_cast<unsigned char>(c)];
}

// Control words that start a destination whose text is not body text.
bool isSkippedDestination(const char* word, int length) {
    static constexpr std::string_view kWords[] = {
        "annotation",
        "atnauthor",
        "atndate",
        "atnid",
        "author",
        "bkmkend",
        "bkmkstart",
        "buptim",
        "colorschememapping",
        "comment",
        "creatim",
        "datastore",
        "do",
        "doccomm",
        "docvar",
        "falt",
        "fldinst",
        "filetbl",
        "footer",
        "footerf",
        "footerl",
        "footerr",
        "footnote",
        "ftncn",
        "ftnsep",
        "ftnsepc",
        "generator",
        "header",
        "headerf",
        "headerl",
        "headerr",
        "info",
        "keywords",
        "latentstyles",
        "listoverridetable",
        "listtable",
        "manager",
        "nonshppict",
        "object",
        "objdata",
        "operator",
        "panose",
        "pgdsctbl",
        "pict",
        "pn",
        "pntext",
        "pntxta",
        "pntxtb",
        "printim",
        "private",
        "propname",
        "revtbl",
        "revtim",
        "rsidtbl",
        "shp",
        "shpinst",
        "shppict",
        "sp",
        "stylesheet",
        "subject",
        "template",
        "themedata",
        "title",
        "txe",
        "xe",
        "xmlnstbl",
        "tc",
        "userprops",
        "wgrffmtfilter",
        "mmathPr",
        "fchars",
        "lchars",
        "passwordhash",
        "xmlopen",
        "blipuid",
    };
    // Every control word the reader does not know is looked up here: the lengths are known
    // beforehand, so most entries are passed over on their length alone.
    for (const std::string_view w : kWords) {
        if (static_cast<int>(w.size()) == length && std::memcmp(w.data(), word, w.size()) == 0) {
            return true;
        }
    }
    return false;
}

bool wordIs(const char* word, int length, const char* name) {
    return static_cast<int>(std::strlen(name)) == length && std::memcmp(word, name, length) == 0;
}

// The decoder name of a Windows code page we read; GB18030 stands for 936 (its superset).
const char* codepageName(int codepage) {
    switch (codepage) {
        case 1252:
            return "windows-1252";
        case 932:
            return "Shift_JIS";
        case 949:
            return "windows-949";
        case 950:
            return "Big5";
        case 1250:
            return "windows-1250";
        case 1251:
            return "windows-1251";
        case 1253:
            return "windows-1253";
        case 1254:
            return "windows-1254";
        case 1255:
            return "windows-1255";
        case 1256:
            return "windows-1256";
        case 1257:
            return "windows-1257";
        case 1258:
            return "windows-1258";
        case 874:
            return "windows-874";
        case 28591:
            return "ISO-8859-1";
        default:
            return "GB18030";
    }
}

// The code page of a font character set (\fcharsetN); 0 for "the document's code page".
int codepageOfCharset(int charset) {
    switch (charset) {
        case 0:
            return 1252;
        case 2:
            return 28591;  // symbol fonts: one byte, one glyph
        case 128:
            return 932;
        case 129:
            return 949;
        case 134:
            return 936;
        case 136:
            return 950;
        case 161:
            return 1253;
        case 162:
            return 1254;
        case 163:
            return 1258;
        case 177:
            return 1255;
        case 178:
            return 1256;
        case 186:
            return 1257;
        case 204:
            return 1251;
        case 222:
            return 874;
        case 238:
            return 1250;
        default:
            return 0;
    }
}

// A supported document code page (\ansicpgN), else the simplified-Chinese one.
int documentCodepageOf(int codepage) {
    return std::strcmp(codepageName(codepage), "GB18030") == 0 ? 936 : codepage;
}

// True when the raw bytes outside ASCII of an RTF document (bytes standing for themselves, not
// "\'hh" escapes, which our writer and every rich-edit box write instead) are UTF-8 text: a
// document saved by a text editor in UTF-8. Each must belong to a well-formed UTF-8 sequence, at
// least one such sequence must be there, and the document must hold no binary data ("\bin"),
// whose bytes are no text at all. Documents of pure ASCII, nearly all, are passed sixteen bytes at
// a time.
bool rawBytesAreUtf8(QByteArrayView rtf) {
    const char* p = rtf.data();
    const char* const end = p + rtf.size();
#if defined(__SSE2__)
    while (end - p >= 16 &&
           _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))) == 0) {
        p += 16;
    }
#endif
    while (p < end && static_cast<unsigned char>(*p) < 0x80) {
        ++p;
    }
    if (p == end) {
        return false;
    }
    p = rtf.data();
    bool multiByte = false;
    while (p < end) {
        const char c = *p;
        if (c == '\\') {
            if (end - p < 2) {
                break;
            }
            if (static_cast<unsigned char>(p[1]) >= 0x80) {
                return false;  // a control symbol made of a raw byte: not a UTF-8 text
            }
            if (end - p >= 4 && std::memcmp(p + 1, "bin", 3) == 0 &&
                (end - p == 4 || !isLetter(p[4]))) {
                return false;
            }
            p += 2;
            continue;
        }
        if (static_cast<unsigned char>(c) < 0x80) {
            ++p;
            continue;
        }
        const int length = utf8SequenceLength(p, end);
        if (length == 0) {
            return false;
        }
        multiByte = true;
        p += length;
    }
    return multiByte;
}

// One pass over an RTF document. In plain mode it gathers only the body text; in rich mode it
// also tracks fonts, colours and the look of each run.
class Reader {
  public:
    // `direct`: plain text decoded as it is read (see scanDirect); the reader gives up (failed())
    // on anything that pass cannot decode exactly as the general one does.
    Reader(QByteArrayView rtf, bool rich, bool direct = false)
        : p_(rtf.data()),
          end_(rtf.data() + rtf.size()),
          rich_(rich),
          direct_(direct && !rich),
          // Body bytes never outnumber the document's bytes, so this buffer never overflows;
          // putByte() still flushes when it is full.
          pending_(std::max<qsizetype>(rtf.size(), 16), Qt::Uninitialized),
          rawUtf8_(rawBytesAreUtf8(rtf)) {
        if (direct_) {
            // Never more characters than bytes: the text is written in place, never moved.
            text_.reserve(rtf.size());
        }
    }

    void run();
    // True when a direct reader met text it leaves to the general one.
    bool failed() const { return failed_; }
    // True when the document was damaged: its groups unbalanced (a stray closing brace, a group
    // never closed, text after the document's end) or an escape cut off by the end; or its raw
    // text was read as UTF-8, a guess that its first save keeps the document aside for.
    bool damaged() const { return damaged_ || rawUtf8_ || !stack_.empty() || overflowDepth_ > 0; }

    QString takeText() {
        flushBytes();
        dropFinalParagraphEnd();
        return std::move(text_);
    }

    QList<RichRun> takeRuns() {
        closeRun();
        // The final paragraph end of the document is the box's own, not part of its text.
        if (!runs_.isEmpty() && finalParIsLast_ &&
            runs_.last().text.endsWith(QLatin1String("\r\n"))) {
            runs_.last().text.chop(2);
            if (runs_.last().text.isEmpty()) {
                runs_.removeLast();
            }
        }
        return std::move(runs_);
    }

  private:
    Group& top() { return stack_.back(); }
    bool skipping() const { return stack_.back().destination != Destination::Body; }

    void openGroup();
    void closeGroup();
    void controlWord(const char* word, int length, bool hasParam, int param);
    void controlSymbol(char c);
    void bodyByte(char c);
    void bodyChar(char16_t c);
    void bodyAscii(const char* s, int n);
    void rawUtf8Char(const char* start);
    void flushBytes();
    // A "\'" escape without its two hex digits, `missingDigits` of them not there (`highDigit`
    // the value of the one it has, else -1): the byte it stood for is lost, and with it the one
    // character that byte belonged to. Each escape stands on its own, so the escapes after it are
    // read in step again: a lead byte left without its trail is dropped, and when the lost byte
    // began a character, the bytes after it that complete that character are passed over
    // (skipOutOfStep). One U+FFFD marks the place of the lost character.
    void brokenEscape(int missingDigits, int highDigit);
    // After a broken escape: passes over the escape's hex digits that stand apart from it (and a
    // stray raw byte put among them), then the rest of the broken character, up to where the
    // next character starts.
    void skipOutOfStep();
    // The number of bytes at the end of the pending bytes that begin a GB18030 character not
    // complete yet (a lead byte without its trail): 0 when they end with a whole character.
    qsizetype pendingOrphanBytes() const;
    // Every byte is in the code page in force where it stands (ASCII too: not every code page
    // reads it as ASCII), and a change of code page ends the piece of bytes decoded together.
    void putByte(char c) {
        useCodepage(currentCodepage());
        if (pendingLength_ == pending_.size()) {
            flushBytes();
        }
        pending_.data()[pendingLength_++] = c;
    }
    // The code page that "\'hh" bytes of the current font are in. Asked for every body byte of
    // the run reader, so the answer for the last font asked about is kept until the font table or
    // the document's code page changes.
    int currentCodepage() const {
        const int font = stack_.empty() ? -1 : stack_.back().look.font;
        if (font != codepageFont_ || codepageFont_ == kNoFont) {
            codepageFont_ = font;
            codepageOfFont_ = codepageOf(font);
        }
        return codepageOfFont_;
    }
    int codepageOf(int font) const;
    void codepagesChanged() { codepageFont_ = kNoFont; }
    void useCodepage(int codepage) {
        if (codepage != pendingCodepage_) {
            flushBytes();
            pendingCodepage_ = codepage;
        }
    }
    bool nothingPending() const { return pendingLength_ == 0 && text_.isEmpty(); }
    bool plainBodyText() const {
        return !rich_ && !rawUtf8_ && fallbackLeft_ == 0 && !stack_.empty() &&
               stack_.back().destination == Destination::Body;
    }
    void scanPlainBody();
    void scanDirect();
    bool onlyBlanksFrom(const char* p) const;
    bool decodeDirect(const char* bytes, qsizetype length, char16_t** w);
    void giveUp() {
        failed_ = true;
        p_ = end_;
    }
    void closeRun();
    void dropFinalParagraphEnd();
    // A run of the rich reader ends here (the look or the paragraph's bullet changes): it closes
    // the run, and every reader decodes the bytes before this place on their own, so that a
    // character cut here reads the same through all of them.
    void runBoundary() {
        if (rich_) {
            closeRun();
        } else {
            flushBytes();
        }
    }
    void lookChanging() { runBoundary(); }
    void fontTableText(char c);
    void colorTableText(char c);

    const char* p_;
    const char* end_;
    bool rich_;
    bool direct_;
    bool failed_ = false;
    bool damaged_ = false;
    std::vector<Group> stack_;
    int overflowDepth_ = 0;
    bool started_ = false;
    int fallbackLeft_ = 0;
    bool outOfStep_ = false;  // after a broken escape (skipOutOfStep)
    int looseDigits_ = 0;
    // The bytes of the broken character still to pass over after its lost first byte: 1 for the
    // trail of a two-byte character (or the second of four), then, for a four-byte one, 2 more.
    int brokenTrail_ = 0;

    QByteArray pending_;  // body bytes not decoded yet: pending_[0, pendingLength_)
    qsizetype pendingLength_ = 0;
    QString text_;
    Gb18030Decoder decoder_;
    int pendingCodepage_ = 936;  // the code page of the pending bytes
    int documentCodepage_ = 936;
    QHash<int, int> fontCharsets_;
    static constexpr int kNoFont = std::numeric_limits<int>::min();
    mutable int codepageFont_ = kNoFont;  // the font currentCodepage() last answered for
    mutable int codepageOfFont_ = 936;
    std::map<int, QStringDecoder> otherDecoders_;
    // The raw bytes outside ASCII are UTF-8 (rawBytesAreUtf8): each such character is read whole,
    // byte by byte through run().
    bool rawUtf8_ = false;
    bool finalParIsLast_ = false;

    // Rich mode.
    QList<RichRun> runs_;
    QHash<int, QString> fonts_;
    std::vector<quint32> colors_;
    int tableFont_ = -1;
    QByteArray tableName_;
    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
    bool paragraphBullet_ = false;
    Look runLook_;
    bool runBullet_ = false;
};

// The length of the run of plain body bytes at `p`: up to the first "\\", "{", "}", CR or LF, or
// `end`. Sixteen bytes at a time where the processor allows.
qsizetype plainRunLength(const char* p, const char* end) {
    const char* q = p;
#if defined(__SSE2__)
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i open = _mm_set1_epi8('{');
    const __m128i close = _mm_set1_epi8('}');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    while (end - q >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
        const __m128i hit =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, backslash), _mm_cmpeq_epi8(v, open)),
                         _mm_or_si128(_mm_cmpeq_epi8(v, close),
                                      _mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf))));
        const int mask = _mm_movemask_epi8(hit);
        if (mask != 0) {
            return (q - p) + std::countr_zero(static_cast<unsigned>(mask));
        }
        q += 16;
    }
#endif
    while (q < end && *q != '\\' && *q != '{' && *q != '}' && *q != '\r' && *q != '\n') {
        ++q;
    }
    return q - p;
}

// The hot loop of the plain reader: runs of body text copied whole and "\'hh" bytes decoded into
// the byte buffer, line ends skipped, until anything else comes.
void Reader::scanPlainBody() {
    // The code page where each byte is put, as putByte does it; a stretch that puts none (it
    // starts with a control word, a group or a line end) leaves the bytes in hand as they are.
    const char first = *p_;
    const bool escaped = first == '\\' && end_ - p_ >= 4 && p_[1] == '\'' && hexValue(p_[2]) >= 0 &&
                         hexValue(p_[3]) >= 0;
    if ((first == '\\' && !escaped) || first == '{' || first == '}' || first == '\r' ||
        first == '\n') {
        return;
    }
    useCodepage(currentCodepage());
    if (direct_ && pendingCodepage_ == 936) {
        scanDirect();
        return;
    }
    const char* p = p_;
    char* out = pending_.data() + pendingLength_;
    char* const outEnd = pending_.data() + pending_.size();
    const char* const start = out;
    while (p < end_ && out < outEnd) {
        const qsizetype run = std::min<qsizetype>(plainRunLength(p, end_), outEnd - out);
        std::memcpy(out, p, static_cast<size_t>(run));
        out += run;
        p += run;
        if (p >= end_ || out >= outEnd) {
            break;
        }
        const char c = *p;
        if (c == '\r' || c == '\n') {
            ++p;
            continue;
        }
        if (c != '\\') {
            break;  // a group opens or closes
        }
        // A run of "\'hh" escapes (how the writer stores every byte outside ASCII): a Chinese
        // text is nothing else, so each escape is read in a few steps.
        for (qsizetype room = std::min<qsizetype>((end_ - p) / 4, outEnd - out); room > 0; --room) {
            const int hi = hexValue(p[2]);
            const int lo = hexValue(p[3]);
            if (p[0] != '\\' || p[1] != '\'' || (hi | lo) < 0) {
                break;
            }
            *out++ = static_cast<char>(hi * 16 + lo);
            p += 4;
        }
        if (p < end_ && *p == '\\' &&
            !(end_ - p >= 4 && p[1] == '\'' && hexValue(p[2]) >= 0 && hexValue(p[3]) >= 0)) {
            break;  // a control word or symbol
        }
    }
    if (out != start) {
        finalParIsLast_ = false;
    }
    pendingLength_ = out - pending_.data();
    p_ = p;
}

// Writes the characters of `length` bytes at `bytes` at `*w` and moves it past them; false when
// they are not complete characters that decode exactly (the reader then gives up).
bool Reader::decodeDirect(const char* bytes, qsizetype length, char16_t** w) {
    const qsizetype written = decodeGb18030Covered(QByteArrayView(bytes, length), *w);
    if (written < 0) {
        giveUp();
        return false;
    }
    *w += written;
    return true;
}

// Writes `n` ASCII bytes at `p` as characters at `w`; false (with some written) at a byte that is
// not ASCII.
bool widenAscii(const char* p, qsizetype n, char16_t* w) {
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; n - i >= 16; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        if (_mm_movemask_epi8(v) != 0) {
            return false;
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(w + i), _mm_unpacklo_epi8(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(w + i + 8), _mm_unpackhi_epi8(v, zero));
    }
#endif
    for (; i < n; ++i) {
        const auto b = static_cast<unsigned char>(p[i]);
        if (b >= 0x80) {
            return false;
        }
        w[i] = b;
    }
    return true;
}

// The index in the table of gb18030PairTable of the two-byte character `lead`, `trail`; -1 when
// they are no such character.
int pairIndex(unsigned lead, unsigned trail) {
    if (lead < 0x81 || lead > 0xFE || trail < 0x40 || trail > 0xFE || trail == 0x7F) {
        return -1;
    }
    return static_cast<int>((lead - 0x81) * 190 + trail - (trail < 0x7F ? 0x40 : 0x41));
}

#if defined(__SSE2__)
// The two characters of the sixteen bytes at `p` when they are four "\'hh" escapes giving two
// two-byte characters of the table `pairs` (into `two`); false, with nothing written, for anything
// else. The same characters the escapes give read one at a time.
bool twoEscapedPairs(const char* p, const char16_t* pairs, char16_t two[2]) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // Bytes 0, 4, 8 and 12 must be "\\", bytes 1, 5, 9 and 13 "'".
    const __m128i shape =
        _mm_setr_epi8('\\', '\'', 0, 0, '\\', '\'', 0, 0, '\\', '\'', 0, 0, '\\', '\'', 0, 0);
    const unsigned marks = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, shape)));
    // The other eight are hex digits: "0"-"9", "a"-"f" or "A"-"F".
    const __m128i digit = _mm_sub_epi8(v, _mm_set1_epi8('0'));
    const __m128i isDigit = _mm_cmpeq_epi8(_mm_min_epu8(digit, _mm_set1_epi8(9)), digit);
    const __m128i letter = _mm_sub_epi8(_mm_or_si128(v, _mm_set1_epi8(0x20)), _mm_set1_epi8('a'));
    const __m128i isLetter = _mm_cmpeq_epi8(_mm_min_epu8(letter, _mm_set1_epi8(5)), letter);
    const unsigned hex = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(isDigit, isLetter)));
    if ((marks & 0x3333u) != 0x3333u || (hex & 0xCCCCu) != 0xCCCCu) {
        return false;
    }
    const __m128i value =
        _mm_or_si128(_mm_and_si128(isDigit, digit),
                     _mm_andnot_si128(isDigit, _mm_add_epi8(letter, _mm_set1_epi8(10))));
    // In each pair of hex digits (a 16-bit lane, the high digit first in memory): high * 16 + low.
    const __m128i bytes = _mm_or_si128(
        _mm_slli_epi16(_mm_and_si128(value, _mm_set1_epi16(0x00FF)), 4), _mm_srli_epi16(value, 8));
    // Lanes 1 and 5 hold the lead bytes, 3 and 7 the trail bytes: each in its range (a lead byte
    // 0x81-0xFE, a trail byte 0x40-0xFE but 0x7F), as pairIndex asks.
    const __m128i low = _mm_setr_epi16(0, 0x81, 0, 0x40, 0, 0x81, 0, 0x40);
    const __m128i high = _mm_setr_epi16(0, 0xFE, 0, 0xFE, 0, 0xFE, 0, 0xFE);
    const __m128i gap = _mm_setr_epi16(-1, -1, -1, 0x7F, -1, -1, -1, 0x7F);
    const __m128i outside =
        _mm_or_si128(_mm_or_si128(_mm_cmplt_epi16(bytes, low), _mm_cmpgt_epi16(bytes, high)),
                     _mm_cmpeq_epi16(bytes, gap));
    if ((static_cast<unsigned>(_mm_movemask_epi8(outside)) & 0xCCCCu) != 0) {
        return false;
    }
    // The index of each character in lanes 1 and 5: (lead - 0x81) * 190 plus the trail's place.
    const __m128i trails = _mm_srli_si128(bytes, 4);
    const __m128i trailPlace =
        _mm_add_epi16(_mm_sub_epi16(trails, _mm_set1_epi16(0x40)),
                      _mm_cmpgt_epi16(trails, _mm_set1_epi16(0x7F)));  // -1 above 0x7F
    const __m128i index = _mm_add_epi16(
        _mm_mullo_epi16(_mm_sub_epi16(bytes, _mm_set1_epi16(0x81)), _mm_set1_epi16(190)),
        trailPlace);
    const int first = _mm_extract_epi16(index, 1);
    const int second = _mm_extract_epi16(index, 5);
    two[0] = pairs[first];
    two[1] = pairs[second];
    return true;
}
#endif

// The plain reader's hot loop for GB18030 text, with no byte buffer between the document and the
// text: runs of ASCII are widened into the text as they stand, and each run of "\'hh" escapes is
// decoded as soon as it ends. Every piece it decodes must be whole characters: a character whose
// bytes are split between a run and an escape, or a damaged one, makes the reader give up, and
// the document is read again by the general loop, which decodes such bytes together.
void Reader::scanDirect() {
    flushBytes();  // whatever came before, as whole characters
    if (failed_) {
        return;
    }
    const char* p = p_;
    const qsizetype start = text_.size();
    text_.resize(start + (end_ - p));  // within the capacity reserved: at most a character a byte
    char16_t* const begin = reinterpret_cast<char16_t*>(text_.data()) + start;
    char16_t* w = begin;
    char* const escaped = pending_.data();  // empty now: the bytes of a run of escapes
    const char16_t* const pairs = gb18030PairTable();
    while (p < end_) {
        // Sixteen bytes at a time, found plain and widened in the one step, up to the first byte
        // that ends the run or is not ASCII; the rest of the run (a byte outside ASCII, the last
        // bytes of the document) goes the general way below. What was widened holds no lead byte,
        // so the rest decodes as it would with it.
        bool runEnded = false;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        while (end_ - p >= 16) {
            // Room: the text has a character for every byte still to read.
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(w), _mm_unpacklo_epi8(v, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(w + 8), _mm_unpackhi_epi8(v, zero));
            // A byte that may end the run, found with few comparisons: every byte below 0x20 or
            // outside ASCII (CR and LF among them), a backslash, and "{", "|" or "}". The byte
            // found is then looked at on its own; one that ends nothing ("|", a tab) leaves the
            // rest of the run to the general way below.
            const __m128i fromBrace = _mm_sub_epi8(v, _mm_set1_epi8('{'));
            const __m128i maybe =
                _mm_or_si128(_mm_or_si128(_mm_cmplt_epi8(v, _mm_set1_epi8(0x20)),
                                          _mm_cmpeq_epi8(v, _mm_set1_epi8('\\'))),
                             _mm_cmpeq_epi8(_mm_min_epu8(fromBrace, _mm_set1_epi8(2)), fromBrace));
            const unsigned stops = static_cast<unsigned>(_mm_movemask_epi8(maybe));
            if (stops == 0) {
                p += 16;
                w += 16;
                continue;
            }
            const int plain = std::countr_zero(stops);
            p += plain;
            w += plain;
            const char c = *p;
            runEnded = c == '\\' || c == '{' || c == '}' || c == '\r' || c == '\n';
            break;
        }
#endif
        const qsizetype run = runEnded ? 0 : plainRunLength(p, end_);
        if (widenAscii(p, run, w)) {
            w += run;
        } else if (!decodeDirect(p, run, &w)) {
            return;
        }
        p += run;
        if (p >= end_) {
            break;
        }
        const char c = *p;
        if (c == '\r' || c == '\n') {
            ++p;
            continue;
        }
        if (c != '\\') {
            break;  // a group opens or closes
        }
        // Two-byte characters (a Chinese text) are decoded pair by pair from the table as they
        // are read. Whatever else the run holds (a single-byte or four-byte character, a character
        // cut by the run's end, a damaged byte) starts where a whole character ended, so the rest
        // of the run goes through the byte buffer and reads as the whole run would.
        if (pairs != nullptr) {
#if defined(__SSE2__)
            // Two characters (four escapes, sixteen bytes) in one step: the escapes' shape, their
            // hex digits and the bytes they give found for all four at once.
            while (end_ - p >= 16) {
                char16_t two[2];
                if (!twoEscapedPairs(p, pairs, two)) {
                    break;
                }
                w[0] = two[0];
                w[1] = two[1];
                w += 2;
                p += 16;
            }
#endif
            while (end_ - p >= 8 && p[0] == '\\' && p[1] == '\'' && p[4] == '\\' && p[5] == '\'') {
                const int leadHi = hexValue(p[2]);
                const int leadLo = hexValue(p[3]);
                const int trailHi = hexValue(p[6]);
                const int trailLo = hexValue(p[7]);
                if ((leadHi | leadLo | trailHi | trailLo) < 0) {
                    break;
                }
                const int index = pairIndex(static_cast<unsigned>(leadHi * 16 + leadLo),
                                            static_cast<unsigned>(trailHi * 16 + trailLo));
                if (index < 0) {
                    break;
                }
                *w++ = pairs[index];
                p += 8;
            }
        }
        char* e = escaped;
        while (end_ - p >= 4 && p[1] == '\'' && p[0] == '\\') {
            const int hi = hexValue(p[2]);
            const int lo = hexValue(p[3]);
            if ((hi | lo) < 0) {
                break;
            }
            *e++ = static_cast<char>(hi * 16 + lo);
            p += 4;
        }
        if (e != escaped && !decodeDirect(escaped, e - escaped, &w)) {
            return;
        }
        if (p < end_ && *p == '\\' &&
            !(end_ - p >= 4 && p[1] == '\'' && hexValue(p[2]) >= 0 && hexValue(p[3]) >= 0)) {
            break;  // a control word or symbol
        }
    }
    text_.resize(start + (w - begin));
    if (w != begin) {
        finalParIsLast_ = false;
    }
    p_ = p;
}

// True when nothing but blanks (or NUL padding) follows `p` to the end of the document.
bool Reader::onlyBlanksFrom(const char* p) const {
    for (; p < end_; ++p) {
        if (*p != ' ' && *p != '\t' && *p != '\r' && *p != '\n' && *p != '\0') {
            return false;
        }
    }
    return true;
}

void Reader::brokenEscape(int missingDigits, int highDigit) {
    if (fallbackLeft_ > 0) {
        // A fallback byte of a "\uN": no text is lost with it.
        --fallbackLeft_;
        return;
    }
    if (top().destination != Destination::Body) {
        return;
    }
    brokenTrail_ = 0;
    if (currentCodepage() == 936) {
        const qsizetype orphan = pendingCodepage_ == 936 ? pendingOrphanBytes() : 0;
        if (orphan > 0) {
            // The lost byte was inside the character these bytes began: it is lost whole.
            pendingLength_ -= orphan;
        } else if (highDigit < 0 || highDigit >= 8) {
            // The lost byte began a character (a byte in ASCII is one on its own): its trail
            // goes with it.
            brokenTrail_ = 1;
        }
    }
    // What was read before it stands; the place of the lost character is marked, as a byte that
    // is no text is.
    bodyChar(0xFFFD);
    outOfStep_ = true;
    looseDigits_ = missingDigits;
}

qsizetype Reader::pendingOrphanBytes() const {
    const auto* b = reinterpret_cast<const unsigned char*>(pending_.constData());
    const qsizetype n = pendingLength_;
    const auto isLead = [](unsigned char c) { return c >= 0x81 && c <= 0xFE; };
    const auto isDigitByte = [](unsigned char c) { return c >= 0x30 && c <= 0x39; };
    qsizetype i = 0;
    while (i < n) {
        if (!isLead(b[i])) {
            ++i;
            continue;
        }
        if (i + 1 == n) {
            return 1;
        }
        if (!isDigitByte(b[i + 1])) {
            i += pairIndex(b[i], b[i + 1]) >= 0 ? 2 : 1;
            continue;
        }
        // A four-byte character: lead, digit, lead, digit.
        if (i + 2 == n) {
            return 2;
        }
        if (!isLead(b[i + 2])) {
            i += 2;
            continue;
        }
        if (i + 3 == n) {
            return 3;
        }
        i += isDigitByte(b[i + 3]) ? 4 : 2;
    }
    return 0;
}

void Reader::skipOutOfStep() {
    // A byte that may complete the broken character: true when it did and was passed over.
    const auto brokenTrailTakes = [this](unsigned b) {
        if (brokenTrail_ == 0) {
            return false;
        }
        const bool digit = b >= 0x30 && b <= 0x39;
        if (brokenTrail_ == 1 && digit) {
            brokenTrail_ = 2;  // the second byte of a four-byte character
            return true;
        }
        const bool takes = brokenTrail_ == 1   ? pairIndex(0x81, b) >= 0
                           : brokenTrail_ == 2 ? b >= 0x81 && b <= 0xFE
                                               : digit;
        brokenTrail_ = takes && brokenTrail_ == 2 ? 3 : 0;
        return takes;
    };
    while (p_ < end_) {
        const char c = *p_;
        if (c == '{' || c == '}') {
            return;  // a stray brace (what broke the escape, most often) or a group: run() takes it
        }
        if (c == '\r' || c == '\n') {
            ++p_;
            continue;
        }
        if (c == '\\') {
            if (end_ - p_ >= 4 && p_[1] == '\'' && hexValue(p_[2]) >= 0 && hexValue(p_[3]) >= 0) {
                // A whole escape: the text is in step from here, once the rest of the broken
                // character is passed over.
                looseDigits_ = 0;
                if (brokenTrailTakes(
                        static_cast<unsigned>(hexValue(p_[2]) * 16 + hexValue(p_[3])))) {
                    p_ += 4;
                    if (brokenTrail_ > 0) {
                        continue;
                    }
                }
            }
            break;  // a control word or symbol, or the next character
        }
        const auto b = static_cast<unsigned char>(c);
        if (looseDigits_ > 0) {
            if (b >= 0x80 && !rawUtf8_) {
                ++p_;  // a raw byte put inside the escape: the stray one
                continue;
            }
            if (hexValue(c) >= 0) {
                // A hex digit of the broken escape, set apart from it by what broke it.
                ++p_;
                --looseDigits_;
                continue;
            }
        }
        if (b >= 0x80 && !rawUtf8_ && brokenTrailTakes(b)) {
            ++p_;  // a raw byte of the broken character
            if (brokenTrail_ > 0) {
                continue;
            }
        }
        break;  // a character of its own, where the text is in step
    }
    outOfStep_ = false;
    looseDigits_ = 0;
    brokenTrail_ = 0;
}

void Reader::run() {
    while (p_ < end_) {
        if (outOfStep_ && !stack_.empty()) {
            skipOutOfStep();
            if (p_ >= end_) {
                return;
            }
        }
        if (plainBodyText()) {
            scanPlainBody();
            if (p_ >= end_) {
                return;
            }
        }
        const char c = *p_;
        if (c == '{') {
            ++p_;
            if (fallbackLeft_ > 0) {
                fallbackLeft_ = 0;
            }
            openGroup();
            continue;
        }
        if (c == '}') {
            ++p_;
            fallbackLeft_ = 0;
            if (started_ && stack_.size() == 1 && overflowDepth_ == 0 && !onlyBlanksFrom(p_)) {
                // A stray brace that would end the document before its text ends: as a rich-edit
                // reader does, it counts as nothing and the text goes on.
                damaged_ = true;
                continue;
            }
            closeGroup();
            if (started_ && stack_.empty()) {
                return;  // the document's own group has ended
            }
            continue;
        }
        if (c == '\\') {
            ++p_;
            if (p_ >= end_) {
                damaged_ = true;
                return;  // a truncated escape ends the text
            }
            const char n = *p_;
            if (isLetter(n)) {
                const char* word = p_;
                while (p_ < end_ && isLetter(*p_)) {
                    ++p_;
                }
                const int length = static_cast<int>(std::min<qsizetype>(p_ - word, 32));
                bool hasParam = false;
                bool negative = false;
                long long param = 0;
                if (p_ < end_ && *p_ == '-' && p_ + 1 < end_ && isDigit(p_[1])) {
                    negative = true;
                    ++p_;
                }
                while (p_ < end_ && isDigit(*p_)) {
                    hasParam = true;
                    if (param < 100000000000LL) {
                        param = param * 10 + (*p_ - '0');
                    }
                    ++p_;
                }
                if (p_ < end_ && *p_ == ' ') {
                    ++p_;
                }
                param = std::clamp(param, 0LL, 2147483647LL);
                if (stack_.empty()) {
                    continue;  // text before the document's group: ignored
                }
                const int value = negative ? -static_cast<int>(param) : static_cast<int>(param);
                if (fallbackLeft_ > 0 && !wordIs(word, length, "bin")) {
                    --fallbackLeft_;
                    continue;
                }
                controlWord(word, length, hasParam, value);
                continue;
            }
            ++p_;
            if (stack_.empty()) {
                continue;
            }
            if (n == '\'') {
                // \'hh: one byte in the document's code page.
                if (end_ - p_ < 2 || hexValue(p_[0]) < 0 || hexValue(p_[1]) < 0) {
                    // A broken escape goes with the hex digit it has. A document cut off here
                    // has its text up to the cut; elsewhere the byte it stood for is lost.
                    int digits = 0;
                    if (p_ < end_ && hexValue(p_[0]) >= 0) {
                        ++p_;
                        ++digits;
                    }
                    // The escape's other places hold characters that are no hex digit (letters
                    // typed or written over them): they are the escape's and go with it, never
                    // into the text. A brace, a backslash or a line end is the document's own.
                    int taken = 0;
                    while (digits + taken < 2 && p_ < end_ && *p_ >= 0x20 && *p_ <= 0x7E &&
                           *p_ != '\\' && *p_ != '{' && *p_ != '}') {
                        ++p_;
                        ++taken;
                    }
                    damaged_ = true;
                    if (p_ < end_) {
                        // Without its high digit, an escape whose places held such characters
                        // gave no byte that began a character: what follows is read in step.
                        const int high = digits > 0 ? hexValue(p_[-1 - taken]) : taken > 0 ? 0 : -1;
                        brokenEscape(2 - digits - taken, high);
                    }
                    continue;
                }
                const int b = hexValue(p_[0]) * 16 + hexValue(p_[1]);
                p_ += 2;
                if (fallbackLeft_ > 0) {
                    --fallbackLeft_;
                    continue;
                }
                bodyByte(static_cast<char>(b));
                continue;
            }
            if (fallbackLeft_ > 0 && n != '\r' && n != '\n') {
                --fallbackLeft_;
                continue;
            }
            controlSymbol(n);
            continue;
        }
        ++p_;
        if (c == '\r' || c == '\n' || stack_.empty()) {
            continue;
        }
        if (rawUtf8_ && static_cast<unsigned char>(c) >= 0x80) {
            rawUtf8Char(p_ - 1);
            continue;
        }
        if (fallbackLeft_ > 0) {
            --fallbackLeft_;
            continue;
        }
        bodyByte(c);
    }
}

// The UTF-8 character whose first byte is at `start` (well-formed: rawBytesAreUtf8 checked it),
// read whole: one fallback character, a character of the text, or its GB18030 bytes in a table
// (a font's name).
void Reader::rawUtf8Char(const char* start) {
    const int length = utf8SequenceLength(start, end_);
    p_ = start + std::max(length, 1);
    if (fallbackLeft_ > 0) {
        --fallbackLeft_;
        return;
    }
    const QString c = QString::fromUtf8(start, std::max(length, 1));
    if (top().destination == Destination::Body) {
        for (const QChar unit : c) {
            bodyChar(unit.unicode());
        }
        return;
    }
    for (const char b : encodeGb18030(c)) {
        bodyByte(b);
    }
}

int Reader::codepageOf(int font) const {
    const auto it = fontCharsets_.constFind(font);
    const int codepage = it == fontCharsets_.constEnd() ? 0 : codepageOfCharset(*it);
    return codepage == 0 ? documentCodepage_ : codepage;
}

void Reader::openGroup() {
    started_ = true;
    if (static_cast<int>(stack_.size()) >= kMaxDepth) {
        ++overflowDepth_;
        return;
    }
    if (stack_.empty()) {
        stack_.push_back(Group{});
    } else {
        stack_.push_back(stack_.back());
    }
}

void Reader::closeGroup() {
    if (overflowDepth_ > 0) {
        --overflowDepth_;
        return;
    }
    if (stack_.empty()) {
        return;
    }
    const Group closing = stack_.back();
    if (rich_ && closing.destination == Destination::FontTable && tableFont_ >= 0 &&
        !tableName_.isEmpty()) {
        fonts_.insert(tableFont_, decodeGb18030(tableName_).trimmed());
        tableName_.clear();
    }
    if (stack_.size() >= 2 && closing.destination == Destination::Body) {
        const Look& outer = stack_[stack_.size() - 2].look;
        const Look& inner = closing.look;
        if (outer.font != inner.font || outer.halfPoints != inner.halfPoints ||
            outer.color != inner.color || outer.bold != inner.bold ||
            outer.italic != inner.italic || outer.underline != inner.underline) {
            runBoundary();
        }
    }
    stack_.pop_back();
}

void Reader::bodyByte(char c) {
    Group& g = top();
    switch (g.destination) {
        case Destination::Body:
            if (rich_ && nothingPending()) {
                runLook_ = g.look;
                runBullet_ = paragraphBullet_;
            }
            putByte(c);
            finalParIsLast_ = false;
            return;
        case Destination::FontTable:
            fontTableText(c);
            return;
        case Destination::ColorTable:
            colorTableText(c);
            return;
        case Destination::Skip:
            return;
    }
}

void Reader::bodyAscii(const char* s, int n) {
    for (int i = 0; i < n; ++i) {
        bodyByte(s[i]);
    }
}

void Reader::bodyChar(char16_t c) {
    if (top().destination != Destination::Body) {
        return;
    }
    if (rich_ && nothingPending()) {
        runLook_ = top().look;
        runBullet_ = paragraphBullet_;
    }
    flushBytes();
    text_.append(QChar(c));
    finalParIsLast_ = false;
}

void Reader::flushBytes() {
    if (pendingLength_ == 0) {
        return;
    }
    const QByteArrayView bytes(pending_.constData(), pendingLength_);
    pendingLength_ = 0;
    if (pendingCodepage_ == 936 && direct_) {
        // Only whole characters, so that the pieces decoded apart read as they would together.
        const qsizetype start = text_.size();
        text_.resize(start + bytes.size());
        char16_t* w = reinterpret_cast<char16_t*>(text_.data()) + start;
        const char16_t* const begin = w;
        if (!decodeDirect(bytes.data(), bytes.size(), &w)) {
            text_.resize(start);
            return;
        }
        text_.resize(start + (w - begin));
        return;
    }
    const qsizetype start = text_.size();
    if (pendingCodepage_ == 936) {
        decoder_.decodeInto(bytes, &text_);
        // Bytes that are no GB18030 (a stray byte, a character cut off) became U+FFFD: the text
        // is kept, the document counts as damaged so that its first save keeps it aside. A
        // replacement character written as such encodes back to its bytes.
        const QStringView decoded = QStringView(text_).sliced(start);
        if (decoded.contains(QChar::ReplacementCharacter) && encodeGb18030(decoded) != bytes) {
            damaged_ = true;
        }
        return;
    }
    auto it = otherDecoders_.find(pendingCodepage_);
    if (it == otherDecoders_.end()) {
        it = otherDecoders_
                 .emplace(pendingCodepage_, QStringDecoder(codepageName(pendingCodepage_),
                                                           QStringConverter::Flag::Stateless))
                 .first;
    }
    if (it->second.isValid()) {
        text_.append(it->second.decode(bytes));
        if (QStringView(text_).sliced(start).contains(QChar::ReplacementCharacter)) {
            damaged_ = true;
        }
    } else {
        text_.append(QString::fromLatin1(bytes.data(), bytes.size()));
    }
}

void Reader::closeRun() {
    flushBytes();
    if (text_.isEmpty()) {
        return;
    }
    RichRun r;
    r.text = std::move(text_);
    text_.clear();
    r.fontName = fonts_.value(runLook_.font);
    r.fontSize = runLook_.halfPoints / 2.0;
    // Entry 0 of the colour table is the automatic colour (usually an empty entry).
    r.color = (runLook_.color > 0 && runLook_.color < static_cast<int>(colors_.size()))
                  ? colors_[runLook_.color]
                  : 0;
    r.bold = runLook_.bold;
    r.italic = runLook_.italic;
    r.underline = runLook_.underline;
    r.bullet = runBullet_;
    if (!runs_.isEmpty() && runs_.last().sameLook(r)) {
        runs_.last().text += r.text;
    } else {
        runs_.append(std::move(r));
    }
}

void Reader::dropFinalParagraphEnd() {
    if (finalParIsLast_ && text_.endsWith(QLatin1String("\r\n"))) {
        text_.chop(2);
    }
}

void Reader::fontTableText(char c) {
    if (c == ';') {
        if (tableFont_ >= 0) {
            fonts_.insert(tableFont_, decodeGb18030(tableName_).trimmed());
        }
        tableName_.clear();
        tableFont_ = -1;
        return;
    }
    tableName_.append(c);
}

void Reader::colorTableText(char c) {
    if (c == ';') {
        colors_.push_back((static_cast<quint32>(red_ & 0xFF) << 16) |
                          (static_cast<quint32>(green_ & 0xFF) << 8) |
                          static_cast<quint32>(blue_ & 0xFF));
        red_ = green_ = blue_ = 0;
    }
}

void Reader::controlSymbol(char c) {
    switch (c) {
        case '\\':
        case '{':
        case '}':
            bodyByte(c);
            return;
        case '~':
            bodyChar(0x00A0);
            return;
        case '_':
            bodyChar(0x2011);
            return;
        case '\r':
        case '\n':
            if (top().destination == Destination::Body) {
                bodyAscii("\r\n", 2);
                finalParIsLast_ = true;
            }
            return;
        case '*':
            // The next control word names a destination that a reader may ignore: we do.
            top().destination = Destination::Skip;
            return;
        default:
            return;  // \- optional hyphen, \| \: and unknown symbols
    }
}

void Reader::controlWord(const char* word, int length, bool hasParam, int param) {
    Group& g = top();
    if (wordIs(word, length, "bin")) {
        // Binary data of the given length follows: never interpreted. A length that runs past
        // the end of the document is damage, and what follows is read rather than lost.
        const qsizetype n = std::max(0, param);
        if (g.destination == Destination::Body) {
            damaged_ = true;  // binary data belongs in a picture or an object, never in text
        }
        if (n > end_ - p_) {
            damaged_ = true;
            return;
        }
        p_ += n;
        return;
    }
    if (wordIs(word, length, "u") && hasParam) {
        // A UTF-16 unit, written signed (-32768 to 32767) or unsigned (up to 65535). Anything
        // outside that range is no character: skipped like an unknown word, fallback and all.
        if (param < -32768 || param > 65535) {
            return;
        }
        const auto unit = static_cast<char16_t>(param & 0xFFFF);
        if (unit != 0) {  // a NUL never enters the text
            bodyChar(unit);
        }
        fallbackLeft_ = g.unicodeSkip;
        return;
    }
    if (wordIs(word, length, "uc")) {
        g.unicodeSkip = std::clamp(param, 0, 16);
        return;
    }
    if (wordIs(word, length, "pnlvlblt") || wordIs(word, length, "pntext")) {
        // A bulleted paragraph (the marks sit in destinations that are otherwise skipped).
        if (!paragraphBullet_) {
            runBoundary();
        }
        paragraphBullet_ = true;
    }
    if (g.destination == Destination::Skip) {
        return;
    }
    if (g.destination == Destination::ColorTable) {
        if (wordIs(word, length, "red")) {
            red_ = param;
        } else if (wordIs(word, length, "green")) {
            green_ = param;
        } else if (wordIs(word, length, "blue")) {
            blue_ = param;
        }
        return;
    }
    if (g.destination == Destination::FontTable) {
        if (wordIs(word, length, "f")) {
            tableFont_ = param;
            tableName_.clear();
        } else if (wordIs(word, length, "fcharset")) {
            if (tableFont_ >= 0) {
                fontCharsets_.insert(tableFont_, param);
                codepagesChanged();
            }
        } else if (isSkippedDestination(word, length)) {
            g.destination = Destination::Skip;
        }
        return;
    }
    // Body text.
    switch (word[0]) {
        case 'p':
            if (wordIs(word, length, "par")) {
                bodyAscii("\r\n", 2);
                finalParIsLast_ = true;
                return;
            }
            if (wordIs(word, length, "pard")) {
                if (paragraphBullet_) {
                    runBoundary();
                }
                paragraphBullet_ = false;
                return;
            }
            if (wordIs(word, length, "page")) {
                bodyAscii("\r\n", 2);
                return;
            }
            if (wordIs(word, length, "plain")) {
                lookChanging();
                const int font = g.look.font;
                g.look = Look{};
                g.look.font = font;
                return;
            }
            break;
        case 'l':
            if (wordIs(word, length, "line")) {
                bodyAscii("\r\n", 2);
                return;
            }
            if (wordIs(word, length, "lquote")) {
                bodyChar(0x2018);
                return;
            }
            if (wordIs(word, length, "ldblquote")) {
                bodyChar(0x201C);
                return;
            }
            break;
        case 'r':
            if (wordIs(word, length, "rquote")) {
                bodyChar(0x2019);
                return;
            }
            if (wordIs(word, length, "rdblquote")) {
                bodyChar(0x201D);
                return;
            }
            if (wordIs(word, length, "row")) {
                bodyAscii("\r\n", 2);
                return;
            }
            break;
        case 't':
            if (wordIs(word, length, "tab")) {
                bodyAscii("\t", 1);
                return;
            }
            break;
        case 'u':
            if (wordIs(word, length, "ul")) {
                lookChanging();
                g.look.underline = !hasParam || param != 0;
                return;
            }
            if (wordIs(word, length, "ulnone")) {
                lookChanging();
                g.look.underline = false;
                return;
            }
            break;
        case 'a':
            if (wordIs(word, length, "ansicpg")) {
                documentCodepage_ = documentCodepageOf(param);
                codepagesChanged();
                return;
            }
            break;
        case 'd':
            if (wordIs(word, length, "deff")) {
                // The default font: text before any \f is in it.
                g.look.font = param;
                return;
            }
            break;
        case 'b':
            if (wordIs(word, length, "b")) {
                lookChanging();
                g.look.bold = !hasParam || param != 0;
                return;
            }
            if (wordIs(word, length, "bullet")) {
                bodyChar(0x2022);
                return;
            }
            break;
        case 'i':
            if (wordIs(word, length, "i")) {
                lookChanging();
                g.look.italic = !hasParam || param != 0;
                return;
            }
            break;
        case 'f':
            if (wordIs(word, length, "f")) {
                lookChanging();
                g.look.font = param;
                return;
            }
            if (wordIs(word, length, "fs")) {
                lookChanging();
                g.look.halfPoints = hasParam && param > 0 ? std::min(param, 3276) : 24;
                return;
            }
            if (wordIs(word, length, "fonttbl")) {
                g.destination = Destination::FontTable;
                return;
            }
            break;
        case 'c':
            if (wordIs(word, length, "cf")) {
                lookChanging();
                g.look.color = param;
                return;
            }
            if (wordIs(word, length, "colortbl")) {
                g.destination = rich_ ? Destination::ColorTable : Destination::Skip;
                return;
            }
            if (wordIs(word, length, "cell") || wordIs(word, length, "nestcell")) {
                bodyAscii("\t", 1);
                return;
            }
            break;
        case 'e':
            if (wordIs(word, length, "emdash")) {
                bodyChar(0x2014);
                return;
            }
            if (wordIs(word, length, "endash")) {
                bodyChar(0x2013);
                return;
            }
            if (wordIs(word, length, "emspace")) {
                bodyChar(0x2003);
                return;
            }
            if (wordIs(word, length, "enspace")) {
                bodyChar(0x2002);
                return;
            }
            break;
        case 's':
            if (wordIs(word, length, "sect")) {
                bodyAscii("\r\n", 2);
                return;
            }
            break;
        default:
            break;
    }
    if (isSkippedDestination(word, length)) {
        g.destination = Destination::Skip;
    }
}

// Appends the RTF form of body text already in GB18030 bytes, by the rules of appendBody below.
void appendEncodedBody(QByteArrayView bytes, QByteArray* out) {
    const char* p = bytes.constData();
    const char* end = p + bytes.size();
    // Written through a pointer into room made once: appending piece by piece costs more than the
    // conversion itself on a large note. No byte grows by more than six ("\par\r\n"); a
    // four-byte sequence gives at most two "\u-12345?" of nine.
    const qsizetype start = out->size();
    out->resize(start + bytes.size() * 6 + 16);
    char* w = out->data() + start;
    static const char kHex[] = "0123456789abcdef";
    auto put = [&w](const char* s, int n) {
        std::memcpy(w, s, static_cast<size_t>(n));
        w += n;
    };
    auto hexByte = [&](unsigned char b) {
        const char esc[4] = {'\\', '\'', kHex[b >> 4], kHex[b & 15]};
        put(esc, 4);
    };
    while (p < end) {
        const unsigned char b = static_cast<unsigned char>(*p);
        if (b < 0x80) {
            switch (b) {
                case '\\':
                    put("\\\\", 2);
                    break;
                case '{':
                    put("\\{", 2);
                    break;
                case '}':
                    put("\\}", 2);
                    break;
                case '\t':
                    put("\\tab ", 5);
                    break;
                case '\r':
                    put("\\par\r\n", 6);
                    if (p + 1 < end && p[1] == '\n') {
                        ++p;
                    }
                    break;
                case '\n':
                    put("\\par\r\n", 6);
                    break;
                default:
                    if (b < 0x20 || b == 0x7F) {
                        hexByte(b);
                    } else {
                        *w++ = static_cast<char>(b);
                    }
                    break;
            }
            ++p;
            continue;
        }
        // A GB18030 four-byte sequence has a digit as its second byte.
        if (p + 3 < end && p[1] >= '0' && p[1] <= '9') {
            const QString ch = decodeGb18030(QByteArrayView(p, 4));
            for (QChar u : ch) {
                const QByteArray number = QByteArray::number(static_cast<qint16>(u.unicode()));
                put("\\u", 2);
                put(number.constData(), static_cast<int>(number.size()));
                *w++ = '?';
            }
            p += 4;
            continue;
        }
        hexByte(b);
        if (p + 1 < end) {
            hexByte(static_cast<unsigned char>(p[1]));
            p += 2;
        } else {
            ++p;
        }
    }
    out->truncate(w - out->constData());
}

// Appends the RTF form of plain body text: ASCII as is (with \ { } escaped), tab as \tab, line
// ends as \par, double-byte characters as \'hh pairs and the rest as \uN escapes. Works from the
// characters, one table look-up each (a note is saved whole at every keystroke); runs of
// surrogates, and everything when the table is missing, go through the bytes the converter gives.
void appendBody(QStringView text, QByteArray* out) {
    if (!text.isEmpty() && gb18030Code(u'中') == 0) {
        appendEncodedBody(encodeGb18030(text), out);
        return;
    }
    const qsizetype start = out->size();
    // No character grows by more than nine ("\u-12345?"), a line end by six.
    out->resize(start + text.size() * 9 + 16);
    char* w = out->data() + start;
    static const char kHex[] = "0123456789abcdef";
    auto put = [&w](const char* s, int n) {
        std::memcpy(w, s, static_cast<size_t>(n));
        w += n;
    };
    auto hexByte = [&](unsigned b) {
        const char esc[4] = {'\\', '\'', kHex[(b >> 4) & 15], kHex[b & 15]};
        put(esc, 4);
    };
    const char16_t* p = text.utf16();
    const char16_t* end = p + text.size();
    while (p < end) {
        const char16_t c = *p;
        if (c < 0x80) {
            switch (c) {
                case u'\\':
                    put("\\\\", 2);
                    break;
                case u'{':
                    put("\\{", 2);
                    break;
                case u'}':
                    put("\\}", 2);
                    break;
                case u'\t':
                    put("\\tab ", 5);
                    break;
                case u'\r':
                    put("\\par\r\n", 6);
                    if (p + 1 < end && p[1] == u'\n') {
                        ++p;
                    }
                    break;
                case u'\n':
                    put("\\par\r\n", 6);
                    break;
                default:
                    if (c < 0x20 || c == 0x7F) {
                        hexByte(c);
                    } else {
                        *w++ = static_cast<char>(c);
                    }
                    break;
            }
            ++p;
            continue;
        }
        if (QChar::isSurrogate(c)) {
            const char16_t* run = p;
            while (p < end && QChar::isSurrogate(*p)) {
                ++p;
            }
            const qsizetype used = w - out->constData();
            out->truncate(used);
            appendEncodedBody(encodeGb18030(QStringView(run, p - run)), out);
            const qsizetype now = out->size();
            out->resize(now + (end - p) * 9 + 16);
            w = out->data() + now;
            continue;
        }
        const std::uint32_t code = gb18030Code(c);
        const unsigned second = (code >> 16) & 0xFF;
        if (second >= 0x30 && second <= 0x39) {
            // Four-byte codes are written as the character's number.
            char number[8];
            const int n = std::snprintf(number, sizeof number, "%d", static_cast<qint16>(c));
            put("\\u", 2);
            put(number, n);
            *w++ = '?';
        } else {
            hexByte(code >> 24);
            hexByte(second);
        }
        ++p;
    }
    out->truncate(w - out->constData());
}

QByteArray fontNameBytes(const QString& name) {
    QByteArray out;
    appendBody(name, &out);
    return out;
}

}  // namespace

bool looksLikeRtf(QByteArrayView bytes) {
    qsizetype i = 0;
    while (i < bytes.size() &&
           (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n')) {
        ++i;
    }
    return bytes.size() - i >= 5 && std::memcmp(bytes.data() + i, "{\\rtf", 5) == 0;
}

QString rtfToPlainText(QByteArrayView rtf, bool* damaged) {
    {
        // Our own documents, and nearly every other, decode as they are read.
        Reader direct(rtf, false, true);
        direct.run();
        QString text = direct.takeText();
        if (!direct.failed()) {
            if (damaged) {
                *damaged = direct.damaged();
            }
            return text;
        }
    }
    return rtfToPlainTextGeneral(rtf, damaged);
}

QString rtfToPlainTextGeneral(QByteArrayView rtf, bool* damaged) {
    Reader reader(rtf, false);
    reader.run();
    // The last bytes are decoded as the text is taken: damage they hold counts too.
    QString text = reader.takeText();
    if (damaged) {
        *damaged = reader.damaged();
    }
    return text;
}

QByteArray plainTextToRtf(QStringView text) {
    QByteArray out;
    out.reserve(text.size() * 4 + 200);
    out.append(
        "{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang1033\\deflangfe2052"
        "{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\r\n"
        "\\viewkind4\\uc1\\pard\\lang2052\\f0\\fs18 ");
    appendBody(text, &out);
    // The document's own final paragraph end; readers do not count it as text.
    out.append("\\par\r\n}\r\n");
    return out;
}

bool RichRun::sameLook(const RichRun& o) const {
    return fontName == o.fontName && fontSize == o.fontSize && color == o.color && bold == o.bold &&
           italic == o.italic && underline == o.underline && bullet == o.bullet;
}

QList<RichRun> rtfToRuns(QByteArrayView rtf, bool* damaged) {
    Reader reader(rtf, true);
    reader.run();
    QList<RichRun> runs = reader.takeRuns();
    if (damaged) {
        *damaged = reader.damaged();
    }
    return runs;
}

QString runsText(const QList<RichRun>& runs) {
    QString s;
    for (const RichRun& r : runs) {
        s += r.text;
    }
    return s;
}

QByteArray runsToRtf(const QList<RichRun>& runs) {
    // Tables: font 0 is the default Chinese font, the last font the bullet symbol font.
    QStringList fonts{QStringLiteral("宋体")};
    std::vector<quint32> colors;
    for (const RichRun& r : runs) {
        if (!r.fontName.isEmpty() && !fonts.contains(r.fontName)) {
            fonts << r.fontName;
        }
        if (std::find(colors.begin(), colors.end(), r.color) == colors.end()) {
            colors.push_back(r.color);
        }
    }
    const int symbolFont = static_cast<int>(fonts.size());
    QByteArray out;
    out.append("{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang1033\\deflangfe2052{\\fonttbl");
    for (int i = 0; i < fonts.size(); ++i) {
        out.append("{\\f" + QByteArray::number(i) + "\\fnil\\fcharset134 ");
        out.append(fontNameBytes(fonts[i]));
        out.append(";}");
    }
    out.append("{\\f" + QByteArray::number(symbolFont) + "\\fnil\\fcharset2 Symbol;}}\r\n");
    out.append("{\\colortbl ;");
    for (quint32 c : colors) {
        out.append("\\red" + QByteArray::number((c >> 16) & 0xFF) + "\\green" +
                   QByteArray::number((c >> 8) & 0xFF) + "\\blue" + QByteArray::number(c & 0xFF) +
                   ";");
    }
    out.append("}\r\n\\viewkind4\\uc1\\pard\\lang2052");
    bool atParagraphStart = true;
    bool bulletOn = false;
    for (const RichRun& r : runs) {
        const int font = r.fontName.isEmpty() ? 0 : static_cast<int>(fonts.indexOf(r.fontName));
        const int color =
            static_cast<int>(std::find(colors.begin(), colors.end(), r.color) - colors.begin()) + 1;
        const int halfPoints = r.fontSize > 0 ? static_cast<int>(r.fontSize * 2 + 0.5) : 24;
        // Each paragraph of the run on its own, so that bullets mark paragraph starts.
        qsizetype from = 0;
        while (from < r.text.size() || (from == 0 && r.text.isEmpty())) {
            if (atParagraphStart) {
                if (r.bullet) {
                    out.append("\\pard{\\pntext\\f" + QByteArray::number(symbolFont) +
                               "\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf" +
                               QByteArray::number(symbolFont) +
                               "\\pnindent0{\\pntxtb\\'b7}}\\fi-360\\li360 ");
                    bulletOn = true;
                } else if (bulletOn) {
                    out.append("\\pard ");
                    bulletOn = false;
                }
                atParagraphStart = false;
            }
            out.append("\\plain\\f" + QByteArray::number(font) + "\\fs" +
                       QByteArray::number(halfPoints) + "\\cf" + QByteArray::number(color));
            if (r.bold) {
                out.append("\\b");
            }
            if (r.italic) {
                out.append("\\i");
            }
            if (r.underline) {
                out.append("\\ul");
            }
            out.append(' ');
            qsizetype lineEnd = r.text.indexOf(QLatin1String("\r\n"), from);
            qsizetype next = lineEnd < 0 ? r.text.size() : lineEnd + 2;
            appendBody(QStringView(r.text).mid(from, next - from), &out);
            if (lineEnd >= 0) {
                atParagraphStart = true;
            }
            from = next;
            if (r.text.isEmpty()) {
                break;
            }
        }
    }
    out.append("\\par\r\n}\r\n");
    return out;
}

}  // namespace platform::files
