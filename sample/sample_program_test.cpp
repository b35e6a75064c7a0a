// The programs on their sample folders. lumeno as a new user meets it: log in as "默认用户", find
// book 1 lesson 1 open, press "句子", and hear the first sentence stop at its end second and play
// again as often as the settings say; press "迷你" and hear the bar read the first sentence to its
// end (simulated engine on the virtual clock, which takes each recording's length from the file
// itself). Didede: its start on the sample folder (whose settings file opens sentence browse),
// then every lesson read into its record store and saved back unchanged; and on the page of mode
// 13 a click on a word plays its sentence once. Both run on copies of
// the generated folders.
#include "sample/content.h"

#include "Didede/lessons/lesson_files.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/lessons/study_list.h"
#include "Didede/state/form1.h"
#include "lumeno/minibar/form3.h"
#include "lumeno/minibar/mini_play_bar.h"
#include "lumeno/sentence/form1.h"
#include "lumeno/sentence/sentence_browse.h"
#include "lumeno/shell/form4.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/lesson_text.h"
#include "lumeno/shell/user_list.h"
#include "platform/files/paths.h"
#include "platform/files/profile.h"
#include "platform/forms/form.h"
#include "platform/testing/copy_tree.h"
#include "platform/testing/scripted_dialogs.h"
#include "platform/testing/simulated_media.h"
#include "platform/testing/user_actions.h"
#include "platform/testing/virtual_clock.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

namespace {

namespace files = platform::files;

class SampleLumeno : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(platform::testing::copyTree(QStringLiteral(SAMPLE_LUMENO_DIR), dir_.path()));
        files::setProgramFolder(dir_.path());
        platform::forms::Forms::reset();
        platform::forms::Forms::setEndAction([] {});
        lumeno::RegisterSentenceBrowse();
        lumeno::RegisterMiniPlayBar();
    }
    void TearDown() override {
        platform::forms::Forms::reset();
        platform::forms::Forms::setEndAction(nullptr);
        files::setProgramFolder(QString());
    }

    platform::testing::VirtualClock clock;
    platform::testing::ScriptedDialogs dialogs;
    platform::testing::SimulatedMedia media;

  private:
    QTemporaryDir dir_;
};

TEST_F(SampleLumeno, TheDefaultUserHearsTheFirstSentenceStopAtItsEndAndRepeat) {
    lumeno::StartLumeno();
    lumeno::Form4& login = lumeno::form4();
    ASSERT_TRUE(login.isVisible()) << "automatic login is off: the login window waits";
    EXPECT_EQ(login.Combo1.text(), lumeno::kDefaultUserName);
    platform::testing::click(login.Command1);

    lumeno::Form6& main = lumeno::form6();
    ASSERT_TRUE(main.isLoaded());
    EXPECT_EQ(main.Label1.caption(), QStringLiteral("Lesson 1 A new friend 新朋友"));
    const lumeno::LessonText lesson(main.kewen);
    ASSERT_EQ(lesson.sentenceCount(), int(sample::lumenoBooks()[0].lessons[0].sentences.size()));
    const lumeno::LessonSentence first = lesson.sentence(1);
    const double start = first.britishStart.toDouble();
    const double end = first.britishEnd.toDouble();
    ASSERT_LT(start, end);
    const int repeats =
        files::readProfileString(QStringLiteral("\\user\\默认用户\\set.ini"),
                                 QStringLiteral("课文浏览"), QStringLiteral("朗读次数"))
            .toInt();
    ASSERT_GE(repeats, 1);

    media.clearLog();
    platform::testing::click(main.Command1);  // "句子"
    ASSERT_TRUE(lumeno::form1().isVisible());
    // Each play of the sentence seeks to its start and plays; the end watcher then pauses it. The
    // simulated position moves with the virtual clock, so the halt's position is the start plus
    // the time played (read every 10 ms, so known to 10 ms).
    const QString seek = QStringLiteral(" seek %1 ").arg(first.britishStart);
    int seeks = 0;
    int halts = 0;
    int seen = 0;
    qint64 playedAt = -1;
    for (int step = 0; step < 3000 && seeks <= repeats; ++step) {
        const QStringList log = media.log();
        for (; seen < log.size(); ++seen) {
            const QString& line = log[seen];
            if (line.contains(QStringLiteral(" seek "))) {
                ASSERT_TRUE(line.contains(seek) || seeks == repeats) << line.toStdString();
                ++seeks;
            } else if (line.endsWith(QStringLiteral(" play"))) {
                playedAt = clock.elapsedMs();
            } else if (line.endsWith(QStringLiteral(" pause")) && playedAt >= 0) {
                const double halted = start + (clock.elapsedMs() - playedAt) / 1000.0;
                EXPECT_GT(halted, end - 0.011) << "halted before the end";
                EXPECT_LT(halted, end + 0.04) << "halted late";
                playedAt = -1;
                ++halts;
            }
        }
        clock.advance(10);
    }
    EXPECT_GE(seeks, repeats) << "the first sentence did not play " << repeats << " times";
    EXPECT_GE(halts, repeats);
    for (const auto& message : dialogs.messages()) {
        ADD_FAILURE() << "unexpected message: " << message.text.toStdString();
    }
}

