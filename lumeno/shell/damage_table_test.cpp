// Every file lumeno reads and writes, found damaged in each way a learner's disk can hold it, taken
// through the real windows as a learner does: start, log in as the default user, one study step
// (a dictation's score on sentence 1), the exit. Afterwards the live file holds only values the
// program can use, the file as found is kept aside once and byte for byte, what was readable of
// the learner's own data is still there, and where data was lost a message names the kept copy.
// A second start on the same folder changes nothing more.
#include <QDir>
#include <QFileInfo>

#include "lumeno/dictionary/word_dictionary.h"
#include "lumeno/sentence/form1.h"
#include "lumeno/sentence/sentence_browse.h"
#include "lumeno/shell/form11.h"
#include "lumeno/shell/form4.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/lesson_text.h"
#include "lumeno/shell/password_hash.h"
#include "lumeno/shell/review_schedule.h"
#include "lumeno/shell/settings_ini.h"
#include "lumeno/shell/shell_test_support.h"
#include "lumeno/shell/user_list.h"
#include "platform/files/paths.h"
#include "platform/files/profile.h"
#include "platform/files/rtf.h"
#include "platform/files/text_codec.h"
#include "platform/files/text_file.h"
#include "platform/forms/dialogs.h"
#include "platform/testing/damage_cases.h"
#include "platform/testing/user_actions.h"

namespace lumeno::damage_table {

using platform::forms::Forms;
using platform::testing::allDamageCases;
using platform::testing::Damage;
using platform::testing::damagedBytes;
using platform::testing::DamageSites;

const QString kLesson = QStringLiteral("\\user\\默认用户\\book\\1\\1.knt");
const QString kSettings = QStringLiteral("\\user\\默认用户\\set.ini");
const QString kReview = QStringLiteral("\\user\\默认用户\\review.sim");
const QString kLesson3Key = QStringLiteral("第1册 Lesson 3 红色的包");
// The dictionary: the card of sentence 1's "Hello" edits the first entry; the damage goes in the
// third.
const QString kDictionary =
    QStringLiteral("$hello[hə'ləu]int. 你好$morning['mɔ:niŋ]n. 早晨$good[gud]adj. 好的$");
const QString kEditedMeaning = QStringLiteral("int. 喂");
// Ann's password as stored (made once, after the program's statics are set up).
const QString& annHash() {
    static const QString hash = hashPassword(QStringLiteral("pw"));
    return hash;
}

// The learner's own lesson copy: sentence 1 carries a score and a note of theirs.
QString learnersLesson() {
    return QStringLiteral(
        "*Hello, Tom☆. 1-1#你好，汤姆。#085#问候#1.5#3#1.25#2.75*Good morning.#早上好。#000# "
        "#3#5.5#2.75#5*");
}

QByteArray gb18030(const QString& text) {
    return platform::files::encodeGb18030(text);
}

// The settings of a learner who reads each sentence five times.
QString learnersSettings() {
    QStringList values;
    for (const SettingsKey& key : settingsKeys()) {
        QString value = QString::fromUtf8(key.masterValue);
        if (key.label == SettingsLabel::Label8 && key.index == 0) {
            value = QStringLiteral("5");
        }
        values << value;
    }
    return settingsText(values);
}

// Offsets of the damage in a file: a byte inside the text `inside` (at `into` characters in), and
// the value `value` found after `after`.
DamageSites sitesIn(const QByteArray& bytes, const QByteArray& inside, int into,
                    const QByteArray& after = {}, const QByteArray& value = {}) {
    DamageSites sites;
    if (!inside.isEmpty()) {
        const qsizetype at = bytes.indexOf(inside);
        EXPECT_GE(at, 0) << inside.constData() << " in " << bytes.constData();
        sites.recordByte = at + into;
    }
    if (!value.isEmpty()) {
        const qsizetype from = bytes.indexOf(after);
        const qsizetype at = bytes.indexOf(value, from < 0 ? 0 : from + after.size());
        EXPECT_GE(at, 0) << value.constData();
        sites.valueAt = at;
        sites.valueLength = value.size();
    }
    return sites;
}

class DamageTableTest : public testing::ShellTest {
  public:
    QString liveText(const QString& programPath) const { return read(programPath); }

