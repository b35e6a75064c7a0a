// The main window's start-up and exit as a user meets them: log in, look at the window and its
// settings, leave through the exit button or the window manager, look at the files.
#include "lumeno/shell/form6.h"

#include <QDir>

#include "lumeno/shell/form4.h"
#include "lumeno/shell/lesson_text.h"
#include "lumeno/shell/settings_ini.h"
#include "lumeno/shell/shell_test_support.h"
#include "lumeno/shell/user_list.h"
#include "platform/files/paths.h"
#include "platform/files/profile.h"
#include "platform/files/rtf.h"
#include "platform/files/text_codec.h"
#include "platform/files/text_file.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/fonts.h"
#include "platform/forms/session_end.h"
#include "platform/testing/user_actions.h"

namespace lumeno {
namespace {

using platform::forms::Forms;
using platform::testing::click;

const QString kDefaultSettings = QStringLiteral("\\user\\默认用户\\set.ini");

class MainWindowTest : public testing::ShellTest {
  protected:
    // Logs the default user in through the login window.
    Form6& start() {
        StartLumeno();
        click(form4().Command1);
        EXPECT_TRUE(form6().isVisible());
        return form6();
    }
    QString setting(const char* section, const char* key) const {
        return platform::files::readProfileString(kDefaultSettings, QString::fromUtf8(section),
                                                  QString::fromUtf8(key));
    }
    static bool yaHeiInstalled() {
        return platform::forms::installedFontNames().contains(QStringLiteral("微软雅黑"));
    }
};

// A distinct value for each key that the key can use: a text "值<n>", else the number n, else
// (a switch or choice that n is outside of) its master value.
QString distinctValue(const SettingsKey& key, int n) {
    for (const QString& value : {QStringLiteral("值%1").arg(n), QString::number(n)}) {
        if (isUsableSetting(key, value)) {
            return value;
        }
    }
    return QString::fromUtf8(key.masterValue);
}

TEST_F(MainWindowTest, EveryKeyIsReadIntoItsLabelAndWrittenBackAtExit) {
    // A distinct value per key, so that a key read into the wrong label shows.
    QString text;
    int n = 0;
    for (const SettingsKey& key : settingsKeys()) {
        text = platform::files::profile_text::withValue(text, QString::fromUtf8(key.section),
                                                        QString::fromUtf8(key.key),
                                                        distinctValue(key, n++));
    }
    writePlain(kDefaultSettings, text);
    Form6& main = start();
    n = 0;
    for (const SettingsKey& key : settingsKeys()) {
        const QString expected = distinctValue(key, n++);
        if (key.label == SettingsLabel::ctl || key.label == SettingsLabel::soption ||
            key.label == SettingsLabel::wpl) {
            continue;  // rewritten by the start-up from the choices they select
        }
        EXPECT_EQ(main.SettingsLabelOf(key).caption(), expected) << key.section << "/" << key.key;
    }
    EXPECT_EQ(main.Label1.caption(), QStringLiteral("值2"));  // [课程] 名称
    EXPECT_EQ(main.pim.toText(), QStringLiteral("3"));  // [英汉互译] 学习方式 (61: no tab)
    EXPECT_FALSE(exists(kDefaultSettings + QStringLiteral(".damaged"))) << "nothing replaced";

    // Settings changed while the program runs are what the exit stores.
    main.Label8(9).setCaption(QStringLiteral("20.25"));
    main.Label12(3).setCaption(QStringLiteral("0"));
    click(main.Command7(0));
    EXPECT_EQ(ends(), 1);
    EXPECT_EQ(setting("课文浏览", "英文字号"), QStringLiteral("20.25"));
    EXPECT_EQ(setting("使用要点", "要点4"), QStringLiteral("0"));
    EXPECT_EQ(setting("课文浏览", "朗读次数"), QStringLiteral("3"));
    EXPECT_EQ(setting("小窗口", "中文名称"), QStringLiteral("值53"));
}

TEST_F(MainWindowTest, AMissingSettingsFileGivesTheMasterValuesAndTheFirstChoices) {
    // Without the master too: the login would otherwise copy it back for the user.
    platform::files::deleteFile(kDefaultSettings);
    platform::files::deleteFile(kMasterSettingsFile);
    Form6& main = start();
    for (const SettingsKey& key : settingsKeys()) {
        EXPECT_EQ(main.SettingsLabelOf(key).caption(), QString::fromUtf8(key.masterValue))
            << key.section << "/" << key.key;
    }
    EXPECT_TRUE(main.Option1.value());  // media player
    EXPECT_TRUE(main.Option3.value());  // British recording
    EXPECT_TRUE(main.Option6.value());  // normal speed
    EXPECT_EQ(main.Check2.value(), 1);  // next lesson on
    EXPECT_FALSE(exists(kDefaultSettings + QStringLiteral(".damaged"))) << "no file, no copy";

    click(main.Command7(2));
    EXPECT_EQ(ends(), 1);
    int keys = 0;
    for (const QString& section : platform::files::profileSections(kDefaultSettings)) {
        keys += platform::files::profileKeys(kDefaultSettings, section).size();
    }
    EXPECT_EQ(keys, 79);
    EXPECT_EQ(platform::files::profileSections(kDefaultSettings).size(), 10);
    // The [课程] keys come from the window's state at the end: the master's lesson.
    EXPECT_EQ(setting("课程", "书本"), QStringLiteral("1"));
    EXPECT_EQ(setting("课程", "课文"), QStringLiteral("1"));
}

// A damaged settings file never spreads: every value that is missing, no number where one is
// needed or out of range takes the master file's value, the file as found is kept aside once, the
// lesson opens, and the exit writes a file of usable values that the next start reads whole.
TEST_F(MainWindowTest, ADamagedSettingsFileTakesTheMasterValuesAndIsKeptAsideOnce) {
    // The user's own file: lesson 3, each sentence read five times, English at 20.
    QString own = masterSettingsText();
    using platform::files::profile_text::withValue;
    own = withValue(own, QStringLiteral("课程"), QStringLiteral("课文"), QStringLiteral("3"));
    own =
        withValue(own, QStringLiteral("课程"), QStringLiteral("名称"), QStringLiteral("Lesson 3"));
    own =
        withValue(own, QStringLiteral("课文浏览"), QStringLiteral("朗读次数"), QStringLiteral("5"));
    own = withValue(own, QStringLiteral("课文浏览"), QStringLiteral("英文字号"),
                    QStringLiteral("20"));
    const QByteArray whole = platform::files::encodeGb18030(own);
    auto valueAs = [&](const char* section, const char* key, const QByteArray& value) {
        return platform::files::encodeGb18030(
                   withValue(own, QString::fromUtf8(section), QString::fromUtf8(key), QString()))
            .replace(platform::files::encodeGb18030(QString::fromUtf8(key)) + "=\r\n",
                     platform::files::encodeGb18030(QString::fromUtf8(key)) + "=" + value + "\r\n");
    };
    const qsizetype cut = whole.indexOf(platform::files::encodeGb18030(QStringLiteral("间隔时间")));
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* lesson;  // 课文 as the start takes it
        const char* count;   // [课文浏览] 朗读次数
        const char* size;    // [课文浏览] 英文字号
        const char* pause;   // [课文浏览] 间隔时间
        bool kept;
    };
    const Case cases[] = {
        {"cut in the middle of a record", whole.left(cut + 3), "3", "5", "18", "2", true},
        {"a trailing 0xFF", whole + "\xff", "3", "5", "20", "2", true},
        {"0xFF inside a value", valueAs("课文浏览", "朗读次数", "5\xff"), "3", "3", "20", "2",
         true},
        {"text where a number goes", valueAs("课文浏览", "朗读次数", "abc"), "3", "3", "20", "2",
         true},
        {"empty", QByteArray(), "1", "3", "18", "2", true},
        {"2147483647", valueAs("课程", "课文", "2147483647"), "1", "5", "20", "2", true},
        {"-1", valueAs("课文浏览", "间隔时间", "-1"), "3", "5", "20", "2", true},
        {"1E+308", valueAs("课文浏览", "英文字号", "1E+308"), "3", "5", "18", "2", true},
    };
    for (const Case& c : cases) {
        Forms::reset();
        platform::files::deleteFile(kDefaultSettings + QStringLiteral(".damaged"));
        platform::files::deleteFile(kDefaultSettings + QStringLiteral(".damaged.2"));
        ASSERT_TRUE(platform::files::writeBytes(kDefaultSettings, c.bytes)) << c.name;
        dialogs.clearRecords();
        Form6& main = start();
        // The load: the values the program can use, the lesson open, no message.
        EXPECT_EQ(main.Label7(1).caption(), QString::fromUtf8(c.lesson)) << c.name;
        EXPECT_EQ(main.Label8(0).caption(), QString::fromUtf8(c.count)) << c.name;
        EXPECT_EQ(main.Label8(9).caption(), QString::fromUtf8(c.size)) << c.name;
        EXPECT_EQ(main.Label8(1).caption(), QString::fromUtf8(c.pause)) << c.name;
        EXPECT_GT(LessonText(main.kewen).sentenceCount(), 0) << c.name << ": the lesson opened";
        EXPECT_TRUE(dialogs.messages().isEmpty())
            << c.name << ": " << dialogs.lastMessage().text.toStdString();
        for (const SettingsKey& key : settingsKeys()) {
            EXPECT_TRUE(isUsableSetting(key, main.SettingsLabelOf(key).caption()))
                << c.name << ": " << key.section << "/" << key.key;
        }
        // A change made while the program runs, then the exit; the file as found is kept aside
        // before the exit writes over it.
        main.Label8(1).setCaption(QStringLiteral("4"));
        click(main.Command7(0));
        EXPECT_EQ(exists(kDefaultSettings + QStringLiteral(".damaged")), c.kept) << c.name;
        if (c.kept) {
            EXPECT_EQ(bytes(kDefaultSettings + QStringLiteral(".damaged")), c.bytes) << c.name;
        }
        for (const SettingsKey& key : settingsKeys()) {
            EXPECT_TRUE(isUsableSetting(key, setting(key.section, key.key)))
                << c.name << ": saved " << key.section << "/" << key.key;
        }
        EXPECT_EQ(setting("课文浏览", "间隔时间"), QStringLiteral("4")) << c.name;
        EXPECT_EQ(setting("课程", "课文"), QString::fromUtf8(c.lesson)) << c.name;
        // The next start reads the saved file whole: nothing is kept aside again.
        const QByteArray saved = bytes(kDefaultSettings);
        restart();
        click(form4().Command1);
        EXPECT_EQ(form6().Label8(1).caption(), QStringLiteral("4")) << c.name;
        EXPECT_FALSE(exists(kDefaultSettings + QStringLiteral(".damaged.2"))) << c.name;
        if (!c.kept) {
            EXPECT_FALSE(exists(kDefaultSettings + QStringLiteral(".damaged"))) << c.name;
        }
        click(form6().Command7(0));
        EXPECT_EQ(bytes(kDefaultSettings), saved) << c.name;
    }
}

TEST_F(MainWindowTest, ChineseValuesReadBackExactlyAndLongOnesAreCut) {
    platform::files::writeProfileString(kDefaultSettings, QStringLiteral("课文浏览"),
                                        QStringLiteral("中文字体"), QStringLiteral("新宋体"));
    platform::files::writeProfileString(kDefaultSettings, QStringLiteral("课程"),
                                        QStringLiteral("名称"), QString(300, u'x'));
    Form6& main = start();
    EXPECT_EQ(main.Label8(12).caption(), QStringLiteral("新宋体"));
    EXPECT_EQ(main.Label7(2).caption(), QString(254, u'x'));
    click(main.Command7(0));
    EXPECT_EQ(setting("课文浏览", "中文字体"), QStringLiteral("新宋体"));
}

TEST_F(MainWindowTest, TheLoadHoldsLessonDictionaryAndPhrases) {
    Form6& main = start();
    EXPECT_EQ(main.kewen, testing::sampleLesson(1, 1));
    EXPECT_EQ(LessonText(main.kewen).sentenceCount(), 2);
    EXPECT_TRUE(main.ciku.startsWith(QStringLiteral("$hello[")));
    EXPECT_EQ(main.wws, QStringLiteral("$good morning$excuse me$"));
    EXPECT_EQ(main.CurrentBook.toText(), QStringLiteral("1"));
    EXPECT_EQ(main.CurrentLesson.toText(), QStringLiteral("1"));
    EXPECT_EQ(main.Label5.caption(), QStringLiteral("1"));
    EXPECT_EQ(main.Label1.caption(), QStringLiteral("Lesson 1"));
    EXPECT_EQ(main.Label2.caption(), QStringLiteral("Didede小学英语三年级上册"));
    EXPECT_EQ(main.Command3.caption(), QStringLiteral("选课"));
    EXPECT_EQ(main.Command8.caption(), QStringLiteral("迷你"));
    EXPECT_FALSE(form4().isVisible());
    EXPECT_EQ(form4().Combo1.text(), kDefaultUserName);
}

TEST_F(MainWindowTest, AMissingLessonLeavesAnEmptyLessonAndWritesNothingBack) {
    platform::files::writeProfileString(kDefaultSettings, QStringLiteral("课程"),
                                        QStringLiteral("课文"), QStringLiteral("99"));
    Form6& main = start();
    EXPECT_EQ(main.kewen, QStringLiteral("*"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
    click(main.Command7(0));
    EXPECT_FALSE(exists(QStringLiteral("\\user\\默认用户\\book\\1\\99.knt")));
}

TEST_F(MainWindowTest, ARewrittenRecordIsSavedAndReadsBackIdentical) {
    Form6& main = start();
    LessonText lesson(main.kewen);
    LessonSentence s = lesson.sentence(2);
    s.scores += QStringLiteral("085");
    s.note = QStringLiteral("注意 said");
    ASSERT_TRUE(lesson.replaceRecord(2, s.rewrittenRecord()));
    main.kewen = lesson.text();
    ASSERT_TRUE(main.SaveLesson());
    const QString path = QStringLiteral("\\user\\默认用户\\book\\1\\1.knt");
    EXPECT_EQ(read(path), main.kewen);
    EXPECT_TRUE(bytes(path).startsWith("{\\rtf"));
    EXPECT_EQ(LessonText(read(path)).sentence(2).currentScore(), QStringLiteral("085"));
    EXPECT_TRUE(read(path).endsWith(u'*'));

    // The exit saves it once more, unchanged.
    click(main.Command7(0));
    EXPECT_EQ(read(path), lesson.text());
}

// A damaged copy of the lesson never comes back with fewer sentences: every record is read, and
// the copy as found is kept aside before the exit rewrites it.
TEST_F(MainWindowTest, ADamagedLessonCopyKeepsEveryRecordAndIsKeptAside) {
    const QString path = QStringLiteral("\\user\\默认用户\\book\\1\\1.knt");
    const QString lesson = testing::sampleLesson(1, 1);
    const QByteArray whole = platform::files::plainTextToRtf(lesson);
    // The second record starts after the second "*" of the body.
    const qsizetype second = whole.indexOf('*', whole.indexOf('*') + 1) + 1;
    auto inserted = [&](const QByteArray& what, bool cutEnd) {
        QByteArray bytes = whole;
        if (cutEnd) {
            bytes.chop(3);  // the document's closing "}\r\n"
        }
        return bytes.insert(second, what);
    };
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"a stray brace", inserted("}", false)},
        {"text after the end", inserted("}", true)},
        {"a group left open", inserted("", true)},
        {"binary data in the text", inserted("\\bin3 }}{", false)},
        {"binary data past the end", inserted("\\bin999999 ", false)},
    };
    for (const Case& c : cases) {
        platform::files::deleteFile(path + QStringLiteral(".damaged"));
        ASSERT_TRUE(platform::files::writeBytes(path, c.bytes)) << c.name;
        Form6& main = start();
        EXPECT_EQ(LessonText(main.kewen).sentenceCount(), 2) << c.name << ": records read";
        click(main.Command7(0));
        EXPECT_EQ(LessonText(read(path)).sentenceCount(), 2) << c.name << ": records after";
        EXPECT_EQ(read(path), lesson) << c.name;
        EXPECT_EQ(bytes(path + QStringLiteral(".damaged")), c.bytes) << c.name;
        Forms::reset();
    }
}

// A copy cut inside its last sentence keeps what can be read of it: that sentence's text, the
// learner's scores and note before the cut stay theirs; only the fields the cut took come back
// from the book. The learner is told where the copy as found is.
TEST_F(MainWindowTest, ALessonCopyCutInItsLastSentenceKeepsItsReadableFields) {
    const QString path = QStringLiteral("\\user\\默认用户\\book\\1\\1.knt");
    // The learner's copy: the second sentence edited, scored twice and noted.
    const QString copy = QStringLiteral(
        "*Hello, Tom☆. 1-1#你好，汤姆。#000#问候#1.5#3#1.25#2.75*"
        "Good morning, Ann.#早上好，安。#085090#难读#3#5.5#2.75#5*");
    QByteArray cut = platform::files::plainTextToRtf(copy);
    cut.truncate(cut.indexOf("#5.5") + 3);  // inside its sixth field, the British end
    ASSERT_TRUE(platform::files::writeBytes(path, cut));
    const auto expectKept = [](const QString& text, const char* where) {
        SCOPED_TRACE(where);
        ASSERT_EQ(LessonText(text).sentenceCount(), 2);
        const LessonSentence second = LessonText(text).sentence(2);
        EXPECT_EQ(second.english, QStringLiteral("Good morning, Ann."));
        EXPECT_EQ(second.chinese, QStringLiteral("早上好，安。"));
        EXPECT_EQ(second.scores, QStringLiteral("085090"));
        EXPECT_EQ(second.note, QStringLiteral("难读"));
        EXPECT_EQ(second.britishStart, QStringLiteral("3"));
        EXPECT_EQ(second.americanEnd, QStringLiteral("5")) << "the book's, after the cut";
    };
    Form6& main = start();
    expectKept(main.kewen, "opened");
    click(main.Command7(0));
    expectKept(read(path), "saved by the exit");
    EXPECT_EQ(bytes(path + QStringLiteral(".damaged")), cut);
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_TRUE(dialogs.messages().first().text.contains(
        QDir::toNativeSeparators(real(path + QStringLiteral(".damaged")))));
}

TEST_F(MainWindowTest, ASaveThatWouldDropRecordsKeepsTheCopyAsideFirst) {
    const QString path = QStringLiteral("\\user\\默认用户\\book\\1\\1.knt");
    Form6& main = start();
    const QByteArray before = bytes(path);
    ASSERT_EQ(LessonText(main.kewen).sentenceCount(), 2);
    main.kewen = QStringLiteral("*") + LessonText(main.kewen).record(1) + QStringLiteral("*");
    click(main.Command7(0));
    EXPECT_EQ(LessonText(read(path)).sentenceCount(), 1);
    EXPECT_EQ(bytes(path + QStringLiteral(".damaged")), before);
    EXPECT_EQ(LessonText(read(path + QStringLiteral(".damaged"))).sentenceCount(), 2);
}

TEST_F(MainWindowTest, TheExitStoresTheAutomaticLoginFlag) {
    struct Case {
        const char* name;
        QString flag;    // userauto.sim at start
        QString stored;  // after the exit
    };
    const Case cases[] = {
        {"off stays off", QStringLiteral("0"), QStringLiteral("0")},
        {"on stays on", QStringLiteral("1"), QStringLiteral("1")},
    };
    for (const Case& c : cases) {
        Forms::reset();
        writeRtf(kUserAutoFile, c.flag);
        StartLumeno();
        if (!form6().isLoaded()) {
            click(form4().Command1);
        }
        EXPECT_EQ(form6().Check1.value(), c.flag == QStringLiteral("0") ? 0 : 1) << c.name;
        click(form6().Command7(0));
        EXPECT_EQ(read(kUserAutoFile), c.stored) << c.name;
    }
    // A missing flag file: the box starts ticked, so "1" is stored.
    Forms::reset();
    platform::files::deleteFile(kUserAutoFile);
    Form6& main = start();
    EXPECT_EQ(main.Check1.value(), 1);
    click(main.Command7(0));
    EXPECT_EQ(read(kUserAutoFile), QStringLiteral("1"));
}

TEST_F(MainWindowTest, EveryExitSaveRunsEvenWhenOneFails) {
    Form6& main = start();
    main.Label8(0).setCaption(QStringLiteral("7"));
    // The flag file cannot be written: a folder stands in its place.
    platform::files::deleteFile(kUserAutoFile);
    QDir().mkpath(real(QStringLiteral("\\user")) + QStringLiteral("/userauto.sim"));
    LessonText lesson(main.kewen);
    lesson.resetScores();
    main.kewen = lesson.text() + QString();
    main.kewen.replace(QStringLiteral("问候"), QStringLiteral("改过的注释"));

    click(main.Command7(0));
    EXPECT_EQ(ends(), 1);
    EXPECT_EQ(setting("课文浏览", "朗读次数"), QStringLiteral("7"));
    EXPECT_TRUE(read(QStringLiteral("\\user\\默认用户\\book\\1\\1.knt"))
                    .contains(QStringLiteral("改过的注释")));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("提示"));
    EXPECT_TRUE(dialogs.lastMessage().text.contains(QStringLiteral("自动登录")));
}

