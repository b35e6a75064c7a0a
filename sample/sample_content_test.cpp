// Checks the generated program folders with the programs' own readers: every lesson parses,
// every sentence's start and end lie inside its sound, every word has its dictionary entry and
// its sound, and every page rectangle lies inside its page image over the word drawn there.
#include "sample/content.h"
#include "sample/generator.h"
#include "sample/interface_media.h"
#include "sample/lesson_notes.h"
#include "sample/lesson_sound.h"
#include "sample/page_image.h"
#include "sample/phonetic_chart.h"
#include "sample/sample_files.h"
#include "sample/sound_files.h"

#include "Didede/catalogue/book_list.h"
#include "Didede/catalogue/book_list_file.h"
#include "Didede/dictionary/dic_entry.h"
#include "Didede/dictionary/word_data.h"
#include "Didede/dictionary/word_levels.h"
#include "Didede/lessons/lesson_files.h"
#include "Didede/lessons/lesson_fixups.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/lessons/lesson_reference_for_tests.h"
#include "Didede/lessons/study_list.h"
#include "Didede/startup/setfile_format.h"
#include "Didede/startup/settings_files.h"
#include "common/records.h"
#include "lumeno/dictionary/word_dictionary.h"
#include "lumeno/phonetic/phonetic_cells.h"
#include "lumeno/shell/lesson_text.h"
#include "lumeno/shell/settings_ini.h"
#include "lumeno/shell/tips_file.h"
#include "lumeno/shell/user_list.h"
#include "platform/files/paths.h"
#include "platform/files/profile.h"
#include "platform/files/text_file.h"
#include "platform/media/engine.h"
#include "platform/media/sound_file.h"
#include "platform/runtime/numbers.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>

namespace {

namespace files = platform::files;
using sample::Lesson;

// Makes `folder` the program folder for the test's reads and restores the old one afterwards.
class ProgramFolder {
  public:
    // The old folder is saved in the member initialiser, which runs before the body sets the new
    // one; the other way round the destructor would restore the test's own folder.
    explicit ProgramFolder(const QString& folder) : previous_(files::programFolder()) {
        files::setProgramFolder(folder);
    }
    // Also runs when an ASSERT leaves the test early, so one failing test does not leave its
    // folder to the next. Nested objects undo themselves in reverse order.
    ~ProgramFolder() { files::setProgramFolder(previous_); }

  private:
    QString previous_;
};

// Uses EXPECT and not ASSERT, because gtest's fatal assertions can stand only in functions that
// return nothing. A read that fails is therefore recorded with its path, and the caller carries on
// with whatever text there is.
QString readText(const QString& programPath) {
    QString text;
    EXPECT_TRUE(files::readTextFile(programPath, &text)) << programPath.toStdString();
    return text;
}

std::string str(const QString& text) {
    return text.toStdString();
}

// The length of a sound file as the platform's reader gives it; -1 when it is no sound.
double soundSeconds(const QString& path) {
    // The -1 lets callers compare without a separate check: a file that cannot be read fails every
    // "longer than" test on its length.
    return platform::media::soundFileDuration(path).value_or(-1);
}

// The time a field holds, in milliseconds; -1 when it is no plain decimal number.
qint64 millisecondsOf(const QString& field) {
    bool ok = false;
    const double seconds = field.toDouble(&ok);
    // Rounded rather than cut off, since a decimal such as 1.001 has no exact double and its
    // product with 1000 may land just below 1001. "1.5" gives 1500, an empty field gives -1.
    return ok ? qint64(std::llround(seconds * 1000)) : -1;
}

// A span of a sentence checked against the length of its sound.
void expectSpanInside(const QString& start, const QString& end, double soundSeconds,
                      const std::string& where) {
    // A field that does not parse becomes -1 and cannot slip through: a bad start fails the check
    // against 0, and a bad end cannot be greater than any start.
    const qint64 startMs = millisecondsOf(start);
    const qint64 endMs = millisecondsOf(end);
    EXPECT_GE(startMs, 0) << where << " start " << str(start);
    EXPECT_LT(startMs, endMs) << where;
    // Here `soundSeconds` is the parameter, which hides the function of that name. The length is
    // cut to whole milliseconds, the stricter side: a sound of 7.0009 seconds allows an end of
    // 7000 and not 7001.
    EXPECT_LE(endMs, qint64(soundSeconds * 1000)) << where << " ends after its sound";
}

// What lumeno's lookup finds first: "$" word "[" exactly for a word in lower case, without regard
// to case for a word with a capital.
bool dictionaryHas(const QString& dictionary, const QString& word) {
    // The word must not be empty, as its first character is read. The "$" and "[" around it keep
    // the search to whole headwords: "look" is sought as "$look[", which "$looks[" does not match.
    const Qt::CaseSensitivity cs = word.front().isUpper() ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return dictionary.contains(QLatin1Char('$') + word + QLatin1Char('['), cs);
}

// ---------------------------------------------------------------------------------------------
// lumeno

class LumenoFolder : public ::testing::Test {
  protected:
    // gtest builds a new fixture object for every test, so the folder is set just before each test
    // body and put back just after it.
    ProgramFolder folder_{QStringLiteral(SAMPLE_LUMENO_DIR)};
};

// Lets Qt's own GIF reader judge the bytes that gifBytes writes, in two parts: small icons with a
// clear ground, compared pixel by pixel, and one larger picture with more colours than a GIF
// palette can hold.
TEST(SamplePictures, AGifWrittenForTheIconsReadsBackPixelForPixel) {
    for (const auto icon : {sample::DidedeIcon::Point, sample::DidedeIcon::Read,
                            sample::DidedeIcon::WordAdd, sample::DidedeIcon::SenRead}) {
        // Drawn on a clear ground, which the file keeps: the icons stand on the learner's
        // background colour, not on white squares.
        const QImage drawn = sample::didedeIconImage(icon).convertToFormat(QImage::Format_ARGB32);
        QImage read;
        ASSERT_TRUE(read.loadFromData(sample::gifBytes(drawn), "GIF"));
        // Both pictures must be in the same format before pixels are compared, as the reader may
        // hand back an indexed image.
        read = read.convertToFormat(QImage::Format_ARGB32);
        // Fatal, because the loops below read the same coordinates from both pictures.
        ASSERT_EQ(read.size(), drawn.size());
        int clear = 0, wrong = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb d = drawn.pixel(x, y);
                const QRgb r = read.pixel(x, y);
                // A GIF pixel is either clear or solid, so half-transparent edges must fall to one
                // side. Alpha 127 must come back wholly clear, its colour left unchecked; alpha
                // 128 must come back solid with its colour unchanged.
                if (qAlpha(d) < 128) {
                    ++clear;
                    wrong += qAlpha(r) == 0 ? 0 : 1;
                } else {
                    // The drawn pixel with its alpha raised to 255 is the expected one: 0x80112233
                    // must be read as 0xff112233. This asks for exact colours, so the solid
                    // colours of an icon must fit into the 256 entries of a GIF palette.
                    wrong += r == (d | 0xff000000u) ? 0 : 1;
                }
            }
        }
        // Without a clear pixel the transparent branch would never have been tried, and an icon
        // drawn on a solid ground would pass.
        EXPECT_GT(clear, 0) << "a ground around the sign";
        EXPECT_EQ(wrong, 0) << "pixels read back otherwise than drawn";
    }
    // A picture larger than one run between two clear codes.
    QImage large(100, 40, QImage::Format_RGB32);
    for (int y = 0; y < large.height(); ++y) {
        for (int x = 0; x < large.width(); ++x) {
            // Over 100 columns and 40 rows the steps of 7 and 13 never repeat a value modulo 256,
            // which makes 4000 different colours. The writer therefore has to reduce them to a
            // palette, and the codes have little repetition to shorten them.
            large.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, 128));
        }
    }
    QImage read;
    ASSERT_TRUE(read.loadFromData(sample::gifBytes(large), "GIF"));
    EXPECT_EQ(read.size(), large.size());
    // Reducing to 256 colours loses some, so the yardstick is not the drawn picture but Qt's own
    // reduction of it; the writer has to reduce in the same way. Both sides end in RGB32, so
    // colours are compared and not palette positions.
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32),
              large.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither)
                  .convertToFormat(QImage::Format_RGB32));
}

TEST_F(LumenoFolder, UserListIsAsInstalled) {
    const lumeno::UserList users(readText(lumeno::kUserInfoFile));
    // The whole list is compared, so an additional user would fail as well. Fatal, because the
    // next line asks for the password of user 0.
    ASSERT_EQ(users.names(), QStringList{lumeno::kDefaultUserName});
    EXPECT_TRUE(users.storedPassword(0).isEmpty());
    EXPECT_EQ(readText(lumeno::kUserIndexFile), QStringLiteral("0"));
    EXPECT_EQ(readText(lumeno::kUserAutoFile), QStringLiteral("0")) << "automatic login is off";
    EXPECT_EQ(readText(sample::kMasterReviewFile), QStringLiteral("^"));
    EXPECT_EQ(readText(sample::lumenoReviewPath(lumeno::kDefaultUserName)), QStringLiteral("^"));
}

TEST_F(LumenoFolder, SettingsHoldEveryKeyForMasterAndDefaultUser) {
    for (const QString& path :
         {lumeno::kMasterSettingsFile, lumeno::settingsPath(lumeno::kDefaultUserName)}) {
        // Walks the program's own table of keys for both files, so a key added to that table is
        // checked here without a change to this test.
        for (const lumeno::SettingsKey& key : lumeno::settingsKeys()) {
            // Compared as a QByteArray, so the characters count and not the address of the text.
            const bool title = QByteArray(key.key) == "名称";
            // "?" is the fallback for a key that is not in the file, which makes an absent key
            // look different from one stored empty. Only the title differs from the table's master
            // value: it has to name the first sample lesson.
            EXPECT_EQ(files::readProfileString(path, QString::fromUtf8(key.section),
                                               QString::fromUtf8(key.key), QStringLiteral("?")),
                      title ? sample::sampleLessonTitle(1, 1) : QString::fromUtf8(key.masterValue))
                << str(path) << " [" << key.section << "] " << key.key;
        }
    }
}

