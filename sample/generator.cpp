#include "sample/generator.h"

#include "sample/content.h"
#include "sample/design_pictures.h"
#include "sample/interface_media.h"
#include "sample/lesson_notes.h"
#include "sample/lesson_sound.h"
#include "sample/page_image.h"
#include "sample/phonetic_chart.h"
#include "sample/sample_files.h"
#include "sample/speech.h"
#include "sample/teaching_video.h"
#include "sample/tool_runner.h"

#include "Didede/catalogue/book_list.h"
#include "Didede/catalogue/book_list_file.h"
#include "Didede/dictionary/word_data.h"
#include "Didede/lessons/lesson_files.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/lessons/study_list.h"
#include "Didede/video/courseware.h"
#include "common/records.h"
#include "common/text_files.h"
#include "lumeno/dictionary/word_dictionary.h"
#include "lumeno/phonetic/phonetic_cells.h"
#include "lumeno/shell/lesson_text.h"
#include "lumeno/shell/review_schedule.h"
#include "lumeno/shell/settings_ini.h"
#include "lumeno/shell/user_list.h"
#include "lumeno/shell/word_sound_name.h"
#include "platform/files/paths.h"
#include "platform/files/profile.h"
#include "platform/files/text_file.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

namespace sample {

namespace files = platform::files;

namespace {

// Makes `programFolder` the program folder of the platform's file functions while it lives.
class ProgramFolderScope {
  public:
    explicit ProgramFolderScope(const QString& programFolder) : previous_(files::programFolder()) {
        QDir().mkpath(programFolder);
        files::setProgramFolder(QDir(programFolder).absolutePath());
    }
    ~ProgramFolderScope() { files::setProgramFolder(previous_); }
    ProgramFolderScope(const ProgramFolderScope&) = delete;
    ProgramFolderScope& operator=(const ProgramFolderScope&) = delete;

  private:
    QString previous_;
};

// Collects sounds and encodes them all at the end, several lame runs at a time. Encodings are
// cached by the hash of their samples: a sound made before is only copied. A new one goes through
// a scratch WAV in a folder of this run's own, lame writes a partial file that is renamed into
// the cache, and the cached file is copied to its target.
class Mp3Encoder {
  public:
    Mp3Encoder(const QString& cacheFolder, QString lame)
        : cache_(QDir(cacheFolder).filePath(QStringLiteral("mp3"))),
          scratch_(scratchTemplate(cacheFolder)),
          lame_(std::move(lame)) {}

    // Queues `pcm` to become the MP3 file at the real path `target`.
    bool add(const Pcm& pcm, const QString& target, QString* error) {
        if (target.isEmpty()) {
            *error = QStringLiteral("an MP3 file has no path below the program folder");
            return false;
        }
        QCryptographicHash hash(QCryptographicHash::Sha1);
        hash.addData(lameArguments({}, {}).join(QChar(0)).toUtf8());
        hash.addData(QByteArray::number(pcm.sampleRate));
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(pcm.samples.data()),
                                    qsizetype(pcm.samples.size() * sizeof(qint16))));
        const QString cached = QDir(cache_).filePath(QString::fromLatin1(hash.result().toHex()) +
                                                     QStringLiteral(".mp3"));
        copies_.emplace_back(cached, target);
        if (QFile::exists(cached) || planned_.contains(cached)) {
            return true;
        }
        planned_.insert(cached);
        const QString wav = scratch_.filePath(QStringLiteral("sound-%1.wav").arg(commands_.size()));
        if (!scratch_.isValid() || !QDir().mkpath(cache_) || !writeWav(wav, pcm)) {
            *error = QStringLiteral("cannot write the scratch sound %1").arg(wav);
            return false;
        }
        // The process id keeps two runs that share the cache (a build and a test) apart.
        const QString partial =
            QStringLiteral("%1.%2.part").arg(cached).arg(QCoreApplication::applicationPid());
        commands_.push_back(
            {lame_, lameArguments(wav, partial), QStringLiteral("encoding %1").arg(target)});
        renames_.emplace_back(partial, cached);
        return true;
    }

    // Runs every queued encoding and puts every sound in place.
    bool run(int jobs, QString* error) {
        if (!runTools(commands_, jobs, error)) {
            return false;
        }
        for (const auto& [partial, cached] : renames_) {
            // Another run may have stored the same sound meanwhile; either copy will do.
            if (!QFile::rename(partial, cached) && !QFile::exists(cached)) {
                *error = QStringLiteral("cannot store %1").arg(cached);
                return false;
            }
            QFile::remove(partial);
        }
        for (const auto& [cached, target] : copies_) {
            const QString partial = target + QStringLiteral(".part");
            QFile::remove(partial);
            if (!QFile::copy(cached, partial)) {
                *error = QStringLiteral("cannot write %1").arg(target);
                return false;
            }
            QFile::remove(target);
            if (!QFile::rename(partial, target)) {
                *error = QStringLiteral("cannot write %1").arg(target);
                return false;
            }
        }
        return true;
    }

  private:
    // Constant bit rate, mono; lame's info tag records the encoder delay and padding, so a
    // gapless decoder (libmpv) plays exactly the PCM given here, sample for sample.
    static QStringList lameArguments(const QString& wav, const QString& mp3) {
        return {QStringLiteral("--quiet"),
                QStringLiteral("-b"),
                QStringLiteral("64"),
                QStringLiteral("-m"),
                QStringLiteral("m"),
                wav,
                mp3};
    }

    // The name pattern of the scratch folder, its parent made.
    static QString scratchTemplate(const QString& cacheFolder) {
        QDir().mkpath(cacheFolder);
        return QDir(cacheFolder).filePath(QStringLiteral("scratch-XXXXXX"));
    }

    QString cache_;
    QTemporaryDir scratch_;
    QString lame_;
    std::vector<ToolCommand> commands_;
    std::vector<std::pair<QString, QString>> renames_;  // partial → cached
    std::vector<std::pair<QString, QString>> copies_;   // cached → target
    QSet<QString> planned_;
};

// Everything one run shares.
struct Run {
    const GeneratorOptions& options;
    SpeechCache speech;
    Mp3Encoder encoder;
    int jobs;
    QString error;

    // Reports a failed write of `programPath` and returns false.
    bool failed(const QString& what, const QString& programPath) {
        error = QStringLiteral("cannot write %1 %2").arg(what, programPath);
        return false;
    }
};

// ---------------------------------------------------------------------------------------------
// Content walks shared by the speech plan and the writers.

std::vector<SpeechRequest> sentenceRequests(const Lesson& lesson, Voice voice) {
    std::vector<SpeechRequest> requests;
    for (const Sentence& sentence : lesson.sentences) {
        requests.push_back({voice, plainEnglish(sentence.english)});
    }
    return requests;
}

