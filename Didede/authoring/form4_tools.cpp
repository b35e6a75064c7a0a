// The tool window of the maintainers: Form4, the menu holder, shown as "维护工具" when the tools
// are turned on (form1_authoring_design.cpp). Eight conversion buttons turn dictionary texts and
// word-frequency lists into "$" word lists, split a dictionary text into word files, convert and
// reverse title lists and widen the current lesson's word tokens; nine buttons run the main
// window's routines that nothing else calls. Output files lie below "\SETTING\Authoring\"
// (maintainer_files.h); a tool that finishes with a message says "dd".
#include "Didede/authoring/maintainer_files.h"
#include "Didede/menus/form4.h"
#include "Didede/state/form1.h"
#include "common/text_files.h"
#include "platform/files/paths.h"
#include "platform/forms/dialogs.h"

namespace Didede {

namespace {

Form1& mainWindow() {
    return platform::forms::Forms::get<Form1>();
}

void done() {
    platform::forms::MsgBox(QStringLiteral("dd"), platform::forms::vbOKOnly);
}

constexpr float kButtonWidth = 2160;
constexpr float kButtonHeight = 420;
constexpr float kGap = 120;

}  // namespace

void Form4::DesignTools() {
    setCaption(QStringLiteral("维护工具"));
    move(0, 0, 9600, 7800);
    // The conversion buttons in two rows of four.
    CommandButton* const buttons[] = {&Command1, &Command2, &Command3, &Command4,
                                      &Command5, &Command6, &Command7, &Command8};
    const char16_t* const captions[] = {u"词典分割",   u"单词级别去中文", u"词频去多余字符",
                                        u"词频去中文", u"筛选词组",       u"标题抓换",
                                        u"标题倒转",   u"Command8"};
    for (int i = 0; i < 8; ++i) {
        buttons[i]->setCaption(QString::fromUtf16(captions[i]));
        buttons[i]->move(kGap + (i % 4) * (kButtonWidth + kGap),
                         kGap + (i / 4) * (kButtonHeight + kGap), kButtonWidth, kButtonHeight);
    }
    Command1.onClick([this] { Command1_Click(); });
    Command2.onClick([this] { Command2_Click(); });
    Command3.onClick([this] { Command3_Click(); });
    Command4.onClick([this] { Command4_Click(); });
    Command5.onClick([this] { Command5_Click(); });
    Command6.onClick([this] { Command6_Click(); });
    Command7.onClick([this] { Command7_Click(); });
    Command8.onClick([this] { Command8_Click(); });
    // The main window's routines, in the same columns below them.
    const char16_t* const routines[] = {u"c17 清除学习数据", u"C13 标记本句", u"EnterLine 标记上句",
                                        u"c15 查找it's",     u"kvs 填说话人", u"twl 课件标记",
                                        u"nct 下载列表",     u"vct 去空词",   u"CopyWordSounds"};
    const float routinesTop = kGap + 2 * (kButtonHeight + kGap) + kGap;
    for (int i = 0; i < 9; ++i) {
        CommandButton& b = RoutineCommand.add(i);
        b.setCaption(QString::fromUtf16(routines[i]));
        b.move(kGap + (i % 4) * (kButtonWidth + kGap),
               routinesTop + (i / 4) * (kButtonHeight + kGap), kButtonWidth, kButtonHeight);
    }
    RoutineCommand.onClick([this](int Index) { RoutineCommand_Click(Index); });
    // The boxes: the dictionary block, the title list and its reversal, the lesson's text.
    const float boxesTop = routinesTop + 3 * (kButtonHeight + kGap) + kGap;
    const float boxWidth = 2940;
    const float boxHeight = 2100;
    TextBox* const boxes[] = {&Text2, &Text3, &Text4};
    for (int i = 0; i < 3; ++i) {
        boxes[i]->setMultiLine(true);
        boxes[i]->setScrollBars(2);
        boxes[i]->move(kGap + i * (boxWidth + kGap), boxesTop, boxWidth, boxHeight);
    }
    Text5.setMultiLine(true);
    Text5.setScrollBars(2);
    Text5.move(kGap, boxesTop + boxHeight + kGap, 2 * boxWidth + kGap, 1500);
    // The number of titles, and the head of the title labels a reversal lays out below it.
    SenCountLabel.move(2 * (boxWidth + kGap) + kGap, boxesTop + boxHeight + kGap, boxWidth, 270);
    SenCountLabel.setCaption(QString());
    Label& head = Label1.add(0);
    head.move(SenCountLabel.left(), SenCountLabel.top() + 300, boxWidth, 255);
    head.setCaption(QString());
}

void Form4::ShowTools(platform::forms::Form* owner) {
    load();
    show(owner);
}

void Form4::Command1_Click() {
    Form1& main = mainWindow();
    hide();
    main.hide();
    for (const QString& piece : authoring::separatorPieces(strSend, QStringLiteral(u"<单词块>"))) {
        Text2.setText(piece);
        // A block without a word, or with one that is no file name, gets no file.
        const std::optional<QString> word = authoring::blockWord(piece);
        if (!word) {
            continue;
        }
        setCaption(*word);
        const QString path =
            authoring::wordFilePath(QStringLiteral("D:\\Word"), *word, QStringLiteral(".txt"));
        if (!path.isEmpty()) {
            authoring::writeMaintainerFile(path, piece + QStringLiteral("\r\n"));
        }
    }
    done();
    main.show();
    show(&main);
}

void Form4::Command2_Click() {
    const QString entries = authoring::readMaintainerFile(QStringLiteral(u"D:\\zj成人词组.lib"));
    authoring::writeMaintainerFile(QStringLiteral("D:\\S8.dat"),
                                   authoring::wordListOfEntries(entries));
    done();
}

void Form4::Command3_Click() {
    authoring::writeMaintainerFile(QStringLiteral("d:\\1.dat"), authoring::tidiedList(WordLevel1));
}

void Form4::Command4_Click() {
    const QString list = authoring::wordListOfFrequencies(&WordLevel3);
    authoring::writeMaintainerFile(QStringLiteral("D:\\3.txt"), list);
    done();
}

void Form4::Command5_Click() {
    authoring::writeMaintainerFile(QStringLiteral("D:\\lib.txt"),
                                   authoring::phraseListOf(mainWindow().WordData));
    done();
}

void Form4::Command6_Click() {
    Text3.setText(authoring::titleListOfLines(Text3.text()));
}

void Form4::Command7_Click() {
    const QStringList titles = authoring::separatorPieces(Text3.text(), QStringLiteral("^"));
    const int n = static_cast<int>(titles.size());
    SenCountLabel.setCaption(QString::number(n));
    // The labels of an earlier run go; Label1(0) stays.
    for (int i = Label1.ubound(); i >= 1; --i) {
        if (Label1.isLoaded(i)) {
            Label1.unload(i);
        }
    }
    for (int i = 1; i <= n; ++i) {
        Label& previous = Label1(i - 1);
        Label& label = Label1.load(i);
        label.setCaption(titles.at(i - 1));
        label.move(previous.left(), previous.top() + previous.height());
        label.setVisible(true);
    }
    QString reversed = Text4.text();
    for (int i = n; i >= 1; --i) {
        reversed += Label1(i).caption() + QLatin1Char('^');
    }
    Text4.setText(QLatin1Char('^') + reversed);
    Text4.setSelStart(0);
    Text4.setSelLength(static_cast<int>(Text4.text().size()));
}

void Form4::Command8_Click() {
    Form1& main = mainWindow();
    Text5.setText(main.LessonData.toText());
    Text5.setText(authoring::widenedTokens(Text5.text()));
    main.LessonData = Text5.text();
    main.twl();
}

void Form4::RoutineCommand_Click(int Index) {
    Form1& main = mainWindow();
    switch (Index) {
        case 0:
            main.c17();
            break;
        case 1:
            main.C13();
            break;
        case 2:
            main.EnterLine();
            break;
        case 3:
            main.c15();
            break;
        case 4:
            main.kvs();
            break;
        case 5:
            main.twl();
            break;
        case 6:
            main.nct();
            break;
        case 7:
            main.vct();
            break;
        case 8:
            main.CopyWordSounds();
            break;
        default:
            break;
    }
}

}  // namespace Didede
