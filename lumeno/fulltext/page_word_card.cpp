#include "lumeno/fulltext/page_word_card.h"

#include "lumeno/shell/engine_hosts.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/window_helpers.h"
#include "platform/files/paths.h"
#include "platform/forms/dialogs.h"
#include "platform/media/mci_device.h"
#include "platform/shell/shell.h"

namespace lumeno {

namespace {

bool yaHei() {
    return form6().WinOrder.toVal() == 1;
}

float meaningBottom(const PageCardControls& card, const PageCardState& state) {
    const platform::forms::Label& last = card.characters(state.MeaningCharCount);
    return last.top() + last.height();
}

// Fills the phrase lines with the phrase of the dictionary that begins at word label `index`
// (the two-word phrase from the headword, then the three-word one from the caption, which wins),
// or empties them. A search that needs a label past the page's end finds nothing.
void searchPhrases(const PageCardControls& card, PageLabels& page, int index) {
    card.phrase.setCaption(QString());
    card.phraseMeaning.setCaption(QString());
    const QString& dictionary = form6().ciku;
    if (page.isLoaded(index + 2)) {
        const PhraseHit two =
            FindTwoWordPhrase(dictionary, card.headword.caption(), page(index + 1).caption(),
                              page(index + 2).caption());
        if (two.found()) {
            card.phrase.setCaption(two.phrase);
            card.phraseMeaning.setCaption(two.meaning);
        }
    }
    if (page.isLoaded(index + 4)) {
        const PhraseHit three = FindThreeWordPhrase(
            dictionary, page(index).caption(), page(index + 1).caption(), page(index + 2).caption(),
            page(index + 3).caption(), page(index + 4).caption());
        if (three.found()) {
            card.phrase.setCaption(three.phrase);
            card.phraseMeaning.setCaption(three.meaning);
        }
    }
}

void setMeaning(const PageCardControls& card, const QString& text) {
    card.meaning.setCaption(text);
    card.editor.setText(text);
}

void fitFrame(const PageCardControls& card) {
    card.frame.move(0, 0, card.card.width(), card.card.height());
}

}  // namespace

void ShowPageWordCard(const PageCardControls& card, PageCardState& state, PageLabels& page,
                      int index, float f) {
    if (!page.isLoaded(index) || index < 1) {
        return;
    }
    const QString caption = page(index).caption();
    if (!EndsInLetter(caption)) {
        return;
    }

    // Hidden while it is built; it is not first placed beside the word.
    card.card.setVisible(false);

    // A new word is looked up; a word without entry shows itself, no phonetic and "<没找到!>".
    if (caption != state.LastCardWord) {
        card.meaning.setAutoSize(true);
        card.headword.setCaption(caption);
        card.phonetic.setCaption(QString());
        setMeaning(card, kWordNotFoundMeaning);
        card.card.setWidth(1918 * f);
        state.CardEntryPos = 0;
        state.LookupWord = caption;
        FindWordEntry(form6().ciku, state.LookupWord, &state.Entry);
        if (state.Entry.found()) {
            setMeaning(card, state.Entry.meaning());
            // An entry without "]" after its "[" has no phonetic to show.
            if (state.Entry.phonetic()) {
                card.phonetic.setCaption(state.Entry.bracketedPhonetic());
            }
            card.headword.setCaption(state.Entry.headword());
            state.CardEntryPos = state.Entry.EntryPos;
        }
        state.CardSoundName = card.headword.caption();
        searchPhrases(card, page, index);
        state.LastCardWord = caption;
    }

    // The word's sound, also for the word looked up last.
    PlayPageWordSound(card, state);

    // The meaning, and the card's height below it or below the phrase.
    state.MeaningLineWidth = 1800 * f;
    LayOutPageCardMeaning(card, state, f);
    if (card.phrase.caption().isEmpty()) {
        card.card.setHeight(meaningBottom(card, state) + (yaHei() ? 100 : 147) * f);
    } else {
        card.card.setHeight(card.phraseMeaning.top() + card.phraseMeaning.height() +
                            (yaHei() ? 45 : 90) * f);
    }

    // No entry of its own but a phrase that begins with it: the phrase takes the card.
    if (card.meaning.caption() == kWordNotFoundMeaning && !card.phrase.caption().isEmpty()) {
        card.headword.setCaption(card.phrase.caption());
        setMeaning(card, card.phraseMeaning.caption());
        LayOutPageCardMeaning(card, state, f);
        state.LastCardWord = card.headword.caption();
        card.phrase.setCaption(QString());
        card.phraseMeaning.setCaption(QString());
        card.card.setHeight((yaHei() ? 1120 : 1167) * f);
        card.card.setWidth(1918 * f);
        PlayPageWordSound(card, state);
    }

    // Shown in every case.
    card.card.setVisible(true);

    // The note on the clicked form when the card shows another headword.
    if (ShowsFormNote(caption, card.headword.caption())) {
        card.notePanel.setVisible(true);
        card.note.setCaption(WordFormNote(caption, card.meaning.caption()));
        if (card.note.width() > state.MeaningLineWidth) {
            state.MeaningLineWidth = card.note.width();
            LayOutPageCardMeaning(card, state, f);
        }
        card.notePanel.setWidth(card.note.width());
        const float noteRight = card.notePanel.left() + card.notePanel.width() + 45 * f;
        if (noteRight > card.card.width()) {
            card.card.setWidth(noteRight);
        }
        const float above = card.phrase.caption().isEmpty()
                                ? meaningBottom(card, state)
                                : card.phraseMeaning.top() + card.phraseMeaning.height();
        card.notePanel.setTop(above + 90 * f);
        card.card.setHeight(card.notePanel.top() + card.notePanel.height() + 15 * f);
    } else {
        card.notePanel.setVisible(false);
    }

    // The editor covers the meaning characters.
    card.editor.setWidth(card.card.width() - card.editor.left() - 30 * f);
    const float height = meaningBottom(card, state) - card.characters(1).top();
    if (height >= 0) {
        card.editor.setHeight(height);
    }

    // The frame round the whole card.
    fitFrame(card);
}

void PlacePageCard(const PageCardControls& card, QPointF pointer, float f) {
    fitFrame(card);
    const platform::forms::Form& window = card.window;
    const float x = float(pointer.x()) * f - window.left();
    const float y = float(pointer.y()) * f - window.top();
    float left = x + 230 * f;
    if (left + card.card.width() > window.width()) {
        left = x - card.card.width();
    }
    float top = y + 230 * f;
    if (top + card.card.height() > window.height()) {
        top = y - 210 * f - card.card.height();
    }
    card.card.move(left, top);
}

void LayOutPageCardMeaning(const PageCardControls& card, PageCardState& state, float f) {
    const QString meaning = card.meaning.caption();
    state.MeaningCharCount = int(meaning.size());
    LayOutCharacterLabels(card.characters, meaning, state.MeaningLineWidth);
    card.phrase.setTop(meaningBottom(card, state) + 90 * f);
    card.phraseMeaning.setTop(card.phrase.top() + card.phrase.height() + 30 * f);
}

void PlayPageWordSound(const PageCardControls& card, const PageCardState& state) {
    const QString path = WordCardSoundPath(card.headword.caption(), state.CardSoundName);
    if (path.isEmpty()) {
        return;  // a name that cannot be one path component plays nothing
    }
    const QString file = platform::files::resolve(path);
    Form6& main = form6();
    // The word players only, so a sentence playing on the lesson players goes on.
    if (main.Option2.value()) {
        platform::media::RealPlayer& player = form16().RealAudio2();
        player.setSource(file);
        player.doPlay();
    } else if (main.Option1.value()) {
        form14().WindowsMediaPlayer2().setUrl(file);
    } else if (main.Option5.value()) {
        main.MMControl2.setCommand(QStringLiteral("close"));
        main.MMControl2.setFileName(file);
        main.MMControl2.setCommand(QStringLiteral("open"));
        main.MMControl2.setCommand(QStringLiteral("play"));
    }
}

void OpenPageMeaningEditor(const PageCardControls& card) {
    card.editor.setVisible(true);
    card.editor.setFocus();
    card.editor.setSelStart(0);
    card.editor.setSelLength(int(card.meaning.caption().size()));
    card.meaning.setVisible(false);
}

void CommitPageMeaningEdit(const PageCardControls& card, PageCardState& state, float f) {
    Form6& main = form6();
    const QString meaning = SafeMeaning(card.editor.text());
    const QString start = QStringLiteral("$") + card.headword.caption() + card.phonetic.caption();
    const QString oldEntry = start + card.meaning.caption() + QStringLiteral("$");
    const QString newEntry = start + meaning + QStringLiteral("$");

    // Only the entry the card shows, and only while it still reads as the card shows it.
    ReplaceEntryAt(&main.ciku, state.CardEntryPos, oldEntry, newEntry);

    main.RichTextBox2.setText(main.ciku);
    const bool saved = WriteWordDictionary(main.RichTextBox2.text());
    main.RichTextBox2.setText(QString());
    if (!saved) {
        const QString file = platform::files::resolve(kWordDictionaryFile);
        platform::forms::MsgBox(
            QStringLiteral("词典文件“%1”无法保存，修改只在本次运行中有效，下次修改时将再次保存。")
                .arg(file.isEmpty() ? kWordDictionaryFile : file),
            platform::forms::vbExclamation, QStringLiteral("提示"));
    }

    card.editor.setVisible(false);
    card.editor.setText(meaning);
    card.meaning.setCaption(meaning);
    LayOutPageCardMeaning(card, state, f);
}

void OpenPageCardWebPage(const platform::forms::Label& label) {
    platform::shell::openWebAddress(
        platform::shell::webAddress(WebDictionaryBase(), label.caption()));
}

void OpenWordFormHelp() {
    platform::shell::openDocument(platform::files::resolve(QStringLiteral("\\word.htm")));
}

}  // namespace lumeno
