#include "platform/files/text_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <string_view>
#include <vector>

#include "platform/files/paths.h"
#include "platform/files/rtf.h"
#include "platform/files/text_codec.h"

namespace platform::files {

// Readable failure messages for runs.
void PrintTo(const RichRun& r, std::ostream* os) {
    *os << "{" << r.text.toStdString() << "|" << r.fontName.toStdString() << "|" << r.fontSize
        << "|" << std::hex << r.color << std::dec << "|b" << r.bold << " i" << r.italic << " u"
        << r.underline << " bullet" << r.bullet << "}";
}

namespace {

const char* const kTexts[] = {
    "",
    "plain ASCII",
    "*Hello, world.#你好，世界。#000#note#1.5#3.25#0#0*",
    "第一行\r\n第二行\r\n",
    "tab\there {braces} back\\slash",
    "$apple[ˈæpl]n. 苹果$banana[bəˈnɑːnə]n. 香蕉",
    "生僻字：㐀 and an emoji 😀 and € sign",
    "☆◆■＊＃ full-width marks",
    "  leading and trailing blanks  ",
    "\r\n\r\nblank lines first",
    "ends with a line end\r\n",
};

TEST(TextCodec, Gb18030RoundTrips) {
    for (const char* t : kTexts) {
        const QString text = QString::fromUtf8(t);
        EXPECT_EQ(decodeGb18030(encodeGb18030(text)), text) << t;
    }
    // The known GB codes of two characters.
    EXPECT_EQ(encodeGb18030(u"中文"), QByteArray("\xd6\xd0\xce\xc4"));
    EXPECT_EQ(decodeGb18030(QByteArray("\xb0\xa1")), QStringLiteral("啊"));
    // A broken byte gives a replacement character, never a failure.
    EXPECT_EQ(decodeGb18030(QByteArray("a\xff")).left(1), QStringLiteral("a"));
}

TEST(TextCodec, DecodesExactlyAsTheConverter) {
    // Every byte pair, every four-byte code of the leads that matter, and damaged pieces: the
    // table decoder must agree with Qt's converter on each.
    QList<QByteArray> pieces;
    for (int lead = 0; lead < 256; ++lead) {
        for (int trail = 0; trail < 256; ++trail) {
            const char bytes[] = {static_cast<char>(lead), static_cast<char>(trail), 'A'};
            pieces << QByteArray(bytes, 3);
        }
    }
    for (int b1 : {0x81, 0x82, 0x83, 0x84, 0x85, 0x90, 0x95, 0xE3, 0xE4, 0xFE}) {
        for (int b2 = 0x30; b2 <= 0x39; ++b2) {
            for (int b3 = 0x81; b3 <= 0xFE; ++b3) {
                for (int b4 = 0x30; b4 <= 0x39; b4 += 3) {
                    const char bytes[] = {static_cast<char>(b1), static_cast<char>(b2),
                                          static_cast<char>(b3), static_cast<char>(b4)};
                    pieces << QByteArray(bytes, 4);
                }
            }
        }
    }
    pieces << QByteArray("\x81") << QByteArray("\x81\x30") << QByteArray("\x81\x30\x81")
           << QByteArray("\xff\x81\x41")
           << QByteArray(
                  "a\x80"
                  "b");
    int differing = 0;
    for (const QByteArray& piece : pieces) {
        QStringDecoder converter("GB18030");
        if (decodeGb18030(piece) != converter.decode(piece) && ++differing <= 5) {
            ADD_FAILURE() << "differs for " << piece.toHex(' ').constData();
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST(TextCodec, AsciiRunsAtEveryPlaceDecodeAsTheConverter) {
    // ASCII has a loop of its own: runs that fill the piece, start or end it, or sit between
    // characters, and pieces with none, read as the converter reads them, by both entry points.
    const QList<QByteArray> pieces = {
        QByteArray(),
        QByteArray("a"),
        QByteArray("plain ASCII only"),
        QByteArray("\xd6\xd0"),
        QByteArray("\xd6\xd0\xce\xc4"),
        QByteArray("ab\xd6\xd0"),
        QByteArray("\xd6\xd0xy"),
        QByteArray("a\xd6\xd0"
                   "b\xce\xc4"
                   "c"),
        QByteArray("\x81\x30\x81\x30z"),
        QByteArray("z\x90\x30\x81\x30"),
        QByteArray("\x7f\x01\xd6\xd0\x7f"),
        QByteArray("tail cut \xd6"),
        QByteArray("\xd6 ab"),
    };
    for (const QByteArray& piece : pieces) {
        QStringDecoder converter("GB18030", QStringConverter::Flag::Stateless);
        const QString expected = converter.decode(piece);
        EXPECT_EQ(decodeGb18030(piece), expected) << piece.toHex(' ').constData();
        std::vector<char16_t> out(static_cast<std::size_t>(piece.size()) + 1);
        const qsizetype written = decodeGb18030Covered(piece, out.data());
        if (converter.hasError()) {
            EXPECT_EQ(written, -1) << piece.toHex(' ').constData();
        } else {
            ASSERT_GE(written, 0) << piece.toHex(' ').constData();
            EXPECT_EQ(QStringView(out.data(), written), expected) << piece.toHex(' ').constData();
        }
    }
}

TEST(Rtf, OurDocumentsReadBackIdentically) {
    for (const char* t : kTexts) {
        const QString text = QString::fromUtf8(t);
        const QByteArray rtf = plainTextToRtf(text);
        EXPECT_TRUE(looksLikeRtf(rtf)) << t;
        EXPECT_EQ(rtfToPlainText(rtf), text) << t << "\n" << rtf.constData();
        // Only ASCII in the document: the classic readers need no other encoding.
        for (char c : rtf) {
            ASSERT_GE(static_cast<unsigned char>(c), 0) << t;
            ASSERT_LT(static_cast<unsigned char>(c), 0x80) << t;
        }
    }
    // Chinese as \'hh pairs under code page 936; characters outside it as \u escapes.
    const QByteArray rtf = plainTextToRtf(QStringLiteral("中😀"));
    EXPECT_TRUE(rtf.contains("\\ansicpg936"));
    EXPECT_TRUE(rtf.contains("\\'d6\\'d0"));
    EXPECT_TRUE(rtf.contains("\\u-10179?\\u-8704?"));
}

TEST(Rtf, LoneLineEndsBecomeParagraphEnds) {
    EXPECT_EQ(rtfToPlainText(plainTextToRtf(u"a\nb\rc")), QStringLiteral("a\r\nb\r\nc"));
}

TEST(Rtf, HandWrittenDocumentGivesItsBodyText) {
    struct Case {
        const char* name;
        const char* rtf;
        const char* text;
    };
    const Case cases[] = {
        {"tables skipped",
         "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}"
         "{\\f1\\fswiss Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}"
         "{\\stylesheet{\\s0 Normal;}}\\viewkind4\\uc1\\pard\\f0\\fs20 Hello "
         "\\'c4\\'e3\\'ba\\'c3\\par\r\n"
         "\\cf1 second\\cf0  line\\par\r\n}",
         "Hello 你好\r\nsecond line"},
        {"unicode escapes with fallback",
         "{\\rtf1\\ansi\\uc1 A\\u20013?B\\uc2\\u25991\\'ce\\'c4C\\uc0\\u26085 D}", "A中B文C日D"},
        {"negative unicode and surrogates", "{\\rtf1 \\u-10179?\\u-8704?}", "😀"},
        {"nested groups", "{\\rtf1 a{\\b b{\\i c}d}e}", "abcde"},
        {"picture skipped",
         "{\\rtf1 before{\\pict\\pngblip\\picw10\\pich10 89504e470d0a1a0a0000}after}",
         "beforeafter"},
        {"object skipped",
         "{\\rtf1 x{\\object\\objemb{\\*\\objclass Package}{\\*\\objdata 0105000002000000}"
         "{\\result shown}}y}",
         "xy"},
        {"star destination skipped", "{\\rtf1 a{\\*\\generator Msftedit 5.41;}b{\\*\\unknown c}d}",
         "abd"},
        {"binary data skipped", "{\\rtf1 a{\\pict\\bin5 }}{{}b}c}", "ac"},
        {"escaped characters", "{\\rtf1 \\{x\\} \\\\ y}", "{x} \\ y"},
        {"tab line and specials", "{\\rtf1 a\\tab b\\line c\\~d\\emdash e\\lquote f\\rquote}",
         "a\tb\r\nc\u00a0d—e‘f’"},
        {"line breaks in the source ignored", "{\\rtf1 ab\r\ncd\ne}", "abcde"},
        {"final paragraph end is the document's own", "{\\rtf1 a\\par b\\par }", "a\r\nb"},
        {"two final paragraph ends keep one", "{\\rtf1 a\\par\\par}", "a\r\n"},
        {"field result kept, instruction skipped",
         "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}} end}", "link end"},
        {"bullet text skipped",
         "{\\rtf1 {\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}item}", "item"},
        {"control word delimiter", "{\\rtf1\\b0 x\\b1y}", "xy"},
        {"font character sets choose the code page",
         "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 SimSun;}"
         "{\\f1\\fswiss\\fcharset0 Arial;}}\\f1 caf\\'e9 \\f0\\'d6\\'d0{\\f1\\'e9}\\'d6\\'d0}",
         "café 中é中"},
        {"document code page", "{\\rtf1\\ansi\\ansicpg1252 caf\\'e9}", "café"},
        {"system code page by default", "{\\rtf1 \\'d6\\'d0}", "中"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rtfToPlainText(QByteArray(c.rtf)), QString::fromUtf8(c.text)) << c.name;
    }
}

TEST(Rtf, DamagedDocumentsGiveTextAndNoCrash) {
    struct Case {
        const char* name;
        const char* rtf;
        const char* text;
    };
    const Case cases[] = {
        {"missing close", "{\\rtf1 abc{\\b def", "abcdef"},
        {"extra close goes on", "{\\rtf1 abc}}def", "abcdef"},
        {"truncated hex", "{\\rtf1 ab\\'c", "ab"},
        // The letters in the places of the hex digits go with the broken escape.
        {"bad hex", "{\\rtf1 a\\'zzb}",
         "a\xEF\xBF\xBD"
         "b"},
        {"truncated backslash", "{\\rtf1 ab\\", "ab"},
        {"truncated control word", "{\\rtf1 ab\\pa", "ab"},
        {"huge parameter", "{\\rtf1 a\\fs99999999999999999999 b\\u99999999999999?c}", "ab?c"},
        {"huge bin", "{\\rtf1 a\\bin99999999 b}", "ab"},
        {"lone high byte", "{\\rtf1 a\\'b0}", "a\ufffd"},
    };
    for (const Case& c : cases) {
        const QString text = rtfToPlainText(QByteArray(c.rtf));
        if (std::string(c.name) == "lone high byte") {
            EXPECT_TRUE(text.startsWith(u'a')) << c.name;  // no crash, text kept
        } else {
            EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.name;
        }
    }
    // Deep nesting is bounded.
    QByteArray deep = "{\\rtf1 ";
    deep += QByteArray(100000, '{');
    deep += "x";
    deep += QByteArray(100000, '}');
    deep += "y}";
    EXPECT_EQ(rtfToPlainText(deep), QStringLiteral("xy"));
}

TEST(Rtf, DamageIsReportedAndLosesNoText) {
    struct Case {
        const char* name;
        std::string_view rtf;
        const char* text;
        bool damaged;
    };
    using namespace std::string_view_literals;
    const Case cases[] = {
        {"whole", "{\\rtf1\\ansi *a*b*\\par\r\n}\r\n", "*a*b*", false},
        {"blanks and padding after the end", "{\\rtf1 *a*}\r\n \0\0"sv, "*a*", false},
        {"stray brace", "{\\rtf1 *a*}b*c*\\par\r\n}\r\n", "*a*b*c*", true},
        {"stray brace in a group", "{\\rtf1 {\\b *a*}}*b*}", "*a**b*", true},
        {"text after the end", "{\\rtf1 *a*}*b*", "*a**b*", true},
        {"group left open", "{\\rtf1 *a*{\\b *b*", "*a**b*", true},
        {"cut inside an escape", "{\\rtf1 *a*\\", "*a*", true},
        {"bin data in a picture", "{\\rtf1 *a*{\\pict\\bin3 }}{}*b*}", "*a**b*", false},
        {"bin data in the text", "{\\rtf1 *a\\bin4 }{\\x*b*}", "*a*b*", true},
        {"bin past the end", "{\\rtf1 *a*\\bin400 *b*}", "*a**b*", true},
        // Raw bytes outside ASCII: UTF-8 text saved by an editor is read as UTF-8 (a guess, kept
        // aside at the first save); other raw bytes are in the document's code page.
        {"raw UTF-8 text",
         "{\\rtf1\\ansi\\ansicpg936 \xE4\xBD\xA0\xE5\xA5\xBD\xEF\xBC\x8C*a*\\par\r\n}\r\n",
         "你好，*a*", true},
        {"raw UTF-8 beside escapes", "{\\rtf1 \\'c4\\'e3\xE5\xA5\xBD\\u20320?\xE4\xBD\xA0}",
         "你好你你", true},
        {"raw UTF-8 as a fallback character", "{\\rtf1 \\u20320\xE5\xA5\xBD!}", "你!", true},
        {"raw UTF-8 beyond the basic plane", "{\\rtf1 a\xF0\x9F\x98\x80}", "a😀", true},
        {"raw UTF-8 in the font table",
         "{\\rtf1{\\fonttbl{\\f0\\fcharset134 \xE5\xAE\x8B\xE4\xBD\x93;}}\\f0 \xE5\xA5\xBD}", "好",
         true},
        {"raw GB18030 text", "{\\rtf1 \xC4\xE3\xBA\xC3*a*}", "你好*a*", false},
        {"binary data and raw bytes", "{\\rtf1 \xC3\xA9{\\pict\\bin2 \xC3\xA9}}", "茅", false},
        {"a stray byte", "{\\rtf1 *a*\xFF}", "*a*\xEF\xBF\xBD", true},
        {"a stray escaped byte", "{\\rtf1 *a*\\'ff*b*}", "*a*\xEF\xBF\xBD*b*", true},
        {"a replacement character written as such", "{\\rtf1 \\'84\\'31\\'a4\\'37}", "\xEF\xBF\xBD",
         false},
    };
    for (const Case& c : cases) {
        const QByteArray rtf(c.rtf.data(), static_cast<qsizetype>(c.rtf.size()));
        bool damaged = !c.damaged;
        EXPECT_EQ(rtfToPlainText(rtf, &damaged), QString::fromUtf8(c.text)) << c.name;
        EXPECT_EQ(damaged, c.damaged) << c.name;
        bool generalDamaged = !c.damaged;
        EXPECT_EQ(rtfToPlainTextGeneral(rtf, &generalDamaged), QString::fromUtf8(c.text)) << c.name;
        EXPECT_EQ(generalDamaged, c.damaged) << c.name;
        bool runsDamaged = !c.damaged;
        EXPECT_EQ(runsText(rtfToRuns(rtf, &runsDamaged)), QString::fromUtf8(c.text)) << c.name;
        EXPECT_EQ(runsDamaged, c.damaged) << c.name;
    }
}

// A "\'" escape broken by a stray character loses the byte it stood for, and with it the one
// character that byte belonged to: each escape stands on its own, so the reader is back in step
// at the next whole escape. A lead byte left without its trail is never paired with the next
// escape's byte, and the trail of a lost lead byte is passed over. One U+FFFD marks the place,
// and everything before and after it reads as written.
TEST(Rtf, ABrokenEscapeLosesOnlyTheCharacterItBroke) {
    // "打招呼明天见。#ab 你好": 呼 is \'ba\'f4.
    const QByteArray whole =
        "{\\rtf1\\ansi\\ansicpg936 \\'b4\\'f2\\'d5\\'d0\\'ba\\'f4\\'c3\\'f7\\'cc\\'ec"
        "\\'bc\\'fb\\'a1\\'a3#ab \\'c4\\'e3\\'ba\\'c3\\par\r\n}\r\n";
    const qsizetype hu = whole.indexOf("\\'ba\\'f4");
    const qsizetype first = whole.indexOf("\\'b4");
    const qsizetype last = whole.indexOf("\\'a1\\'a3");
    const auto inserted = [&whole](qsizetype at, const QByteArray& what) {
        return QByteArray(whole).insert(at, what);
    };
    const QByteArray fourByte =
        "{\\rtf1\\ansi\\ansicpg936 \\'b4\\'f2\\'81\\'30\\'86\\'38\\'d5\\'d0}";
    const qsizetype fourByteAt = fourByte.indexOf("\\'81");
    struct Case {
        const char* name;
        QByteArray rtf;
        const char16_t* text;
    };
    const Case cases[] = {
        {"\"}\" between the hex digits", inserted(hu + 3, "}"), u"打招\uFFFD明天见。#ab 你好"},
        {"\"}\" before the hex digits", inserted(hu + 2, "}"), u"打招\uFFFD明天见。#ab 你好"},
        {"a raw byte between the hex digits", inserted(hu + 3, "\xff"),
         u"打招\uFFFD明天见。#ab 你好"},
        {"a hex digit lost", whole.left(hu + 3) + whole.mid(hu + 4), u"打招\uFFFD明天见。#ab 你好"},
        {"broken inside the second byte", inserted(hu + 7, "}"), u"打招\uFFFD明天见。#ab 你好"},
        {"\"}\" before the second byte's digits", inserted(hu + 6, "}"),
         u"打招\uFFFD明天见。#ab 你好"},
        {"a lone lead byte before a whole escape", whole.left(hu + 4) + "\\'}" + whole.mid(hu + 8),
         u"打招\uFFFD明天见。#ab 你好"},
        {"the lead byte's escape lost, its trail whole", whole.left(hu) + "\\'" + whole.mid(hu + 4),
         u"打招\uFFFD明天见。#ab 你好"},
        {"at the first character", inserted(first + 3, "}"), u"\uFFFD招呼明天见。#ab 你好"},
        {"at the first character's trail", inserted(first + 7, "}"), u"\uFFFD招呼明天见。#ab 你好"},
        {"at the last character before an ASCII one", inserted(last + 3, "}"),
         u"打招呼明天见\uFFFD#ab 你好"},
        {"at the last character's trail", inserted(last + 7, "}"), u"打招呼明天见\uFFFD#ab 你好"},
        {"two broken escapes", inserted(last + 3, "}").insert(hu + 3, "}"),
         u"打招\uFFFD明天见\uFFFD#ab 你好"},
        {"cut inside it", whole.left(hu + 3), u"打招"},
        // Letters in the places of the hex digits are the escape's: they go with it, and the
        // character after it reads whole.
        {"letters in the places of its hex digits", inserted(hu, "\\'zz"),
         u"打招\uFFFD呼明天见。#ab 你好"},
        {"a letter in the place of its second digit", inserted(hu, "\\'4z"),
         u"打招\uFFFD呼明天见。#ab 你好"},
        // "À" (81 30 86 38) as a classic writer escapes a four-byte character: all four bytes
        // go with its broken first one, and the reader is in step at "招".
        {"the first byte of a four-byte character",
         fourByte.left(fourByteAt + 3) + "}" + fourByte.mid(fourByteAt + 3), u"打\uFFFD招"},
        {"the last byte of a four-byte character",
         fourByte.left(fourByteAt + 15) + "}" + fourByte.mid(fourByteAt + 15), u"打\uFFFD招"},
        // A whole four-byte character before the broken one is no part of it: only the broken
        // character's own bytes go.
        {"a broken character after a whole four-byte one",
         QByteArray(
             "{\\rtf1\\ansi\\ansicpg936 \\'b4\\'f2\\'81\\'30\\'86\\'38\\'d5\\'d}0\\'c4\\'e3}"),
         u"打À\uFFFD你"},
        {"a broken lead after a four-byte and a two-byte character",
         QByteArray(
             "{\\rtf1\\ansi\\ansicpg936 \\'81\\'30\\'86\\'38\\'b4\\'f2\\'d}5\\'d0\\'c4\\'e3}"),
         u"À打\uFFFD你"},
        // A byte in ASCII is a character of its own: nothing after it goes with it.
        {"an escape of a byte in ASCII",
         QByteArray("{\\rtf1\\ansi\\ansicpg936 \\'b4\\'f2\\'4}1\\'d5\\'d0}"), u"打\uFFFD招"},
    };
    ASSERT_EQ(rtfToPlainText(whole), QString::fromUtf16(u"打招呼明天见。#ab 你好"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool damaged = false;
        EXPECT_EQ(rtfToPlainText(c.rtf, &damaged), QString::fromUtf16(c.text));
        EXPECT_TRUE(damaged);
        bool generalDamaged = false;
        EXPECT_EQ(rtfToPlainTextGeneral(c.rtf, &generalDamaged), QString::fromUtf16(c.text));
        EXPECT_TRUE(generalDamaged);
        bool runsDamaged = false;
        EXPECT_EQ(runsText(rtfToRuns(c.rtf, &runsDamaged)), QString::fromUtf16(c.text));
        EXPECT_TRUE(runsDamaged);
    }
}

TEST(Rtf, UnicodeEscapesOutsideSixteenBitsAreSkipped) {
    struct Case {
        const char* name;
        const char* rtf;
        const char16_t* text;
    };
    const Case cases[] = {
        {"just past the range", "{\\rtf1 a\\u65536?b}", u"a?b"},
        {"far past it", "{\\rtf1 a\\u4294967296?b}", u"a?b"},
        {"below the signed range", "{\\rtf1 a\\u-32769?b}", u"a?b"},
        {"the top of the unsigned range", "{\\rtf1 a\\u65535?b}", u"a\uffffb"},
        {"the bottom of the signed range", "{\\rtf1 a\\u-32768?b}", u"a\u8000b"},
        {"zero gives no character but takes its fallback", "{\\rtf1 a\\u0?b}", u"ab"},
    };
    for (const Case& c : cases) {
        const QString text = rtfToPlainText(QByteArray(c.rtf));
        EXPECT_EQ(text, QString::fromUtf16(c.text)) << c.name;
        EXPECT_FALSE(text.contains(QChar(0))) << c.name;
    }
}

TEST(Rtf, ACharacterCutByAChangeOfLookReadsTheSameThroughEveryReader) {
    // A lead byte, then a change of look or of the paragraph's bullet, then whole characters:
    // each reader decodes the bytes before the change on their own.
    const QByteArray cases[] = {
        "{\\rtf1\\ans\xa1\\ansi{\\fonttbl{\\f0 x;}}\\f0\\fs18 \\'d7\\'d4\\'d1\\'a7}",
        "{\\rtf1 \\'d7\\b\\'d4\\'d1\\'a7\\b0 \\'d6\\'d0}",
        "{\\rtf1 \\'d7\\'d4\\i\\'d1\\'a7}",
        "{\\rtf1 {\\'ff\\'ff\\pntext\\'c9\\'c9}\\pard \\'c9}",
        "{\\rtf1 \\'d7{\\b \\'d4}\\'d1\\'a7}",
        // A change of code page ends the piece of bytes decoded together, before an ASCII byte
        // too (0x1C reads as DEL in the Japanese code page), whether the bytes before it were
        // decoded already or not.
        "{\\rtf1 \\f0\\'a1{\\fonttbl{\\f0\\fcharset0 x;}}, text\\'d6\\'d0}",
        "{\\rtf1 \\'a1\\ansicpg1252 , text}",
        "{\\rtf1\\ansicpg932 \x1c"
        "def\\'c9}",
        "{\\rtf1 \\'cb\\'ce\\ansicpg932 \x1c"
        "d}",
        "{\\rtf1 \\'cb\\ansicpg932 \x1c"
        "d}",
        // A code page in force only where no byte stands ends no piece.
        "{\\rtf1 \\'a1\\ansicpg932\\ansicpg936 \\'87\\'c9}",
    };
    for (const QByteArray& rtf : cases) {
        const QString plain = rtfToPlainText(rtf);
        EXPECT_EQ(plain, rtfToPlainTextGeneral(rtf)) << rtf.constData();
        EXPECT_EQ(plain, runsText(rtfToRuns(rtf))) << rtf.constData();
    }
}

TEST(Rtf, PlainReaderGivesTheTextOfTheRunReaderOnGeneratedDocuments) {
    // The plain reader copies runs of body text whole; the run reader takes the same body a byte
    // at a time. Documents glued from body text of every run length, escapes, line breaks in the
    // source, groups and control words must read the same through both.
    const char* const pieces[] = {"a",
                                  "abcdefghijklmnopq",
                                  "0123456789abcdefghijklmnopqrstuvwxyz0123456789ABCDEF",
                                  " ",
                                  "\\'d6\\'d0",
                                  "\\'c4\\'e3\\'ba\\'c3",
                                  "\\'zz",
                                  "\\'d",
                                  "\\\\",
                                  "\\{",
                                  "\\}",
                                  "\r\n",
                                  "\n",
                                  "\r",
                                  "\\par ",
                                  "\\par\r\n",
                                  "\\line ",
                                  "\\tab ",
                                  "{",
                                  "}",
                                  "{\\b ",
                                  "\\b0 ",
                                  "\\u20013?",
                                  "\\u65536?",
                                  "\\uc0\\u26085 ",
                                  "{\\*\\x skipped}",
                                  "^$#*@",
                                  "\\~",
                                  "\\-"};
    quint32 seed = 99;
    auto next = [&seed](quint32 bound) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % bound;
    };
    for (int t = 0; t < 400; ++t) {
        QByteArray rtf =
            "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 "
            "\\'cb\\'ce;}}\r\n\\pard\\f0 ";
        const int count = int(next(40));
        for (int i = 0; i < count; ++i) {
            rtf += pieces[next(std::size(pieces))];
        }
        if (next(3) != 0) {
            rtf += "}";
        }
        ASSERT_EQ(rtfToPlainText(rtf), runsText(rtfToRuns(rtf))) << rtf.constData();
    }
}

TEST(Rtf, BodyBytesReadAsOneDecodedPieceWhereverTheirCharactersAreSplit) {
    // Body text of one code page is decoded as one piece, whether its bytes stand as they are or
    // as escapes, across line breaks in the source and plain groups: a character split between an
    // escape and a literal byte, damaged or cut sequences and bytes outside ASCII standing as they
    // are read as the decoder reads all the body bytes together.
    struct Piece {
        const char* rtf;
        const char* body;
    };
    const Piece pieces[] = {
        {"a", "a"},
        {"abcdefghijklmnopqrstuvwxyz0123456789", "abcdefghijklmnopqrstuvwxyz0123456789"},
        {"\\'d6\\'d0", "\xd6\xd0"},
        {"\\'c4\\'e3\\'ba\\'c3", "\xc4\xe3\xba\xc3"},
        {"\\'b0", "\xb0"},
        {"A", "A"},
        {"@", "@"},
        {"\\'81\\'30", "\x81\x30"},
        {"\\'81", "\x81"},
        {"0", "0"},
        {"\\'ff", "\xff"},
        {"\\'80", "\x80"},
        {"\\'84\\'31\\'95\\'33", "\x84\x31\x95\x33"},
        {"\\'0d", "\x0d"},
        {"\xb0\xa1", "\xb0\xa1"},
        {"\xd6", "\xd6"},
        {"\\{", "{"},
        {"\r\n", ""},
        {"{", ""},
        {"}", ""}};
    quint32 seed = 7;
    auto next = [&seed](quint32 bound) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % bound;
    };
    for (int t = 0; t < 600; ++t) {
        QByteArray rtf = "{\\rtf1\\ansi\\ansicpg936\\deff0\\pard ";
        QByteArray body;
        int depth = 0;
        const int count = int(next(30));
        for (int i = 0; i < count; ++i) {
            const Piece& piece = pieces[next(std::size(pieces))];
            if (piece.rtf[0] == '}' && depth == 0) {
                continue;  // the document's own group stays open
            }
            depth += piece.rtf[0] == '{' ? 1 : piece.rtf[0] == '}' ? -1 : 0;
            rtf += piece.rtf;
            body += piece.body;
        }
        rtf += "}";
        ASSERT_EQ(rtfToPlainText(rtf), decodeGb18030(body)) << rtf.constData();
    }
}

TEST(Rtf, PlainBytesThatEndNoRunReadAsTextWhereverTheyStand) {
    // Body bytes near the ones that end a run of plain text (control characters, "|", "~", DEL,
    // bytes outside ASCII) at every place of a run longer than the reader's sixteen-byte steps,
    // followed by a group, an escape or a line end: every reader gives the bytes' decoded text.
    const char* const bytes[] = {"\t",   "|",    "~", "z",        "\x01",
                                 "\x1f", "\x7f", " ", "\xd6\xd0", "\x81\x30\x81\x30"};
    const char* const ends[] = {"", "\\'c4\\'e3", "{\\b x}", "\r\nx", "\\par y"};
    const char* const endBodies[] = {"", "\xc4\xe3", "x", "x", "\r\ny"};
    for (const char* b : bytes) {
        for (int place = 0; place < 40; ++place) {
            for (size_t e = 0; e < std::size(ends); ++e) {
                QByteArray run(40, 'a');
                run.insert(place, b);
                const QByteArray rtf =
                    "{\\rtf1\\ansi\\ansicpg936\\deff0\\pard " + run + ends[e] + "}";
                const QString text = rtfToPlainText(rtf);
                ASSERT_EQ(text, decodeGb18030(run + endBodies[e])) << rtf.constData();
                ASSERT_EQ(text, rtfToPlainTextGeneral(rtf)) << rtf.constData();
                ASSERT_EQ(text, runsText(rtfToRuns(rtf))) << rtf.constData();
            }
        }
    }
}

TEST(Rtf, TwoByteEscapesReadAsOneAtATimeWhateverTheirNeighbours) {
    // Runs of "\'hh" escapes of two-byte characters, with one character in the run made a
    // character at the edge of the two-byte range, a byte outside it or a broken escape, at each
    // place of the run and after runs of every length: every reader gives the same text and
    // damage report, and well-formed bytes give their decoded text.
    struct Variant {
        const char* rtf;
        const char* bytes;  // nullptr: a broken escape, not compared with the decoder
    };
    const Variant variants[] = {
        {"\\'d6\\'d0", "\xd6\xd0"},
        {"\\'D6\\'D0", "\xd6\xd0"},
        {"\\'81\\'40", "\x81\x40"},
        {"\\'fe\\'fe", "\xfe\xfe"},
        {"\\'81\\'7e", "\x81\x7e"},
        {"\\'81\\'80", "\x81\x80"},
        {"\\'81\\'7f", "\x81\x7f"},
        {"\\'81\\'3f", "\x81\x3f"},
        {"\\'80\\'40", "\x80\x40"},
        {"\\'ff\\'40", "\xff\x40"},
        {"\\'81\\'ff", "\x81\xff"},
        {"\\'b0\\'41", "\xb0\x41"},
        {"\\'84\\'31\\'95\\'33", "\x84\x31\x95\x33"},
        {"\\'c4", "\xc4"},
        {"\\'1f\\'c4", "\x1f\xc4"},
        {"\\'g6\\'d0", nullptr},
        {"\\'dg\\'d0", nullptr},
        {"\\'d6\\'/0", nullptr},
        {"\\'d6\\'d:", nullptr},
        {"\\'d6\\`d0", nullptr},
        {"\\\\'d6\\'d0", nullptr},
        {"\\'d6 \\'d0", "\xd6 \xd0"},
        {"\\'d6\\'d0x", "\xd6\xd0x"},
    };
    for (int before = 0; before <= 5; ++before) {
        for (int place = 0; place <= 3; ++place) {
            for (const Variant& v : variants) {
                for (int after = 0; after <= 3; ++after) {
                    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg936\\deff0\\pard ";
                    QByteArray body;
                    const int count = before + place + 1 + after;
                    for (int i = 0; i < count; ++i) {
                        if (i == before + place) {
                            rtf += v.rtf;
                            body += v.bytes != nullptr ? v.bytes : "";
                        } else {
                            rtf += "\\'c4\\'e3";
                            body += "\xc4\xe3";
                        }
                    }
                    rtf += "}";
                    bool directDamaged = false;
                    bool generalDamaged = false;
                    const QString direct = rtfToPlainText(rtf, &directDamaged);
                    ASSERT_EQ(direct, rtfToPlainTextGeneral(rtf, &generalDamaged))
                        << rtf.constData();
                    ASSERT_EQ(directDamaged, generalDamaged) << rtf.constData();
                    ASSERT_EQ(direct, runsText(rtfToRuns(rtf))) << rtf.constData();
                    if (v.bytes != nullptr) {
                        ASSERT_EQ(direct, decodeGb18030(body)) << rtf.constData();
                    }
                }
            }
        }
    }
}

TEST(Rtf, RunsRoundTrip) {
    QList<RichRun> runs;
    RichRun a;
    a.text = QStringLiteral("apple ");
    a.fontName = QStringLiteral("Arial");
    a.fontSize = 14.5;
    a.bold = true;
    a.color = 0xFF0000;
    RichRun b;
    b.text = QStringLiteral("[ˈæpl]\r\n");
    b.fontName = QStringLiteral("Kingsoft Phonetic Plain");
    b.fontSize = 10;
    b.italic = true;
    b.color = 0x0000FF;
    RichRun c;
    c.text = QStringLiteral("苹果\r\n");
    c.fontName = QStringLiteral("新宋体");
    c.fontSize = 10.5;
    c.underline = true;
    c.bullet = true;
    RichRun d = c;
    d.text = QStringLiteral("香蕉");
    d.underline = false;
    runs << a << b << c << d;
    const QByteArray rtf = runsToRtf(runs);
    const QList<RichRun> back = rtfToRuns(rtf);
    ASSERT_EQ(back.size(), runs.size()) << rtf.constData();
    for (int i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(back[i], runs[i]) << i << " " << back[i].text.toStdString() << "\n"
                                    << rtf.constData();
    }
    // The plain reader sees the same text.
    EXPECT_EQ(rtfToPlainText(rtf), runsText(runs));
}

// A program folder in a fresh temporary folder; restores the previous one afterwards.
class TextFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = programFolder();
        ASSERT_TRUE(dir_.isValid());
        setProgramFolder(dir_.path());
    }
    void TearDown() override {
        QFile::setPermissions(dir_.path() + QStringLiteral("/locked"), QFileDevice::ReadOwner |
                                                                           QFileDevice::WriteOwner |
                                                                           QFileDevice::ExeOwner);
        setProgramFolder(saved_);
    }
    QTemporaryDir dir_;
    QString saved_;
};

TEST_F(TextFiles, WritesAndReadsPlainAndRtf) {
    for (const char* t : kTexts) {
        const QString text = QString::fromUtf8(t);
        ASSERT_TRUE(writeTextFile(QStringLiteral("\\plain.txt"), text)) << t;
        QString back;
        EXPECT_TRUE(readTextFile(QStringLiteral("\\PLAIN.TXT"), &back)) << t;
        EXPECT_EQ(back, text) << t;
        ASSERT_TRUE(writeRtfFile(QStringLiteral("\\doc.rtf"), text)) << t;
        EXPECT_TRUE(readTextFile(QStringLiteral("\\doc.rtf"), &back)) << t;
        EXPECT_EQ(back, text) << t;
    }
    QFile raw(dir_.path() + QStringLiteral("/plain.txt"));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_EQ(raw.readAll(), encodeGb18030(QString::fromUtf8(kTexts[std::size(kTexts) - 1])));
}

TEST_F(TextFiles, MissingOrRefusedFileGivesFalseAndEmptyText) {
    QString text = QStringLiteral("old");
    EXPECT_FALSE(readTextFile(QStringLiteral("\\none.txt"), &text));
    EXPECT_EQ(text, QString());
    text = QStringLiteral("old");
    EXPECT_FALSE(readTextFile(QStringLiteral("\\..\\none.txt"), &text));
    EXPECT_EQ(text, QString());
    EXPECT_FALSE(writeTextFile(QStringLiteral("\\..\\x.txt"), QStringLiteral("x")));
    EXPECT_FALSE(writeTextFile(QStringLiteral("\\no folder\\x.txt"), QStringLiteral("x")));
}

TEST_F(TextFiles, ReadsFilesOfAFolderResolvedOnce) {
    ASSERT_TRUE(makeFolder(QStringLiteral("\\Book\\Course")));
    ASSERT_TRUE(writeRtfFile(QStringLiteral("\\Book\\Course\\1.dat"), QStringLiteral(u"*a#中*")));
    ASSERT_TRUE(writeTextFile(QStringLiteral("\\Book\\Course\\1.wro"), QStringLiteral("$")));
    const ResolvedFolder folder(QStringLiteral("\\book\\COURSE"));
    QString text = QStringLiteral("old");
    EXPECT_TRUE(readTextFile(folder, QStringLiteral("1.DAT"), &text));
    EXPECT_EQ(text, QStringLiteral(u"*a#中*"));
    EXPECT_TRUE(readTextFile(folder, QStringLiteral("1.wro"), &text));
    EXPECT_EQ(text, QStringLiteral("$"));
    for (const QString& name : {QStringLiteral("2.dat"), QStringLiteral(".."), QString()}) {
        text = QStringLiteral("old");
        EXPECT_FALSE(readTextFile(folder, name, &text)) << name.toStdString();
        EXPECT_EQ(text, QString());
    }
    // A folder is not a file.
    ASSERT_TRUE(makeFolder(QStringLiteral("\\Book\\Course\\sub")));
    EXPECT_FALSE(readTextFile(folder, QStringLiteral("sub"), &text));
    EXPECT_FALSE(
        readTextFile(ResolvedFolder(QStringLiteral("\\..")), QStringLiteral("1.dat"), &text));
}

TEST_F(TextFiles, FailedWriteLeavesTheOldFile) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("locked")));
    ASSERT_TRUE(writeTextFile(QStringLiteral("\\locked\\data.dat"), QStringLiteral("old text")));
    // A folder where no temporary file can be made: the save fails and says so.
    QFile::setPermissions(dir_.path() + QStringLiteral("/locked"),
                          QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (QFileInfo(dir_.path() + QStringLiteral("/locked")).isWritable()) {
        GTEST_SKIP() << "running as a user who may write anywhere";
    }
    EXPECT_FALSE(writeTextFile(QStringLiteral("\\locked\\data.dat"), QStringLiteral("new text")));
    EXPECT_FALSE(writeRtfFile(QStringLiteral("\\locked\\data.dat"), QStringLiteral("new text")));
    QString text;
    EXPECT_TRUE(readTextFile(QStringLiteral("\\locked\\data.dat"), &text));
    EXPECT_EQ(text, QStringLiteral("old text"));
    EXPECT_EQ(QDir(dir_.path() + QStringLiteral("/locked")).entryList(QDir::Files),
              QStringList{QStringLiteral("data.dat")});
}