// Spells the expected values out, where the test above takes them from the generator's own
// functions; a change that moved both the file and those functions would still be noticed here.
TEST_F(LumenoFolder, MasterSettingsOpenTheFirstSampleLesson) {
    EXPECT_EQ(files::readProfileString(lumeno::kMasterSettingsFile, QStringLiteral("课程"),
                                       QStringLiteral("书本")),
              QStringLiteral("1"));
    EXPECT_EQ(files::readProfileString(lumeno::kMasterSettingsFile, QStringLiteral("课程"),
                                       QStringLiteral("课文")),
              QStringLiteral("1"));
    EXPECT_EQ(files::readProfileString(lumeno::kMasterSettingsFile, QStringLiteral("课程"),
                                       QStringLiteral("名称")),
              QStringLiteral("Lesson 1 A new friend 新朋友"));
}

// Holds each lesson file against the content it was generated from, and the two spans of each
// sentence against the lengths of the British and the American recording. The file is read and
// parsed by lumeno's own code, so it has to be acceptable to the program and not just to the
// generator.
TEST_F(LumenoFolder, EveryLessonParsesAndItsTimesLieInsideItsSounds) {
    int lessons = 0;
    for (const sample::LumenoBook& book : sample::lumenoBooks()) {
        for (const Lesson& lesson : book.lessons) {
            // A lesson without sentences has only its place in the list of titles, so no text or
            // sound is looked for.
            if (lesson.sentences.empty()) {
                continue;
            }
            ++lessons;
            const std::string where =
                "book " + std::to_string(book.number) + " lesson " + std::to_string(lesson.number);
            QString text;
            ASSERT_TRUE(
                lumeno::readLessonFile(lumeno::lessonMasterPath(book.number, lesson.number), &text))
                << where;
            const lumeno::LessonText parsed(text);
            EXPECT_TRUE(lumeno::isUsableLessonText(text)) << where;
            // Fatal, because the loop below uses the parsed sentence number as an index into the
            // lesson's own sentences.
            ASSERT_EQ(parsed.sentenceCount(), int(lesson.sentences.size())) << where;
            const double british = soundSeconds(files::resolve(
                QStringLiteral("\\sound\\%1\\%2.mp3").arg(book.number).arg(lesson.number)));
            // Book 2, lesson 1 gives "\sound\第2册\II-01.mp3". The Roman numeral is picked by
            // position, so the book number must be 1 to 4, and the "0" is part of the pattern, so
            // the lesson number must have one digit.
            const QString americanPath =
                QStringLiteral("\\sound\\第%1册\\%2-0%3.mp3")
                    .arg(book.number)
                    .arg(QStringList{"I", "II", "III", "IV"}[book.number - 1])
                    .arg(lesson.number);
            const double american = soundSeconds(files::resolve(americanPath));
            // An unreadable sound has the length -1 and stops the test here, before every span of
            // the lesson would be reported as too long.
            ASSERT_GT(british, 0) << where << " has no British sound";
            ASSERT_GT(american, 0) << where << " has no American sound at " << str(americanPath);
            // Starts at 0 and is compared with "greater than", so even the first sentence has to
            // begin after some silence, and each later one after the end of the sentence before
            // it.
            qint64 previousEnd = 0;
            // The parsed sentences are numbered from 1 and the generator's vector from 0, hence
            // the k - 1 below.
            for (int k = 1; k <= parsed.sentenceCount(); ++k) {
                const lumeno::LessonSentence sentence = parsed.sentence(k);
                const std::string at = where + " sentence " + std::to_string(k);
                // The adult books end each English field with a blank, as their lessons do, so
                // that a page setting the sentences one after another parts them.
                const QString blank = book.number >= 2 ? QStringLiteral(" ") : QString();
                EXPECT_EQ(sentence.english,
                          QString::fromUtf8(lesson.sentences[size_t(k - 1)].english) + blank)
                    << at;
                EXPECT_EQ(sentence.chinese,
                          QString::fromUtf8(lesson.sentences[size_t(k - 1)].chinese))
                    << at;
                EXPECT_EQ(sentence.currentScore(), QStringLiteral("000")) << at;
                // A note means the same after a study window rewrites the record (a dictation's
                // score): a sentence keeps or lacks its note icon as before.
                EXPECT_EQ(lumeno::LessonSentence::fromRecord(sentence.rewrittenRecord()).note,
                          sentence.note)
                    << at << ": note \"" << str(sentence.note) << "\"";
                // The two recordings have lengths of their own, so each span is measured against
                // the sound that it belongs to.
                expectSpanInside(sentence.britishStart, sentence.britishEnd, british, at);
                expectSpanInside(sentence.americanStart, sentence.americanEnd, american, at);
                EXPECT_GT(millisecondsOf(sentence.britishStart), previousEnd) << at;
                previousEnd = millisecondsOf(sentence.britishEnd);
            }
            // Only the lessons that the program lists as copied for a user are expected in the
            // default user's folder, and such a copy must equal the master text character for
            // character.
            if (lumeno::lessonsCopiedForBook(book.number).contains(lesson.number)) {
                QString copy;
                ASSERT_TRUE(lumeno::readLessonFile(
                    lumeno::lessonUserPath(lumeno::kDefaultUserName, QString::number(book.number),
                                           QString::number(lesson.number)),
                    &copy))
                    << where << ": the default user has no copy";
                EXPECT_EQ(copy, text) << where;
            }
        }
    }
    // Proves that the loops did work: were the sentences lost from the content, every lesson would
    // be skipped and nothing above would fail.
    EXPECT_EQ(lessons, 8);
}

TEST_F(LumenoFolder, TitlesNameEachLessonWithItsNumberAsSecondWord) {
    for (const sample::LumenoBook& book : sample::lumenoBooks()) {
        const QString text = readText(sample::lessonTitlesPath(book.number));
        ASSERT_TRUE(text.startsWith(QLatin1Char('^')) && text.endsWith(QLatin1Char('^')))
            << "book " << book.number;
        // The outer marks are taken off first, as splitting with them would give an empty title at
        // each end: "^Lesson 1 A^Lesson 2 B^" becomes exactly two titles.
        const QStringList titles = text.mid(1, text.size() - 2).split(QLatin1Char('^'));
        // Counts all lessons of the book, those without sentences included, since each has a
        // title.
        ASSERT_EQ(titles.size(), qsizetype(book.lessons.size())) << "book " << book.number;
        for (int i = 0; i < titles.size(); ++i) {
            // Takes the second word alone: "Lesson 1 A new friend" gives "1". It is compared with
            // the place in the list, so the titles must stand in order with no number left out.
            EXPECT_EQ(titles[i].section(QLatin1Char(' '), 1, 1), QString::number(i + 1))
                << str(titles[i]);
        }
    }
}

// Looks words up as lumeno does, with its entry finder, its sound path and its phrase search, and
// then checks the additional sound files from the side of the dictionary. The counters make sure
// that the less direct ways of finding a word were really taken.
TEST_F(LumenoFolder, EveryWordHasADictionaryEntryAndASound) {
    QString dictionary;
    ASSERT_TRUE(lumeno::ReadWordDictionary(&dictionary));
    // With a "$" at both ends every entry lies between two marks, which the searches for "$" and a
    // headword rely on.
    ASSERT_TRUE(dictionary.startsWith(QLatin1Char('$')) && dictionary.endsWith(QLatin1Char('$')));
    int byEndingRule = 0;
    int phrases = 0;
    for (const sample::LumenoBook& book : sample::lumenoBooks()) {
        for (const Lesson& lesson : book.lessons) {
            for (const sample::Sentence& sentence : lesson.sentences) {
                const QStringList words = sample::wordsOf(sample::plainEnglish(sentence.english));
                for (qsizetype i = 0; i < words.size(); ++i) {
                    // As the word card finds it: its own entry or its base form's.
                    const lumeno::WordEntry entry = lumeno::FindWordEntry(dictionary, words[i]);
                    // Fatal, because the headword of the entry names the sound and the phrase that
                    // are looked for next.
                    ASSERT_TRUE(entry.found()) << "no entry for " << str(words[i]);
                    // Adds 1 for a word that was found although it has no entry of its own, such
                    // as "looks" by way of "look".
                    byEndingRule += !dictionaryHas(dictionary, words[i]);
                    // The sound belongs to the headword and not to the form in the sentence, so
                    // "looks" needs the sound of "look".
                    const QString sound = lumeno::WordCardSoundPath(entry.headword());
                    // A tenth of a second refuses a file that opens but holds next to nothing, as
                    // well as one that cannot be read, whose length is -1.
                    EXPECT_GT(soundSeconds(files::resolve(sound)), 0.1)
                        << "no sound for " << str(words[i]) << " at " << str(sound);
                    // The last word of a sentence has none after it to form a phrase with. For the
                    // others the headword is joined with the next word as written, so "looks at"
                    // is tried as "look at".
                    if (i + 1 < words.size()) {
                        phrases += lumeno::FindTwoWordPhrase(dictionary, entry.headword(),
                                                             QStringLiteral(" "), words[i + 1])
                                       .found();
                    }
                }
            }
        }
    }
    // Lower bounds and not exact counts, so sentences can be added to the lessons without a change
    // here, while a rule that no word uses any more is noticed.
    EXPECT_GE(byEndingRule, 3);  // looks, photos, quickly
    EXPECT_GE(phrases, 2);       // "look at" after "looks", and the phrases of the drills
    int keyed = 0;
    // Goes through all dictionary words, not just those in lessons, and wants three files for each
    // word that has a keyed name: the keyed sound, its spare and the plain spare.
    for (const sample::DictionaryWord& word : sample::dictionaryWords()) {
        const QString headword = QString::fromUtf8(word.headword);
        if (sample::lumenoKeyedSoundName(headword).isEmpty()) {
            continue;  // a keyed name that is no file name: no program can find that sound
        }
        ++keyed;
        EXPECT_GT(soundSeconds(files::resolve(sample::lumenoKeyedWordSoundPath(headword))), 0.1)
            << "no keyed sound for " << word.headword;
        EXPECT_GT(soundSeconds(files::resolve(sample::lumenoKeyedSpareWordSoundPath(headword))),
                  0.1)
            << "no keyed spare sound for " << word.headword;
        EXPECT_GT(soundSeconds(files::resolve(sample::lumenoSpareWordSoundPath(headword))), 0.1)
            << "no spare sound for " << word.headword;
    }
    // The loop skips words without a keyed name, so this makes sure that it did not skip nearly
    // all of them.
    EXPECT_GT(keyed, 100);
    for (const char* phrase : sample::phrases()) {
        EXPECT_TRUE(dictionaryHas(dictionary, QString::fromUtf8(phrase))) << phrase;
        // A phrase has to stand in two places, as an entry of the dictionary and between two "$"
        // in the phrase list, where no phonetic follows it.
        EXPECT_TRUE(readText(sample::kPhraseListFile)
                        .contains(QLatin1Char('$') + QString::fromUtf8(phrase) + QLatin1Char('$')))
            << phrase;
    }
}

