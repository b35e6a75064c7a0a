/*
 * Lists phonetic symbols with an example word for each and sounds the word of a clicked row.
 * showPhoneticChart has the rows built from the main form's WordData: each entry is cut into
 * headword and phonetic, the phonetic is split into symbols, and the first word found for a symbol
 * becomes its example. Symbols are compared in their stored letters and turned into IPA only for
 * display. The rows are kept beside the list, so that a click can find its word.
 */
#include "Didede/dictionary/phonetic_chart_window.h"

#include <QHash>

#include "Didede/exam/overview_rows.h"
#include "Didede/sound/speech_window.h"
#include "Didede/state/form1.h"
#include "platform/files/paths.h"
#include "platform/forms/phonetic_table.h"

namespace Didede {

namespace {

// The stored spelling must equal what symbolsOf yields, because it is the key under which the
// dictionary example is looked up; the word is used when that lookup finds nothing.
struct Symbol {
    const char16_t* stored;
    const char16_t* word;
};
struct Group {
    const char16_t* name;
    std::initializer_list<Symbol> symbols;
};

// The chart: each symbol as the phonetic font stores it, with a common word that holds it.
const Group kGroups[] = {
    {u"单元音",
     {{u"i:", u"see"},
      {u"I", u"sit"},
      {u"e", u"bed"},
      {u"Q", u"cat"},
      {u"C:", u"car"},
      {u"O", u"hot"},
      {u"O:", u"door"},
      {u"U", u"book"},
      {u"u:", u"food"},
      {u"A", u"cup"},
      {u"R:", u"bird"},
      {u"E", u"about"}}},
    {u"双元音",
     {{u"eI", u"day"},
      {u"aI", u"my"},
      {u"OI", u"boy"},
      {u"aU", u"now"},
      {u"EU", u"go"},
      {u"IE", u"ear"},
      {u"eE", u"hair"},
      {u"UE", u"tour"}}},
    {u"辅音",
     {{u"p", u"pen"},  {u"b", u"bag"},  {u"t", u"ten"},  {u"d", u"dog"},     {u"k", u"kite"},
      {u"g", u"girl"}, {u"f", u"five"}, {u"v", u"very"}, {u"T", u"thin"},    {u"D", u"this"},
      {u"s", u"sun"},  {u"z", u"zoo"},  {u"S", u"she"},  {u"Z", u"measure"}, {u"H", u"chin"},
      {u"J", u"job"},  {u"h", u"hat"},  {u"m", u"man"},  {u"n", u"no"},      {u"N", u"sing"},
      {u"l", u"leg"},  {u"r", u"red"},  {u"w", u"we"},   {u"j", u"yes"}}},
};

// A fixed-pitch face that holds the IPA symbols, so that the example words line up.
const QString kChartFont = QStringLiteral("DejaVu Sans Mono");

// The symbols of a stored phonetic, in order: a diphthong of the chart, a vowel with its length
// mark, or one letter; stress marks, blanks and punctuation are no symbols.
QStringList symbolsOf(const QString& phonetic) {
    // These repeat the chart's second group. A pair missing here would be split into two letters,
    // so its chart row could never find a dictionary example.
    static const QStringList diphthongs = {
        QStringLiteral("eI"), QStringLiteral("aI"), QStringLiteral("OI"), QStringLiteral("aU"),
        QStringLiteral("EU"), QStringLiteral("IE"), QStringLiteral("eE"), QStringLiteral("UE")};
    QStringList symbols;
    for (qsizetype i = 0; i < phonetic.size(); ++i) {
        const QChar c = phonetic.at(i);
        if (!c.isLetter()) {
            continue;
        }
        const QString two = phonetic.mid(i, 2);
        if (diphthongs.contains(two)) {
            symbols << two;
            ++i;
        } else if (i + 1 < phonetic.size() && phonetic.at(i + 1) == QLatin1Char(':')) {
            symbols << two;
            ++i;
        } else {
            symbols << QString(c);
        }
    }
    return symbols;
}

}  // namespace

// Converts character by character, taking the first table entry that matches; a character the
// table does not hold passes through unchanged.
QString phoneticIpa(const QString& stored) {
    QString ipa;
    for (const QChar c : stored) {
        QChar shown = c;
        for (const auto& [from, to] : platform::forms::kPhoneticTable) {
            if (c.unicode() == from) {
                shown = QChar(to);
                break;
            }
        }
        ipa += shown;
    }
    return ipa;
}

QList<PhoneticChartRow> phoneticChartRows(const QString& wordData) {
    // The first word of the dictionary that holds each symbol, and the symbols in the order they
    // first come.
    QHash<QString, std::pair<QString, QString>> examples;
    QStringList seen;
    for (const QString& entry : wordData.split(QLatin1Char('$'), Qt::SkipEmptyParts)) {
        const qsizetype open = entry.indexOf(QLatin1Char('['));
        const qsizetype close = entry.indexOf(QLatin1Char(']'), open + 1);
        // An entry needs a headword before the bracket: open is -1 without a bracket and 0 with
        // nothing before it, and both are skipped. For "cat[kQt]", open is 3 and close is 7, so
        // the phonetic is the 3 characters from position 4.
        if (open <= 0 || close < 0) {
            continue;
        }
        const QString word = entry.left(open).trimmed();
        const QString phonetic = entry.mid(open + 1, close - open - 1);
        for (const QString& symbol : symbolsOf(phonetic)) {
            if (!examples.contains(symbol)) {
                examples.insert(symbol, {word, phonetic});
                // Appended only together with a new example, so seen holds no duplicates and each
                // of its symbols has an entry in examples.
                seen << symbol;
            }
        }
    }
    QList<PhoneticChartRow> rows;
    QStringList listed;
    for (const Group& group : kGroups) {
        // A heading row is known by its empty symbol; showChart and List1_Click both test for
        // that.
        rows.append({QString(), QString::fromUtf16(group.name), QString(), QString()});
        for (const Symbol& s : group.symbols) {
            const QString symbol = QString::fromUtf16(s.stored);
            // Noted even when the dictionary has no example, so that the closing group takes only
            // symbols outside the chart.
            listed << symbol;
            const auto example = examples.constFind(symbol);
            if (example != examples.constEnd()) {
                rows.append({symbol, QString(), example->first, example->second});
            } else {
                // The built-in word comes without a phonetic, and showChart then leaves out the
                // bracketed part.
                rows.append({symbol, QString(), QString::fromUtf16(s.word), QString()});
            }
        }
    }
    bool others = false;
    for (const QString& symbol : seen) {
        if (listed.contains(symbol)) {
            continue;
        }
        // The heading goes in just before the first extra symbol, so the group does not appear
        // when there is none.
        if (!others) {
            rows.append({QString(), QStringLiteral("其它"), QString(), QString()});
            others = true;
        }
        const auto& example = examples[symbol];
        rows.append({symbol, QString(), example.first, example.second});
    }
    return rows;
}

PhoneticChartWindow::PhoneticChartWindow() : Form(QStringLiteral("PhoneticChartWindow")) {
    setCaption(QStringLiteral("音标教程"));
    overview::prepareWindow(*this);
    move(0, 0, 5400, 6600);
    Label1.move(120, 120, 5040, 300);
    Label1.setCaption(QStringLiteral("点击音标即可朗读例词"));
    Label2.move(180, 480, 4980, 300);
    Label2.setFont({kChartFont, 10});
    List1.move(120, 780, 5040, 5280);
    List1.setFont({kChartFont, 10});
    List1.onClick([this] { List1_Click(); });
    List1.onDblClick([this] { List1_Click(); });
}

// Adds exactly one list item per row, headings included, so a list index is also an index into
// rows_. List1_Click depends on this; an item added or left out here would make it read the wrong
// word.
void PhoneticChartWindow::showChart(Form1& main) {
    rows_ = phoneticChartRows(main.WordData);
    List1.clear();
    Label2.setCaption(QStringLiteral("音标        例词"));
    for (const PhoneticChartRow& row : rows_) {
        if (row.symbol.isEmpty()) {
            List1.addItem(QStringLiteral("【") + row.heading + QStringLiteral("】"));
            continue;
        }
        QString line = QLatin1Char('/') + phoneticIpa(row.symbol) + QLatin1Char('/');
        // Pads the symbol so that the word starts after 12 characters: "/p/" has 3 and gets 9
        // blanks, a two-character symbol makes 4 and gets 8. At least 2 blanks would follow a
        // longer one.
        line += QString(std::max<qsizetype>(2, 12 - line.size()), QLatin1Char(' ')) + row.word;
        if (!row.phonetic.isEmpty()) {
            line += QStringLiteral("  [") + phoneticIpa(row.phonetic) + QLatin1Char(']');
        }
        List1.addItem(line);
    }
}

void PhoneticChartWindow::List1_Click() {
    const int chosen = List1.listIndex();
    // Nothing is read for a missing selection, an index beyond the rows or a heading.
    if (chosen < 0 || chosen >= rows_.size() || rows_.at(chosen).symbol.isEmpty()) {
        return;
    }
    const QString word = rows_.at(chosen).word;
    Form1& main = platform::forms::Forms::get<Form1>();
    const QString path = main.WordSoundPath(word);
    if (!path.isEmpty() && platform::files::fileExists(path)) {
        main.PlayWordSound(word, 0);
        return;
    }
    // No recording: the speech reader reads the word, parked off screen as the word player
    // parks it.
    SpeechWindow& speech = speechWindow();
    // Moved before it is shown, so that the window does not first appear at its earlier place.
    speech.setTop(-8888);
    speech.show();
    speech.SpeakWord(word);
}

PhoneticChartWindow& phoneticChartWindow() {
    return platform::forms::Forms::get<PhoneticChartWindow>();
}

void showPhoneticChart(Form1& main) {
    PhoneticChartWindow& window = phoneticChartWindow();
    window.showChart(main);
    window.show(&main);
}

}  // namespace Didede
