// The notebooks: sentences put into the current notebook one at a time (SetNote) or as all the key
// sentences of a lesson (smw), the notice that follows with its way into the notebook, and the
// notebook course's node in the tree. Notebook n is lesson n of the course "我的笔记本"; the
// buffer RichTextBox1 holds its text and takes an entry only once the file holds it too.
#include <algorithm>
#include <cmath>

#include "Didede/catalogue/course_catalogue.h"
#include "Didede/catalogue/notebook_entry.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/lessons/lesson_files.h"
#include "Didede/state/design_table.h"
#include "Didede/state/form1.h"
#include "platform/files/paths.h"
#include "platform/forms/dialogs.h"
#include "platform/media/interface_sound.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::forms::MsgBox;
using platform::forms::vbInformation;
using platform::forms::vbOKOnly;

namespace {

const QString kKeyMark = QStringLiteral("@#");

QString notebookCourse() {
    return QString::fromUtf16(catalogue::kNotebookCourse);
}

QString tip() {
    return QStringLiteral("提示");
}

// A length in twips rounded to a whole twip, then halved with the remainder dropped.
qint64 halfTwips(float twips) {
    return static_cast<qint64>(std::llround(twips)) / 2;
}

// The notice's design width and the room right of its message.
constexpr float kNoticeWidth = 4800;
constexpr float kMessageRightMargin = 180;

// The message on one line, as wide as its text, level with the icon; the notice as much wider
// than its design as the message needs, its buttons keeping their places from its right edge. A
// message wrapped at the design width broke inside a word ("鼠/标").
void fitNoticeToMessage(Form1& f) {
    const float r = f.DpiRatio;
    platform::forms::Label& message = f.Label1(110);
    platform::forms::PictureBox& notice = f.Picture7(23);
    const platform::forms::Image& icon = f.IconImage(90);
    message.setTop(icon.top() + icon.height() / 2 - message.height() / 2);
    const float width =
        std::max(kNoticeWidth * r, message.left() + message.width() + kMessageRightMargin * r);
    const float shift = width - notice.width();
    notice.setWidth(width);
    for (int button : {9, 10, 11}) {
        f.Command12(button).setLeft(f.Command12(button).left() + shift);
    }
}

// The notice after an import, with `text`, right of the window's centre; in front of the rest.
void showNotice(Form1& f, const QString& text) {
    f.Label1(110).setCaption(text);
    fitNoticeToMessage(f);
    platform::forms::PictureBox& notice = f.Picture7(23);
    notice.setLeft(
        static_cast<float>(760 * f.DpiRatio + halfTwips(f.width()) - halfTwips(notice.width())));
    notice.setTop(static_cast<float>(halfTwips(f.height()) - halfTwips(notice.height())));
    notice.setVisible(true);
    notice.zOrder(0);
    // A word card, a window above the main window, would stand over the notice's end and its
    // "×"; only a card the learner is editing stays.
    if (!f.WordEditMode && platform::forms::Forms::exists<WordPictureForm>()) {
        wordPictureForm().hide();
    }
}

// Writes `text` as the current notebook's file; a notebook that cannot be written is said so.
bool saveNotebook(Form1& f, QString text) {
    // A buffer that lost its leading "*" (an empty one) gets it back: every entry is a record.
    if (!text.startsWith(QLatin1Char('*'))) {
        text.prepend(QLatin1Char('*'));
    }
    const double n = f.NoteBookIndex.toNumber().value_or(0);
    if (n < 1 || n > 20 || n != std::trunc(n) ||
        !lessons::saveLessonFile(notebookCourse(), static_cast<int>(n), text)) {
        MsgBox(QStringLiteral("笔记本保存失败"), vbOKOnly | vbInformation, tip());
        return false;
    }
    return true;
}

}  // namespace

void Form1::DesignNotebookNotice() {
    using design::Place;
    using design::Row;
    const Row panels[] = {{.index = 23,
                           .place = Place{0, 0, kNoticeWidth, 1800},
                           .visibility = design::Visibility::Hidden}};
    design::applyDesign(Picture7, panels);
    platform::forms::PictureBox& notice = Picture7(23);
    notice.setBackColor(platform::forms::rgb(255, 255, 238));
    notice.setBorderStyle(1);
    const Row labels[] = {
        {.index = 110,
         .container = &notice,
         .place = Place{720, 480, 3900, 690},
         .autoSize = true,
         .transparent = true},
        {.index = 111,
         .container = &notice,
         .place = Place{120, 105},
         .caption = u"提示",
         .autoSize = true,
         .transparent = true},
    };
    design::applyDesign(Label1, labels);
    Label1(111).setFontBold(true);
    const Row icons[] = {{.index = 90, .container = &notice, .place = Place{240, 510, 360, 360}}};
    design::applyDesign(IconImage, icons);
    IconImage(90).setStretch(true);
    const Row buttons[] = {
        {.index = 9,
         .container = &notice,
         .place = Place{3480, 1275, 1140, 375},
         .caption = u"关闭"},
        {.index = 10, .container = &notice, .place = Place{4380, 45, 360, 315}, .caption = u"×"},
        {.index = 11,
         .container = &notice,
         .place = Place{2160, 1275, 1200, 375},
         .caption = u"打开笔记本"},
    };
    design::applyDesign(Command12, buttons);
}