TEST_F(LumenoFolder, EveryEntryHasAPhoneticInThePhoneticFontLetters) {
    const QString dictionary = readText(sample::kWordDictionaryFile);
    // Without its outer marks the text splits into exactly one piece per entry, so the count below
    // also shows that no meaning contains a "$".
    const QStringList entries = dictionary.mid(1, dictionary.size() - 2).split(QLatin1Char('$'));
    EXPECT_EQ(entries.size(), qsizetype(sample::dictionaryWords().size()));
    for (const QString& entry : entries) {
        const qsizetype open = entry.indexOf(QLatin1Char('['));
        const qsizetype close = entry.indexOf(QLatin1Char(']'));
        // `open` above 0 means that the headword is not empty. An absent bracket gives -1 and
        // fails here, before the positions are used to cut the entry up.
        ASSERT_TRUE(open > 0 && close > open) << str(entry);
        const QString phonetic = entry.mid(open + 1, close - open - 1);
        EXPECT_FALSE(phonetic.isEmpty()) << str(entry);
        for (const QChar c : phonetic) {
            // The phonetic is stored as plain printable ASCII, blank to "~", which the font shows
            // as phonetic signs. An IPA letter such as "æ" left unconverted lies above that range
            // and fails.
            EXPECT_TRUE(c.unicode() >= 0x20 && c.unicode() < 0x7f)
                << str(entry) << ": the phonetic font has no letter for " << str(QString(c));
        }
        EXPECT_FALSE(entry.mid(close + 1).isEmpty()) << str(entry) << " has no meaning";
    }
    // Pins one entry letter by letter, as the loop above accepts any printable letters, wrong ones
    // included.
    EXPECT_TRUE(dictionary.contains(QStringLiteral("$bag[bQg]"))) << "bag is not as stored";
}

TEST_F(LumenoFolder, EveryStudyWindowHasTips) {
    // The program counts its tips files from 1 and the generator's lists from 0, so file 1 is
    // compared with list 0.
    for (int helpIndex = 1; helpIndex <= 7; ++helpIndex) {
        // Read as the tips window reads them.
        QString text;
        ASSERT_TRUE(lumeno::ReadTipsFile(helpIndex, &text)) << helpIndex;
        EXPECT_TRUE(lumeno::IsWellFormedTips(text)) << helpIndex;
        QStringList expected;
        for (const char* tip : sample::studyTips()[size_t(helpIndex - 1)]) {
            expected << QString::fromUtf8(tip);
        }
        // The count and the list come from separate functions of the program, so both are checked
        // against the same expected tips.
        EXPECT_EQ(lumeno::CountTips(text), expected.size()) << helpIndex;
        EXPECT_EQ(lumeno::TipsOf(text), expected) << helpIndex;
    }
}

TEST_F(LumenoFolder, InterfaceFilesThePartsLoadExist) {
    for (const char* path : {"\\Bitmap\\o.bmp", "\\Bitmap\\t.bmp", "\\Bitmap\\checked.bmp",
                             "\\Bitmap\\unchecked.bmp"}) {
        // An image is null when its file is absent and also when Qt cannot decode it, so this
        // covers both.
        EXPECT_FALSE(QImage(files::resolve(QString::fromUtf8(path))).isNull()) << path;
    }
    QByteArray page;
    EXPECT_TRUE(files::readBytes(QStringLiteral("\\wmp.htm"), &page));
    EXPECT_TRUE(page.contains("libmpv"));
    EXPECT_TRUE(files::readBytes(QStringLiteral("\\word.htm"), &page));
    // Searched as raw bytes, so the page has to hold the heading in the same encoding as this
    // source file.
    EXPECT_TRUE(page.contains("过去式/过去分词"));
    for (const char* path : {"\\soundeffect\\moudown.wav", "\\soundeffect\\mouup.wav",
                             "\\soundeffect\\Type.wav", "\\soundeffect\\SenDone.wav",
                             "\\Windows\\media\\type.wav", "\\Windows\\media\\wright.wav"}) {
        EXPECT_GT(soundSeconds(files::resolve(QString::fromUtf8(path))), 0) << path;
    }
    // The recorder's file: short and silent.
    const double recorder = soundSeconds(files::resolve(QStringLiteral("\\Recorder.wav")));
    EXPECT_GT(recorder, 0);
    EXPECT_LT(recorder, 1);
}

TEST_F(LumenoFolder, EveryCellOfThePhoneticChartHasItsSoundInsideTheProgramFolder) {
    // Ends with a slash so that only paths below the folder match: "/a/lumeno2/x" also starts with
    // "/a/lumeno". Canonical paths have their symbolic links resolved, so a link that leads out of
    // the folder is caught too.
    const QString root = QDir(files::programFolder()).canonicalPath() + QLatin1Char('/');
    for (const lumeno::PhoneticCell& cell : lumeno::PhoneticCells()) {
        // Adds the cell's number to every failure message in this round of the loop.
        SCOPED_TRACE(cell.number);
        const QString path = files::resolve(QString::fromUtf8(cell.sound));
        ASSERT_FALSE(path.isEmpty());
        const QFileInfo info(path);
        ASSERT_TRUE(info.isFile());
        EXPECT_TRUE(info.canonicalFilePath().startsWith(root)) << str(info.canonicalFilePath());
        EXPECT_GT(soundSeconds(path), 0.1);
    }
    // 47 sounds for 48 cells: e and ə share one.
    EXPECT_EQ(sample::phoneticSounds().size(), 47u);
    // Checks the size of the picture on disk; what is drawn in it is tested on a fresh picture in
    // the next test.
    const QImage chart(files::resolve(lumeno::kPhoneticChartPicture));
    EXPECT_EQ(chart.width(), lumeno::kPhoneticChartPictureWidth);
    EXPECT_EQ(chart.height(), lumeno::kPhoneticChartPictureHeight);
}

// Needs no program folder, since the picture is drawn in memory. Each cell is judged by counting
// dark and light pixels, which shows that something is drawn there but not which symbol.
TEST(SamplePictures, ThePhoneticChartDrawsASymbolInEveryCell) {
    const QImage chart = sample::phoneticChartImage();
    ASSERT_EQ(chart.size(), QSize(540, 450));
    for (const lumeno::PhoneticCell& cell : lumeno::PhoneticCells()) {
        // The cell's middle holds the dark ink of its symbol on the light button.
        const QRect middle(int(cell.left / 15 + cell.width / 15 / 4),
                           int(cell.top / 15 + cell.height / 15 / 4), int(cell.width / 15 / 2),
                           int(cell.height / 15 / 2));
        int dark = 0;
        int light = 0;
        // QRect's bottom and right are the last row and column inside the rectangle, so "<="
        // covers it exactly.
        for (int y = middle.top(); y <= middle.bottom(); ++y) {
            for (int x = middle.left(); x <= middle.right(); ++x) {
                const int grey = qGray(chart.pixel(x, y));
                dark += grey < 80 ? 1 : 0;
                light += grey > 220 ? 1 : 0;
            }
        }
        EXPECT_GT(dark, 3) << cell.number;
        // The second check is needed because the board counts as dark too: its green has the grey
        // value 79, below the limit of 80. A cell without its button would pass the first check
        // but has no light pixels, while the button's fill has a grey value of 249.
        EXPECT_GT(light, dark) << cell.number;
    }
}

// ---------------------------------------------------------------------------------------------
// Didede

class DidedeFolder : public ::testing::Test {
  protected:
    ProgramFolder folder_{QStringLiteral(SAMPLE_DIDEDE_DIR)};
};