TEST_F(MainWindowTest, ClosingThroughTheWindowManagerSavesLikeTheExit) {
    Form6& main = start();
    main.Label14(0).setCaption(QStringLiteral("5"));
    main.kewen.replace(QStringLiteral("问候"), QStringLiteral("窗口关闭"));
    main.requestClose();
    EXPECT_EQ(ends(), 1);
    EXPECT_EQ(setting("听写测试", "朗读次数"), QStringLiteral("5"));
    EXPECT_EQ(read(kUserAutoFile), QStringLiteral("0"));
    EXPECT_TRUE(read(QStringLiteral("\\user\\默认用户\\book\\1\\1.knt"))
                    .contains(QStringLiteral("窗口关闭")));
}

TEST_F(MainWindowTest, TheSessionsEndSavesLikeTheExitOnce) {
    Form6& main = start();
    main.Label14(0).setCaption(QStringLiteral("6"));
    main.kewen.replace(QStringLiteral("问候"), QStringLiteral("会话结束"));
    platform::forms::endSession(&main);
    EXPECT_EQ(ends(), 1);
    EXPECT_EQ(setting("听写测试", "朗读次数"), QStringLiteral("6"));
    EXPECT_TRUE(read(QStringLiteral("\\user\\默认用户\\book\\1\\1.knt"))
                    .contains(QStringLiteral("会话结束")));
    const QByteArray review = bytes(QStringLiteral("\\user\\默认用户\\review.sim"));
    // The quit that follows, or a second signal, runs no save again.
    platform::forms::endSession(&main);
    EXPECT_EQ(ends(), 1);
    EXPECT_EQ(bytes(QStringLiteral("\\user\\默认用户\\review.sim")), review);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(MainWindowTest, TheSessionsEndAfterTheExitRunsNothing) {
    Form6& main = start();
    click(main.Command7(0));
    ASSERT_EQ(ends(), 1);
    const QByteArray settings = bytes(kDefaultSettings);
    const QByteArray review = bytes(QStringLiteral("\\user\\默认用户\\review.sim"));
    // The quit after the exit announces itself as a session end would.
    platform::forms::endSession(&main);
    EXPECT_EQ(ends(), 1);
    EXPECT_FALSE(main.isLoaded());
    EXPECT_EQ(bytes(kDefaultSettings), settings);
    EXPECT_EQ(bytes(QStringLiteral("\\user\\默认用户\\review.sim")), review);
}

TEST_F(MainWindowTest, StoredChoicesSelectEngineVoiceAndNextLesson) {
    struct Case {
        const char* name;
        QString player, voice, next;  // [发音方式] 播放器, 语音, 自动跳转下一课
        platform::forms::OptionButton Form6::*engine;
        bool british;
        int nextTick;
    };
    const Case cases[] = {
        {"media player", "1", "1", "1", &Form6::Option1, true, 1},
        {"MCI", "3", "2", "0", &Form6::Option5, false, 0},
        {"RealAudio", "2", "1", "1", &Form6::Option2, true, 1},
        // Values no choice stands for take the master's: the first choices.
        {"empty", "", "", "", &Form6::Option1, true, 1},
        {"not a number", "abc", "x", "y", &Form6::Option1, true, 1},
        {"another number", "7", "5", "2", &Form6::Option1, true, 1},
    };
    for (const Case& c : cases) {
        Forms::reset();
        for (const auto& [key, value] : {std::pair{"播放器", c.player}, std::pair{"语音", c.voice},
                                         std::pair{"自动跳转下一课", c.next}}) {
            platform::files::writeProfileString(kDefaultSettings, QStringLiteral("发音方式"),
                                                QString::fromUtf8(key), value);
        }
        Form6& main = start();
        EXPECT_TRUE((main.*c.engine).value()) << c.name;
        EXPECT_EQ(main.Option3.value(), c.british) << c.name;
        EXPECT_EQ(main.Option4.value(), !c.british) << c.name;
        EXPECT_EQ(main.Check2.value(), c.nextTick) << c.name;
        // The box starts ticked; only a change runs its click, which writes ctl.
        EXPECT_EQ(main.ctl.caption(), !c.nextTick                     ? QStringLiteral("0")
                                      : c.next == QStringLiteral("1") ? c.next
                                                                      : QStringLiteral("1"))
            << c.name;
    }
}

TEST_F(MainWindowTest, TheFirstStartTakesTheInterfaceFontForChineseText) {
    platform::files::deleteFile(QStringLiteral("\\User\\1.dat"));
    Form6& main = start();
    EXPECT_TRUE(exists(QStringLiteral("\\User\\1.dat")));
    const QString expected =
        yaHeiInstalled() ? QStringLiteral("微软雅黑") : QStringLiteral("新宋体");
    EXPECT_EQ(main.WinOrder.toVal(), yaHeiInstalled() ? 1 : 0);
    EXPECT_EQ(main.Label8(12).caption(), expected);
    EXPECT_EQ(main.Label10(11).caption(), expected);
    EXPECT_EQ(main.Label11(10).caption(), expected);
    // Sizes keep their stored values.
    EXPECT_EQ(main.Label8(11).caption(), QStringLiteral("10.5"));
    EXPECT_EQ(main.Label11(8).caption(), QStringLiteral("10.5"));

    // The second start keeps the stored names, whatever they are.
    click(main.Command7(0));
    platform::files::writeProfileString(kDefaultSettings, QStringLiteral("课文浏览"),
                                        QStringLiteral("中文字体"), QStringLiteral("仿宋"));
    Forms::reset();
    EXPECT_EQ(start().Label8(12).caption(), QStringLiteral("仿宋"));
}

}  // namespace
}  // namespace lumeno
