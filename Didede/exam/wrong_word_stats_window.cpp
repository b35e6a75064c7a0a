#include "Didede/exam/wrong_word_stats_window.h"

#include <algorithm>

#include "Didede/layout/window_placement.h"
#include "Didede/lessons/lesson_files.h"
#include "Didede/state/form1.h"
#include "Didede/video/form32.h"
#include "common/text_files.h"

namespace Didede {

QList<WrongWordCount> parseWrongWords(const QString& text) {
    QList<WrongWordCount> entries;
    for (const QString& piece : text.split(QLatin1Char('$'), Qt::SkipEmptyParts)) {
        const qsizetype close = piece.indexOf(QLatin1Char(']'));
        if (!piece.startsWith(QLatin1Char('[')) || close < 2 || close + 1 >= piece.size()) {
            continue;
        }
        bool number = false;
        const int count = piece.mid(1, close - 1).toInt(&number);
        if (!number || count <= 0) {
            continue;
        }
        entries.append({piece.mid(close + 1), count});
    }
    std::stable_sort(
        entries.begin(), entries.end(),
        [](const WrongWordCount& a, const WrongWordCount& b) { return a.count > b.count; });
    return entries;
}

WrongWordStatsWindow::WrongWordStatsWindow() : Form(QStringLiteral("WrongWordStatsWindow")) {
    setCaption(QStringLiteral(u"错词统计"));
    move(0, 0, 4200, 5400);
    Label1.setCaption(QStringLiteral(u"本课错词（错误次数）"));
    Label1.move(120, 120, 3900, 255);
    List1.move(120, 450, 3900, 3900);
    // A face whose line holds its Chinese characters with room above and below: the rows stand
    // apart and the highlight of the current row leaves its text whole.
    List1.setFont({QStringLiteral(u"微软雅黑"), 10});
    Command1.setCaption(QStringLiteral(u"刷新"));
    Command1.move(1500, 4500, 1200, 375);
    Command1.onClick([this] { Command1_Click(); });
    Command2.setCaption(QStringLiteral(u"关闭"));
    Command2.move(2820, 4500, 1200, 375);
    Command2.onClick([this] { unload(); });
    setKeyPreview(true);
    onKeyDown([this](int& keyCode, int) {
        if (keyCode == 27) {
            keyCode = 0;
            unload();
        }
    });
    // Closing unloads the window, so each opening loads it again: over the main window as it
    // stands then.
    onLoad([this] { centreOver(*this, platform::forms::Forms::get<Form1>()); });
    // Over the middle of the main window it would have the study-count strip over its rows: the
    // strip stays under it while it shows (a window runs Resize as it appears).
    onResize([this] {
        if (isVisible()) {
            windowOverStripShown();
        }
    });
    onUnload([this](int&) { windowOverStripClosing(*this); });
}

void WrongWordStatsWindow::Command1_Click() {
    List1.clear();
    Form1& main = platform::forms::Forms::get<Form1>();
    const QString path =
        lessons::wrongWordFilePath(main.CurrentBook, static_cast<int>(main.LessonIndex.toVal()));
    QString text;
    if (main.CurrentBook.isEmpty() || !common::readTextFile(path, &text)) {
        return;
    }
    // Only the entries the list can hold: a damaged file shows its readable words.
    bool damaged = false;
    for (const WrongWordCount& entry :
         parseWrongWords(lessons::readableWrongWords(text, &damaged))) {
        List1.addItem(QStringLiteral(u"%1    %2次").arg(entry.word).arg(entry.count));
    }
}

WrongWordStatsWindow& wrongWordStatsWindow() {
    return platform::forms::Forms::get<WrongWordStatsWindow>();
}

}  // namespace Didede
