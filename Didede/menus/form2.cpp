#include "Didede/menus/form2.h"

namespace Didede {

namespace {

void fill(platform::forms::ControlArray<platform::forms::Menu>& items,
          std::initializer_list<std::pair<int, const char16_t*>> captions) {
    for (const auto& [index, caption] : captions) {
        items.add(index).setCaption(QString::fromUtf16(caption));
    }
}

}  // namespace

Form2::Form2() : Form(QStringLiteral("Form2")) {
    RecordSet.setCaption(QStringLiteral("跟读对比"));
    RecordModeRead.setCaption(QStringLiteral("句子朗读次数"));
    RecordModeRead.setParentMenu(&RecordSet);
    fill(RecordModeReadSet, {{0, u"不朗读"},
                             {1, u"1次"},
                             {2, u"2次"},
                             {3, u"3次"},
                             {4, u"5次"},
                             {5, u"8次"},
                             {6, u"10次"},
                             {7, u"20次"}});
    RecordModeRead.addArray(RecordModeReadSet);

    AllModeSet.setCaption(QStringLiteral("全文模式设置"));
    wmd.setCaption(QStringLiteral("重点句设置"));
    wmd.setParentMenu(&AllModeSet);
    fill(ShowTextMode, {{0, u"显示全文"}, {1, u"只显示重点句"}, {3, u"-"}});
    wmd.addArray(ShowTextMode);
    SetKeySen.setCaption(QStringLiteral("设当前句为重点句"));
    SetKeySen.setParentMenu(&wmd);
    fill(ymk, {{0, u"重点句选择器"},
               {1, u"-"},
               {2, u"将本课所有带生词的句子设为重点句"},
               {3, u"将本课所有带注释的句子设为重点句"},
               {4, u"取消本课所有重点句"},
               {5, u"-"},
               {6, u"将本课所有重点句导入笔记本"},
               {7, u"-"}});
    wmd.addArray(ymk);
    fill(KeySenMode, {{0, u"重点句加标记符"},
                      {1, u"重点句高亮显示"},
                      {2, u"不显示重点句"},
                      {3, u"-"},
                      {4, u"设置重点句高亮色"}});
    wmd.addArray(KeySenMode);
    KeySenMode(0).setChecked(true);
    KeySenMode(1).setChecked(true);
    fill(ytg, {{4, u"辅助功能"}, {5, u"-"}, {6, u"切换至点读版"}});
    AllModeSet.addArray(ytg);
    SelfBook.setCaption(QStringLiteral("自建课本"));
    SelfBook.setParentMenu(&AllModeSet);

    WordMenu.setCaption(QStringLiteral("单词菜单"));
    EditWord.setParentMenu(&WordMenu);  // its caption comes with the word menu
    fill(EditSet, {{4, u"-"}, {5, u"添加词组"}});
    EditWord.addArray(EditSet);
    WordSetSen.setCaption(QStringLiteral("将当前句设为重点句"));
    WordSetSen.setParentMenu(&WordMenu);

    WordListSet.setCaption(QStringLiteral("单词列表"));
    fill(WebListWord, {{4, u"将单词所在句设为重点句"}, {5, u"将单词所在句导入笔记本"}});
    WordListSet.addArray(WebListWord);
}

Form2& form2() {
    Form2& holder = platform::forms::Forms::get<Form2>();
    holder.load();
    return holder;
}

}  // namespace Didede