TEST_F(SampleLumeno, TheMiniBarReadsTheFirstSentenceAndStopsItAtItsEnd) {
    lumeno::StartLumeno();
    platform::testing::click(lumeno::form4().Command1);
    lumeno::Form6& main = lumeno::form6();
    ASSERT_TRUE(main.isLoaded());
    const lumeno::LessonSentence first = lumeno::LessonText(main.kewen).sentence(1);
    const double start = first.britishStart.toDouble();
    const double end = first.britishEnd.toDouble();
    ASSERT_LT(start, end);

    media.clearLog();
    platform::testing::click(main.Command8);  // "迷你"
    lumeno::Form3& bar = lumeno::form3();
    ASSERT_TRUE(bar.isVisible());
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(bar.Label4.caption(), first.chinese);
    // The first reading seeks to the sentence's start, plays, and the end watcher pauses it at
    // its end second (read every 10 ms, so known to 10 ms).
    const QString seek = QStringLiteral(" seek %1 ").arg(first.britishStart);
    bool sought = false;
    qint64 playedAt = -1;
    double halted = -1;
    int seen = 0;
    for (int step = 0; step < 3000 && halted < 0; ++step) {
        const QStringList log = media.log();
        for (; seen < log.size() && halted < 0; ++seen) {
            const QString& line = log[seen];
            if (line.contains(QStringLiteral(" seek "))) {
                EXPECT_TRUE(line.contains(seek)) << line.toStdString();
                sought = true;
            } else if (line.endsWith(QStringLiteral(" play"))) {
                playedAt = clock.elapsedMs();
            } else if (line.endsWith(QStringLiteral(" pause")) && sought && playedAt >= 0) {
                halted = start + (clock.elapsedMs() - playedAt) / 1000.0;
            }
        }
        clock.advance(10);
    }
    ASSERT_GE(halted, 0) << "the first sentence was not read to its end";
    EXPECT_GT(halted, end - 0.011) << "halted before the end";
    EXPECT_LT(halted, end + 0.04) << "halted late";
    for (const auto& message : dialogs.messages()) {
        ADD_FAILURE() << "unexpected message: " << message.text.toStdString();
    }
}

class SampleDidede : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(platform::testing::copyTree(QStringLiteral(SAMPLE_DIDEDE_DIR), dir_.path()));
        files::setProgramFolder(dir_.path());
        platform::forms::Forms::reset();
    }
    void TearDown() override {
        platform::forms::Forms::reset();
        files::setProgramFolder(QString());
    }

    platform::testing::VirtualClock clock;
    platform::testing::ScriptedDialogs dialogs;
    platform::testing::SimulatedMedia media;

  private:
    QTemporaryDir dir_;
};