// Checks the Didede folder as a whole: the book list and study list of each course, the pictures,
// the notebooks, the settings that decide how it starts, the recorder's file and the help page.
// Lists are compared with ones rebuilt from the content, by the program's own functions.
TEST_F(DidedeFolder, EightCoursesWithBookListsStudyListsAndASettingsFileOfSentenceBrowse) {
    // Fatal, because the first and last course are taken from the list without a further check.
    ASSERT_EQ(sample::didedeCourses().size(), 8u);
    EXPECT_STREQ(sample::didedeCourses().front().name, "三年级上册点读版");
    EXPECT_STREQ(sample::didedeCourses().back().name, "六年级下册点读版");
    QStringList cartoons;
    for (const sample::Lesson& lesson : sample::didedeAnimatedLessons()) {
        cartoons << QString::fromUtf8(lesson.title);
    }
    ASSERT_EQ(cartoons.size(), 2);
    // The animated edition is a course of its own: its book list holds the cartoons, and its
    // study list is made when it is first opened.
    const QString animated = QString::fromUtf8(sample::kDidedeAnimatedCourse);
    const auto animatedList = Didede::catalogue::readBookListFile(animated);
    ASSERT_TRUE(animatedList);
    EXPECT_EQ(Didede::catalogue::bookListTitles(*animatedList), cartoons);
    // An empty result is what is wanted: there must be no study list yet.
    EXPECT_FALSE(Didede::lessons::readStudyListFile(animated));
    for (const sample::DidedeCourse& course : sample::didedeCourses()) {
        const QString name = QString::fromUtf8(course.name);
        const auto bookList = Didede::catalogue::readBookListFile(name);
        ASSERT_TRUE(bookList) << course.name;
        const QStringList titles = Didede::catalogue::bookListTitles(*bookList);
        QStringList expected;
        for (const sample::Lesson& lesson : course.lessons) {
            expected << QString::fromUtf8(lesson.title);
        }
        // The last course lists its animated edition's entry and cartoons after its lessons.
        if (&course == &sample::didedeCourses().back()) {
            expected << QString::fromUtf8(sample::kDidedeAnimatedCourse) << cartoons;
        }
        EXPECT_EQ(titles, expected) << course.name;
        // The last course has never been opened: the program makes its study list.
        if (&course == &sample::didedeCourses().back()) {
            EXPECT_FALSE(Didede::lessons::readStudyListFile(name)) << course.name;
        } else {
            // A run of the program on this folder stamps the first-study date of the lesson it
            // opens and saves its study figures; the list is otherwise as made.
            QString list = Didede::lessons::readStudyListFile(name).value_or(QString());
            for (const QString& title : titles) {
                for (const auto field :
                     {Didede::lessons::kStudyFirstDate, Didede::lessons::kStudyShare,
                      Didede::lessons::kStudyAverage}) {
                    // Empties the three fields for every title, so that only what a run of the
                    // program leaves alone takes part in the comparison below. The list in memory
                    // is changed, not the file.
                    list = Didede::lessons::setStudyListField(list, title, field, {});
                }
            }
            EXPECT_EQ(list, Didede::lessons::buildStudyList(titles)) << course.name;
        }
    }
    for (const char* picture :
         {"\\Bitmap\\tree_course.bmp", "\\Bitmap\\tree_lesson.bmp", "\\Bitmap\\logo.ico",
          "\\Bitmap\\Point.gif", "\\Bitmap\\Read_0.gif", "\\Bitmap\\WordAdd.gif",
          "\\Bitmap\\SenRead.gif", "\\Bitmap\\EnglishCheck_0.jpg", "\\Bitmap\\EnglishCheck_1.jpg",
          "\\Bitmap\\ChineseCheck_0.jpg", "\\Bitmap\\ChineseCheck_1.jpg", "\\Bitmap\\op.ico",
          "\\Bitmap\\ddj.ico"}) {
        // These are BMP, ICO, GIF and JPEG files, so the test also needs Qt's readers for those
        // formats.
        EXPECT_FALSE(QImage(files::resolve(QString::fromUtf8(picture))).isNull()) << picture;
    }
    const auto notebooks = Didede::catalogue::readBookListFile(QStringLiteral("我的笔记本"));
    ASSERT_TRUE(notebooks) << "the notebook course has no book list";
    EXPECT_EQ(Didede::catalogue::bookListLessonCount(*notebooks), 20);
    // The settings file, as the program saves it, opens sentence browse, which reads each
    // sentence three times with a pause of two seconds, and a click on the page or the full text
    // plays its sentence (value 14 at least 1); the recorder's file is short and silent.
    const auto settings = Didede::startup::readSetFile();
    // Fatal, because the settings are dereferenced in all the checks that follow.
    ASSERT_TRUE(settings) << "the settings file";
    // The positions are worked out once from the text and then used to pick values by number; they
    // belong to this text and would not suit a changed one.
    const auto positions = Didede::startup::findSetFilePositions(*settings);
    // The values are compared as stored text, so "2" and "2.0" would differ. A value that cannot
    // be found is an empty optional, which equals no text and so fails.
    EXPECT_EQ(Didede::startup::setFileValue(*settings, positions, 3), QStringLiteral("2"));
    EXPECT_EQ(Didede::startup::setFileValue(*settings, positions, 10), QStringLiteral("3"));
    EXPECT_EQ(Didede::startup::setFileValue(*settings, positions, 11), QStringLiteral("2000"));
    // The writing sub-mode is the dictation test (value 33), which reads each sentence twice.
    EXPECT_EQ(Didede::startup::setFileValue(*settings, positions, 33), QStringLiteral("2"));
    EXPECT_EQ(Didede::startup::setFileValue(*settings, positions, 12), QStringLiteral("2"));
    EXPECT_EQ(Didede::startup::setFileValue(*settings, positions, 13), QStringLiteral("2000"));
    // The mini window reads each sentence once, one second apart, and goes on.
    EXPECT_EQ(Didede::startup::setFileValue(*settings, positions, 43), QStringLiteral("1"));
    EXPECT_EQ(Didede::startup::setFileValue(*settings, positions, 44), QStringLiteral("1000"));
    // Chinese read-aloud off: the modes that read on go on after their repeats.
    EXPECT_EQ(Didede::startup::setFileValue(*settings, positions, 124), QStringLiteral("0"));
    // Sentence browse plays on, and at the lesson's end into the next lesson.
    EXPECT_EQ(Didede::startup::setFileValue(*settings, positions, 25), QStringLiteral("1"));
    EXPECT_EQ(Didede::startup::setFileValue(*settings, positions, 73), QStringLiteral("True"));
    // The only value read as a number, since any amount from 1 upwards serves and not one fixed
    // text.
    EXPECT_GE(platform::runtime::val(
                  Didede::startup::setFileValue(*settings, positions, 14).value_or(QString())),
              1);
    // New words are highlighted (value 138 "2") in the design's red (value 28), which is also
    // the colour the highlight comes back in after another display (value 140): an unset colour
    // would equal the black of every word label.
    EXPECT_EQ(Didede::startup::setFileValue(*settings, positions, 28), QStringLiteral("255"));
    EXPECT_EQ(Didede::startup::setFileValue(*settings, positions, 138), QStringLiteral("2"));
    EXPECT_EQ(Didede::startup::setFileValue(*settings, positions, 140), QStringLiteral("255"));
    const double recorder = soundSeconds(files::resolve(QStringLiteral("\\Recorder.wav")));
    EXPECT_GT(recorder, 0);
    EXPECT_LT(recorder, 1);
    // The local help page of "常见问题".
    QFile help(files::resolve(QStringLiteral("\\SETTING\\question.htm")));
    // Opened directly and not by readText, as the page is HTML whose bytes are taken as UTF-8
    // here.
    ASSERT_TRUE(help.open(QIODevice::ReadOnly)) << "the help page";
    EXPECT_TRUE(QString::fromUtf8(help.readAll()).contains(QStringLiteral("常见问题")));
}

TEST_F(DidedeFolder, TheProgramSettingsNameFourWebDictionariesWithHttpsBases) {
    const QString file = QStringLiteral("\\program.ini");
    const QString section = QStringLiteral("网络词典");
    const QStringList bases = {
        QStringLiteral("https://dict.cn/"),
        QStringLiteral("https://cn.bing.com/dict/search?q="),
        QStringLiteral("https://dictionary.cambridge.org/dictionary/english-chinese-simplified/"),
        QStringLiteral("https://dict.youdao.com/search?q="),
    };
    // Twelve keys make three for each of the four dictionaries. Fatal, because a wrong count means
    // that the section is not the one checked below.
    ASSERT_EQ(files::profileKeys(file, section).size(), 12);
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        // Builds the key's stem, "词典1" for the first; the endings for name and address are added
        // below. The bases are numbered from 0, hence i - 1.
        const QString key = QStringLiteral("词典%1").arg(i);
        EXPECT_FALSE(
            files::readProfileString(file, section, key + QStringLiteral("名称")).isEmpty());
        EXPECT_EQ(files::readProfileString(file, section, key + QStringLiteral("网址")),
                  bases[i - 1]);
    }
    EXPECT_EQ(files::readProfileString(file, section, QStringLiteral("词典2后缀")),
              QStringLiteral("&mkt=zh-CN"));
}

// Collects the words of all lessons first and then asks that every list has words and that each of
// them occurs in a lesson.
TEST_F(DidedeFolder, TheWordLevelListsGiveEveryLevelAndClassAWordOfTheLessons) {
    const Didede::dictionary::WordLevelLists lists = Didede::dictionary::readWordLevelFile();
    QSet<QString> lessonWords;
    for (const sample::DidedeCourse& course : sample::didedeCourses()) {
        for (const Lesson& lesson : course.lessons) {
            for (const sample::Sentence& sentence : lesson.sentences) {
                for (const QString& word : sample::wordsOf(QString::fromUtf8(sentence.english))) {
                    // Stored in lower case, while the words of the lists are looked up as they
                    // stand, so a list entry with a capital would fail.
                    lessonWords.insert(word.toLower());
                }
            }
        }
    }
    for (std::size_t i = 0; i < lists.size(); ++i) {
        SCOPED_TRACE(i);
        // The empty pieces before the first and after the last "$" are dropped, so what remains
        // are the words themselves.
        const QStringList words = lists[i].split(QLatin1Char('$'), Qt::SkipEmptyParts);
        ASSERT_FALSE(words.isEmpty());
        for (const QString& word : words) {
            EXPECT_TRUE(lessonWords.contains(word)) << word.toStdString();
        }
    }
    for (const QString& list : lists) {
        // Sought with its marks, so that a longer word containing "pencil" would not count.
        EXPECT_FALSE(list.contains(QStringLiteral("$pencil$"))) << "one word in no list";
    }
    // Gives the check above its meaning: a word that is in no list proves something only when it
    // does occur in the lessons.
    EXPECT_TRUE(lessonWords.contains(QStringLiteral("pencil")));
}

