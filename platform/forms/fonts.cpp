#include "platform/forms/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>

#include "platform/forms/phonetic_table.h"

namespace platform::forms {

namespace {

struct Substitution {
    const char16_t* name;
    // Installed families in order of preference; the first one present wins.
    const char* families[2];
    // Whether the name counts as installed once a family of it is: only where the substitute
    // keeps the design's line height, so that the programs' choice of interface font (which
    // follows the installed names) never picks a font whose captions overflow their boxes.
    bool listed;
};

// Program font name → installed family. The Song and FangSong faces go to AR PL UMing, whose
// line is one em high as SimSun's is: a caption in 新宋体 9 pt fits a 180-twip box as designed.
// Noto Serif CJK draws the same characters 1.45 em high and stays the fallback. "微软雅黑" is
// drawn in Noto Sans CJK where a text asks for it, but is not reported as installed: the design
// boxes were measured in SimSun, and the interface-font pass would put Noto Sans (1.45 em) into
// them.
constexpr Substitution kSubstitutions[] = {
    {u"新宋体", {"AR PL UMing CN", "Noto Serif CJK SC"}, true},
    {u"宋体", {"AR PL UMing CN", "Noto Serif CJK SC"}, true},
    {u"仿宋", {"AR PL UMing CN", "Noto Serif CJK SC"}, true},
    {u"微软雅黑", {"Noto Sans CJK SC", nullptr}, false},
    {u"Arial", {"Liberation Sans", nullptr}, true},
    {u"Times New Roman", {"Liberation Serif", nullptr}, true},
};

// UMing draws "l" much like "1". Its companion face (fonts/song-latin.ttf, built into the program)
// holds only the half-width Latin characters, drawn so that l, I and 1 differ, and copies every
// number the layout measures from UMing: the line's ascent and descent at each size (one em at
// the sizes UMing has bitmaps for) and the half-em advance. Listed first, it gives the line's
// metrics and the Latin letters; UMing draws everything else.
constexpr char kSongFamily[] = "AR PL UMing CN";
constexpr char kSongLatinFamily[] = "Song Latin";
constexpr char kSongLatinFile[] = ":/platform/fonts/song-latin.ttf";

// Families with IPA glyphs, in order of preference, for the phonetic fonts.
const char* const kIpaFamilies[] = {"DejaVu Sans", "Noto Sans", "Liberation Sans"};

bool g_installed = false;

}  // namespace

void installFontSubstitutions() {
    if (g_installed) {
        return;
    }
    g_installed = true;
    const QStringList families = QFontDatabase::families();
    const bool songLatin =
        families.contains(QString::fromLatin1(kSongFamily)) &&
        QFontDatabase::addApplicationFont(QString::fromLatin1(kSongLatinFile)) >= 0;
    for (const auto& s : kSubstitutions) {
        const QString name = QString::fromUtf16(s.name);
        QString chosen;
        for (const char* family : s.families) {
            if (family != nullptr && families.contains(QString::fromLatin1(family))) {
                chosen = QString::fromLatin1(family);
                break;
            }
        }
        if (chosen.isEmpty() && QString::fromLatin1(s.families[0]).contains(QLatin1String("CJK"))) {
            chosen = QStringLiteral("Noto Sans CJK SC");
        }
        if (chosen == QLatin1String(kSongFamily) && songLatin) {
            QFont::insertSubstitutions(name, {QString::fromLatin1(kSongLatinFamily), chosen});
        } else if (!chosen.isEmpty()) {
            QFont::insertSubstitution(name, chosen);
        }
    }
    for (const char* phonetic : {"pron", "Kingsoft Phonetic Plain"}) {
        for (const char* ipa : kIpaFamilies) {
            if (families.contains(QString::fromLatin1(ipa))) {
                QFont::insertSubstitution(QString::fromLatin1(phonetic), QString::fromLatin1(ipa));
                break;
            }
        }
    }
}

QString drawingFamily(const QFont& font) {
    const QString family = QFontInfo(font).family();
    if (family == QLatin1String(kSongLatinFamily)) {
        return QString::fromLatin1(kSongFamily);
    }
    return family;
}

QFont toQFont(const Font& font) {
    installFontSubstitutions();
    QFont f(font.name);
    if (font.size > 0) {
        f.setPointSizeF(font.size);
    }
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikethrough);
    return f;
}

bool isPhoneticFont(const QString& fontName) {
    return fontName.compare(QLatin1String("pron"), Qt::CaseInsensitive) == 0 ||
           fontName.compare(QLatin1String("Kingsoft Phonetic Plain"), Qt::CaseInsensitive) == 0;
}

QString phoneticToIpa(const QString& text) {
    QString out = text;
    for (QChar& ch : out) {
        for (const auto& [stored, ipa] : kPhoneticTable) {
            if (ch.unicode() == stored) {
                ch = QChar(ipa);
                break;
            }
        }
    }
    return out;
}

QString displayText(const QString& text, const QString& fontName) {
    return isPhoneticFont(fontName) ? phoneticToIpa(text) : text;
}

namespace {

std::optional<QStringList>& fontListOverride() {
    static std::optional<QStringList> names;
    return names;
}

}  // namespace

FontListOverride::FontListOverride(QStringList names) : previous_(fontListOverride()) {
    fontListOverride() = std::move(names);
}

FontListOverride::~FontListOverride() {
    fontListOverride() = previous_;
}

QStringList installedFontNames() {
    if (fontListOverride()) {
        return *fontListOverride();
    }
    installFontSubstitutions();
    QStringList names = QFontDatabase::families();
    // The Latin companion is part of the Song faces, not a face to choose on its own.
    names.removeAll(QString::fromLatin1(kSongLatinFamily));
    for (const auto& s : kSubstitutions) {
        if (!s.listed) {
            continue;
        }
        const QString name = QString::fromUtf16(s.name);
        // Qt keeps substitutes in lower case.
        const QStringList subs = QFont::substitutes(name);
        // The last substitute is the installed face that draws the Chinese text.
        if (!subs.isEmpty() && names.contains(subs.constLast(), Qt::CaseInsensitive) &&
            !names.contains(name)) {
            names.append(name);
        }
    }
    return names;
}

}  // namespace platform::forms
