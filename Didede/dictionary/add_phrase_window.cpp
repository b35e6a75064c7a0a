/*
 * Takes a typed phrase, phonetic and meaning into the word dictionary, first in the main window's
 * WordData text and then in the dictionary file. openOn resets the boxes and shows the form;
 * saving checks the phrase, then the meaning, and touches the dictionary only when both pass. The
 * close button, Escape and the close box share one handler, which stores nothing.
 */
#include "Didede/dictionary/add_phrase_window.h"

#include <algorithm>

#include "Didede/catalogue/lesson_edit.h"
#include "Didede/dictionary/word_data.h"
#include "Didede/dictionary/word_forms.h"
#include "Didede/layout/window_placement.h"
#include "Didede/state/form1.h"
#include "common/records.h"
#include "platform/forms/keys.h"

namespace Didede {

using lessonedit::tell;

namespace {

// A phonetic or meaning as an entry holds it: one line, its "$", "[" and "]" full-width.
QString entryText(const QString& typed) {
    QString text = typed;
    // The pair goes first so that a CR LF becomes one blank; the single replacements below would
    // turn it into two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    // An entry reads "$phrase[phonetic]meaning", so a raw "$" or bracket in a value would look
    // like part of that frame. Trimming after the line ends became blanks leaves a text of nothing
    // but line ends empty.
    return common::protectSeparators(text.trimmed(), u"$[]");
}

// Compares with ASCII ranges because isLetter would also accept Chinese or accented letters.
bool phraseCharacter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char(' ') ||
           c == QLatin1Char('-') || c == QLatin1Char('\'') || c == QLatin1Char('.');
}

// False for an empty part too, and for one such as "." that passes the character test.
bool hasLetter(const QString& part) {
    return std::any_of(part.begin(), part.end(), [](QChar c) { return c.isLetter(); });
}

}  // namespace

AddPhraseWindow::AddPhraseWindow() : Form(QStringLiteral("AddPhraseWindow")) {
    setCaption(QStringLiteral("添加词组"));
    setBorderStyle(1);
    setShowInTaskbar(false);
    move(0, 0, 6120, 4500);
    Label1.move(120, 120, 5640, 300);
    Label1.setCaption(QStringLiteral("词组（两三个英文单词，用空格或“-”连接）："));
    Text1.move(120, 420, 5640, 330);
    Label2.move(120, 870, 5640, 300);
    Label2.setCaption(QStringLiteral("音标（可以不填）："));
    Text2.move(120, 1170, 5640, 330);
    Label3.move(120, 1620, 5640, 300);
    Label3.setCaption(QStringLiteral("词义："));
    Text3.move(120, 1920, 5640, 660);
    Text3.setMultiLine(true);
    Label4.move(120, 2700, 5640, 540);
    Label4.setWordWrap(true);
    Label4.setCaption(QStringLiteral("保存后，课文中的这个词组在单词卡片上显示这里的词义"));
    Command1.move(2640, 3360, 1440, 480);
    Command1.setCaption(QStringLiteral("保存"));
    Command2.move(4320, 3360, 1440, 480);
    Command2.setCaption(QStringLiteral("关闭"));
    Command1.onClick([this] { Command1_Click(); });
    Command2.onClick([this] { Command2_Click(); });
    setCloseProcedure([this] { Command2_Click(); });
    // Lets the form's key handler see Escape while a text box has the keyboard.
    setKeyPreview(true);
    onKeyDown([this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); });
}

void AddPhraseWindow::openOn(Form1& main, const QString& cardWord) {
    Text1.setText(cardWord);
    Text2.setText(QString());
    Text3.setText(QString());
    show(&main);
    centreOver(*this, main);
}

void AddPhraseWindow::Form_KeyDown(int& keyCode, int) {
    if (keyCode == platform::forms::vbKeyEscape) {
        // Zeroing the code through the reference marks the key as used up.
        keyCode = 0;
        Command2_Click();
    }
}

std::optional<QString> AddPhraseWindow::refusedPhrase(const QString& phrase) {
    // An empty phrase passes this test, since all_of holds for no characters; the count of parts
    // below refuses it.
    if (!std::all_of(phrase.begin(), phrase.end(), phraseCharacter)) {
        return QStringLiteral("词组只能由英文字母组成，单词之间用空格或“-”连接");
    }
    const QStringList parts = dictionary::phraseParts(phrase);
    if (parts.size() < 2 || !std::all_of(parts.begin(), parts.end(), hasLetter)) {
        return QStringLiteral("请输入至少由两个单词组成的词组，单词之间用空格或“-”连接");
    }
    return std::nullopt;
}

void AddPhraseWindow::Command1_Click() {
    // Trims the ends and makes each run of white space one blank: "  Look   after " becomes "Look
    // after".
    const QString phrase = Text1.text().simplified();
    if (const auto refused = refusedPhrase(phrase)) {
        tell(*refused);
        return;
    }
    const QString meaning = entryText(Text3.text());
    if (meaning.isEmpty()) {
        tell(QStringLiteral("请输入词组的词义"));
        return;
    }
    Form1& main = platform::forms::Forms::get<Form1>();
    dictionary::setWordDataEntry(&main.WordData, phrase, entryText(Text2.text()), meaning);
    // The card looks the phrase up afresh the next time it is clicked.
    main.LastLookupWord = QString();
    // WordData has already changed at this point, so a failed write leaves the window open and a
    // second click on save tries the file again.
    if (!dictionary::saveWordDataFile(main.WordData)) {
        // Kept in the dictionary the program holds; the next save of a word writes it.
        tell(QStringLiteral("词典文件保存失败，词组只在本次使用中有效"));
        return;
    }
    hide();
    // Names the phrase as typed; an entry already there keeps its own headword, so "Look after"
    // can be reported while "look after" is stored.
    tell(QStringLiteral("词组“%1”已添加").arg(phrase));
}

void AddPhraseWindow::Command2_Click() {
    // The typed text stays in the boxes until openOn overwrites it.
    hide();
}

AddPhraseWindow& addPhraseWindow() {
    return platform::forms::Forms::get<AddPhraseWindow>();
}

}  // namespace Didede
