// The five self-built textbooks: their nodes in the course tree, the opening of the lesson being
// edited at its newest sentence, and the editor's times written into the current sentence.
#include "Didede/catalogue/self_book_editor_window.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/variant.h"

namespace Didede {

namespace {

int wholeOrZero(const platform::runtime::Variant& value) {
    return static_cast<int>(value.toNumber().value_or(0));
}

}  // namespace

void Form1::LoadPickNode() {
    // Each textbook by its own name: the tree need not give every textbook exactly 100 lessons.
    Variant* nodes[] = {&PickNode1, &PickNode2, &PickNode3, &PickNode4, &PickNode5};
    const Variant* names[] = {&NewBook1, &NewBook2, &NewBook3, &NewBook4, &NewBook5};
    const int count = TreeView1.nodeCount();
    for (int k = 0; k < 5; ++k) {
        int found = 0;
        const QString name = names[k]->toText();
        for (int node = 1; node <= count && found == 0; ++node) {
            if (TreeView1.nodeText(node) == name) {
                found = node;
            }
        }
        *nodes[k] = found;
    }
}

void Form1::OpenPick() {
    LoadPickNode();
    const Variant* names[] = {&NewBook1, &NewBook2, &NewBook3, &NewBook4, &NewBook5};
    const Variant* nodes[] = {&PickNode1, &PickNode2, &PickNode3, &PickNode4, &PickNode5};
    const int lesson = wholeOrZero(PickIndex);
    int node = 0;
    // When two textbooks bear one name the later one wins.
    for (int k = 0; k < 5; ++k) {
        if (names[k]->toText() == PickBook.toText() && wholeOrZero(*nodes[k]) > 0) {
            node = wholeOrZero(*nodes[k]) + lesson;
        }
    }
    // Only a lesson node of that textbook in the tree opens; anything else would open some other
    // lesson, so the learner is told which lesson was not found.
    if (node < 1 || lesson < 1 || node > TreeView1.nodeCount() ||
        TreeView1.nodeParent(node) != node - lesson) {
        platform::forms::MsgBox(QStringLiteral("没有找到自建课本“%1”的第%2课。")
                                    .arg(PickBook.toText(), QString::number(lesson)),
                                platform::forms::vbOKOnly | platform::forms::vbInformation,
                                QStringLiteral("提示"));
        return;
    }
    NoteReadSen = true;
    RestoreKeySentenceMenus();
    Picture7(23).setVisible(false);
    VoicePause();
    NodeIndex = node;
    StartSenIndex = 1;
    TreeToNum();
    ModeIndex = 1;
    TreeView1.setNodeSelected(node, true);
    InputLoad = 1;
    LoadData();
    InputLoad = 0;
    // The sentence just added is the lesson's last.
    f = platform::runtime::val(SenCountLabel.caption());
    ShowSentence();
    SenPlayCommand_Click();
    SetFoc();
    SetDat();
    ModeShape(18).setLeft(TabImage(1).left() - 30 * DpiRatio);
    ModeShape(27).setLeft(ModeShape(18).left() + 15);
    SetPictureScroll();
    AllSen();
}

void Form1::SavePickSound() {
    SelfBookEditorWindow& editor = selfBookEditorWindow();
    const int current = wholeOrZero(f);
    if (current < 1 || current > wholeOrZero(AllSenCount) || !BasicLabel.isLoaded(current)) {
        return;
    }
    // The first sentence never starts at 0 (a start of 0 reads as a sentence without timing).
    if (current == 1 && editor.Text3.text() == QStringLiteral("0")) {
        editor.Text3.setText(QStringLiteral("0.01"));
    }
    // Only seconds are stored as times: a lesson's times are what its player seeks to.
    const QString start = editor.Text3.text().trimmed();
    const QString end = editor.Text4.text().trimmed();
    if (!lessons::isUsableFieldValue(lessons::kStartField, start) ||
        !lessons::isUsableFieldValue(lessons::kEndField, end)) {
        platform::forms::MsgBox(QStringLiteral("开始和结束时间请输入秒数"),
                                platform::forms::vbOKOnly | platform::forms::vbInformation,
                                QStringLiteral("提示"));
        return;
    }
    // The two times go into their own fields, whatever the other fields hold.
    QString record = BasicLabel(current).caption();
    record = lessons::replaceRecordField(record, lessons::kStartField, start);
    record = lessons::replaceRecordField(record, lessons::kEndField, end);
    BasicLabel(current).setCaption(record);
    SaveData();
}

}  // namespace Didede