TEST_F(TextFiles, InterruptedWriteLeavesTheOldFile) {
    ASSERT_TRUE(writeTextFile(QStringLiteral("\\data.dat"), QStringLiteral("*old*text*")));
    interruptNextWritesForTesting(2);
    EXPECT_FALSE(writeTextFile(QStringLiteral("\\data.dat"), QStringLiteral("*new*longer*text*")));
    EXPECT_FALSE(writeRtfFile(QStringLiteral("\\data.dat"), QStringLiteral("*new*longer*text*")));
    QString text;
    EXPECT_TRUE(readTextFile(QStringLiteral("\\data.dat"), &text));
    EXPECT_EQ(text, QStringLiteral("*old*text*"));
    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("data.dat")});
    // The next write goes through again.
    EXPECT_TRUE(writeTextFile(QStringLiteral("\\data.dat"), QStringLiteral("*new*")));
    EXPECT_TRUE(readTextFile(QStringLiteral("\\data.dat"), &text));
    EXPECT_EQ(text, QStringLiteral("*new*"));
}

TEST_F(TextFiles, InterruptionsCanStartLaterAndCoverCopies) {
    ASSERT_TRUE(writeTextFile(QStringLiteral("\\a.dat"), QStringLiteral("a")));
    // Two writes go through, the next two (a copy among them) are cut, then writes work again.
    interruptNextWritesForTesting(2, 2);
    EXPECT_TRUE(writeTextFile(QStringLiteral("\\b.dat"), QStringLiteral("b")));
    EXPECT_TRUE(copyFile(QStringLiteral("\\a.dat"), QStringLiteral("\\c.dat")));
    EXPECT_FALSE(copyFile(QStringLiteral("\\a.dat"), QStringLiteral("\\d.dat")));
    EXPECT_FALSE(writeTextFile(QStringLiteral("\\b.dat"), QStringLiteral("new")));
    EXPECT_TRUE(writeTextFile(QStringLiteral("\\e.dat"), QStringLiteral("e")));
    QString text;
    EXPECT_TRUE(readTextFile(QStringLiteral("\\b.dat"), &text));
    EXPECT_EQ(text, QStringLiteral("b"));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files),
              (QStringList{"a.dat", "b.dat", "c.dat", "e.dat"}));
}

