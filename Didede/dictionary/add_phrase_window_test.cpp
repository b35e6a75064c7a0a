// The add-phrase window walked from the word card's menu: a phrase and its meaning typed, saved
// into the word dictionary file, and shown by the card for the lesson's phrase token from then on;
// what it refuses, and closing without saving.
#include <functional>

#include "Didede/dictionary/add_phrase_window.h"
#include "Didede/dictionary/word_card_fixture.h"
#include "Didede/dictionary/word_data.h"
#include "platform/forms/keys.h"

namespace Didede {
namespace {

class AddPhrase : public WordCardTest {
  protected:
    // The entry of `word` in the dictionary file, "" when there is none.
    static QString fileEntry(const QString& word) {
        const QString text = dictionary::readWordDataFile();
        const int at = dictionary::findWordDataEntry(text, word);
        return at > 0 ? dictionary::wordDataEntryAt(text, at) : QString();
    }
    QStringList messageTexts() const {
        QStringList texts;
        for (const auto& m : shownMessages()) {
            texts << m.text;
        }
        return texts;
    }
};

TEST_F(AddPhrase, APhraseSavedFromTheCardsMenuIsShownByTheCardForItsToken) {
    Form1& f = onCards();
    WordPictureForm& card = clickWord(f, 3, 2);  // look after
    ASSERT_EQ(card.WordEnglishTextLabel.caption(), u"look after"_s);
    EXPECT_EQ(card.WordChineseTextLabel.caption(), dictionary::kNoMeaning);
    card.show(&f);

    form2().EditSet_Click(5);
    AddPhraseWindow& w = addPhraseWindow();
    ASSERT_TRUE(w.isVisible());
    EXPECT_FALSE(card.isVisible()) << "the card gives the window its place";
    EXPECT_EQ(w.Text1.text(), u"look after"_s) << "the card's word starts the phrase";
    w.Text1.setText(u"  Look   after "_s);
    w.Text2.setText(u"lʊk ˈɑːftə"_s);
    w.Text3.setText(u"照顾；照料\r\n[口] $1"_s);
    dialogs.clearRecords();
    w.Command1.click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(messageTexts(), QStringList{u"词组“Look after”已添加"_s});
    // One entry, its separators full-width, the headword as the dictionary held it.
    EXPECT_EQ(fileEntry(u"look after"_s), u"$look after[lʊk ˈɑːftə]照顾；照料 ［口］ ＄1"_s);
    EXPECT_EQ(dictionary::readWordDataFile().count(u"look after["_s, Qt::CaseInsensitive), 1);

    // The card shows it the next time the phrase is clicked (it was the last word looked up),
    // with a row for each word.
    clickWord(f, 3, 2);
    EXPECT_EQ(card.WordEnglishTextLabel.caption(), u"look after"_s);
    EXPECT_EQ(card.WordPronTextLabel.caption(), u"lʊk ˈɑːftə"_s);
    EXPECT_EQ(card.WordChineseTextLabel.caption(), u"照顾；照料 ［口］ ＄1"_s);
    EXPECT_EQ(card.Label1(153).caption(), u"look"_s);
    EXPECT_EQ(card.Label1(158).caption(), u"after"_s);

    // A phrase no lesson word looked up before joins the dictionary as well.
    form2().EditSet_Click(5);
    w.Text1.setText(u"look-up table"_s);
    w.Text3.setText(u"查找表"_s);
    w.Command1.click();
    EXPECT_EQ(fileEntry(u"look-up table"_s), u"$look-up table[]查找表"_s);
    EXPECT_EQ(fileEntry(u"look after"_s), u"$look after[lʊk ˈɑːftə]照顾；照料 ［口］ ＄1"_s);
    clickWord(f, 3, 4);
    EXPECT_EQ(card.WordChineseTextLabel.caption(), u"查找表"_s);
}

TEST_F(AddPhrase, WhatIsNoPhraseOrHasNoMeaningIsRefusedAndClosingKeepsNothing) {
    Form1& f = onCards();
    clickWord(f, 3, 2);
    const QByteArray before = bytes(dictionary::kWordDataFile);
    const QString words = u"请输入至少由两个单词组成的词组，单词之间用空格或“-”连接"_s;
    const QString letters = u"词组只能由英文字母组成，单词之间用空格或“-”连接"_s;
    const struct {
        const char16_t* phrase;
        const char16_t* meaning;
        const QString message;
    } cases[] = {
        {u"look", u"看", words},
        {u"look  ", u"看", words},
        {u"look-", u"看", words},
        {u"- after", u"看", words},
        {u"", u"看", words},
        {u"look*after", u"照顾", letters},
        {u"look#after", u"照顾", letters},
        {u"look [after]", u"照顾", letters},
        {u"看 after", u"照顾", letters},
        {u"look after", u"", u"请输入词组的词义"_s},
        {u"look after", u" \r\n ", u"请输入词组的词义"_s},
    };
    AddPhraseWindow& w = addPhraseWindow();
    form2().EditSet_Click(5);
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.phrase).toStdString());
        w.Text1.setText(QString::fromUtf16(c.phrase));
        w.Text3.setText(QString::fromUtf16(c.meaning));
        dialogs.clearRecords();
        w.Command1.click();
        EXPECT_EQ(messageTexts(), QStringList{c.message});
        EXPECT_TRUE(w.isVisible()) << "what was typed stays to be mended";
        EXPECT_EQ(bytes(dictionary::kWordDataFile), before);
    }
    // Typed, then closed by "关闭", by Esc or by the close box: nothing is kept.
    const std::function<void()> closings[] = {
        [&] { w.Command2.click(); },
        [&] {
            int key = platform::forms::vbKeyEscape;
            w.Form_KeyDown(key, 0);
        },
        [&] { w.requestClose(); },
    };
    for (const auto& closeIt : closings) {
        form2().EditSet_Click(5);
        w.Text1.setText(u"look after"_s);
        w.Text3.setText(u"照顾"_s);
        closeIt();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(bytes(dictionary::kWordDataFile), before);
    }
    EXPECT_EQ(fileEntry(u"look after"_s), u"$look after[]"_s + dictionary::kNoMeaning);
}

}  // namespace
}  // namespace Didede
