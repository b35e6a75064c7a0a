// The sample content of both programs, written for this project: short, simple English sentences
// with Chinese translations, lesson titles, the dictionary words of the lumeno lessons with their
// phonetics and meanings, and the dictionary forms of the Didede words.
//
// Everything here is plain data; sample_gen turns it into the program folders. Texts are UTF-8.
// In lumeno sentences a new word of the lesson is followed directly by "☆", as the lesson files
// store it; the sound and the page drawing leave the marks out. In Didede sentences "_" joins the
// words of a two-word phrase that the lesson keeps as one token ("look_after").
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace sample {

// One sentence: English (new words marked "☆") and its Chinese translation.
struct Sentence {
    const char* english;
    const char* chinese;
    // The note field (lumeno's, and Didede's field 4): nullptr is no note (empty in Didede, " " in
    // lumeno, its stored form of no note); " " is the same in lumeno.
    const char* note = nullptr;
    // Didede only: the speaker (nullptr for none) and the key-sentence mark.
    const char* speaker = nullptr;
    bool key = false;
    // Didede only: the results of the three tests on this sentence and its new words (word
    // fill, meaning choice, listen-and-choose): 0 not tested, 1 right, 2 wrong.
    int tested = 0;
    // Didede only: the sentence has animation courseware ("}" in its record, and a movie file
    // "\Flash\<course>\<lesson>\<sentence>.swf" named after it), marked on the page.
    bool courseware = false;
};

// One lesson: its number within the book or course, its title (a lumeno title ends with its Chinese
// title after a blank), its sentences. A lesson without sentences exists only as a title (the
// exercise lessons of lumeno's book 1).
struct Lesson {
    int number;
    const char* title;
    std::vector<Sentence> sentences;
};

// One lumeno book (1 to 4): every lesson its title list names, in order.
struct LumenoBook {
    int number;
    std::vector<Lesson> lessons;
};

// One Didede course: its name (also its folder name) and its lessons in order.
struct DidedeCourse {
    const char* name;
    std::vector<Lesson> lessons;
};

// One headword of lumeno's dictionary: the word or phrase, its phonetic (IPA), its meaning.
struct DictionaryWord {
    const char* headword;
    const char* ipa;
    const char* meaning;
};

// The four lumeno books.
const std::vector<LumenoBook>& lumenoBooks();
// The eight Didede click-to-read courses, grade three to grade six.
const std::vector<DidedeCourse>& didedeCourses();
// The animated edition of the last click-to-read course ("六年级下册动画版"): its lessons, each
// a short cartoon ("\Sound\<course>\<n>.wmv") with its spoken sentences. The last course's
// catalogue lists the edition and its lessons after its own.
inline constexpr char kDidedeAnimatedCourse[] = "六年级下册动画版";
const std::vector<Lesson>& didedeAnimatedLessons();
// Every headword of lumeno's dictionary: each word of the lumeno lessons, and the phrases.
const std::vector<DictionaryWord>& dictionaryWords();
// One entry of Didede's word dictionary: the word, its phonetic in the stored letters of the
// phonetic font (platform/forms/phonetic_table.h), its meaning.
struct DidedeWord {
    const char* word;
    const char* phonetic;
    const char* meaning;
};
// Didede's word dictionary ("\SETTING\lib.dll"): the dictionary form of every word of every
// Didede lesson, each part of a phrase token too ("look after", "next-door"), in alphabetical
// order without regard to case; no two entries share a meaning, so the meaning choice always
// has four different options.
const std::vector<DidedeWord>& didedeWords();
// The two-word phrases that lumeno's typing drills keep together.
const std::vector<const char*>& phrases();

// The tips of lumeno's study windows, by help index (1 full text, 2 sentence browse, 3 fill-in
// drill, 4 review, 5 dictation test, 6 mini play bar, 7 translation drill).
const std::vector<std::vector<const char*>>& studyTips();

// The title of lesson `lesson` of lumeno's book `book`; empty when the sample has no such lesson.
QString sampleLessonTitle(int book, int lesson);

// The English of a sentence without the new-word marks, the words of a phrase token ("look_after")
// apart.
QString plainEnglish(const char* english);
// The words of an English text (runs of the letters A to Z and a to z), in order.
QStringList wordsOf(const QString& english);
// The dictionary form of a Didede word: "went" gives "go", "Hello" gives "hello"; names and the
// word "I" keep their capital.
QString dictionaryForm(const QString& word);
// The headword under which lumeno's dictionary lists a word of a sentence: the word itself for
// names and "I", else the word in lower case.
QString lumenoHeadword(const QString& word);

// One of Didede's dictionary entry files "\Dic\<first character>\<word>.txt": its program path
// and its text (written as GB18030 with CR LF line ends).
struct DictionaryEntryFile {
    QString path;
    QString text;
};
// The entry files of the first lesson's words: "goodbye" with every tag, inline codes in values
// and in section text, all three sections and an example without its own translation; "school"
// of 150 lines, longer than the view shows; "lily" holding the two blocks "lily" and "Lily";
// "Sam" has none.
const std::vector<DictionaryEntryFile>& didedeDictionaryEntries();

}  // namespace sample