  protected:
    // The learner's folder: their lesson copy, settings, a schedule of lesson 3, a second user
    // "Ann" with a password and a folder of her own.
    void writeLearnersFolder() {
        writeRtf(kLesson, learnersLesson());
        writePlain(kSettings, learnersSettings());
        writeRtf(kReview, u'^' +
                              reviewRecord(QStringLiteral("1"), QStringLiteral("Lesson 3 红色的包"),
                                           QDate(2026, 12, 1)) +
                              u'^');
        writeRtf(kUserInfoFile,
                 u'$' + kDefaultUserName + QStringLiteral("@$Ann@") + annHash() + u'$');
        writeRtf(QStringLiteral("\\user\\Ann\\review.sim"), QStringLiteral("^"));
    }
    // Start, log in as the default user, one dictation score on sentence 1, the exit.
    void studyOnce() {
        StartLumeno();
        logIn(kDefaultUserName, QString());
        ASSERT_TRUE(Forms::exists<Form6>() && form6().isVisible()) << "the default user signs in";
        Form6& main = form6();
        LessonText lesson(main.kewen);
        if (lesson.sentenceCount() >= 1) {
            LessonSentence s = lesson.sentence(1);
            s.scores += QStringLiteral("090");
            ASSERT_TRUE(lesson.replaceRecord(1, s.rewrittenRecord()));
            main.kewen = lesson.text();
        }
        platform::testing::click(main.Command7(0));
    }
    // Start, log in as the default user, open sentence browse on sentence 1, the card of "Hello",
    // and type a new meaning into the card's meaning editor (which saves the dictionary).
    void editMeaningOnce() {
        RegisterSentenceBrowse();
        StartLumeno();
        logIn(kDefaultUserName, QString());
        ASSERT_TRUE(Forms::exists<Form6>() && form6().isVisible()) << "the default user signs in";
        platform::testing::click(form6().Command1);
        ASSERT_TRUE(Forms::exists<Form1>() && form1().isVisible()) << "sentence browse opens";
        Form1& browse = form1();
        int hello = 0;
        for (const int i : browse.Label1.indexes()) {
            if (i > 0 && browse.Label1(i).caption() == QStringLiteral("Hello")) {
                hello = i;
                break;
            }
        }
        ASSERT_GT(hello, 0) << "the word Hello is on sentence 1";
        platform::testing::click(browse.Label1(hello));
        platform::testing::click(browse.WordChineseLabel(1));
        ASSERT_TRUE(browse.Text6.isVisible()) << "the meaning editor opens";
        browse.Text6.setText(kEditedMeaning);
        browse.Text6_LostFocus();
    }
};

// The step of the walk that writes the file.
enum class Step { Dictation, MeaningEdit };

struct Format {
    const char* name;
    QString path;
    QByteArray (*bytes)();
    DamageSites (*sites)(const QByteArray&);
    // The live file's text holds only usable values.
    bool (*usable)(const QString& text);
    // What was readable of the learner's data is there after the run (`readable`: the damage
    // left it readable).
    void (*dataKept)(DamageTableTest&, bool readable, const std::string& at);
    // Where a case does not apply, why; nullptr where it does.
    const char* (*notApplicable)(Damage);
    // Whether the learner is told where the kept copy is when the damage left nothing readable
    // (0 bytes, random bytes): the file held the learner's own data.
    bool tellsWhenNothingReadable;
    Step step = Step::Dictation;
};

const char* noRecordCases(Damage kind) {
    switch (kind) {
        case Damage::CutInRecord:
        case Damage::FFInRecord:
        case Damage::BraceInRecord:
            return "one value and no record: a byte inside it is the value damaged, the number "
                   "cases cover it";
        default:
            return nullptr;
    }
}

const Format kFormats[] = {
    {"lesson copy .knt", kLesson, [] { return platform::files::plainTextToRtf(learnersLesson()); },
     [](const QByteArray& b) { return sitesIn(b, "morning", 3, "#3#", "5.5"); },
     [](const QString& text) {
         return isUsableLessonText(text) && LessonText(text).sentenceCount() == 2;
     },
     [](DamageTableTest& t, bool readable, const std::string& at) {
         const LessonSentence first = LessonText(t.liveText(kLesson)).sentence(1);
         EXPECT_TRUE(first.scores.endsWith(QStringLiteral("090"))) << at << ": the study step";
         if (readable) {
             EXPECT_EQ(first.scores, QStringLiteral("085090")) << at;
             EXPECT_EQ(first.note.trimmed(), QStringLiteral("问候")) << at;
         }
     },
     [](Damage) -> const char* { return nullptr; }, true},
    {"set.ini", kSettings, [] { return gb18030(learnersSettings()); },
     [](const QByteArray& b) {
         return sitesIn(b, gb18030(QStringLiteral("关键词颜色=255")), 12,
                        gb18030(QStringLiteral("关键词颜色=")), "255");
     },
     [](const QString& text) {
         if (!isWellFormedSettingsText(text)) {
             return false;
         }
         for (const SettingsKey& key : settingsKeys()) {
             bool found = false;
             const QString value = platform::files::profile_text::value(
                 text, QString::fromUtf8(key.section), QString::fromUtf8(key.key), &found);
             if (!found || !isUsableSetting(key, value)) {
                 return false;
             }
         }
         return true;
     },
     [](DamageTableTest& t, bool readable, const std::string& at) {
         if (readable) {
             EXPECT_EQ(platform::files::readProfileString(kSettings, QStringLiteral("课文浏览"),
                                                          QStringLiteral("朗读次数")),
                       QStringLiteral("5"))
                 << at;
         }
         (void)t;
     },
     [](Damage) -> const char* { return nullptr; },
     // Settings are no study record: a value that cannot be read is the new user's, silently.
     false},
    {"review.sim", kReview,
     [] {
         return platform::files::plainTextToRtf(u'^' +
                                                reviewRecord(QStringLiteral("1"),
                                                             QStringLiteral("Lesson 3 红色的包"),
                                                             QDate(2026, 12, 1)) +
                                                u'^');
     },
     // Inside the third date; the number: the year of the first date.
     [](const QByteArray& b) { return sitesIn(b, "2026/12/10", 4, "#", "2026"); },
     [](const QString& text) { return isUsableSchedule(text); },
     [](DamageTableTest& t, bool readable, const std::string& at) {
         EXPECT_TRUE(isScheduled(t.liveText(kReview),
                                 reviewKey(QStringLiteral("1"), form6().Label1.caption())))
             << at << ": the lesson studied is scheduled";
         if (readable) {
             EXPECT_TRUE(isScheduled(t.liveText(kReview), kLesson3Key)) << at;
         }
     },
     [](Damage) -> const char* { return nullptr; }, true},
    {"user/UserInfo.sim", kUserInfoFile,
     [] {
         return platform::files::plainTextToRtf(u'$' + kDefaultUserName + QStringLiteral("@$Ann@") +
                                                annHash() + u'$');
     },
     [](const QByteArray& b) { return sitesIn(b, "Ann@", 24); },
     [](const QString& text) { return isUsableUserFileText(kUserInfoFile, text); },
     [](DamageTableTest& t, bool, const std::string& at) {
         // Ann is listed whatever became of her record: by it, or again by her folder.
         const UserList users(t.liveText(kUserInfoFile));
         EXPECT_GE(users.indexOf(QStringLiteral("Ann")), 0) << at;
         EXPECT_GE(users.indexOf(kDefaultUserName), 0) << at;
     },
     [](Damage kind) -> const char* {
         switch (kind) {
             case Damage::TextForNumber:
             case Damage::IntMax:
             case Damage::MinusOne:
             case Damage::HugeFloat:
                 return "no number: names and password hashes are text";
             case Damage::EmptyValue:
                 return "an empty password is a usable value (a user without one)";
             default:
                 return nullptr;
         }
     },
     true},
    {"user/UserIndex.sim", kUserIndexFile, [] { return platform::files::plainTextToRtf(u"1"); },
     [](const QByteArray& b) {
         DamageSites sites;
         sites.valueAt = b.lastIndexOf('1');
         sites.valueLength = 1;
         return sites;
     },
     [](const QString& text) { return isUsableUserIndex(text, 2); },
     [](DamageTableTest&, bool, const std::string&) {}, noRecordCases,
     // The last user's position is no learner's data: an unusable one selects the first user.
     false},
    {"user/userauto.sim", kUserAutoFile, [] { return platform::files::plainTextToRtf(u"0"); },
     [](const QByteArray& b) {
         DamageSites sites;
         sites.valueAt = b.lastIndexOf('0');
         sites.valueLength = 1;
         return sites;
     },
     [](const QString& text) { return isUsableAutoLogin(text); },
     [](DamageTableTest&, bool, const std::string&) {}, noRecordCases,
     // A switch, no learner's data: an unusable one is off.
     false},
    {"User/1.dat (the first-start marker)", QStringLiteral("\\User\\1.dat"), nullptr, nullptr,
     nullptr, nullptr,
     [](Damage) -> const char* {
         return "only whether the file exists is read, never its text, and it is written empty";
     },
     false},
    {"Note/<book>/<lesson>/<n>.rtf (lesson notes)", QString(), nullptr, nullptr, nullptr, nullptr,
     [](Damage) -> const char* {
         return "the learner's own rich text: any text is usable, and a note read damaged is "
                "kept aside by the files layer before its next save";
     },
     false},
    {"dkl.ocb (the word dictionary)", kWordDictionaryFile,
     [] { return platform::files::plainTextToRtf(kDictionary); },
     // Inside the third entry's meaning; the value: its headword.
     [](const QByteArray& b) { return sitesIn(b, "adj.", 2, "$", "good"); },
     [](const QString& text) { return IsUsableWordDictionary(text); },
     [](DamageTableTest& t, bool readable, const std::string& at) {
         if (readable) {
             const QString live = t.liveText(kWordDictionaryFile);
             EXPECT_TRUE(live.contains(QStringLiteral("$hello[hə'ləu]") + kEditedMeaning + u'$'))
                 << at << ": the meaning edit; the live file holds " << live.toStdString();
             EXPECT_TRUE(live.contains(QStringLiteral("$morning['mɔ:niŋ]n. 早晨$"))) << at;
         }
     },
     [](Damage kind) -> const char* {
         switch (kind) {
             case Damage::TextForNumber:
             case Damage::IntMax:
             case Damage::MinusOne:
             case Damage::HugeFloat:
                 return "no number: headwords, phonetics and meanings are text";
             default:
                 return nullptr;
         }
     },
     // The learner's own meanings are in it.
     true, Step::MeaningEdit},
};

TEST_F(DamageTableTest, EveryFormatInEveryDamageKeepsTheOriginalOnceAndWritesOnlyUsableValues) {
    int walked = 0;
    for (const Format& format : kFormats) {
        for (const platform::testing::DamageCase& c : allDamageCases()) {
            const std::string at = std::string(format.name) + ", " + c.name;
            if (const char* why = format.notApplicable(c.kind)) {
                EXPECT_GT(std::strlen(why), 10u) << at;
                continue;
            }
            startInNewFolder();
            writeLearnersFolder();
            const QByteArray whole = format.bytes();
            ASSERT_TRUE(platform::files::writeBytes(format.path, whole)) << at;
            const DamageSites sites = format.sites(whole);
            if (!platform::testing::damageApplies(c.kind, sites)) {
                ADD_FAILURE() << at << ": the format gives no place for this case";
                continue;
            }
            const QByteArray damaged = damagedBytes(whole, c.kind, sites);
            ASSERT_TRUE(platform::files::writeBytes(format.path, damaged)) << at;
            ++walked;

            format.step == Step::MeaningEdit ? editMeaningOnce() : studyOnce();
            const QString copy = format.path + QStringLiteral(".damaged");
            EXPECT_TRUE(format.usable(read(format.path)))
                << at << ": the live file holds \"" << read(format.path).toStdString() << "\"";
            EXPECT_EQ(bytes(copy), damaged) << at << ": the file as found is kept byte for byte";
            EXPECT_FALSE(exists(copy + QStringLiteral(".2"))) << at << ": kept once";
            const bool nothingReadable = c.kind == Damage::Empty || c.kind == Damage::RandomBytes;
            format.dataKept(*this, !nothingReadable, at);
            QStringList told;
            for (const auto& m : dialogs.messages()) {
                told << m.text;
            }
            const QString keptName = QDir::toNativeSeparators(real(copy));
            for (const QString& m : told) {
                if (m.contains(QStringLiteral(".damaged"))) {
                    EXPECT_TRUE(m.contains(keptName)) << at << ": " << m.toStdString();
                }
            }
            if (format.tellsWhenNothingReadable && nothingReadable) {
                EXPECT_TRUE(told.join(u'\n').contains(keptName))
                    << at << ": the learner is told where the copy is; told: "
                    << told.join(u'\n').toStdString();
            }
            EXPECT_FALSE(told.contains(QStringLiteral("密码错误，请输入正确的密码！"))) << at;

            // A second start on the same folder: nothing more kept, the live file as it was.
            const QByteArray live = bytes(format.path);
            dialogs.clearRecords();
            Forms::reset();
            format.step == Step::MeaningEdit ? editMeaningOnce() : studyOnce();
            EXPECT_FALSE(exists(copy + QStringLiteral(".2"))) << at << ": a second start";
            if (format.path != kLesson) {  // the lesson takes the second study step's score
                EXPECT_EQ(bytes(format.path), live) << at << ": a second start";
            }
            for (const auto& m : dialogs.messages()) {
                EXPECT_FALSE(m.text.contains(QStringLiteral(".damaged")))
                    << at << ": told again at a second start: " << m.text.toStdString();
            }
        }
    }
    EXPECT_GE(walked, 50);
}

// The user list of random bytes: no lock-out. Every user whose folder remains is listed again
// without a password and can sign in, the default user always, and the learner is told.
TEST_F(DamageTableTest, ARandomUserListLocksNoOneOut) {
    writeLearnersFolder();
    const QByteArray noise = damagedBytes(bytes(kUserInfoFile), Damage::RandomBytes, {});
    ASSERT_TRUE(platform::files::writeBytes(kUserInfoFile, noise));
    const QByteArray index = damagedBytes({}, Damage::RandomBytes, {}, 7);
    ASSERT_TRUE(platform::files::writeBytes(kUserIndexFile, index));
    StartLumeno();
    Form4& login = form4();
    EXPECT_EQ(login.Combo1.text(), kDefaultUserName) << "the first user is selected";
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_TRUE(dialogs.messages().first().text.contains(QStringLiteral("Ann")));
    EXPECT_EQ(bytes(kUserInfoFile + QStringLiteral(".damaged")), noise);
    EXPECT_EQ(bytes(kUserIndexFile + QStringLiteral(".damaged")), index);
    EXPECT_NE(bytes(kUserIndexFile), index) << "the garbage is not written back";
    logIn(QStringLiteral("Ann"), QString());
    EXPECT_TRUE(Forms::exists<Form6>() && form6().isVisible()) << "Ann signs in";
    EXPECT_EQ(read(kUserIndexFile), QStringLiteral("1"));
}

}  // namespace lumeno::damage_table