void Form1::SetNote() {
    const double current = f.toNumber().value_or(0);
    if (current < 1 || current != std::trunc(current) ||
        !BasicLabel.isLoaded(static_cast<int>(current))) {
        return;
    }
    const QString entry = catalogue::notebookEntry(BasicLabel(static_cast<int>(current)).caption(),
                                                   CurrentBook, LessonIndex.toText());
    const QString key = catalogue::notebookEntryKey(entry);
    const QString text = RichTextBox1.text();
    // An empty English field is found in any notebook.
    if (key.isEmpty() || text.contains(key)) {
        MsgBox(QStringLiteral("当前句子在笔记本中已存在"), vbOKOnly | vbInformation, tip());
        return;
    }
    const QString updated = text + entry + QLatin1Char('*');
    if (!saveNotebook(*this, updated)) {
        return;
    }
    RichTextBox1.setText(updated);
    showNotice(*this, QStringLiteral("已将当前句子导入到笔记本（快捷键：Shift+鼠标点击句子）"));
    VoicePause();
    MarkWordFlag = false;
    platform::media::InterfaceSound::shared().play(
        platform::files::resolve(QStringLiteral("\\SETTING\\Sound\\Reg.wav")));
}

void Form1::smw() {
    if (!LessonData.toText().contains(kKeyMark)) {
        MsgBox(QStringLiteral("本课没有重点句"), vbOKOnly | vbInformation, tip());
        return;
    }
    QString text = RichTextBox1.text();
    const int count = static_cast<int>(AllSenCount.toNumber().value_or(0));
    for (int i = 1; i <= count; ++i) {
        if (!BasicLabel.isLoaded(i)) {
            continue;
        }
        const QString record = BasicLabel(i).caption();
        if (!record.endsWith(kKeyMark)) {
            continue;
        }
        const QString entry = catalogue::notebookEntry(record, CurrentBook, LessonIndex.toText());
        if (!text.contains(entry)) {
            text += entry + QLatin1Char('*');
        }
    }
    // Saved also when nothing was added.
    if (!saveNotebook(*this, text)) {
        return;
    }
    RichTextBox1.setText(text);
    showNotice(*this, QStringLiteral("提示：已将本课所有的重点句导入到笔记本中。"));
    VoicePause();
    MarkWordFlag = false;
}

void Form1::LoadNoteNode() {
    // The last node is never looked at: without the notebook course the walk ends on the node
    // before it.
    int node = 0;
    const int count = TreeView1.nodeCount();
    for (int k = 1; k <= count - 1; ++k) {
        node = k;
        if (TreeView1.nodeText(k) == notebookCourse()) {
            break;
        }
    }
    NoteNode = node;
}

void Form1::OpenNotebookFromNotice() {
    LoadNoteNode();
    const int course = static_cast<int>(NoteNode.toNumber().value_or(0));
    const int notebook = static_cast<int>(NoteBookIndex.toNumber().value_or(0));
    const int node = course + notebook;
    // Only a tree with the notebook course and this notebook's node can open it.
    if (course < 1 || TreeView1.nodeText(course) != notebookCourse() || notebook < 1 ||
        node > TreeView1.nodeCount()) {
        Picture7(23).setVisible(false);
        return;
    }
    NoteReadSen = true;
    RestoreKeySentenceMenus();
    Picture7(23).setVisible(false);
    VoicePause();
    NodeIndex = node;
    TreeToNum();
    StartSenIndex = 1;
    ModeIndex = 1;
    TreeView1.setNodeSelected(node, true);
    LoadData();
    SetFoc();
    SetDat();
    // The sentence just put in is the notebook's last.
    f = platform::runtime::val(SenCountLabel.caption());
    ShowSentence();
    SenPlayCommand_Click();
    SetPictureScroll();
    AllSen();
    MoveTabMarker(1);
    // The notebook's node brought into view in the tree as it stands now: the load rebuilt and
    // placed the tree after the first selection, which left it scrolled at the top.
    TreeView1.setNodeSelected(node, true);
}

}  // namespace Didede
