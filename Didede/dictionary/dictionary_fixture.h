// Test fixture of the current word, the user word dictionary and the word study records: the
// grade books of the catalogue fixture with lesson 1 of the first course replaced by a lesson
// with new words, opened at start. Full-text labels: sentence 1 "Hello , Tom ." (1-4, boundary 5;
// Tom new), sentence 2 "I like apples ." (6-9, boundary 10; like and apples new, like spelled
// and chosen right), sentence 3 "The tree is tall ." (11-15, boundary 16; no new word, tree
// spelled right), sentence 4 "\" Yes ." (17-19, boundary 20; no new word).
#pragma once

#include "Didede/catalogue/catalogue_fixture.h"
#include "Didede/dictionary/word_data.h"

namespace Didede {

using namespace Qt::StringLiterals;

class WordTest : public CatalogueTest {
  public:
    // A word token: surface, dictionary form, mark, fill and choice results, empty rest.
    static QString token(const QString& surface, const QString& lemma, bool isNew = false,
                         const QString& fill = {}, const QString& choice = {}) {
        return surface + QLatin1Char('$') + lemma + QLatin1Char('$') +
               (isNew ? dictionary::kNewWordMark : QString()) + QLatin1Char('$') + fill +
               QLatin1Char('$') + choice + QStringLiteral("$$");
    }
    static QString sentence(const QStringList& tokens, int n) {
        return lessons::normaliseRecord(QLatin1Char('^') + tokens.join(QLatin1Char('^')) +
                                        QStringLiteral("^#中文%1#%1.5#%1.9#").arg(n));
    }
    static QStringList wordLesson() {
        const QString right = QStringLiteral("（拼写正确）");
        return {
            sentence(
                {token(u"Hello"_s, u"hello"_s), u","_s, token(u"Tom"_s, u"tom"_s, true), u"."_s},
                1),
            sentence(
                {token(u"I"_s, u"i"_s), token(u"like"_s, u"like"_s, true, right, u"（选择正确）"_s),
                 token(u"apples"_s, u"apple"_s, true), u"."_s},
                2),
            sentence({token(u"The"_s, u"the"_s), token(u"tree"_s, u"tree"_s, false, right),
                      token(u"is"_s, u"is"_s), token(u"tall"_s, u"tall"_s), u"."_s},
                     3),
            sentence({u"\""_s, token(u"Yes"_s, u"yes"_s), u"."_s}, 4),
        };
    }

  protected:
    // The window opened on the word lesson (or on `records`).
    Form1& onWords(const QStringList& records = wordLesson()) {
        writeAllCourses();
        writeLesson(course(1), 1, lessons::joinRecords(records));
        Form1& f = opened();
        return f;
    }
    // Forgets the word the start-up made current and the entry it added, so that a test's
    // lookups start from an empty dictionary.
    static void forgetStartWord(Form1& f) {
        f.WordData.clear();
        f.LastLookupWord = platform::runtime::Variant();
        f.LastCountedWord = platform::runtime::Variant();
        QFile::remove(platform::files::resolve(dictionary::kWordDataFile));
    }
    // Sentence n made current, then word `click` (0: none) chosen as a word click does.
    static void choose(Form1& f, int n, int click = 0) {
        f.f = n;
        f.ShowSentence();
        f.ClickWordIndex = click;
        f.GetWord();
    }
    static QString lib() { return common::readTextFile(dictionary::kWordDataFile); }
};

}  // namespace Didede
