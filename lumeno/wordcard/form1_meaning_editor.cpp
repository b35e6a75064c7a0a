// The meaning editor of the word card: a click on the meaning opens an edit box over it, and
// every time the box loses the focus the entry the card shows is rewritten at its own place in the
// dictionary text, the dictionary file is saved, and the card lays the new meaning out. The
// entry's other copies (an equal entry elsewhere) stay as they are; a "$" typed into the meaning
// is stored as "＄", so the edit never splits the entry. A save that fails is said, and the next
// commit saves again.
#include "lumeno/dictionary/word_dictionary.h"
#include "lumeno/sentence/form1.h"
#include "lumeno/shell/form6.h"
#include "platform/files/paths.h"
#include "platform/forms/dialogs.h"

namespace lumeno {

void Form1::WordChineseLabel_Click(int) {
    Label9_Click();
}

void Form1::Label9_Click() {
    Text6.setVisible(true);
    Text6.setFocus();
    Text6.setSelStart(0);
    Text6.setSelLength(int(Label9.caption().size()));
    Label9.setVisible(false);
}

void Form1::Text6_LostFocus() {
    Form6& main = form6();
    const QString meaning = SafeMeaning(Text6.text());
    const QString start = QStringLiteral("$") + Label16.caption() + Label5.caption();
    const QString oldEntry = start + Label9.caption() + QStringLiteral("$");
    const QString newEntry = start + meaning + QStringLiteral("$");

    // Only the entry the card shows, and only while it still reads as the card shows it (a word
    // without entry or a phrase shown in its place changes nothing).
    ReplaceEntryAt(&main.ciku, CardEntryPos, oldEntry, newEntry);

    // The whole dictionary is saved through the main window's rich-text box.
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

    Text6.setVisible(false);
    Text6.setText(meaning);
    Label9.setCaption(meaning);
    bmr();
}

}  // namespace lumeno