// The Didede lesson voice and the voice of its word sounds.
constexpr Voice kDidedeVoice = Voice::American;
// lumeno's word sounds follow the dictionary's British phonetics.
constexpr Voice kLumenoWordVoice = Voice::British;

// The English of a Didede sentence as its tokens see it: without the new-word marks, the words
// of a phrase token still joined by "_".
QString didedeTokenText(const char* english) {
    return QString::fromUtf8(english).remove(QStringLiteral("☆"));
}

// The tokens of a Didede sentence: each run of letters is a word (letters joined by hyphens too,
// a hyphenated word being one phrase, and words joined by "_", one phrase token whose words a
// blank separates), each run of other characters that are not blanks is a punctuation token;
// blanks separate tokens and are not stored.
QStringList didedeTokens(const QString& english) {
    static const QRegularExpression token(
        QStringLiteral("[A-Za-z]+(?:[-_][A-Za-z]+)*|[^A-Za-z\\s]+"));
    QStringList tokens;
    for (auto it = token.globalMatch(english); it.hasNext();) {
        tokens << it.next().captured().replace(u'_', u' ');
    }
    return tokens;
}

// The word tokens of a Didede sentence (a hyphenated word is one), each with its own sound.
QStringList didedeWordTokens(const QString& english) {
    QStringList words;
    for (const QString& token : didedeTokens(english)) {
        if (token.front().isLetter()) {
            words << token;
        }
    }
    return words;
}

// What the record keeps of a Didede sentence beside its tokens: for each token of didedeTokens, in
// order, whether a blank stands before it and whether it is a new word (marked "☆").
struct TokenMarks {
    bool blankBefore = false;
    bool isNew = false;
};
std::vector<TokenMarks> didedeTokenMarks(const QString& english) {
    static const QRegularExpression token(
        QStringLiteral("[A-Za-z]+(?:[-_][A-Za-z]+)*|[^A-Za-z\\s☆]+"));
    std::vector<TokenMarks> marks;
    qsizetype end = 0;
    for (auto it = token.globalMatch(english); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString gap = english.mid(end, m.capturedStart() - end);
        marks.push_back({!marks.empty() && gap.contains(QLatin1Char(' ')), false});
        end = m.capturedEnd();
        if (english.mid(end, 1) == QStringLiteral("☆")) {
            marks.back().isNew = true;
        }
    }
    return marks;
}

// The names under which a Didede word's sound is stored: the word as the text shows it (lower
// case unless it is a name) and its dictionary form.
QStringList didedeSoundWords(const QString& word) {
    QStringList names{lumenoHeadword(word)};
    const QString form = dictionaryForm(word);
    if (!names.contains(form)) {
        names << form;
    }
    return names;
}

std::vector<SpeechRequest> planSpeech() {
    std::vector<SpeechRequest> requests;
    const auto append = [&requests](std::vector<SpeechRequest> more) {
        requests.insert(requests.end(), more.begin(), more.end());
    };
    for (const LumenoBook& book : lumenoBooks()) {
        for (const Lesson& lesson : book.lessons) {
            append(sentenceRequests(lesson, Voice::British));
            append(sentenceRequests(lesson, Voice::American));
        }
    }
    for (const DictionaryWord& word : dictionaryWords()) {
        requests.push_back({kLumenoWordVoice, QString::fromUtf8(word.headword)});
    }
    for (const PhoneticSound& sound : phoneticSounds()) {
        requests.push_back({kLumenoWordVoice, sound.speech});
    }
    QSet<QString> didedeWords;
    std::vector<const Lesson*> didedeLessons;
    for (const DidedeCourse& course : didedeCourses()) {
        for (const Lesson& lesson : course.lessons) {
            didedeLessons.push_back(&lesson);
        }
    }
    // The animated edition's cartoons speak their sentences in the same voice.
    for (const Lesson& lesson : didedeAnimatedLessons()) {
        didedeLessons.push_back(&lesson);
    }
    for (const Lesson* each : didedeLessons) {
        const Lesson& lesson = *each;
        append(sentenceRequests(lesson, kDidedeVoice));
        for (const Sentence& sentence : lesson.sentences) {
            for (const QString& word : didedeWordTokens(didedeTokenText(sentence.english))) {
                for (const QString& name : didedeSoundWords(word)) {
                    didedeWords.insert(name);
                }
            }
        }
    }
    QStringList sorted(didedeWords.begin(), didedeWords.end());
    sorted.sort();
    for (const QString& word : sorted) {
        requests.push_back({kDidedeVoice, word});
    }
    return requests;
}

// The lesson sound of `lesson` in `voice`, from the cached clips.
bool lessonSound(Run& run, const Lesson& lesson, Voice voice, LessonSound* out) {
    QStringList clips;
    for (const SpeechRequest& request : sentenceRequests(lesson, voice)) {
        clips << run.speech.clipPath(request);
    }
    return assembleLessonSound(clips, out, &run.error);
}

// The spoken word `word`: its clip cut to the voiced part, 50 ms of silence on each side.
bool wordSound(Run& run, Voice voice, const QString& word, Pcm* out) {
    Pcm clip;
    const QString cached = run.speech.clipPath({voice, word});
    if (!readWav(cached, &clip)) {
        run.error = QStringLiteral("cannot read the clip %1").arg(cached);
        return false;
    }
    const Pcm sound = trimmedClip(clip);
    out->sampleRate = sound.sampleRate;
    out->samples.clear();
    appendSilence(out, sound.sampleRate / 20);
    out->samples.insert(out->samples.end(), sound.samples.begin(), sound.samples.end());
    appendSilence(out, sound.sampleRate / 20);
    return true;
}

// Writes the spoken word `word` as a WAV file at the program path `programPath`.
bool writeWordSound(Run& run, Voice voice, const QString& word, const QString& programPath) {
    Pcm sound;
    if (!wordSound(run, voice, word, &sound)) {
        return false;
    }
    if (!writeWav(preparedRealPath(programPath), sound)) {
        return run.failed(QStringLiteral("the word sound"), programPath);
    }
    return true;
}

bool writeChime(Run& run, Chime chime, const QString& programPath) {
    if (!writeWav(preparedRealPath(programPath), chimeSound(chime))) {
        return run.failed(QStringLiteral("the interface sound"), programPath);
    }
    return true;
}

bool writeImage(Run& run, const QImage& image, const QString& programPath, const char* format) {
    // The quality is JPEG's; other formats keep their writer's default (for PNG a quality of 92
    // would mean no compression at all).
    const QByteArray f = QByteArray(format).toUpper();
    const int quality = (f == "JPG" || f == "JPEG") ? 92 : -1;
    if (!image.save(preparedRealPath(programPath), format, quality)) {
        return run.failed(QStringLiteral("the picture"), programPath);
    }
    return true;
}