TEST_F(DidedeFolder, TheFirstLessonsWordsHaveDictionaryEntriesButSam) {
    namespace dictionary = Didede::dictionary;
    // An absent file gives an empty text without a recorded failure, because having no entry is
    // the right result for "Sam". Calling readText straight away would fail the test there.
    const auto entryOf = [](const QString& word) {
        const QString path = dictionary::dicEntryFile(word);
        return platform::files::fileExists(path) ? readText(path) : QString();
    };
    // Every tag, the inline codes and an example without its own translation.
    const QString goodbye = entryOf(QStringLiteral("Goodbye"));
    // Searches one entry for every kind of tag and inline code, so this entry alone gives the
    // program's card an example of each to show.
    for (const char16_t* tag :
         {u"<单词原型>", u"<词典音标>", u"<单词词性>", u"<预解释>", u"<解释项>", u"<例句原型>",
          u"<例句解释>", u"<词性变化>", u"<常用词组>", u"<习惯用语>", u"(&I{", u"})", u"&D", u"&B",
          u"[&X{", u"}]"}) {
        EXPECT_TRUE(goodbye.contains(QString::fromUtf16(tag)))
            << QString::fromUtf16(tag).toStdString();
    }
    // Fewer translations than examples means that at least one example has none of its own.
    EXPECT_LT(goodbye.count(QStringLiteral("<例句解释>")),
              goodbye.count(QStringLiteral("<例句原型>")));
    // Counts line breaks, so it pins the length of a long entry and not its wording.
    EXPECT_EQ(entryOf(QStringLiteral("school")).count(QLatin1Char('\n')), 150);
    // Two blocks: the name finds its own, the flower the first.
    const QString lily = entryOf(QStringLiteral("Lily"));
    EXPECT_EQ(lily.count(QStringLiteral("</单词块>")), 2);
    // The two lookups differ only in the capital letter, so a search that ignored case could not
    // satisfy both.
    EXPECT_TRUE(
        dictionary::dicEntryBlock(lily, QStringLiteral("Lily")).contains(QStringLiteral("莉莉")));
    EXPECT_TRUE(
        dictionary::dicEntryBlock(lily, QStringLiteral("lily")).contains(QStringLiteral("百合")));
    EXPECT_TRUE(entryOf(QStringLiteral("Sam")).isEmpty());
}

// Goes from the lesson files to the dictionary and not from the generator's content, so it checks
// the dictionary forms that the files really store. After the lookups it checks the order and
// uniqueness of the dictionary itself.
TEST_F(DidedeFolder, TheWordDictionaryGivesEveryWordOfTheLessonsItsPhoneticAndMeaning) {
    namespace dictionary = Didede::dictionary;
    namespace lessons = Didede::lessons;
    const QString data = dictionary::readWordDataFile();
    ASSERT_FALSE(data.isEmpty());
    // Finds the position of a word and cuts out the entry there. The checks on the brackets below
    // also cover a word without an entry, as an empty text has no "[".
    const auto entryOf = [&data](const QString& word) {
        return dictionary::wordDataEntryAt(data, dictionary::findWordDataEntry(data, word));
    };
    // Pairs of course and lesson number let the lessons of the animated edition, which is no
    // member of didedeCourses, go through the same loop.
    std::vector<std::pair<QString, int>> lessonsOf;
    for (const sample::DidedeCourse& course : sample::didedeCourses()) {
        for (const sample::Lesson& lesson : course.lessons) {
            lessonsOf.emplace_back(QString::fromUtf8(course.name), lesson.number);
        }
    }
    for (const sample::Lesson& lesson : sample::didedeAnimatedLessons()) {
        lessonsOf.emplace_back(QString::fromUtf8(sample::kDidedeAnimatedCourse), lesson.number);
    }
    int words = 0;
    for (const auto& [course, number] : lessonsOf) {
        const auto text = lessons::readLessonFile(course, number);
        ASSERT_TRUE(text) << course.toStdString() << " " << number;
        for (const QString& record : lessons::splitRecords(*text)) {
            for (const QString& token :
                 lessons::wordTokens(lessons::recordField(record, lessons::kEnglishField))) {
                const QString form = lessons::tokenSubfield(token, lessons::kTokenDictionaryForm);
                // Leaves out punctuation and blanks, which have no dictionary form or one that
                // does not begin with a letter. The test for empty must come first, as front()
                // needs a character.
                if (form.isEmpty() || !form.front().isLetter()) {
                    continue;
                }
                ++words;
                SCOPED_TRACE(form.toStdString());
                // The word, and each part of a phrase (the card shows a row per part).
                QStringList looked{form};
                if (form.contains(QLatin1Char(' ')) || form.contains(QLatin1Char('-'))) {
                    // "ice cream" would be looked up three times, whole, as "ice" and as "cream".
                    // A single word is not split, or it would be looked up twice.
                    looked << form.split(QRegularExpression(QStringLiteral("[ -]")));
                }
                for (const QString& word : looked) {
                    const QString entry = entryOf(word);
                    const qsizetype open = entry.indexOf(QLatin1Char('['));
                    const qsizetype close = entry.indexOf(QLatin1Char(']'));
                    // Position 0 would mean an entry without a headword and -1 no entry at all, so
                    // only a value above 0 will do. The next check asks for at least one character
                    // between the brackets.
                    ASSERT_GT(open, 0) << word.toStdString();
                    EXPECT_GT(close, open + 1) << word.toStdString() << ": a phonetic";
                    const QString meaning = entry.mid(close + 1);
                    EXPECT_FALSE(meaning.isEmpty()) << word.toStdString();
                    // The dictionary has a text of its own for "no meaning"; it is not empty, so
                    // the check above would let it pass.
                    EXPECT_NE(meaning, dictionary::kNoMeaning) << word.toStdString();
                }
                // Its meaning choice is a test: four different meanings, its own first.
                const QStringList options = dictionary::meaningChoiceOptions(data, form);
                ASSERT_EQ(options.size(), 4);
                // A set keeps equal texts once, so a size of 4 means that all four options differ.
                EXPECT_EQ(QSet<QString>(options.begin(), options.end()).size(), 4);
            }
        }
    }
    EXPECT_GT(words, 200);
    // One entry per word, in alphabetical order, no meaning twice.
    QStringList heads;
    QSet<QString> meanings;
    // Each entry is cut at its brackets into the headword before them and the meaning after them;
    // the phonetic between them is left out.
    for (const QString& entry : data.mid(1, data.size() - 2).split(QLatin1Char('$'))) {
        heads << entry.left(entry.indexOf(QLatin1Char('[')));
        meanings << entry.mid(entry.indexOf(QLatin1Char(']')) + 1);
    }
    QStringList sorted = heads;
    // The order is the one that ignores case, so a name such as "Lily" stands among the small
    // letters and not before all of them.
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(heads, sorted);
    // The set is as large as the list only when no two entries have the same meaning, which also
    // keeps the options of a meaning choice apart.
    EXPECT_EQ(meanings.size(), heads.size());
}

// Runs each lesson through the program's loader and through a plainer reference that does the same
// work row by row. The reference stands for the wanted result, so a difference means that one of
// the two has changed its behaviour.
TEST_F(DidedeFolder, EveryLessonLoadsAsTheRowByRowReferenceLoadsIt) {
    namespace lessons = Didede::lessons;
    int compared = 0;
    for (const sample::DidedeCourse& course : sample::didedeCourses()) {
        const QString name = QString::fromUtf8(course.name);
        for (const Lesson& lesson : course.lessons) {
            const std::string where =
                std::string(course.name) + " " + std::to_string(lesson.number);
            const auto text = lessons::readLessonFile(name, lesson.number);
            ASSERT_TRUE(text) << where;
            // A copy, as the function changes its argument in place and the unchanged text is
            // still needed for the reference.
            QString fixedUp = *text;
            lessons::applyLessonFixUps(fixedUp);
            const QString expected = lessons::reference::fixedUpRowByRow(*text);
            EXPECT_EQ(fixedUp, expected) << where;
            // Each side is split by its own method from its own text, so the two splitters are
            // compared as well as the texts they start from.
            EXPECT_TRUE(lessons::reference::splitInOnePass(fixedUp) ==
                        lessons::reference::splitOneSearchAtATime(expected))
                << where;
            ++compared;
        }
    }
    // Without this a list of courses with no lessons would pass with nothing compared.
    EXPECT_GT(compared, 0);
}

// Compares every record with the sentence that it was generated from: key mark, speaker, Chinese,
// note, times and words.
TEST_F(DidedeFolder, EveryLessonParsesWithTimesInsideItsSound) {
    namespace lessons = Didede::lessons;
    for (const sample::DidedeCourse& course : sample::didedeCourses()) {
        const QString name = QString::fromUtf8(course.name);
        for (const Lesson& lesson : course.lessons) {
            const std::string where =
                std::string(course.name) + " " + std::to_string(lesson.number);
            const auto text = lessons::readLessonFile(name, lesson.number);
            ASSERT_TRUE(text) << where;
            const QStringList records = lessons::splitRecords(*text);
            // Fatal, since the record's position is used as an index into the lesson's sentences.
            ASSERT_EQ(records.size(), qsizetype(lesson.sentences.size())) << where;
            const double seconds =
                soundSeconds(files::resolve(sample::didedeLessonSoundPath(name, lesson.number)));
            ASSERT_GT(seconds, 0) << where << " has no sound";
            for (qsizetype i = 0; i < records.size(); ++i) {
                const QString& record = records[i];
                const std::string at = where + " sentence " + std::to_string(i + 1);
                // A record that is already in its normal form comes back unchanged, so the program
                // would not rewrite it for that reason.
                EXPECT_EQ(lessons::normaliseRecord(record), record) << at << " is not normal";
                QString fixedUp = record;
                lessons::applyLessonFixUps(fixedUp);
                // Run on the single record; it must leave it alone, so the file already has the
                // shape that the program brings its lessons into on loading.
                EXPECT_EQ(fixedUp, record) << at << " needs a load-time fix-up";
                const sample::Sentence& sentence = lesson.sentences[size_t(i)];
                EXPECT_EQ(lessons::isKeySentence(record), sentence.key) << at;
                // A sentence without a speaker has a null pointer, which must not reach the output
                // as anything but an empty field. The note below is treated in the same way.
                EXPECT_EQ(lessons::recordField(record, lessons::kSpeakerField),
                          QString::fromUtf8(sentence.speaker ? sentence.speaker : ""))
                    << at;
                EXPECT_EQ(lessons::recordField(record, lessons::kChineseField),
                          QString::fromUtf8(lesson.sentences[size_t(i)].chinese))
                    << at;
                const char* note = lesson.sentences[size_t(i)].note;
                EXPECT_EQ(lessons::recordField(record, lessons::kNoteField),
                          note ? QString::fromUtf8(note) : QString())
                    << at;
                expectSpanInside(lessons::recordField(record, lessons::kStartField),
                                 lessons::recordField(record, lessons::kEndField), seconds, at);
                QStringList surfaces;
                for (const QString& token :
                     lessons::wordTokens(lessons::recordField(record, lessons::kEnglishField))) {
                    surfaces << lessons::tokenSubfield(token, lessons::kTokenSurface);
                }
                // The surfaces are joined with blanks and cut into words again, so blank and
                // punctuation tokens drop out and both sides go through the same rule. What
                // remains must be the same words in the same order.
                EXPECT_EQ(
                    sample::wordsOf(surfaces.join(QLatin1Char(' '))),
                    sample::wordsOf(sample::plainEnglish(lesson.sentences[size_t(i)].english)))
                    << at;
            }
        }
    }
}

