/*
 * Splits phrase headwords and judges word endings by spelling alone, with no dictionary lookup and
 * no state kept between calls. A candidate stem is therefore only a guess and may be no word at
 * all, as "runn" from "running".
 */
#include "Didede/dictionary/word_forms.h"

namespace Didede::dictionary {

QStringList phraseParts(const QString& headword) {
    QChar separator;
    if (headword.contains(QLatin1Char('-'))) {
        separator = QLatin1Char('-');
    } else if (headword.contains(QLatin1Char(' '))) {
        separator = QLatin1Char(' ');
    } else {
        return {};
    }
    // The chosen separator is known to occur, so p1 is not negative. Two separators in a row leave
    // an empty part: "a--b" gives "a", "" and "b".
    const qsizetype p1 = headword.indexOf(separator);
    const qsizetype p2 = headword.indexOf(separator, p1 + 1);
    if (p2 < 0) {
        return {headword.left(p1), headword.mid(p1 + 1)};
    }
    return {headword.left(p1), headword.mid(p1 + 1, p2 - p1 - 1), headword.mid(p2 + 1)};
}

QStringList baseFormCandidates(const QString& word) {
    const qsizetype length = word.size();
    // One candidate: the word less `cut` characters, then `tail`; none when the cut is longer
    // than the word.
    QStringList candidates;
    auto add = [&](qsizetype cut, const char* tail = "") {
        // A cut as long as the word still passes and gives an empty stem: "s" yields "" from the
        // first cut and nothing from the other two.
        if (cut <= length) {
            candidates.append(word.left(length - cut) + QLatin1String(tail));
        }
    };
    if (word.endsWith(QLatin1String("ing"))) {
        add(3);
        add(3, "e");
        add(4);
    } else if (word.endsWith(QLatin1String("er"))) {
        add(2);
        add(2, "e");
        add(3, "y");
        add(3);
    } else if (word.endsWith(QLatin1String("est"))) {
        add(3);
        add(2);
        add(4, "y");
    } else if (word.endsWith(QLatin1Char('s'))) {
        add(1);
        add(2);
        add(3, "y");
    } else if (word.endsWith(QLatin1String("ed"))) {
        add(2);
        add(2, "e");
        add(3, "y");
        add(3);
    }
    return candidates;
}

QString wordFormName(const QString& written, const QString& meaning) {
    auto has = [&](const char* ending) {
        return written.endsWith(QLatin1String(ending)) ||
               written.contains(QLatin1String(ending) + QLatin1Char(' '));
    };
    QString name;
    if (has("d")) {
        name = QStringLiteral("过去式/分词");
    }
    // A later test overwrites the name, so the order of the tests is their priority: "looks tired"
    // passes the "d" test, then this one through the "s" before the blank, and keeps the name
    // given here.
    if (has("s")) {
        const bool verbFirst = meaning.startsWith(QLatin1Char('v'));
        name = verbFirst ? QStringLiteral("第三人称单数") : QStringLiteral("复数");
        if (meaning.contains(QLatin1Char('v')) && meaning.contains(QLatin1Char('n'))) {
            name = verbFirst ? QStringLiteral("第三人称单数/复数")
                             : QStringLiteral("复数/第三人称单数");
        }
    }
    if (has("ing")) {
        name = QStringLiteral("现在分词");
    }
    if (has("er")) {
        name = QStringLiteral("比较级");
    }
    if (has("est")) {
        name = QStringLiteral("最高级");
    }
    return name;
}

}  // namespace Didede::dictionary