// Sentence browse shows the current sample sentence as one label per token, the blanks between
// its words included, and a new word in the new-word colour with its marker in marker mode.
TEST_F(SampleDidede, SentenceBrowseShowsTheSampleSentencesAsWords) {
    namespace lessons = Didede::lessons;
    Didede::Form1& f = platform::forms::Forms::get<Didede::Form1>();
    f.load();
    ASSERT_EQ(f.ModeIndex.toVal(), 2);
    const auto surfaces = [&f](int sentence) {
        QStringList shown;
        const QString english =
            lessons::recordField(f.BasicLabel(sentence).caption(), lessons::kEnglishField);
        for (const QString& token : lessons::wordTokens(english)) {
            shown << lessons::tokenSubfield(token, lessons::kTokenSurface);
        }
        return shown;
    };
    const auto labels = [&f] {
        QStringList shown;
        for (int k = 1; k <= f.SenWordCount.toVal(); ++k) {
            EXPECT_TRUE(f.SenWordLabel(k).isVisible()) << k;
            shown << f.SenWordLabel(k).caption();
        }
        return shown;
    };
    const int current = static_cast<int>(f.f.toVal());
    ASSERT_GT(f.SenWordCount.toVal(), 1);
    EXPECT_EQ(labels(), surfaces(current));
    EXPECT_TRUE(labels().contains(QStringLiteral(" ")));
    // The sentence with a new word.
    int withNewWord = 0;
    for (int i = 1; i <= f.AllSenCount.toVal() && withNewWord == 0; ++i) {
        if (f.BasicLabel(i).caption().contains(QStringLiteral("◆"))) {
            withNewWord = i;
        }
    }
    ASSERT_GT(withNewWord, 0);
    f.f = withNewWord;
    f.ShowSentence();
    EXPECT_EQ(labels(), surfaces(withNewWord));
    const QStringList tokens = lessons::wordTokens(
        lessons::recordField(f.BasicLabel(withNewWord).caption(), lessons::kEnglishField));
    for (int k = 1; k <= int(tokens.size()); ++k) {
        // The new word in the new-word colour; a marker under no other token.
        if (tokens[k - 1].contains(QStringLiteral("◆"))) {
            EXPECT_EQ(f.SenWordLabel(k).foreColor(), static_cast<int>(f.WordColor.toVal())) << k;
        } else {
            EXPECT_FALSE(f.KeyWordPicture(k).isVisible()) << k;
        }
    }
    for (const auto& message : dialogs.messages()) {
        ADD_FAILURE() << "unexpected message: " << message.text.toStdString();
    }
}

TEST_F(SampleDidede, StartInSentenceBrowseThenEveryLessonReadsIntoRecordsAndSavesBackUnchanged) {
    namespace lessons = Didede::lessons;
    Didede::Form1& f = platform::forms::Forms::get<Didede::Form1>();
    f.load();  // the start-up, on the shipped settings file
    EXPECT_EQ(f.ModeIndex.toVal(), 2) << "sentence browse";
    for (const sample::DidedeCourse& course : sample::didedeCourses()) {
        const QString name = QString::fromUtf8(course.name);
        QStringList titles;
        for (const sample::Lesson& lesson : course.lessons) {
            titles << QString::fromUtf8(lesson.title);
        }
        // A course never opened has no study list yet: the one the program would make.
        const auto list =
            lessons::readStudyListFile(name).value_or(lessons::buildStudyList(titles));
        for (const sample::Lesson& lesson : course.lessons) {
            const std::string where =
                std::string(course.name) + " " + std::to_string(lesson.number);
            const auto before = lessons::readLessonFile(name, lesson.number);
            ASSERT_TRUE(before) << where;
            f.CurrentBook = name;
            f.LessonIndex = lesson.number;
            f.Label1(13).setCaption(QString::fromUtf8(lesson.title));
            f.RichTextBox4.setText(list);
            f.StudyListData = list;
            f.OpenLessonRecords();
            const QStringList records = lessons::splitRecords(*before);
            ASSERT_EQ(f.AllSenCount.toVal(), double(records.size())) << where;
            for (int i = 1; i <= int(records.size()); ++i) {
                EXPECT_EQ(f.BasicLabel(i).caption(), records[i - 1]) << where << " record " << i;
            }
            f.SaveData();
            EXPECT_EQ(lessons::readLessonFile(name, lesson.number), before) << where;
            EXPECT_FALSE(f.StudyListEntry().isEmpty()) << where << " is not in its study list";
        }
    }
    for (const auto& message : dialogs.messages()) {
        ADD_FAILURE() << "unexpected message: " << message.text.toStdString();
    }
}

// The shipped settings file counts no start yet, so the sample's start is a first start: its
// usage note shows once, and no other message.
void expectOnlyTheUsageNote(const platform::testing::ScriptedDialogs& dialogs) {
    int notes = 0;
    for (const auto& message : dialogs.messages()) {
        if (message.text.startsWith(QStringLiteral("使用说明"))) {
            ++notes;
        } else {
            ADD_FAILURE() << "unexpected message: " << message.text.toStdString();
        }
    }
    EXPECT_EQ(notes, 1);
}

