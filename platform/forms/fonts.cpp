#include "platform/forms/fonts.h"

#include <QFontDatabase>

#include "platform/forms/phonetic_table.h"

namespace platform::forms {

namespace {

struct Substitution {
    const char16_t* name;
    const char* family;
};

// Program font name → installed family (first one present wins).
constexpr Substitution kSubstitutions[] = {
    {u"新宋体", "Noto Serif CJK SC"}, {u"宋体", "Noto Serif CJK SC"},
    {u"仿宋", "Noto Serif CJK SC"},   {u"微软雅黑", "Noto Sans CJK SC"},
    {u"Arial", "Liberation Sans"},    {u"Times New Roman", "Liberation Serif"},
};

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
    for (const auto& s : kSubstitutions) {
        const QString name = QString::fromUtf16(s.name);
        const QString family = QString::fromLatin1(s.family);
        if (families.contains(family)) {
            QFont::insertSubstitution(name, family);
        } else if (family.startsWith(QLatin1String("Noto"))) {
            QFont::insertSubstitution(name, QStringLiteral("Noto Sans CJK SC"));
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

QStringList installedFontNames() {
    installFontSubstitutions();
    QStringList names = QFontDatabase::families();
    for (const auto& s : kSubstitutions) {
        const QString name = QString::fromUtf16(s.name);
        // Qt keeps substitutes in lower case.
        const QStringList subs = QFont::substitutes(name);
        if (!subs.isEmpty() && names.contains(subs.constFirst(), Qt::CaseInsensitive) &&
            !names.contains(name)) {
            names.append(name);
        }
    }
    return names;
}

}  // namespace platform::forms