TEST_F(TextFiles, FileReadDamagedIsKeptAsideOnceBeforeItIsReplaced) {
    const QString path = QStringLiteral("\\note.rtf");
    const QByteArray damaged = "{\\rtf1 first}second";
    ASSERT_TRUE(writeBytes(path, damaged));
    QString text;
    ASSERT_TRUE(readTextFile(path, &text));
    EXPECT_EQ(text, QStringLiteral("firstsecond"));
    ASSERT_TRUE(writeRtfFile(path, text));
    QByteArray kept;
    ASSERT_TRUE(readBytes(path + QStringLiteral(".damaged"), &kept));
    EXPECT_EQ(kept, damaged);
    // Damaged again: the first damaged version stays, the second is kept beside it.
    ASSERT_TRUE(writeBytes(path, "{\\rtf1 other}}"));
    ASSERT_TRUE(readTextFile(path, &text));
    ASSERT_TRUE(writeRtfFile(path, text));
    ASSERT_TRUE(readBytes(path + QStringLiteral(".damaged"), &kept));
    EXPECT_EQ(kept, damaged);
    ASSERT_TRUE(readBytes(path + QStringLiteral(".damaged.2"), &kept));
    EXPECT_EQ(kept, QByteArray("{\\rtf1 other}}"));
    // A whole file read and rewritten leaves no copy.
    const QString clean = QStringLiteral("\\clean.rtf");
    ASSERT_TRUE(writeRtfFile(clean, QStringLiteral("clean")));
    ASSERT_TRUE(readTextFile(clean, &text));
    ASSERT_TRUE(writeRtfFile(clean, text));
    EXPECT_FALSE(fileExists(clean + QStringLiteral(".damaged")));
    // The same at a real path (a rich-text box's LoadFile/SaveFile).
    ASSERT_TRUE(writeBytes(clean, damaged));
    ASSERT_TRUE(readTextFileAtRealPath(dir_.path() + QStringLiteral("/clean.rtf"), &text));
    ASSERT_TRUE(writeBytesAtRealPath(dir_.path() + QStringLiteral("/clean.rtf"), "{\\rtf1 x}"));
    ASSERT_TRUE(readBytes(clean + QStringLiteral(".damaged"), &kept));
    EXPECT_EQ(kept, damaged);
}