TEST_F(SampleDidede, OnThePageAClickOnAWordPlaysItsSentenceOnce) {
    namespace lessons = Didede::lessons;
    Didede::Form1& f = platform::forms::Forms::get<Didede::Form1>();
    f.load();  // the start-up, on the shipped settings file: a click plays once
    ASSERT_GE(f.AllReadCount.toVal(), 1);
    // "课文点读": the page of the lesson, centred in its panel.
    f.ModeIndex = 13;
    f.ModeSelect();
    ASSERT_FALSE(f.Picture2.picture().isEmpty()) << "the page image";
    EXPECT_FLOAT_EQ(f.Picture2.width(), 12150 * f.DpiRatio);
    // The first word region of the lesson's second sentence.
    int sentence = 0;
    int clicked = 0;
    for (int k = 1; k <= f.AllWordCount.toVal() && clicked == 0; ++k) {
        if (f.AllWordTextLabel(k).caption().startsWith(QLatin1Char('#'))) {
            ++sentence;
        } else if (sentence == 1 && f.PictureClickLabel(k).isVisible()) {
            clicked = k;
        }
    }
    ASSERT_GT(clicked, 0);
    media.clearLog();
    platform::testing::click(f.PictureClickLabel(clicked));
    EXPECT_EQ(f.f.toVal(), 2);
    const QString record = f.BasicLabel(2).caption();
    const double end = lessons::recordField(record, lessons::kEndField).toDouble();
    QStringList plays;
    for (const QString& line : media.log()) {
        if (line.endsWith(QStringLiteral(" play")) || line.contains(QStringLiteral(" seek "))) {
            plays << line.mid(line.indexOf(QLatin1Char(' ')) + 1);
        }
    }
    ASSERT_EQ(plays.size(), 2) << plays.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(plays[0].startsWith(QStringLiteral("seek "))) << plays[0].toStdString();
    EXPECT_EQ(plays[1], QStringLiteral("play"));
    // The end watcher pauses it past its end second.
    clock.advance(static_cast<qint64>((end + 1) * 1000));
    EXPECT_FALSE(f.ReadTimer.enabled());
    EXPECT_EQ(f.CurrentReadCount.toVal(), 1);
    expectOnlyTheUsageNote(dialogs);
}

// Stepping through a sample lesson of three sentences with "下一句" marks each one studied in
// the lesson file, and the completed pass goes into the course's study list once.
TEST_F(SampleDidede, SteppingThroughALessonMarksEverySentenceAndRecordsThePass) {
    namespace lessons = Didede::lessons;
    Didede::Form1& f = platform::forms::Forms::get<Didede::Form1>();
    f.load();
    const QString course = QStringLiteral("三年级上册点读版");
    const QString title = QStringLiteral("Unit 2 Colours");
    f.CurrentBook = course;
    f.LessonIndex = 2;
    // The lesson's title comes from its node in the course tree.
    for (int node = 1; node <= f.TreeView1.nodeCount(); ++node) {
        if (f.TreeView1.nodeText(node) == title) {
            f.NodeIndex = node;
        }
    }
    ASSERT_EQ(f.TreeView1.nodeText(static_cast<int>(f.NodeIndex.toVal())), title);
    f.StartSenIndex = 1;
    f.ModeIndex = 2;
    ASSERT_EQ(f.om.toVal(), 1) << "lesson order, as the shipped settings store it";
    f.LoadData();
    ASSERT_EQ(f.AllSenCount.toVal(), 3);
    ASSERT_EQ(f.f.toVal(), 1);
    const auto entry = [&] {
        const QString list = lessons::readStudyListFile(course).value_or(QString());
        const auto pos = lessons::findStudyListEntry(list, title);
        return pos ? lessons::studyListEntryText(list, *pos) : QString();
    };
    ASSERT_FALSE(entry().isEmpty());
    EXPECT_EQ(lessons::studyListField(entry(), 9), QString()) << "the pass is still open";
    for (int step = 0; step < 2; ++step) {
        ASSERT_EQ(f.SenNextCommand.caption(), QStringLiteral("下一句"));
        platform::testing::click(f.SenNextCommand);
        clock.advance(20);
    }
    EXPECT_EQ(f.f.toVal(), 3);
    const QStringList records =
        lessons::splitRecords(lessons::readLessonFile(course, 2).value_or(QString()));
    ASSERT_EQ(records.size(), 3);
    for (const QString& record : records) {
        EXPECT_EQ(lessons::recordField(record, 14), QStringLiteral("■")) << record.toStdString();
    }
    EXPECT_EQ(lessons::studyListField(entry(), 8), QStringLiteral("□"));
    EXPECT_EQ(lessons::studyListField(entry(), 9), QStringLiteral("▲"));
    // Back to the first sentence: no second pass.
    f.SenFrist();
    EXPECT_EQ(lessons::studyListField(entry(), 8), QStringLiteral("□"));
    expectOnlyTheUsageNote(dialogs);
}

}  // namespace
