// The full-text menu's notebook, note, copy, sentence-editing, self-built-book and edition items.
// Notebook n is "\Book\我的笔记本\<n>.dat" and its name the n-th title of that course's book list;
// sentences taken from any lesson go into the current notebook (NoteBookIndex). While a notebook
// is itself open as a lesson, the notebook item deletes from it instead.
// Sentence editing and the self-built textbook's items open their windows (the sentence edit and
// split windows, the add-sentence window, the textbook editor on the open lesson).
#include "Didede/catalogue/add_sentence_window.h"
#include "Didede/catalogue/course_catalogue.h"
#include "Didede/catalogue/favourites_window.h"
#include "Didede/catalogue/self_book_editor_window.h"
#include "Didede/catalogue/sentence_edit_window.h"
#include "Didede/catalogue/sentence_split_window.h"
#include "Didede/exam/lesson_statistics_window.h"
#include "Didede/lessons/lesson_files.h"
#include "Didede/menus/form2.h"
#include "Didede/sound/real_voice_window.h"
#include "Didede/sound/synthetic_voice_window.h"
#include "Didede/state/form1.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/screen.h"
#include "platform/runtime/variant.h"

namespace Didede {

namespace {

using platform::forms::MsgBox;
using platform::forms::vbInformation;
using platform::forms::vbOKOnly;

const QString kTip = QStringLiteral(u"提示");

Form1& mainWindow() {
    return platform::forms::Forms::get<Form1>();
}

QString notebookCourse() {
    return QString::fromUtf16(catalogue::kNotebookCourse);
}

}  // namespace

void Form2::irk_Click(int Index) {
    Form1& m = mainWindow();
    switch (Index) {
        case 0: {
            // The rename panel where the timing panel stands, with the notebook's name.
            platform::forms::PictureBox& panel = m.Picture7(53);
            panel.move(m.Picture7(20).left(), m.Picture7(20).top());
            panel.setVisible(true);
            panel.zOrder(0);
            m.Text1(9).setText(
                m.TreeView1.nodeText(static_cast<int>(m.NodeIndex.toNumber().value_or(0))));
            break;
        }
        case 2:
            m.LessonSave();
            break;
        case 3:
            showFavourites(m);
            break;
        case 8:
            m.SetAnnoShow();
            break;
        case 9:
            m.wsv();
            break;
        case 11:
            m.AllSenCopyTo();
            break;
        case 12:
            m.CopyTo();
            break;
        case 14:
            showLessonStatistics(m);
            break;
        case 15:
            m.wsf();
            break;
        default:
            // The submenus and separators have no action.
            break;
    }
}

void Form2::CurrentNoteIndex_Click(int Index) {
    Form1& m = mainWindow();
    m.NoteBookIndex = Index + 1;
    for (int i : CurrentNoteIndex.indexes()) {
        CurrentNoteIndex(i).setChecked(false);
    }
    CurrentNoteIndex(Index).setChecked(true);
    // The notebook's text, "*" when it has none yet.
    m.RichTextBox1.setText(lessons::readNotebookText(Index + 1));
    m.ShowDamagedLessonNotice();
    CurrentNoteIndex(Index).setChecked(true);
    MoveTick(CurrentNoteIndex, Index, CurrentNoteIndexIndex, false);
}

void Form2::ToNote_Click() {
    Form1& m = mainWindow();
    if (m.CurrentBook != notebookCourse()) {
        m.SetNote();
        return;
    }
    // In the open notebook the item deletes, but only from the whole list of its sentences.
    if (platform::runtime::isEqual(m.ShowLessonMode, 1).value_or(false)) {
        MsgBox(QStringLiteral(u"请切换回“显示全文”模式再删除"), vbOKOnly | vbInformation, kTip);
        return;
    }
    m.ToDel();
    ++NoteDelTipCount;
    if (NoteDelTipCount == 1) {
        MsgBox(QStringLiteral(u"已将当前句从笔记本中删除（快捷键：Shift+鼠标点击句子）"),
               vbOKOnly | vbInformation, kTip);
    }
}

void Form2::CopySen_Click() {
    mainWindow().SenCopyTo();
}

void Form2::SenEdit_Click(int Index) {
    Form1& m = mainWindow();
    if (m.CurrentBook.endsWith(QStringLiteral(u"点读版"))) {
        // Plain OK, no icon, the program's title.
        MsgBox(QStringLiteral(u"句子编辑功能只能在动画版中使用"), vbOKOnly);
        return;
    }
    switch (Index) {
        case 0:
            sentenceEditWindow().openOn(m);
            break;
        case 1:
            sentenceSplitWindow().openOn(m);
            break;
        case 3:
            m.SenDel();
            break;
        default:
            break;  // the merge submenu
    }
}

void Form2::TwoSen_Click(int Index) {
    Form1& m = mainWindow();
    if (!platform::runtime::isEqual(m.om, 1).value_or(false)) {
        MsgBox(QStringLiteral(u"请在设置菜单“句子排序”中选择“课文顺序”后使用此功能"),
               vbOKOnly | vbInformation, kTip);
        return;
    }
    if (Index == 0) {
        m.LastSaveAdd();
    } else if (Index == 1) {
        m.NextSaveAdd();
    }
}

void Form2::ytm_Click(int Index) {
    Form1& m = mainWindow();
    switch (Index) {
        case 6:
            addSentenceWindow().openOn(m);
            break;
        case 7: {
            // Centred on the screen.
            SyntheticVoiceWindow& voice = syntheticVoiceWindow();
            voice.move((platform::forms::Screen::width() - voice.width()) / 2,
                       (platform::forms::Screen::height() - voice.height()) / 2);
            voice.openOn(m);
            break;
        }
        case 8:
            realVoiceWindow().openOn(m);
            break;
        case 10:
            openSelfBookEditor(m);
            break;
        default:
            break;  // the separator
    }
}

void Form2::ytg_Click(int Index) {
    if (Index != 6) {
        return;
    }
    Form1& m = mainWindow();
    // The caption names the other edition; a course of neither edition reloads from sentence 1.
    if (m.CurrentBook.endsWith(QStringLiteral(u"动画版"))) {
        m.nfw();
    } else {
        m.nfh();
    }
}

}  // namespace Didede