TEST_F(TextFiles, EveryDamagedVersionIsKeptOnce) {
    const QString path = QStringLiteral("\\Book\\1.dat");
    ASSERT_TRUE(makeFolder(QStringLiteral("\\Book")));
    const auto copies = [&] {
        return QDir(dir_.path() + QStringLiteral("/Book"))
            .entryList({"1.dat.*"}, QDir::Files, QDir::Name);
    };
    const auto damageAndSave = [&](const QByteArray& bytes) {
        ASSERT_TRUE(writeBytes(path, bytes));
        QString text;
        ASSERT_TRUE(readTextFile(path, &text));
        ASSERT_TRUE(writeRtfFile(path, text));
    };
    const struct {
        const char* what;
        QByteArray bytes;       // the file as damaged before a start
        QStringList afterSave;  // the copies beside it after the start's save
    } steps[] = {
        {"the first damage", "{\\rtf1 *a*}*b*", {"1.dat.damaged"}},
        {"a second damage", "{\\rtf1 *c*}*d*", {"1.dat.damaged", "1.dat.damaged.2"}},
        {"the first damage again: kept already",
         "{\\rtf1 *a*}*b*",
         {"1.dat.damaged", "1.dat.damaged.2"}},
        {"a third", "*x*\xFF", {"1.dat.damaged", "1.dat.damaged.2", "1.dat.damaged.3"}},
        {"an undamaged file leaves none",
         "{\\rtf1 *x*}",
         {"1.dat.damaged", "1.dat.damaged.2", "1.dat.damaged.3"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        damageAndSave(step.bytes);
        EXPECT_EQ(copies(), step.afterSave);
    }
    // Each copy holds its damaged version byte for byte.
    QByteArray kept;
    ASSERT_TRUE(readBytes(path + QStringLiteral(".damaged"), &kept));
    EXPECT_EQ(kept, QByteArray("{\\rtf1 *a*}*b*"));
    ASSERT_TRUE(readBytes(path + QStringLiteral(".damaged.2"), &kept));
    EXPECT_EQ(kept, QByteArray("{\\rtf1 *c*}*d*"));
    ASSERT_TRUE(readBytes(path + QStringLiteral(".damaged.3"), &kept));
    EXPECT_EQ(kept, QByteArray("*x*\xFF"));
    // Damage only a format reader sees: the same numbering, the same bytes kept once.
    ASSERT_TRUE(writeBytes(path, "*y*"));
    EXPECT_TRUE(keepDamagedOriginal(path));
    EXPECT_TRUE(keepDamagedOriginal(path));
    ASSERT_TRUE(readBytes(path + QStringLiteral(".damaged.4"), &kept));
    EXPECT_EQ(kept, QByteArray("*y*"));
    EXPECT_EQ(copies().size(), 4);
    // A save cut off after the copy: the damaged file stays as it was, and its copy is kept.
    ASSERT_TRUE(writeBytes(path, "{\\rtf1 *z*"));
    QString text;
    ASSERT_TRUE(readTextFile(path, &text));
    interruptNextWritesForTesting(1);
    EXPECT_FALSE(writeRtfFile(path, text));
    interruptNextWritesForTesting(0);
    ASSERT_TRUE(readBytes(path, &kept));
    EXPECT_EQ(kept, QByteArray("{\\rtf1 *z*"));
    ASSERT_TRUE(readBytes(path + QStringLiteral(".damaged.5"), &kept));
    EXPECT_EQ(kept, QByteArray("{\\rtf1 *z*"));
}

// Files edited by hand in a UTF-8 editor, the programs' own files, and files with a stray byte or
// cut off: the text a read gives, whether the first save keeps the file aside, and that the save
// holds the text read (the programs' own files byte for byte as they were).
TEST_F(TextFiles, FilesAreReadAsWrittenAndGuessesKeptAside) {
    const QString note = QStringLiteral("你好，我是莉莉。");
    const QByteArray ownRtf = plainTextToRtf(QStringLiteral("*Hello.#你好，世界。#0#*"));
    QByteArray utf8Rtf = ownRtf;
    {
        // The program's own escapes replaced by the raw UTF-8 bytes of the same text.
        utf8Rtf = plainTextToRtf(QStringLiteral("@@@"));
        utf8Rtf.replace("@@@", QStringLiteral("*Hello.#你好，世界。#0#*").toUtf8());
    }
    const struct {
        const char* name;
        QByteArray bytes;
        bool rtf;      // saved as RTF (else plain)
        QString text;  // the text read
        bool kept;     // kept aside at the first save
    } cases[] = {
        {"RTF holding UTF-8 text", utf8Rtf, true, QStringLiteral("*Hello.#你好，世界。#0#*"), true},
        {"RTF notebook holding UTF-8",
         "{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\r\n"
         "\\viewkind4\\uc1\\pard\\lang2052\\f0\\fs18 *" +
             note.toUtf8() + "#note#*\\par\r\n}\r\n",
         true, u'*' + note + QStringLiteral("#note#*"), true},
        {"RTF holding UTF-8 after a UTF-8 mark", "\xEF\xBB\xBF" + utf8Rtf, true,
         QStringLiteral("*Hello.#你好，世界。#0#*"), true},
        {"plain UTF-8 lesson", QStringLiteral("*Hello.#你好，世界。#0#*").toUtf8(), false,
         QStringLiteral("*Hello.#你好，世界。#0#*"), true},
        {"plain UTF-8 with phonetics", QStringLiteral("$apple[ˈæpl]n. 苹果$").toUtf8(), false,
         QStringLiteral("$apple[ˈæpl]n. 苹果$"), true},
        {"our own RTF", ownRtf, true, QStringLiteral("*Hello.#你好，世界。#0#*"), false},
        {"our own plain GB18030", encodeGb18030(QStringLiteral("*Hello.#你好，世界。#0#*")), false,
         QStringLiteral("*Hello.#你好，世界。#0#*"), false},
        // "职" is D6 B0, well-formed UTF-8 for a Hebrew point: GB18030, but guessed at.
        {"GB18030 that is also UTF-8", encodeGb18030(QStringLiteral("*职*")), false,
         QStringLiteral("*职*"), true},
        {"one stray byte in plain text", encodeGb18030(QStringLiteral("*你好*")) + "\xFF", false,
         QStringLiteral("*你好*\uFFFD"), true},
        {"one stray byte in RTF", ownRtf.first(ownRtf.lastIndexOf("\\par")) + "\xFF\\par\r\n}\r\n",
         true, QStringLiteral("*Hello.#你好，世界。#0#*\uFFFD"), true},
        {"RTF cut in its last record", ownRtf.first(ownRtf.indexOf("\\'ca")), true,
         QStringLiteral("*Hello.#你好，"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QStringLiteral("\\lesson.dat");
        for (const QString& f : QDir(dir_.path()).entryList({"lesson.dat*"}, QDir::Files)) {
            QFile::remove(dir_.path() + u'/' + f);
        }
        ASSERT_TRUE(writeBytes(path, c.bytes));
        QString text;
        ASSERT_TRUE(readTextFile(path, &text));
        EXPECT_EQ(text, c.text);
        ASSERT_TRUE(c.rtf ? writeRtfFile(path, text) : writeTextFile(path, text));
        QByteArray kept;
        EXPECT_EQ(readBytes(path + QStringLiteral(".damaged"), &kept), c.kept);
        if (c.kept) {
            EXPECT_EQ(kept, c.bytes);
        }
        QByteArray saved;
        ASSERT_TRUE(readBytes(path, &saved));
        if (!c.kept) {
            EXPECT_EQ(saved, c.bytes);
        }
        QString again;
        ASSERT_TRUE(readTextFile(path, &again));
        EXPECT_EQ(again, c.text);
        // The rich reader reads the same text.
        QList<RichRun> runs;
        ASSERT_TRUE(readRichFile(path, &runs));
        EXPECT_EQ(runsText(runs), c.text);
    }
}

TEST_F(TextFiles, PlainTextNotReadCleanlyAsGb18030IsKeptAsideBeforeASave) {
    QByteArray random;
    for (int i = 0; i < 512; ++i) {
        random.append(static_cast<char>((i * 73 + 41) % 256));
    }
    const struct {
        const char* name;
        QByteArray bytes;
        bool kept;
    } cases[] = {
        {"UTF-8 lesson without a mark", QStringLiteral("*Hello.#你好，世界。#0#*").toUtf8(), true},
        {"UTF-8 with one character", QStringLiteral("a é b").toUtf8(), true},
        {"random bytes", random, true},
        {"a cut GB18030 character", encodeGb18030(QStringLiteral("中文")).chopped(1), true},
        {"GB18030 text", encodeGb18030(QStringLiteral("*Hello.#你好，世界。#0#*")), false},
        {"GB18030 holding a replacement character", encodeGb18030(QStringLiteral("a\uFFFD中")),
         false},
        {"ASCII", QByteArray("*plain#text#*"), false},
    };
    for (const auto& c : cases) {
        const QString path = QStringLiteral("\\lesson.dat");
        QFile::remove(resolve(path));
        QFile::remove(resolve(path) + QStringLiteral(".damaged"));
        ASSERT_TRUE(writeBytes(path, c.bytes)) << c.name;
        QString text;
        ASSERT_TRUE(readTextFile(path, &text)) << c.name;
        ASSERT_TRUE(writeTextFile(path, text)) << c.name;
        QByteArray kept;
        EXPECT_EQ(readBytes(path + QStringLiteral(".damaged"), &kept), c.kept) << c.name;
        if (c.kept) {
            EXPECT_EQ(kept, c.bytes) << c.name;
        }
    }
}

TEST_F(TextFiles, HonoursByteOrderMarks) {
    ASSERT_TRUE(writeBytes(QStringLiteral("\\u8.txt"), QByteArray("\xEF\xBB\xBF") + "中文"));
    QString text;
    EXPECT_TRUE(readTextFile(QStringLiteral("\\u8.txt"), &text));
    EXPECT_EQ(text, QStringLiteral("中文"));
}

TEST_F(TextFiles, RichFilesKeepTheirRuns) {
    RichRun r;
    r.text = QStringLiteral("粗体 bold");
    r.bold = true;
    r.fontName = QStringLiteral("Arial");
    r.fontSize = 12;
    ASSERT_TRUE(writeRichFile(QStringLiteral("\\note.rtf"), {r}));
    QList<RichRun> runs;
    ASSERT_TRUE(readRichFile(QStringLiteral("\\note.rtf"), &runs));
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0], r);
    ASSERT_TRUE(writeTextFile(QStringLiteral("\\plain.txt"), QStringLiteral("纯文本")));
    ASSERT_TRUE(readRichFile(QStringLiteral("\\plain.txt"), &runs));
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0].text, QStringLiteral("纯文本"));
}