// The page image shows ink (text) inside `rect` (pixels of the image).
bool hasInkInside(const QImage& image, const QRect& rect) {
    // Stops at the first dark pixel. The rectangle must lie inside the image, as pixel() may not
    // be asked for a point outside it; one without height or width has no pixels and gives false.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 110) {
                return true;
            }
        }
    }
    return false;
}

// Pins the sentences that the text views need to show each of their marks: a speaker, a note, a
// key sentence, a new word, a long Chinese line and a leading quotation mark. The records are
// taken by position, so reordering the first two lessons breaks this test.
TEST_F(DidedeFolder, TheFirstLessonCarriesEveryMarkTheTextViewsShow) {
    namespace lessons = Didede::lessons;
    const sample::DidedeCourse& course = sample::didedeCourses().front();
    const auto text = lessons::readLessonFile(QString::fromUtf8(course.name), 1);
    ASSERT_TRUE(text);
    const QStringList records = lessons::splitRecords(*text);
    // The fourth sentence is the long one that wraps in sentence browse.
    ASSERT_EQ(records.size(), 4);
    // "Hello, I am Lily.": a blank token between the words, none before the comma.
    const QStringList tokens =
        lessons::wordTokens(lessons::recordField(records[0], lessons::kEnglishField));
    QStringList surfaces;
    for (const QString& token : tokens) {
        surfaces << lessons::tokenSubfield(token, lessons::kTokenSurface);
    }
    // The comma follows "Hello" directly and a blank token comes after it, so the nine surfaces
    // joined together give the sentence exactly as it is printed.
    EXPECT_EQ(surfaces,
              QStringList({QStringLiteral("Hello"), QStringLiteral(","), QStringLiteral(" "),
                           QStringLiteral("I"), QStringLiteral(" "), QStringLiteral("am"),
                           QStringLiteral(" "), QStringLiteral("Lily"), QStringLiteral(".")}));
    // Token 2 is the first blank. A "$" sets off the subfields of a word token, and its absence is
    // how the page test below tells tokens without a region.
    EXPECT_FALSE(tokens[2].contains(QLatin1Char('$')));
    EXPECT_EQ(lessons::recordField(records[0], lessons::kSpeakerField), QStringLiteral("Lily"));
    EXPECT_FALSE(lessons::recordField(records[1], lessons::kNoteField).trimmed().isEmpty());
    EXPECT_TRUE(lessons::isKeySentence(records[2]));
    const QStringList last =
        lessons::wordTokens(lessons::recordField(records[2], lessons::kEnglishField));
    EXPECT_EQ(lessons::tokenSubfield(last[0], lessons::kTokenSurface), QStringLiteral("Goodbye"));
    EXPECT_EQ(lessons::tokenSubfield(last[0], lessons::kTokenNewWordMark), QStringLiteral("◆"));
    // Wider than the covered text's wrap width at its design size (about 38 characters).
    EXPECT_GT(lessons::recordField(records[2], lessons::kChineseField).size(), 40);
    // The second lesson has a sentence that begins with a quotation mark, a token of its own.
    const auto second = lessons::readLessonFile(QString::fromUtf8(course.name), 2);
    ASSERT_TRUE(second);
    // value(2) gives an empty text when there is no third record, where an index would run past
    // the end; the size check that follows then reports it.
    const QStringList quoted = lessons::wordTokens(
        lessons::recordField(lessons::splitRecords(*second).value(2), lessons::kEnglishField));
    ASSERT_GE(quoted.size(), 2);
    EXPECT_EQ(quoted[0], QStringLiteral("\""));
    // The word after the mark must not carry the mark with it, or a dictionary search for "I"
    // would look for the wrong text.
    EXPECT_EQ(lessons::tokenSubfield(quoted[1], lessons::kTokenSurface), QStringLiteral("I"));
}

TEST_F(DidedeFolder, LessonOneOfEveryCourseHasNewWordsAndASentenceWithout) {
    namespace lessons = Didede::lessons;
    for (const sample::DidedeCourse& course : sample::didedeCourses()) {
        SCOPED_TRACE(course.name);
        const auto text = lessons::readLessonFile(QString::fromUtf8(course.name), 1);
        ASSERT_TRUE(text);
        int newWords = 0;
        int withoutNewWord = 0;
        for (const QString& record : lessons::splitRecords(*text)) {
            // Counted per sentence first, because two things are asked: how many new words the
            // lesson has in all, and whether some sentence has none. Counts of 2, 0 and 1 would
            // make 3 new words and one sentence without.
            int inRecord = 0;
            for (const QString& token :
                 lessons::wordTokens(lessons::recordField(record, lessons::kEnglishField))) {
                if (lessons::tokenSubfield(token, lessons::kTokenNewWordMark) ==
                    QStringLiteral("◆")) {
                    ++inRecord;
                }
            }
            newWords += inRecord;
            withoutNewWord += inRecord == 0 ? 1 : 0;
        }
        EXPECT_GE(newWords, 2);
        EXPECT_GE(withoutNewWord, 1);
    }
}

TEST_F(DidedeFolder, OneLessonCarriesResultsOfTheThreeTests) {
    namespace lessons = Didede::lessons;
    // The second lesson of the second course: one sentence right, one wrong, one not tested.
    const sample::DidedeCourse& course = sample::didedeCourses().at(1);
    const auto text = lessons::readLessonFile(QString::fromUtf8(course.name), 2);
    ASSERT_TRUE(text);
    const QStringList records = lessons::splitRecords(*text);
    ASSERT_EQ(records.size(), 3);
    // One row per sentence, with the texts as stored. Empty texts mean that the test has not been
    // taken, which is not the same as a wrong answer.
    const struct {
        const char* spelling;
        const char* choice;
        const char* listen;
    } expected[] = {{"（拼写正确）", "（选择正确）", "（正确）"},
                    {"（出错或查看提示）", "（选择错误）", "（错误）"},
                    {"", "", ""}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        QStringList newWords;
        for (const QString& token :
             lessons::wordTokens(lessons::recordField(records[i], lessons::kEnglishField))) {
            if (lessons::tokenSubfield(token, lessons::kTokenNewWordMark) == QStringLiteral("◆")) {
                newWords << token;
            }
        }
        // Exactly one new word per sentence leaves no doubt which token the results belong to.
        ASSERT_EQ(newWords.size(), 1);
        EXPECT_EQ(lessons::tokenSubfield(newWords[0], lessons::kTokenSpellingResult),
                  QString::fromUtf8(expected[i].spelling));
        EXPECT_EQ(lessons::tokenSubfield(newWords[0], lessons::kTokenChoiceResult),
                  QString::fromUtf8(expected[i].choice));
        // This result is a field of the whole record, while the other two are subfields of the new
        // word's token.
        EXPECT_EQ(lessons::recordField(records[i], lessons::kListenChoiceField),
                  QString::fromUtf8(expected[i].listen));
    }
}

// Takes the stored rectangles as the page view does, scales them to the picture on disk and looks
// for dark pixels there. This ties two files together: if the layout changes and only one of them
// is written again, the words no longer lie under their regions.
TEST_F(DidedeFolder, EveryPageRectangleLiesInsideItsImageOverItsWordAndEveryWordHasASound) {
    namespace lessons = Didede::lessons;
    constexpr double zoom = sample::kPageZoom;
    int words = 0;
    for (const sample::DidedeCourse& course : sample::didedeCourses()) {
        const QString name = QString::fromUtf8(course.name);
        for (const Lesson& lesson : course.lessons) {
            const QImage page(files::resolve(sample::didedePageImagePath(name, lesson.number)));
            ASSERT_FALSE(page.isNull()) << course.name << " " << lesson.number << " has no page";
            // The page box of the page view: 13500 x 9450 twips at zoom 1.
            EXPECT_EQ(page.size(), QSize(810, 567)) << course.name << " " << lesson.number;
            // Nothing is drawn in the page's right margin below the title band: a long Chinese
            // line wraps inside the text column instead of running off the page's edge.
            int inked = 0;
            // The middle column of 600 pixels ends at 750, which is 675 in this picture, so
            // starting at 690 leaves 15 pixels of tolerance. The first 70 rows are left out
            // because of the title.
            for (int y = 70; y < page.height(); ++y) {
                for (int x = 690; x < page.width(); ++x) {
                    inked += qGray(page.pixel(x, y)) < 200 ? 1 : 0;
                }
            }
            EXPECT_EQ(inked, 0) << course.name << " " << lesson.number << ": text in the margin";
            const auto text = lessons::readLessonFile(name, lesson.number);
            ASSERT_TRUE(text) << course.name << " " << lesson.number;
            for (const QString& record : lessons::splitRecords(*text)) {
                for (const QString& token :
                     lessons::wordTokens(lessons::recordField(record, lessons::kEnglishField))) {
                    if (!token.contains(QLatin1Char('$'))) {
                        continue;  // punctuation has no region
                    }
                    ++words;
                    const QString word = lessons::tokenSubfield(token, lessons::kTokenSurface);
                    const QStringList r =
                        lessons::tokenSubfield(token, lessons::kTokenPageRectangle)
                            .split(QLatin1Char('/'));
                    // Fatal, because the four parts are used by position: left, top, width and
                    // height.
                    ASSERT_EQ(r.size(), 4) << str(token);
                    // Within the middle 9000 of the 13500 twips, widening included, so the
                    // page panel shows it at its design width.
                    EXPECT_GE(r[0].toInt(), 2250) << str(token);
                    EXPECT_LE(r[0].toInt() + r[2].toInt() + 30, 11250) << str(token);
                    // The click region: the rectangle times the zoom, 30 twips wider.
                    const double left = r[0].toDouble() * zoom / sample::kTwipsPerPixel;
                    const double top = r[1].toDouble() * zoom / sample::kTwipsPerPixel;
                    const double width = (r[2].toDouble() + 30) * zoom / sample::kTwipsPerPixel;
                    const double height = r[3].toDouble() * zoom / sample::kTwipsPerPixel;
                    EXPECT_GT(width, 0) << str(token);
                    EXPECT_GT(height, 0) << str(token);
                    EXPECT_GE(left, 0) << str(token);
                    EXPECT_GE(top, 0) << str(token);
                    EXPECT_LE(left + width, page.width()) << str(token);
                    EXPECT_LE(top + height, page.height()) << str(token);
                    // Rounded inwards and without the widening, so that ink of a neighbour does
                    // not count. A left of 180.4 and a width of 36.7 give 181 and 35, which ends
                    // at 216, short of the true edge at 217.1.
                    const QRect inner(int(std::ceil(left)), int(std::ceil(top)),
                                      int(r[2].toDouble() * zoom / sample::kTwipsPerPixel) - 1,
                                      int(height) - 1);
                    EXPECT_TRUE(hasInkInside(page, inner))
                        << str(word) << " is not drawn inside its rectangle";
                    // The form on the page and the dictionary form can differ, and each needs a
                    // sound file of its own.
                    for (const QString& form :
                         {word, lessons::tokenSubfield(token, lessons::kTokenDictionaryForm)}) {
                        EXPECT_GT(soundSeconds(files::resolve(sample::didedeWordSoundPath(form))),
                                  0.1)
                            << "no sound for " << str(form);
                    }
                }
            }
        }
    }
    // Counts the words with a region; if no token had a "$", all would be skipped and nothing
    // above would have been checked.
    EXPECT_GT(words, 100);
}