// Writes every picture of `pictures` below the current program folder, GIF through gifBytes (Qt
// reads GIF but does not write it). A window's design folder ("\Bitmap\<window>") then holds only
// these: a window gives a control the picture it finds there, so a file an earlier layout drew for
// a control that now has none would still be shown.
bool writePictures(Run& run, const std::vector<PictureFile>& pictures) {
    QHash<QString, QSet<QString>> designFolders;
    for (const PictureFile& picture : pictures) {
        if (picture.path.count(QLatin1Char('\\')) >= 3) {
            const QFileInfo real(preparedRealPath(picture.path));
            designFolders[real.path()].insert(real.fileName());
        }
    }
    for (auto folder = designFolders.cbegin(); folder != designFolders.cend(); ++folder) {
        const QDir dir(folder.key());
        for (const QString& name : dir.entryList(QDir::Files)) {
            if (!folder.value().contains(name) && !QFile::remove(dir.filePath(name))) {
                run.error =
                    QStringLiteral("cannot remove the old picture %1").arg(dir.filePath(name));
                return false;
            }
        }
    }
    for (const PictureFile& picture : pictures) {
        if (picture.format == "GIF") {
            QFile file(preparedRealPath(picture.path));
            if (!file.open(QIODevice::WriteOnly) || file.write(gifBytes(picture.image)) < 0 ||
                !file.flush()) {
                return run.failed(QStringLiteral("the picture"), picture.path);
            }
        } else if (!writeImage(run, picture.image, picture.path, picture.format.constData())) {
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// lumeno

// The American recording of a lesson: "\sound\第<book>册\<numeral>-<lesson>.mp3", lessons below 10
// with a leading "0".
QString lumenoAmericanSoundPath(int book, int lesson) {
    static const char* const numerals[] = {"I", "II", "III", "IV"};
    return QStringLiteral("\\sound\\第%1册\\%2-%3%4.mp3")
        .arg(book)
        .arg(QLatin1String(numerals[book - 1]))
        .arg(lesson < 10 ? QStringLiteral("0") : QString())
        .arg(lesson);
}

QString lumenoBritishSoundPath(int book, int lesson) {
    return QStringLiteral("\\sound\\%1\\%2.mp3").arg(book).arg(lesson);
}

// The value of a key in the master settings: the program's own master value, except that the
// title of the current lesson is the sample's title of the lesson the master names.
QString masterSettingValue(const lumeno::SettingsKey& key) {
    if (QByteArray(key.section) != "课程" || QByteArray(key.key) != "名称") {
        return QString::fromUtf8(key.masterValue);
    }
    int book = 0;
    int lesson = 0;
    for (const lumeno::SettingsKey& other : lumeno::settingsKeys()) {
        if (QByteArray(other.section) == "课程" && QByteArray(other.key) == "书本") {
            book = QByteArray(other.masterValue).toInt();
        } else if (QByteArray(other.section) == "课程" && QByteArray(other.key) == "课文") {
            lesson = QByteArray(other.masterValue).toInt();
        }
    }
    const QString title = sampleLessonTitle(book, lesson);
    return title.isEmpty() ? QString::fromUtf8(key.masterValue) : title;
}

bool writeLumenoUsers(Run& run) {
    using lumeno::kDefaultUserName;
    // The list as installed: the default user, no password, selected, no automatic login.
    preparedRealPath(lumeno::kUserInfoFile);
    if (!files::writeRtfFile(lumeno::kUserInfoFile, lumeno::UserList().text())) {
        return run.failed(QStringLiteral("the user list"), lumeno::kUserInfoFile);
    }
    if (!files::writeRtfFile(lumeno::kUserIndexFile, QStringLiteral("0")) ||
        !files::writeRtfFile(lumeno::kUserAutoFile, QStringLiteral("0"))) {
        return run.failed(QStringLiteral("the user list"), lumeno::kUserIndexFile);
    }
    // The master settings, written key by key in the program's own order.
    files::deleteFile(lumeno::kMasterSettingsFile);
    for (const lumeno::SettingsKey& key : lumeno::settingsKeys()) {
        if (!files::writeProfileString(lumeno::kMasterSettingsFile, QString::fromUtf8(key.section),
                                       QString::fromUtf8(key.key), masterSettingValue(key))) {
            return run.failed(QStringLiteral("the settings"), lumeno::kMasterSettingsFile);
        }
    }
    if (!files::writeRtfFile(kMasterReviewFile, lumeno::kEmptyReviewSchedule)) {
        return run.failed(QStringLiteral("the review schedule"), kMasterReviewFile);
    }
    // The default user is listed as installed, so its folder must be installed too: its copies of
    // the settings and the review schedule (the lessons follow with the masters).
    files::makeFolder(lumeno::userFolder(kDefaultUserName));
    if (!files::copyFile(lumeno::kMasterSettingsFile, lumeno::settingsPath(kDefaultUserName)) ||
        !files::copyFile(kMasterReviewFile, lumenoReviewPath(kDefaultUserName))) {
        return run.failed(QStringLiteral("the default user's files"),
                          lumeno::userFolder(kDefaultUserName));
    }
    return true;
}

bool writeLumenoLesson(Run& run, int book, const Lesson& lesson) {
    LessonSound british;
    LessonSound american;
    if (!lessonSound(run, lesson, Voice::British, &british) ||
        !lessonSound(run, lesson, Voice::American, &american)) {
        return false;
    }
    // A text of as many empty records as sentences, each then filled by the lesson's own writer.
    lumeno::LessonText text(QString(qsizetype(lesson.sentences.size()) + 1, QLatin1Char('*')));
    for (size_t i = 0; i < lesson.sentences.size(); ++i) {
        lumeno::LessonSentence sentence;
        sentence.english = QString::fromUtf8(lesson.sentences[i].english);
        // The adult books' lessons end each English field with a blank, which parts the
        // sentences where a page sets them one after another.
        if (book >= 2 && !sentence.english.endsWith(QLatin1Char(' '))) {
            sentence.english += QLatin1Char(' ');
        }
        sentence.chinese = QString::fromUtf8(lesson.sentences[i].chinese);
        sentence.scores = QStringLiteral("000");
        // A sentence without a note stores the program's own form of no note, the one a study
        // window writes back when it rewrites the record, so that the note icon means the same
        // before and after.
        const char* note = lesson.sentences[i].note;
        sentence.note = note != nullptr ? QString::fromUtf8(note) : lumeno::kNoNote;
        sentence.britishStart = secondsText(british.spans[i].startMs);
        sentence.britishEnd = secondsText(british.spans[i].endMs);
        sentence.americanStart = secondsText(american.spans[i].startMs);
        sentence.americanEnd = secondsText(american.spans[i].endMs);
        if (!text.replaceRecord(int(i) + 1, sentence.record())) {
            run.error = QStringLiteral("a sentence of book %1 lesson %2 does not fit its lesson")
                            .arg(book)
                            .arg(lesson.number);
            return false;
        }
    }
    const QString master = lumeno::lessonMasterPath(book, lesson.number);
    preparedRealPath(master);
    if (!lumeno::writeLessonFile(master, text.text())) {
        return run.failed(QStringLiteral("the lesson"), master);
    }
    if (lumeno::lessonsCopiedForBook(book).contains(lesson.number)) {
        const QString copy = lumeno::lessonUserPath(lumeno::kDefaultUserName, QString::number(book),
                                                    QString::number(lesson.number));
        preparedRealPath(copy);
        if (!lumeno::writeLessonFile(copy, text.text())) {
            return run.failed(QStringLiteral("the lesson copy"), copy);
        }
    }
    return run.encoder.add(british.pcm,
                           preparedRealPath(lumenoBritishSoundPath(book, lesson.number)),
                           &run.error) &&
           run.encoder.add(american.pcm,
                           preparedRealPath(lumenoAmericanSoundPath(book, lesson.number)),
                           &run.error);
}

// The page the player options open when the default player cannot be created.
QString playerHelpPage() {
    return QStringLiteral(
        "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head><meta charset=\"utf-8\">"
        "<title>播放器说明</title></head>\n<body>\n<h1>无法使用默认播放器</h1>\n"
        "<p>本程序用 libmpv 播放课文录音。默认播放器无法启动时，请安装 libmpv（Debian/Ubuntu："
        "<code>sudo apt-get install libmpv2</code>），然后重新启动程序。</p>\n"
        "<p>在此之前，可以在选项中选择“备选1”播放录音。</p>\n</body>\n</html>\n");
}

// The help page on word forms that the word card's form note opens.
QString wordFormsHelpPage() {
    return QStringLiteral(
        "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head><meta charset=\"utf-8\">"
        "<title>单词变化形式说明</title></head>\n<body>\n<h1>单词的变化形式</h1>\n"
        "<p>单词卡片显示的是词典中的原形。点击的单词是它的变化形式时，卡片下方会注明：</p>\n"
        "<ul>\n<li>复数：名词加 s 或 es，如 book → books，box → boxes，study → studies。</li>\n"
        "<li>第三人称单数：动词加 s 或 es，如 look → looks，go → goes。</li>\n"
        "<li>过去式/过去分词：动词加 d 或 ed，如 live → lived，play → played，"
        "stop → stopped。</li>\n"
        "<li>现在分词：动词加 ing，如 read → reading，make → making，run → running。</li>\n"
        "<li>比较级与最高级：形容词加 er、est，如 tall → taller → tallest，"
        "happy → happier → happiest。</li>\n</ul>\n</body>\n</html>\n");
}

bool writeLumeno(Run& run) {
    const ProgramFolderScope scope(run.options.lumenoFolder);
    if (!writeLumenoUsers(run)) {
        return false;
    }
    for (const LumenoBook& book : lumenoBooks()) {
        QStringList titles;
        for (const Lesson& lesson : book.lessons) {
            titles << QString::fromUtf8(lesson.title);
            if (!lesson.sentences.empty() && !writeLumenoLesson(run, book.number, lesson)) {
                return false;
            }
        }
        if (!writeLessonTitles(lessonTitlesPath(book.number), titles)) {
            return run.failed(QStringLiteral("the lesson titles"), lessonTitlesPath(book.number));
        }
    }
    QList<lumeno::WordDictionaryEntry> entries;
    for (const DictionaryWord& word : dictionaryWords()) {
        entries.append({QString::fromUtf8(word.headword), phoneticText(word.ipa),
                        QString::fromUtf8(word.meaning)});
    }
    if (!lumeno::WriteWordDictionary(lumeno::WordDictionaryText(entries))) {
        return run.failed(QStringLiteral("the dictionary"), kWordDictionaryFile);
    }
    QStringList phraseList;
    for (const char* phrase : phrases()) {
        phraseList << QString::fromUtf8(phrase);
    }
    if (!writePhraseList(kPhraseListFile, phraseList)) {
        return run.failed(QStringLiteral("the phrase list"), kPhraseListFile);
    }
    // Word sounds: the cards play "\words\<first letter>\<headword>.wav"; "\wordsd\" is the spare
    // tree the maintenance routine fills "\words\" from.
    // The maintenance routines also know each sound under the word-sound routine's keyed name:
    // an MP3 in "\words\" and a spare WAV in "\wordsd\".
    for (const DictionaryWord& word : dictionaryWords()) {
        const QString headword = QString::fromUtf8(word.headword);
        preparedRealPath(lumenoSpareWordSoundPath(headword));
        if (!writeWordSound(run, kLumenoWordVoice, headword, lumenoWordSoundPath(headword)) ||
            !files::copyFile(lumenoWordSoundPath(headword), lumenoSpareWordSoundPath(headword))) {
            return run.failed(QStringLiteral("the word sound"), lumenoWordSoundPath(headword));
        }
        if (lumenoKeyedSoundName(headword).isEmpty()) {
            continue;
        }
        Pcm sound;
        preparedRealPath(lumenoKeyedSpareWordSoundPath(headword));
        if (!wordSound(run, kLumenoWordVoice, headword, &sound) ||
            !run.encoder.add(sound, preparedRealPath(lumenoKeyedWordSoundPath(headword)),
                             &run.error) ||
            !files::copyFile(lumenoWordSoundPath(headword),
                             lumenoKeyedSpareWordSoundPath(headword))) {
            return run.failed(QStringLiteral("the keyed word sound"),
                              lumenoKeyedWordSoundPath(headword));
        }
    }
    // The phonetic chart: its picture and the sound of each symbol.
    for (const PhoneticSound& phonetic : phoneticSounds()) {
        Pcm sound;
        if (!wordSound(run, kLumenoWordVoice, phonetic.speech, &sound) ||
            !run.encoder.add(sound, preparedRealPath(phonetic.file), &run.error)) {
            return run.failed(QStringLiteral("the phonetic sound"), phonetic.file);
        }
    }
    if (!writeImage(run, phoneticChartImage(), lumeno::kPhoneticChartPicture, "BMP")) {
        return false;
    }
    // The tips window's pages, one per study window.
    for (size_t i = 0; i < studyTips().size(); ++i) {
        QStringList tips;
        for (const char* tip : studyTips()[i]) {
            tips << QString::fromUtf8(tip);
        }
        if (!writeTips(tipsPath(int(i) + 1), tips)) {
            return run.failed(QStringLiteral("the tips"), tipsPath(int(i) + 1));
        }
    }
    // The local page shown when the default player cannot be used.
    if (!files::writeBytes(QStringLiteral("\\wmp.htm"), playerHelpPage().toUtf8())) {
        return run.failed(QStringLiteral("the player help page"), QStringLiteral("\\wmp.htm"));
    }
    if (!files::writeBytes(QStringLiteral("\\word.htm"), wordFormsHelpPage().toUtf8())) {
        return run.failed(QStringLiteral("the word forms help page"), QStringLiteral("\\word.htm"));
    }
    // Interface sounds and pictures.
    const std::pair<const char*, Chime> chimes[] = {
        {"moudown.wav", Chime::Click},   {"readmoudown.wav", Chime::Click},
        {"mouup.wav", Chime::Release},   {"Type.wav", Chime::Click},
        {"wrong.wav", Chime::Wrong},     {"SenDone.wav", Chime::Done},
        {"wordwrong.wav", Chime::Wrong}, {"wordright.wav", Chime::Right},
        {"sen100.wav", Chime::Done},
    };
    for (const auto& [name, chime] : chimes) {
        if (!writeChime(run, chime, QStringLiteral("\\soundeffect\\") + QLatin1String(name))) {
            return false;
        }
    }
    // The key click and right-word sound of the fill-in drill, which it takes from the Windows
    // folder (the program folder's "\Windows" stands in for it).
    for (const auto& [name, chime] :
         {std::pair{"type.wav", Chime::Click}, std::pair{"wright.wav", Chime::Right}}) {
        if (!writeChime(run, chime, QStringLiteral("\\Windows\\media\\") + QLatin1String(name))) {
            return false;
        }
    }
    // The file the sentence window's recorder opens and records into (it never saves it): a
    // tenth of a second of silence.
    Pcm silence;
    appendSilence(&silence, silence.sampleRate / 10);
    if (!writeWav(preparedRealPath(QStringLiteral("\\Recorder.wav")), silence)) {
        return run.failed(QStringLiteral("the recorder file"), QStringLiteral("\\Recorder.wav"));
    }
    // Lesson notes and the teaching video.
    if (!writeLessonNotes(&run.error) || !writeTeachingVideos(&run.error)) {
        return false;
    }
    return writeImage(run, bookTabImage(false), QStringLiteral("\\Bitmap\\o.bmp"), "BMP") &&
           writeImage(run, bookTabImage(true), QStringLiteral("\\Bitmap\\t.bmp"), "BMP") &&
           // The switches of sentence browse and the fill-in drill: 300 twips square.
           writeImage(run, checkBoxImage(true, 20), QStringLiteral("\\Bitmap\\checked.bmp"),
                      "BMP") &&
           writeImage(run, checkBoxImage(false, 20), QStringLiteral("\\Bitmap\\unchecked.bmp"),
                      "BMP") &&
           // The full-text window's switch and layout pictures.
           writeImage(run, checkBoxImage(false), QStringLiteral("\\Bitmap\\check_0.bmp"), "BMP") &&
           writeImage(run, checkBoxImage(true), QStringLiteral("\\Bitmap\\check_1.bmp"), "BMP") &&
           writeImage(run, treeNodeImage(false), QStringLiteral("\\Bitmap\\option_0.bmp"), "BMP") &&
           writeImage(run, treeNodeImage(true), QStringLiteral("\\Bitmap\\option_1.bmp"), "BMP") &&
           // Every window's background, frame pieces, picture buttons and icons.
           writePictures(run, lumenoDesignPictures());
}

// ---------------------------------------------------------------------------------------------
// Didede

// A word token of a click-to-read course: the word, its dictionary form, the new-word mark "◆"
// for a new word with its word-fill and meaning-choice results (`tested` 1 right, 2 wrong, 0
// none), its page rectangle (left/top/width/height in twips at zoom 1) and an empty underline,
// every subfield closed by its "$".
QString didedeWordToken(const QString& word, const QRect& twips, bool isNew, int tested) {
    namespace lessons = Didede::lessons;
    // common::replaceField counts fields from 1; token subfields count from 0.
    const auto set = [](const QString& token, int subfield, const QString& value) {
        return common::replaceField(token, subfield + 1, value, u'$');
    };
    QString token = set({}, lessons::kTokenSurface, word);
    token = set(token, lessons::kTokenDictionaryForm, dictionaryForm(word));
    if (isNew) {
        token = set(token, lessons::kTokenNewWordMark, QStringLiteral("◆"));
        if (tested != 0) {
            token = set(token, lessons::kTokenSpellingResult,
                        tested == 1 ? QStringLiteral("（拼写正确）")
                                    : QStringLiteral("（出错或查看提示）"));
            token =
                set(token, lessons::kTokenChoiceResult,
                    tested == 1 ? QStringLiteral("（选择正确）") : QStringLiteral("（选择错误）"));
        }
    }
    token = set(token, lessons::kTokenPageRectangle,
                QStringLiteral("%1/%2/%3/%4")
                    .arg(twips.left())
                    .arg(twips.top())
                    .arg(twips.width())
                    .arg(twips.height()));
    return set(token, lessons::kTokenUnderline + 1, QString());
}

// The smallest movie file of the courseware format: its header, a 550 × 400 pixel stage at 24
// frames a second, one empty frame and the end.
QByteArray emptyMovie() {
    static const char bytes[] = {'F',  'W',  'S',  0x06, 0x19, 0x00, 0x00,       0x00, 0x78,
                                 0x00, 0x05, 0x5F, 0x00, 0x00, 0x0F, char(0xA0), 0x00, 0x00,
                                 0x18, 0x01, 0x00, 0x40, 0x00, 0x00, 0x00};
    return QByteArray(bytes, sizeof(bytes));
}

// `cartoon`: the lesson's sound goes into a short drawn video (".wmv") instead of a recording.
bool writeDidedeLesson(Run& run, const QString& course, const Lesson& lesson,
                       bool cartoon = false) {
    namespace lessons = Didede::lessons;
    LessonSound sound;
    if (!lessonSound(run, lesson, kDidedeVoice, &sound)) {
        return false;
    }
    std::vector<PageSentence> pageSentences;
    for (const Sentence& sentence : lesson.sentences) {
        pageSentences.push_back(
            {didedeTokens(didedeTokenText(sentence.english)), QString::fromUtf8(sentence.chinese)});
    }
    const PageLayout page =
        layoutPage(QString::fromUtf8(lesson.title), lesson.number, pageSentences);
    QStringList records;
    for (size_t i = 0; i < lesson.sentences.size(); ++i) {
        const Sentence& sentence = lesson.sentences[i];
        const std::vector<TokenMarks> marks = didedeTokenMarks(QString::fromUtf8(sentence.english));
        QString english;
        const auto append = [&english](const QString& token) {
            english =
                common::insertRecord(english, common::recordCount(english, u'^') + 1, token, u'^');
        };
        for (size_t t = 0; t < page.sentences[i].size(); ++t) {
            const PlacedToken& placed = page.sentences[i][t];
            const TokenMarks mark = t < marks.size() ? marks[t] : TokenMarks{};
            // A blank of the sentence is a token of its own, as the text views show it.
            if (mark.blankBefore) {
                append(QStringLiteral(" "));
            }
            append(placed.isWord ? didedeWordToken(placed.text, toTwips(placed.rect), mark.isNew,
                                                   sentence.tested)
                                 : placed.text);
        }
        // The load form of a record (fields 0 to 3), brought to the normal form by the program.
        QString record = lessons::normaliseRecord(QStringLiteral("####"));
        record = lessons::replaceRecordField(record, lessons::kEnglishField, english);
        record = lessons::replaceRecordField(record, lessons::kChineseField,
                                             QString::fromUtf8(lesson.sentences[i].chinese));
        record = lessons::replaceRecordField(record, lessons::kStartField,
                                             secondsText(sound.spans[i].startMs));
        record = lessons::replaceRecordField(record, lessons::kEndField,
                                             secondsText(sound.spans[i].endMs));
        if (sentence.note) {
            record = lessons::replaceRecordField(record, lessons::kNoteField,
                                                 QString::fromUtf8(sentence.note));
        }
        if (sentence.speaker) {
            record = lessons::replaceRecordField(record, lessons::kSpeakerField,
                                                 QString::fromUtf8(sentence.speaker));
        }
        if (sentence.tested != 0) {
            record = lessons::replaceRecordField(
                record, lessons::kListenChoiceField,
                sentence.tested == 1 ? QStringLiteral("（正确）") : QStringLiteral("（错误）"));
        }
        if (sentence.courseware) {
            record =
                lessons::replaceRecordField(record, lessons::kCoursewareField, QStringLiteral("}"));
        }
        if (sentence.key) {
            record.insert(record.size() - 1, QLatin1Char('@'));  // a key record ends with "@#"
        }
        // In the form the program brings it to at load (a note or speaker breaks the run of
        // empty fields, and the record gets its padding).
        records << lessons::normaliseRecord(record);
    }
    const QString lessonPath = lessons::lessonFilePath(course, lesson.number);
    preparedRealPath(lessonPath);
    if (!lessons::saveLessonFile(course, lesson.number, lessons::joinRecords(records))) {
        return run.failed(QStringLiteral("the lesson"), lessonPath);
    }
    if (!writeImage(run, drawPage(page, kPageZoom), didedePageImagePath(course, lesson.number),
                    "JPG")) {
        return false;
    }
    // The courseware movies of the marked sentences.
    for (const Sentence& sentence : lesson.sentences) {
        if (!sentence.courseware) {
            continue;
        }
        const QString movie = Didede::courseware::coursewarePath(
            course, QString::number(lesson.number),
            Didede::courseware::coursewareName(plainEnglish(sentence.english)));
        if (movie.isEmpty() ||
            !files::writeBytesAtRealPath(preparedRealPath(movie), emptyMovie())) {
            return run.failed(QStringLiteral("the courseware"), movie);
        }
    }
    if (cartoon) {
        TeachingVideo video;
        video.title = QString::fromUtf8(lesson.title);
        video.form = VideoForm::WindowsMedia;
        video.sound = sound.pcm.samples;
        video.soundRate = sound.pcm.sampleRate;
        for (size_t i = 0; i < lesson.sentences.size(); ++i) {
            video.captions << plainEnglish(lesson.sentences[i].english);
            video.captionSpans.emplace_back(sound.spans[i].startMs, sound.spans[i].endMs);
        }
        QString path = didedeLessonSoundPath(course, lesson.number);
        path.replace(QStringLiteral(".mp3"), QStringLiteral(".wmv"));
        return writeTeachingVideo(preparedRealPath(path), video, &run.error);
    }
    return run.encoder.add(
        sound.pcm, preparedRealPath(didedeLessonSoundPath(course, lesson.number)), &run.error);
}

bool writeDidede(Run& run) {
    namespace lessons = Didede::lessons;
    const ProgramFolderScope scope(run.options.didedeFolder);
    QSet<QString> soundWords;
    for (const DidedeCourse& course : didedeCourses()) {
        const QString name = QString::fromUtf8(course.name);
        QStringList titles;
        for (const Lesson& lesson : course.lessons) {
            titles << QString::fromUtf8(lesson.title);
            if (!writeDidedeLesson(run, name, lesson)) {
                return false;
            }
            for (const Sentence& sentence : lesson.sentences) {
                for (const QString& word : didedeWordTokens(didedeTokenText(sentence.english))) {
                    for (const QString& soundWord : didedeSoundWords(word)) {
                        soundWords.insert(soundWord);
                    }
                }
            }
        }
        // The last course lists its animated edition and the cartoons after its own lessons: in
        // the tree the entry opens the edition, a course of its own with its own folder and book
        // list (its study list is made on its first opening).
        if (&course == &didedeCourses().back()) {
            const QString animated = QString::fromUtf8(kDidedeAnimatedCourse);
            titles << animated;
            QStringList cartoons;
            for (const Lesson& lesson : didedeAnimatedLessons()) {
                cartoons << QString::fromUtf8(lesson.title);
                if (!writeDidedeLesson(run, animated, lesson, true)) {
                    return false;
                }
                for (const Sentence& sentence : lesson.sentences) {
                    for (const QString& word :
                         didedeWordTokens(didedeTokenText(sentence.english))) {
                        for (const QString& soundWord : didedeSoundWords(word)) {
                            soundWords.insert(soundWord);
                        }
                    }
                }
            }
            titles << cartoons;
            const QString animatedList = Didede::catalogue::bookListFilePath(animated);
            preparedRealPath(animatedList);
            if (!Didede::catalogue::saveBookListFile(animated,
                                                     Didede::catalogue::buildBookList(cartoons))) {
                return run.failed(QStringLiteral("the book list"), animatedList);
            }
            QFile::remove(preparedRealPath(lessons::studyListFilePath(animated)));
        }
        const QString bookList = Didede::catalogue::bookListFilePath(name);
        preparedRealPath(bookList);
        if (!Didede::catalogue::saveBookListFile(name, Didede::catalogue::buildBookList(titles))) {
            return run.failed(QStringLiteral("the book list"), bookList);
        }
        // The first course ships with its introduction, which the full text's "查看教材简介"
        // opens; the others get theirs made, empty, when the learner first opens it.
        if (&course == &didedeCourses().front()) {
            const QString introduction =
                QStringLiteral("\\Book\\") + name + QStringLiteral("\\Book.rtf");
            preparedRealPath(introduction);
            if (!common::writeRtfFile(
                    introduction,
                    QStringLiteral("%1\r\n\r\n本册共%2课。每课一页课本，点击页面上的单词即可"
                                   "听到读音；每个句子都有中文翻译和课文录音。\r\n建议先听录"
                                   "音跟读，再在“全文浏览”中复习，最后用听写和测验检查。")
                        .arg(name)
                        .arg(course.lessons.size()))) {
                return run.failed(QStringLiteral("the introduction"), introduction);
            }
        }
        // The last course ships without a study list, as a course the learner has never
        // opened: the program makes it on the first opening.
        const QString studyList = lessons::studyListFilePath(name);
        if (&course == &didedeCourses().back()) {
            QFile::remove(preparedRealPath(studyList));
            continue;
        }
        preparedRealPath(studyList);
        if (!lessons::saveStudyListFile(name, lessons::buildStudyList(titles))) {
            return run.failed(QStringLiteral("the study list"), studyList);
        }
    }
    // The notebook course: its book list names the twenty notebooks (the notebooks themselves
    // have no file until a sentence is put into them).
    QStringList notebooks;
    for (int n = 1; n <= 20; ++n) {
        notebooks << QStringLiteral("笔记本%1").arg(n);
    }
    const QString notebookCourse = QStringLiteral("我的笔记本");
    preparedRealPath(Didede::catalogue::bookListFilePath(notebookCourse));
    if (!Didede::catalogue::saveBookListFile(notebookCourse,
                                             Didede::catalogue::buildBookList(notebooks))) {
        return run.failed(QStringLiteral("the book list"),
                          Didede::catalogue::bookListFilePath(notebookCourse));
    }
    // Their folder, ready for the first sentence put into a notebook.
    const QString notebookFolder = QStringLiteral("\\Book\\") + notebookCourse;
    if (!files::makeFolder(notebookFolder)) {
        return run.failed(QStringLiteral("the notebook folder"), notebookFolder);
    }
    // The five self-built textbooks under their first names, a hundred lessons each, all empty:
    // the learner fills a lesson in the editor that opens with it.
    QStringList selfBuiltLessons;
    for (int n = 1; n <= 100; ++n) {
        selfBuiltLessons << QStringLiteral("第%1课").arg(n);
    }
    for (int k = 1; k <= 5; ++k) {
        const QString textbook = QStringLiteral("[自建]课本%1").arg(k);
        if (!Didede::catalogue::saveBookListFile(
                textbook, Didede::catalogue::buildBookList(selfBuiltLessons))) {
            return run.failed(QStringLiteral("the book list"),
                              Didede::catalogue::bookListFilePath(textbook));
        }
    }
    for (const QString& word : soundWords) {
        if (!writeWordSound(run, kDidedeVoice, word, didedeWordSoundPath(word))) {
            return false;
        }
    }
    const std::pair<const char*, Chime> chimes[] = {
        {"Reg.wav", Chime::Welcome},
        {"MouDown.wav", Chime::Click},
        {"MouUp.wav", Chime::Release},
        {"WordRight.wav", Chime::Right},
    };
    for (const auto& [name, chime] : chimes) {
        if (!writeChime(run, chime, QStringLiteral("\\SETTING\\Sound\\") + QLatin1String(name))) {
            return false;
        }
    }
    // The word-forms help that the word card's form line opens.
    {
        const QString path = QStringLiteral("\\SETTING\\word.rtf");
        const QString text = QStringLiteral(
            u"单词词形变化说明\r\n"
            u"单词卡片上的“·”一行列出单词在句子中的写法及其词形：\r\n"
            u"过去式/分词：动词加 -d 或 -ed，如 played、tested。\r\n"
            u"复数：名词加 -s 或 -es，如 books、boxes。\r\n"
            u"第三人称单数：动词加 -s 或 -es，如 goes、walks。\r\n"
            u"现在分词：动词加 -ing，如 looking、running。\r\n"
            u"比较级：形容词或副词加 -er，如 bigger。\r\n"
            u"最高级：形容词或副词加 -est，如 biggest。\r\n"
            u"不规则变化（如 went、children）不标词形名称。\r\n");
        if (!files::writeRtfFile(path, text)) {
            return run.failed(QStringLiteral("the word-forms help"), path);
        }
    }
    // The word-level lists: star levels 3, 2, 1, then the classes 初中, 高中, 四级, 六级, 雅思,
    // 托福, GRE, one line each. Every level and every class holds a word of the Didede lessons;
    // "green" has a star and no class, "visit" a class and no star, "pencil" neither.
    {
        const QString path = QStringLiteral("\\SETTING\\WordLevel.dat");
        const QString text = QStringLiteral(
            u"$hello$goodbye$school$red$apple$\r\n"
            u"$father$mother$cat$green$\r\n"
            u"$big$fly$classroom$door$sunny$\r\n"
            u"$hello$goodbye$red$apple$father$\r\n"
            u"$school$mother$\r\n"
            u"$cat$classroom$\r\n"
            u"$door$visit$\r\n"
            u"$sunny$\r\n"
            u"$outside$\r\n"
            u"$often$\r\n");
        if (!files::writeTextFile(path, text)) {
            return run.failed(QStringLiteral("the word-level lists"), path);
        }
    }
    // The word dictionary: every word of the lessons with its phonetic and meaning, so that the
    // word card, the new-word list and the meaning choice have them from the first start.
    {
        QString text = QStringLiteral("$");
        for (const DidedeWord& w : didedeWords()) {
            text += QString::fromUtf8(w.word) + QLatin1Char('[') + QString::fromUtf8(w.phonetic) +
                    QLatin1Char(']') + QString::fromUtf8(w.meaning) + QLatin1Char('$');
        }
        if (!Didede::dictionary::saveWordDataFile(text)) {
            return run.failed(QStringLiteral("the word dictionary"),
                              Didede::dictionary::kWordDataFile);
        }
    }
    // The pictures of two new words that the word study panel shows under the sentence.
    {
        const std::pair<const char*, QColor> pictures[] = {{"goodbye", QColor(200, 70, 60)},
                                                           {"school", QColor(240, 190, 80)}};
        for (const auto& [word, colour] : pictures) {
            QImage image(400, 300, QImage::Format_RGB32);
            image.fill(QColor(250, 250, 245));
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setBrush(colour);
            painter.setPen(QPen(colour.darker(160), 6));
            painter.drawRoundedRect(QRectF(90, 80, 220, 160), 30, 30);
            painter.end();
            if (!writeImage(
                    run, image,
                    QStringLiteral("\\Picture\\") + QLatin1String(word) + QStringLiteral(".jpg"),
                    "JPG")) {
                return false;
            }
        }
    }
    // The dictionary entries the word study panel shows under the word.
    for (const DictionaryEntryFile& entry : didedeDictionaryEntries()) {
        preparedRealPath(entry.path);
        if (!files::writeTextFile(entry.path, entry.text)) {
            return run.failed(QStringLiteral("the dictionary entry"), entry.path);
        }
    }
    // The frequently-asked-questions page that "更多" › "常见问题" opens in the browser.
    {
        const QString path = QStringLiteral("\\SETTING\\question.htm");
        const QByteArray page =
            QStringLiteral(
                u"<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head><meta charset=\"utf-8\">"
                u"<title>常见问题</title></head>\n<body>\n<h1>常见问题</h1>\n"
                u"<h2>怎样改变朗读次数和间隔时间？</h2>\n"
                u"<p>在学习界面上点击鼠标右键，在弹出的菜单中选择“朗读次数”或“间隔时间”。</p>\n"
                u"<h2>怎样放慢朗读速度？</h2>\n"
                u"<p>右键点击朗读按钮，选择“慢速”。使用备用引擎时不能变速。</p>\n"
                u"<h2>怎样隐藏中文？</h2>\n"
                u"<p>在学习界面上点击鼠标右键，选择“隐藏中文”；再选择“显示中文”即可恢复。</p>\n"
                u"</body>\n</html>\n")
                .toUtf8();
        QFile file(preparedRealPath(path));
        if (!file.open(QIODevice::WriteOnly) || file.write(page) < 0 || !file.flush()) {
            return run.failed(QStringLiteral("the help page"), path);
        }
    }
    // The offline voice pack's page ("更多" › "下载离线语音包") and the two download servers of
    // missing lesson recordings: placeholders that resolve nowhere, which a distributor replaces.
    {
        const QString path = QStringLiteral("\\SETTING\\download.rtf");
        const QString text = QStringLiteral(
            u"离线语音包\r\n"
            u"没有网络时，课文的朗读文件无法自动下载。离线语音包含有全部课程的课文朗读文件。\r\n"
            u"安装方法：下载离线语音包后，将其中的 Sound 文件夹解压到本软件所在的文件夹，"
            u"覆盖同名文件夹即可。\r\n"
            u"离线语音包由软件的发行者提供，请向发行者索取下载地址。\r\n");
        if (!files::writeRtfFile(path, text)) {
            return run.failed(QStringLiteral("the offline voice pack page"), path);
        }
        const QString servers = QStringLiteral("\\SETTING\\Download.ini");
        if (!files::writeTextFile(
                servers, QStringLiteral("[Download]\r\n"
                                        "Primary=https://primary.download.invalid\r\n"
                                        "Secondary=https://secondary.download.invalid\r\n"))) {
            return run.failed(QStringLiteral("the download servers"), servers);
        }
    }
    // The four web dictionaries of a word lookup, as a distributor sets them: each a name, an
    // https base the word follows and the tail after the word.
    {
        const QString path = QStringLiteral("\\program.ini");
        const QString section = QStringLiteral("网络词典");
        const struct {
            const char16_t* name;
            const char16_t* base;
            const char16_t* tail;
        } services[] = {
            {u"海词词典", u"https://dict.cn/", u""},
            {u"必应词典", u"https://cn.bing.com/dict/search?q=", u"&mkt=zh-CN"},
            {u"剑桥词典",
             u"https://dictionary.cambridge.org/dictionary/english-chinese-simplified/", u""},
            {u"有道词典", u"https://dict.youdao.com/search?q=", u"&le=eng"},
        };
        QList<files::ProfileEntry> entries;
        int n = 0;
        for (const auto& service : services) {
            const QString key = QStringLiteral("词典%1").arg(++n);
            entries.append(
                {section, key + QStringLiteral("名称"), QString::fromUtf16(service.name)});
            entries.append(
                {section, key + QStringLiteral("网址"), QString::fromUtf16(service.base)});
            entries.append(
                {section, key + QStringLiteral("后缀"), QString::fromUtf16(service.tail)});
        }
        if (!files::writeProfileStrings(path, entries)) {
            return run.failed(QStringLiteral("the web dictionaries"), path);
        }
    }
    // The file sentence browse's recorder opens (it never writes it): a tenth of a second of
    // silence.
    Pcm silence;
    appendSilence(&silence, silence.sampleRate / 10);
    if (!writeWav(preparedRealPath(QStringLiteral("\\Recorder.wav")), silence)) {
        return run.failed(QStringLiteral("the recorder file"), QStringLiteral("\\Recorder.wav"));
    }
    // The window icon and the small icons of the start-up.
    if (!writeImage(run, didedeLogoImage(), QStringLiteral("\\Bitmap\\logo.ico"), "ICO")) {
        return false;
    }
    // The click-to-read edition's window icon and the small icon of its header and mini window.
    if (!writeImage(run, didedeLogoImage(), QStringLiteral("\\Bitmap\\ddj.ico"), "ICO") ||
        !writeImage(
            run, didedeLogoImage().scaled(20, 20, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
            QStringLiteral("\\Bitmap\\op.ico"), "ICO")) {
        return false;
    }
    const std::pair<const char*, DidedeIcon> icons[] = {{"Point.gif", DidedeIcon::Point},
                                                        {"Read_0.gif", DidedeIcon::Read},
                                                        {"WordAdd.gif", DidedeIcon::WordAdd},
                                                        {"SenRead.gif", DidedeIcon::SenRead}};
    for (const auto& [name, icon] : icons) {
        const QString path = QStringLiteral("\\Bitmap\\") + QLatin1String(name);
        QFile file(preparedRealPath(path));
        if (!file.open(QIODevice::WriteOnly) || file.write(gifBytes(didedeIconImage(icon))) < 0 ||
            !file.flush()) {
            return run.failed(QStringLiteral("the picture"), path);
        }
    }
    // The subtitle switches of the video bar.
    const std::pair<const char*, bool> subtitles[] = {{"English", false}, {"Chinese", true}};
    for (const auto& [name, chinese] : subtitles) {
        for (int on : {0, 1}) {
            const QString path =
                QStringLiteral("\\Bitmap\\%1Check_%2.jpg").arg(QLatin1String(name)).arg(on);
            if (!writeImage(run, subtitleCheckImage(chinese, on == 1), path, "JPG")) {
                return false;
            }
        }
    }
    return writeImage(run, checkBoxImage(false), QStringLiteral("\\Bitmap\\check_0.jpg"), "JPG") &&
           writeImage(run, checkBoxImage(true), QStringLiteral("\\Bitmap\\check_1.jpg"), "JPG") &&
           writeImage(run, treeNodeImage(true), QStringLiteral("\\Bitmap\\tree_course.bmp"),
                      "BMP") &&
           writeImage(run, treeNodeImage(false), QStringLiteral("\\Bitmap\\tree_lesson.bmp"),
                      "BMP") &&
           // The main window's frame, caption buttons, mode tabs, panel buttons and icons.
           writePictures(run, didedeDesignPictures());
}

}  // namespace

bool generateSampleContent(const GeneratorOptions& options, QString* error) {
    const int jobs = options.jobs > 0 ? options.jobs : std::max(1, QThread::idealThreadCount());
    Run run{options,
            SpeechCache(QDir(options.cacheFolder).filePath(QStringLiteral("speech")),
                        options.espeakProgram),
            Mp3Encoder(options.cacheFolder, options.lameProgram),
            jobs,
            {}};
    const bool ok = run.speech.synthesise(planSpeech(), jobs, &run.error) && writeLumeno(run) &&
                    writeDidede(run) && run.encoder.run(jobs, &run.error);
    if (!ok && error) {
        *error = run.error;
    }
    return ok;
}

}  // namespace sample