TEST(Gb18030Encoding, EveryBasicPlaneCharacterAndSurrogatesEncodeAsTheConverterDoes) {
    // Every character of the basic plane but the surrogates one by one, then texts that mix
    // ASCII, two- and four-byte codes, a character beyond the basic plane and a stray surrogate.
    QString all;
    for (char32_t c = 1; c <= 0xFFFF; ++c) {
        if (!QChar::isSurrogate(c)) {
            all.append(QChar(static_cast<char16_t>(c)));
        }
    }
    const QString texts[] = {
        all,
        QStringLiteral("my name is 中文€·ˉ"),
        QString::fromUtf8("\xF0\x9F\x98\x80 beyond the plane"),
        QString(QChar(0xD800)) + QStringLiteral("stray"),
    };
    for (const QString& text : texts) {
        QStringEncoder converter("GB18030");
        EXPECT_EQ(encodeGb18030(text), converter.encode(text)) << text.left(20).toStdString();
    }
}

TEST(Rtf, EveryCharacterOfTheBasicPlaneReadsBackAndFourByteCodesBecomeEscapes) {
    // Every basic-plane character but the surrogates, with line ends, tabs and braces between
    // them, then a stray surrogate in mid-text.
    QString all;
    for (char32_t c = 1; c <= 0xFFFF; ++c) {
        if (!QChar::isSurrogate(c) && c != u'\r' && c != u'\n') {
            all.append(QChar(static_cast<char16_t>(c)));
        }
        if (c % 500 == 0) {
            all.append(QStringLiteral("\r\n"));
        }
    }
    EXPECT_EQ(rtfToPlainText(plainTextToRtf(all)), all);
    // € has a two-byte code, U+00A5 a four-byte one.
    EXPECT_TRUE(plainTextToRtf(u"€").contains("\\'a2\\'e3"));
    EXPECT_TRUE(plainTextToRtf(u"¥").contains("\\u165?"));
    const QString stray = QStringLiteral("a") + QChar(0xDC00) + QStringLiteral("中");
    const QByteArray rtf = plainTextToRtf(stray);
    EXPECT_TRUE(rtf.contains("a\\'") && rtf.contains("\\'d6\\'d0")) << rtf.constData();
    EXPECT_TRUE(looksLikeRtf(rtf));
}

}  // namespace
}  // namespace platform::files