// Each case is a whole word, so neighbouring signs are tested too. "tʃ" and "dʒ" become the single
// letters H and J and must be matched before their parts: taken sign by sign, "mʌtʃ" would end in
// "tS". "ɒ" and "ɔː" both use O and differ only in the colon, and the stress marks become "'" and
// ",".
TEST(SamplePhonetics, IpaIsWrittenInThePhoneticFontLetters) {
    const struct {
        const char* ipa;
        const char* stored;
    } cases[] = {
        {"bæɡ", "bQg"},
        {"ˈbrʌðə", "'brADE"},
        {"brɪdʒ", "brIJ"},
        {"mʌtʃ", "mAH"},
        {"ɒv", "Ov"},
        {"ˈmɔːnɪŋ", "'mO:nIN"},
        {"ʃiː", "Si:"},
        {"θæŋk", "TQNk"},
        {"ðə", "DE"},
        {"ˌʌndəˈstænd", ",AndE'stQnd"},
        {"ˈkeəfəli", "'keEfEli"},
        {"ɡɑːdn", "gC:dn"},
        {"wɜːld", "wR:ld"},
        {"ˈɡrəʊɪŋ", "'grEUIN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sample::phoneticText(c.ipa), QString::fromUtf8(c.stored)) << c.ipa;
    }
}

// ---------------------------------------------------------------------------------------------
// Sound building blocks

TEST(SampleSound, SecondsTextIsTheShortestDecimal) {
    // The cases cover a whole number of seconds, which takes no decimal point, zeros dropped at
    // the end (1500 gives "1.5") and zeros that must stay in the middle (50 gives "0.05", 1001
    // gives "1.001").
    const struct {
        qint64 ms;
        const char* text;
    } cases[] = {{0, "0"},          {7000, "7"},  {1500, "1.5"},
                 {12345, "12.345"}, {50, "0.05"}, {1001, "1.001"}};
    for (const auto& c : cases) {
        EXPECT_EQ(sample::secondsText(c.ms), QString::fromLatin1(c.text)) << c.ms;
    }
}

// Builds clips whose loud part is known to the sample, joins them and finds the tones again in the
// result. The spans are then checked against these positions, so the test needs neither speech nor
// an encoder.
TEST(SampleSound, SpansBracketEachClipInsideTheSilences) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Three clips of a constant tone, 0.1 s of silence around each.
    QStringList paths;
    // Lengths in samples at 22050 a second: 0.1 s, 0.2 s and about 45.35 ms. The last is no whole
    // number of milliseconds, so the rounding of the spans is tried as well.
    const int lengths[] = {2205, 4410, 1000};
    for (int i = 0; i < 3; ++i) {
        sample::Pcm clip;
        sample::appendSilence(&clip, 2205);
        // A constant value and not a wave, which would pass through 0 and look like silence to the
        // search below.
        clip.samples.insert(clip.samples.end(), size_t(lengths[i]), qint16(8000));
        sample::appendSilence(&clip, 2205);
        paths << dir.filePath(QStringLiteral("%1.wav").arg(i));
        ASSERT_TRUE(sample::writeWav(paths.back(), clip));
    }
    sample::LessonSound sound;
    QString error;
    ASSERT_TRUE(sample::assembleLessonSound(paths, &sound, &error)) << str(error);
    ASSERT_EQ(sound.spans.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const auto& span = sound.spans[i];
        // Every sample of the tone lies inside the span, and the span ends before the next clip.
        qint64 firstLoud = -1;
        qint64 lastLoud = -1;
        // Searches from the start of the span, rounded down to a sample, and stops at the first
        // silent sample after the tone, so the next clip is not reached.
        for (qint64 s = span.startMs * 22050 / 1000; s < qint64(sound.pcm.samples.size()); ++s) {
            if (sound.pcm.samples[size_t(s)] != 0) {
                firstLoud = firstLoud < 0 ? s : firstLoud;
                lastLoud = s;
            } else if (firstLoud >= 0) {
                break;
            }
        }
        // Equal to the whole length only when no sample of the tone lies before the start of the
        // span; a late start would make the count too small.
        EXPECT_EQ(lastLoud - firstLoud + 1, lengths[i]) << "clip " << i;
        // Both times are multiplied out instead of divided, so whole numbers are compared without
        // rounding: startMs / 1000 against firstLoud / 22050.
        EXPECT_LE(span.startMs * 22050, firstLoud * 1000) << "clip " << i;
        // The tone ends where its last sample ends, hence the + 1. If that were at sample 3205, or
        // 145.35 ms, the span would have to end at 146 ms or later.
        EXPECT_GE(span.endMs * 22050, (lastLoud + 1) * 1000) << "clip " << i;
        if (i + 1 < 3) {
            // More than half a second has to lie between two sentences, so that a player stopping
            // a little late does not run into the next one.
            EXPECT_LT(span.endMs + 500, sound.spans[i + 1].startMs) << "clip " << i;
        }
    }
    // The same room is wanted after the last sentence, where no later clip provides it.
    EXPECT_GT(sound.pcm.seconds() * 1000, double(sound.spans.back().endMs + 500));
}

// The decoded MP3 (lame --decode, gapless like libmpv) is silent just before each start and just
// after each end, and voiced inside: the stored seconds are where a player finds the sentences.
TEST(SampleSound, DecodedSoundIsVoicedExactlyInsideEachSpan) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* folder;
        const char* lesson;
        const char* sound;
        // Also selects the program: 0 reads the file as a Didede lesson, while 5 and 7 read it as
        // a lumeno lesson and pick the British or the American times.
        int startField;  // lumeno: 5 British, 7 American (1-based); Didede: field 2 (0-based)
    } cases[] = {
        {SAMPLE_LUMENO_DIR, "\\book\\2\\1.knt", "\\sound\\2\\1.mp3", 5},
        {SAMPLE_LUMENO_DIR, "\\book\\2\\1.knt", "\\sound\\第2册\\II-01.mp3", 7},
        {SAMPLE_DIDEDE_DIR, "\\Book\\四年级下册点读版\\2.dat", "\\Sound\\四年级下册点读版\\2.mp3",
         0},
    };
    for (const auto& c : cases) {
        // Made anew in each round, as the cases belong to different folders; the old one is
        // restored at the end of the round.
        const ProgramFolder folder(QString::fromUtf8(c.folder));
        const QString decoded = dir.filePath(QStringLiteral("decoded.wav"));
        QProcess lame;
        lame.start(QStringLiteral(SAMPLE_LAME_PROGRAM),
                   {QStringLiteral("--quiet"), QStringLiteral("--decode"),
                    files::resolve(QString::fromUtf8(c.sound)), decoded});
        // False after a minute and also when the program could not be started, so the exit code
        // below is only looked at after a real run.
        ASSERT_TRUE(lame.waitForFinished(60000)) << c.sound;
        ASSERT_EQ(lame.exitCode(), 0) << c.sound;
        sample::Pcm pcm;
        ASSERT_TRUE(sample::readWav(decoded, &pcm)) << c.sound;
        // Spans as stored, in seconds.
        std::vector<std::pair<double, double>> spans;
        const QString text = readText(QString::fromUtf8(c.lesson));
        if (c.startField == 0) {
            for (const QString& record : Didede::lessons::splitRecords(text)) {
                spans.emplace_back(
                    Didede::lessons::recordField(record, Didede::lessons::kStartField).toDouble(),
                    Didede::lessons::recordField(record, Didede::lessons::kEndField).toDouble());
            }
        } else {
            const lumeno::LessonText lesson(text);
            for (int k = 1; k <= lesson.sentenceCount(); ++k) {
                const lumeno::LessonSentence s = lesson.sentence(k);
                spans.emplace_back(
                    c.startField == 5 ? s.britishStart.toDouble() : s.americanStart.toDouble(),
                    c.startField == 5 ? s.britishEnd.toDouble() : s.americanEnd.toDouble());
            }
        }
        ASSERT_FALSE(spans.empty()) << c.lesson;
        // The loudest sample in [from, to) seconds.
        const auto peak = [&pcm](double from, double to) {
            int most = 0;
            // The range is cut to the samples there are: 0.2 s before an early start would be a
            // negative position, and 0.2 s after the last end may lie past the sound. An empty
            // range gives 0, which counts as silence.
            const auto a = std::max<qsizetype>(0, qsizetype(from * pcm.sampleRate));
            const auto b =
                std::min<qsizetype>(qsizetype(pcm.samples.size()), qsizetype(to * pcm.sampleRate));
            for (qsizetype i = a; i < b; ++i) {
                most = std::max(most, std::abs(int(pcm.samples[size_t(i)])));
            }
            return most;
        };
        for (size_t k = 0; k < spans.size(); ++k) {
            const auto [start, end] = spans[k];
            const std::string at = std::string(c.sound) + " sentence " + std::to_string(k + 1);
            // The 5 ms next to the span are left out because MP3 coding smears the edges of a
            // sound a little. For the same reason silence means below 400 of 32767 and not exactly
            // 0.
            EXPECT_LT(peak(start - 0.2, start - 0.005), 400) << at << ": sound before its start";
            // Twenty times the limit for silence, so a span that lies over a pause cannot pass for
            // one with a voice in it.
            EXPECT_GT(peak(start, end), 8000) << at << ": no voice inside";
            EXPECT_LT(peak(end + 0.005, end + 0.2), 400) << at << ": sound after its end";
        }
        // Compared with the length that the platform's reader gives for the MP3 itself, not with
        // the decoded copy.
        EXPECT_LE(spans.back().second, soundSeconds(files::resolve(QString::fromUtf8(c.sound))));
    }
}

// libmpv, the programs' engine, opens the lesson sound. Its length is the container's (the frame
// count), which runs past the decoded samples by at most lame's encoder delay and padding; its
// decoder (libavcodec) drops those as lame --decode does, so the spans checked above against the
// decoded sound lie inside what the engine plays.
TEST(SampleSound, TheProgramsEngineOpensTheLessonWithRoomForEverySpan) {
    const ProgramFolder folder(QStringLiteral(SAMPLE_LUMENO_DIR));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString mp3 = files::resolve(QStringLiteral("\\sound\\3\\2.mp3"));
    const QString decoded = dir.filePath(QStringLiteral("decoded.wav"));
    QProcess lame;
    lame.start(QStringLiteral(SAMPLE_LAME_PROGRAM),
               {QStringLiteral("--quiet"), QStringLiteral("--decode"), mp3, decoded});
    ASSERT_TRUE(lame.waitForFinished(60000));
    ASSERT_EQ(lame.exitCode(), 0);
    // The length of the decoded copy serves as the true one, against which the engine's answer is
    // measured.
    const double expected = soundSeconds(decoded);
    ASSERT_GT(expected, 1.0);

    // Set before the engine is made, so the test can run on a machine without a sound device.
    platform::media::setNullOutput(true);
    std::unique_ptr<platform::media::Engine> engine = platform::media::Engine::create();
    ASSERT_NE(engine, nullptr);
    bool opened = false;
    QObject::connect(engine.get(), &platform::media::Engine::opened, [&] { opened = true; });
    engine->open(mp3, true);
    QElapsedTimer waited;
    waited.start();
    // The engine reports through signals, so the event loop has to be kept running while waiting.
    // Both conditions are needed, as the length may still be 0 when the file is reported open;
    // after 20 seconds the wait is given up and the checks below fail.
    while (!(opened && engine->duration() > 0) && waited.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    ASSERT_TRUE(opened) << "libmpv did not open " << str(mp3);
    // Too short by more than a millisecond would cut into the sound; longer is allowed up to 0.1
    // s, for the encoder's delay and padding.
    EXPECT_GE(engine->duration(), expected - 0.001);
    EXPECT_LT(engine->duration(), expected + 0.1);
}

// The lesson notes: three for book 1 lesson 1, read back as the notes window reads them, and an
// empty note folder for every other lesson with sentences.
TEST_F(LumenoFolder, LessonNotesOfTheFirstLessonAndEmptyFoldersForTheOthers) {
    for (int tab = 0; tab < 3; ++tab) {
        // The files are named after the tabs, from 0: "0.rtf", "1.rtf" and "2.rtf".
        const QString path = sample::noteFolderPath(1, 1) + QStringLiteral("\\%1.rtf").arg(tab);
        QByteArray bytes;
        ASSERT_TRUE(files::readBytes(path, &bytes)) << str(path);
        // The bytes must begin with the signature of rich text, and the same file read as text
        // must equal the generated note.
        EXPECT_TRUE(bytes.startsWith("{\\rtf")) << str(path);
        EXPECT_EQ(readText(path), sample::lessonNote(tab)) << str(path);
    }
    for (const sample::LumenoBook& book : sample::lumenoBooks()) {
        for (const Lesson& lesson : book.lessons) {
            const QString folder = sample::noteFolderPath(book.number, lesson.number);
            // Checks both directions: a lesson with sentences must have its folder, and one
            // without must have none.
            EXPECT_EQ(files::folderExists(folder), !lesson.sentences.empty()) << str(folder);
            // The first lesson is left out because it holds the three notes checked above.
            if (book.number != 1 || lesson.number != 1) {
                EXPECT_TRUE(files::listFolder(folder).isEmpty()) << str(folder);
            }
        }
    }
}

// The teaching video: book 1 lesson 1 has one, lesson 3 none; libmpv, the programs' engine,
// opens it with a picture and its sound and plays it to its length.
TEST_F(LumenoFolder, TheTeachingVideoIsRealMediaThatTheEnginePlays) {
    // An absent video is part of the sample as well, so that both states of the lesson can be met.
    EXPECT_FALSE(files::fileExists(sample::teachingVideoPath(1, 3)));
    const QString video = files::resolve(sample::teachingVideoPath(1, 1));
    ASSERT_TRUE(files::fileExists(sample::teachingVideoPath(1, 1)));
    QByteArray bytes;
    ASSERT_TRUE(files::readBytes(sample::teachingVideoPath(1, 1), &bytes));
    // Looks for the file signature and the codec names in the raw bytes, so a file of another
    // format under the same name fails even if the engine could play it.
    EXPECT_TRUE(bytes.startsWith(".RMF")) << "a RealMedia file";
    EXPECT_TRUE(bytes.contains("RV20")) << "RealVideo 2";
    EXPECT_TRUE(bytes.contains("dnet")) << "AC-3 sound";

    platform::media::setNullOutput(true);
    std::unique_ptr<platform::media::Engine> engine = platform::media::Engine::create();
    ASSERT_NE(engine, nullptr);
    bool ended = false;
    double length = 0;
    // The length is taken at the moment of opening and kept, as the engine may no longer give it
    // once the file has ended.
    QObject::connect(engine.get(), &platform::media::Engine::opened,
                     [&] { length = engine->duration(); });
    QObject::connect(engine.get(), &platform::media::Engine::endOfFile, [&] { ended = true; });
    engine->open(video, false);
    QElapsedTimer waited;
    waited.start();
    // Plays in real time, so three seconds of video fit well within the limit of 30; a file that
    // stalls ends the wait without `ended` being set.
    while (!ended && waited.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    EXPECT_TRUE(ended) << "libmpv did not play " << str(video) << " to its end";
    EXPECT_NEAR(length, 3.0, 0.2) << "three seconds of video";
}

// ---------------------------------------------------------------------------------------------
// The generator itself

TEST(SampleGenerator, WritesTheSameContentIntoEmptyFolders) {
    // Runs the whole generator again into a temporary folder and compares samples of the result
    // with the folders made by the build. Content that depended on the time, on chance or on the
    // order of a hash would show up as a difference.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    sample::GeneratorOptions options;
    options.lumenoFolder = dir.filePath(QStringLiteral("lumeno"));
    // The Didede folder lies inside the lumeno folder, so the generator has to cope with one
    // target within the other.
    options.didedeFolder = dir.filePath(QStringLiteral("lumeno/点读"));
    // Shares the build's cache folder, while both target folders are new.
    options.cacheFolder = QStringLiteral(SAMPLE_CACHE_DIR);
    options.espeakProgram = QStringLiteral(SAMPLE_ESPEAK_PROGRAM);
    options.lameProgram = QStringLiteral(SAMPLE_LAME_PROGRAM);
    QString error;
    ASSERT_TRUE(sample::generateSampleContent(options, &error)) << str(error);
    const struct {
        const char* built;
        const char* fresh;
        const char* path;
    } cases[] = {
        {SAMPLE_LUMENO_DIR, "lumeno", "\\book\\2\\1.knt"},
        {SAMPLE_LUMENO_DIR, "lumeno", "\\dkl.ocb"},
        {SAMPLE_DIDEDE_DIR, "lumeno/点读", "\\Book\\五年级上册点读版\\2.dat"},
    };
    for (const auto& c : cases) {
        QString built;
        QString fresh;
        {
            // The blocks end the life of one ProgramFolder before the next begins, so each read
            // goes to its own folder and the old one is restored between them.
            ProgramFolder folder(QString::fromUtf8(c.built));
            built = readText(QString::fromUtf8(c.path));
        }
        {
            ProgramFolder folder(dir.filePath(QString::fromUtf8(c.fresh)));
            fresh = readText(QString::fromUtf8(c.path));
        }
        // Two files that could not be read would both be empty and so equal; this keeps such a
        // pair from passing.
        EXPECT_FALSE(fresh.isEmpty()) << c.path;
        EXPECT_EQ(fresh, built) << c.path << " differs between two runs";
    }
    // The drawn pictures come out byte for byte the same, text on them included.
    const std::pair<int, const char*> pictures[] = {{0, "\\Bitmap\\Form1\\Command17.bmp"},
                                                    {0, "\\Bitmap\\Form6\\Form6.jpg"},
                                                    {2, "\\Bitmap\\Form1\\ExitCommand.bmp"}};
    for (const auto& [which, picture] : pictures) {
        const auto& c = cases[which];
        QByteArray built;
        QByteArray fresh;
        {
            ProgramFolder folder(QString::fromUtf8(c.built));
            files::readBytes(QString::fromUtf8(picture), &built);
        }
        {
            ProgramFolder folder(dir.filePath(QString::fromUtf8(c.fresh)));
            files::readBytes(QString::fromUtf8(picture), &fresh);
        }
        EXPECT_FALSE(fresh.isEmpty()) << picture;
        // Compares the bytes of the files and not the decoded pixels, so the encoding of a picture
        // has to be repeatable as well as its drawing.
        EXPECT_EQ(fresh, built) << picture << " differs between two runs";
    }
}

}  // namespace
