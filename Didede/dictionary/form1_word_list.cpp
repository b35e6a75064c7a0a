// The new-word list under the full text: one row per marked word of the text, in text order, with
// the word's dictionary form, its phonetic and its meaning between a read icon and a menu icon.
// LoadWordList rebuilds every row from the full-text labels drawn in WordColor; ListMode paints
// the columns of the chosen study view in the panel's background colour. The rows remember
// WordListText, the entries they showed, which the next fill asks before WordData, so a word
// keeps the phonetic and meaning the learner saw last.
#include <QHash>
#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Didede/state/design_table.h"
#include "Didede/state/form1.h"
#include "platform/forms/held_widgets.h"
#include "platform/runtime/variant.h"

namespace Didede {

using design::Place;
using design::Row;
using design::Visibility;
using platform::forms::Control;
using platform::forms::Label;

namespace {

// The custom pointer of the hit areas: the picture set with the pointer, a hand without one.
constexpr int kHandPointer = 99;

// The entries of a word text ("$" + word + "[" ... up to the next "$", the "$" excluded), found
// by word without regard to case as a search of the text for "$" + word + "[" finds them: the
// first entry of each word. Made once per fill instead of one search of the whole text per row.
class Entries {
  public:
    explicit Entries(const QString& text) : text_(text) {
        qsizetype at = text.indexOf(QLatin1Char('$'));
        while (at >= 0) {
            const qsizetype next = text.indexOf(QLatin1Char('$'), at + 1);
            const qsizetype bracket = text.indexOf(QLatin1Char('['), at + 1);
            if (bracket >= 0 && (next < 0 || bracket < next)) {
                const QString word = text.mid(at + 1, bracket - at - 1).toCaseFolded();
                if (!first_.contains(word)) {
                    first_.insert(word, {at, next < 0 ? text.size() : next});
                }
            }
            at = next;
        }
    }
    // The entry of `word`, empty when the text has none.
    QString of(const QString& word) const {
        if (word.contains(QLatin1Char('[')) || word.contains(QLatin1Char('$'))) {
            return searched(word);  // such a word may match across the entries' edges
        }
        const auto it = first_.constFind(word.toCaseFolded());
        return it == first_.constEnd() ? QString() : text_.mid(it->first, it->second - it->first);
    }

  private:
    QString searched(const QString& word) const {
        const QString key = QLatin1Char('$') + word + QLatin1Char('[');
        const qsizetype at = text_.indexOf(key, 0, Qt::CaseInsensitive);
        if (at < 0) {
            return {};
        }
        const qsizetype end = text_.indexOf(QLatin1Char('$'), at + 1);
        return text_.mid(at, end < 0 ? -1 : end - at);
    }
    const QString& text_;
    QHash<QString, std::pair<qsizetype, qsizetype>> first_;
};

// The dictionary form of the first token of the lesson written as each of `surfaces` (subfield 1
// after "^" + surface + "$"), gathered in one pass over the lesson; the surface itself for one no
// token holds.
QStringList dictionaryForms(const QString& lesson, const QStringList& surfaces) {
    struct ViewHash {
        size_t operator()(QStringView v) const { return qHash(v); }
    };
    // Each surface's place in the answer, looked up by the text between "^" and "$" as it stands
    // in the lesson (no copy of each token's text).
    std::unordered_map<QStringView, std::vector<qsizetype>, ViewHash> wanted;
    // A token whose length and first character no surface has is passed over without hashing it:
    // most of a lesson's tokens.
    std::array<std::uint64_t, 64> shapes{};
    const auto shapeBit = [](QStringView v) {
        return std::pair<size_t, std::uint64_t>(
            static_cast<size_t>(std::min<qsizetype>(v.size(), 63)),
            std::uint64_t{1} << (v.isEmpty() ? 0 : v.front().unicode() & 63));
    };
    for (qsizetype k = 0; k < surfaces.size(); ++k) {
        wanted[QStringView(surfaces[k])].push_back(k);
        const auto [length, bit] = shapeBit(surfaces[k]);
        shapes[length] |= bit;
    }
    QStringList forms = surfaces;
    qsizetype at = lesson.indexOf(QLatin1Char('^'));
    while (at >= 0 && !wanted.empty()) {
        const qsizetype next = lesson.indexOf(QLatin1Char('^'), at + 1);
        const qsizetype dollar = lesson.indexOf(QLatin1Char('$'), at + 1);
        if (dollar >= 0 && (next < 0 || dollar < next)) {
            const qsizetype end = lesson.indexOf(QLatin1Char('$'), dollar + 1);
            const QStringView surface = QStringView(lesson).mid(at + 1, dollar - at - 1);
            const auto [length, bit] = shapeBit(surface);
            if (end >= 0 && (shapes[length] & bit) != 0) {
                const auto it = wanted.find(surface);
                if (it != wanted.end()) {
                    const QString form = lesson.mid(dollar + 1, end - dollar - 1);
                    for (const qsizetype k : it->second) {
                        forms[k] = form;
                    }
                    wanted.erase(it);  // the first token of a surface gives its form
                }
            }
        }
        at = next;
    }
    return forms;
}

// The member of `column` (0 to rows) with the greatest width: the template is the width to beat,
// only a strictly wider one replaces it, and row 1 stands when none beats the template.
int widestOf(const platform::forms::ControlArray<Label>& column, int rows) {
    int best = 0;
    for (int i = 1; i <= rows; ++i) {
        if (column(i).width() > column(best).width()) {
            best = i;
        }
    }
    return best == 0 && rows > 0 ? 1 : best;
}

}  // namespace

void Form1::DesignWordListControls() {
    // The panel's header band with its column titles, the reset box in the band, and the row
    // templates (each row is a hidden copy of element 0, laid out by LoadWordList).
    PictureBox* const panel = &WordListPicture;
    Label1(134).setContainer(panel);
    Label1(134).move(0, 30, 6000, 285);
    const platform::forms::Font titleFont{QStringLiteral("新宋体"), 10.5f};
    const Row titles[] = {
        {.index = 130,
         .container = panel,
         .place = Place{515, 75},
         .caption = u"单词",
         .font = titleFont,
         .autoSize = true,
         .transparent = true},
        {.index = 132,
         .container = panel,
         .place = Place{2015, 75},
         .caption = u"音标",
         .font = titleFont,
         .autoSize = true,
         .transparent = true},
        {.index = 133,
         .container = panel,
         .place = Place{3515, 75},
         .caption = u"词义",
         .font = titleFont,
         .autoSize = true,
         .transparent = true},
    };
    design::applyDesign(Label1, titles);
    Picture7(45).setContainer(panel);
    Picture7(45).move(-5888, 45, 600, 255);
    Picture7(45).setBorderStyle(0);
    const Row reset[] = {{.index = 166,
                          .container = &Picture7(45),
                          .place = Place{60, 15},
                          .caption = u"重置",
                          .font = titleFont,
                          .autoSize = true,
                          .transparent = true}};
    design::applyDesign(Label1, reset);
    Label1(166).setForeColor(platform::forms::rgb(81, 142, 255));
    Label1(166).setMousePointer(kHandPointer);

    const struct {
        Label* label;
        Place place;
        const char16_t* caption;
        platform::forms::Font font;
    } texts[] = {
        {&WordEnglishLabel(0), {540, 0, 150, 285}, u"1", {QStringLiteral("宋体"), 14.25f}},
        {&WordPronLabel(0),
         {1695, 0, 540, 240},
         u"[]       ",
         {QStringLiteral("pron"), 9.75f, true}},
        {&WordChineseLabel(0), {2460, 0, 840, 210}, u"暂无解释", {QStringLiteral("宋体"), 10.5f}},
    };
    for (const auto& t : texts) {
        t.label->setContainer(panel);
        t.label->setCaption(QString::fromUtf16(t.caption));
        t.label->setFont(t.font);
        t.label->setAutoSize(true);
        t.label->setBackStyle(0);
        t.label->move(t.place.left, t.place.top);
        t.label->setForeColor(platform::forms::rgb(0, 0, 0));
    }
    const struct {
        platform::forms::ControlArray<Label>* array;
        Place place;
    } areas[] = {{&EnglishClickLabel, {545, 15, 885, 270}},
                 {&ChineseClickLabel, {3450, 135, 840, 165}}};
    for (const auto& a : areas) {
        Label& area = a.array->add(0);
        area.setContainer(panel);
        area.setBackStyle(0);
        area.move(a.place.left, a.place.top, a.place.width, a.place.height);
        area.setMousePointer(kHandPointer);
        area.setVisible(false);
    }
    WordReadImage(0).setContainer(panel);
    WordReadImage(0).move(210, 15, 270, 270);
    WordAddImage(0).setContainer(panel);
    WordAddImage(0).move(3600, 60, 255, 255);
    // The separator template stays shown: it is the line under the header.
    WordLineLabel(0).setContainer(panel);
    WordLineLabel(0).move(15, 330, 1725, 15);
    WordLineLabel(0).setBackColor(platform::forms::rgb(235, 235, 235));

    // The list's own events: the background, the recall panel's sentence buttons and the read cue.
    WordListPicture.onClick([this] { WordListPicture_Click(); });
    WordListPicture.onMouseMove([this](int button, int shift, float x, float y) {
        WordListPicture_MouseMove(button, shift, x, y);
    });
    WordBegainCommand.onClick([this] { WordBegainCommand_Click(); });
    WordBackCommand.onClick([this] { WordBackCommand_Click(); });
    WordNextCommand.onClick([this] { WordNextCommand_Click(); });
    WordBegainCommand.onMouseMove(
        [this](int, int, float, float) { WordBegainCommand_MouseMove(); });
    WordReadLabel.onClick([this] { WordReadLabel_Click(); });
}

void Form1::LoadWordList() {
    const float r = DpiRatio;
    // The rows' widgets take the rows as they end, once, not each step of the way: a fill that
    // makes the same rows again then hides, moves and shows none of them.
    const platform::forms::HeldWidgets held;
    // The rows are made again: a badge beside a row no longer tells that row's word.
    for (int badge : {61, 67, 71}) {
        Picture7(badge).setVisible(false);
    }

    WordListPicture.setWidth(AllWordMainPicture.width() + 30 * r);
    const float lineWidth = WordListPicture.width() - 90 * r;
    WordLineLabel(0).setWidth(lineWidth);
    Label1(134).setWidth(WordListPicture.width());
    WordListPicture.setHeight(360 * r);

    // The full text's labels drawn as new words, in text order.
    const int wordColor = static_cast<int>(WordColor.toVal());
    const int labels = std::max(0, static_cast<int>(AllWordCount.toVal()));
    QStringList surfaces;
    for (int i = 1; i <= labels; ++i) {
        AllWordTextLabel.prefetch(i + 8);  // the labels lie apart in memory
        const Label& source = AllWordTextLabel(i);
        if (source.foreColor() == wordColor) {
            surfaces << source.caption();
        }
    }
    const QStringList forms = dictionaryForms(LessonData.toText(), surfaces);
    const Entries shownBefore(WordListText);
    const Entries inWordData(WordData);
    int n = 0;
    for (const QString& form : forms) {
        ++n;
        // Every row is made anew from the templates; a row the last fill had keeps its windows
        // (a list of hundreds of words would otherwise make thousands of them at each fill).
        Label& word = WordEnglishLabel.renew(n);
        Label& pron = WordPronLabel.renew(n);
        Label& meaning = WordChineseLabel.renew(n);
        Label& wordArea = EnglishClickLabel.renew(n);
        Label& meaningArea = ChineseClickLabel.renew(n);
        Label& line = WordLineLabel.renew(n);

        // Each row 130 twips under the one before, the first under the list's heading.
        const float top =
            n == 1 ? Label1(152).height() + 130 * r
                   : WordEnglishLabel(n - 1).top() + WordEnglishLabel(n - 1).height() + 130 * r;
        word.setTop(top);
        const float height = word.height();
        wordArea.setTop(top - 60 * r);
        wordArea.setHeight(height + 105 * r);
        meaningArea.setTop(wordArea.top());
        meaningArea.setHeight(wordArea.height());
        const bool yaHei = AllYaHei.toFlag().value_or(false);
        meaning.setTop(top + height / 2 - meaning.height() / 2 - (yaHei ? 15 * r : 0));
        pron.setTop(top + height / 2 - pron.height() / 2);
        line.setTop(top + height + 60 * r);
        line.setWidth(lineWidth);

        // A surface the lesson holds as no word token keeps its own text.
        word.setCaption(form);
        QString entry = shownBefore.of(form);
        if (entry.isEmpty()) {
            entry = inWordData.of(form);
        }
        if (!entry.isEmpty()) {
            const qsizetype open = entry.indexOf(QLatin1Char('['));
            const qsizetype close = entry.indexOf(QLatin1Char(']'), open + 1);
            const QString phonetic =
                close < 0 ? entry.mid(open + 1) : entry.mid(open + 1, close - open - 1);
            pron.setCaption(phonetic.isEmpty() ? QStringLiteral("[]   ")
                                               : QLatin1Char('[') + phonetic + QLatin1Char(']'));
            meaning.setCaption(close < 0 ? QString() : entry.mid(close + 1));
        }

        for (Label* shown : {&word, &pron, &meaning, &wordArea, &meaningArea, &line}) {
            shown->setVisible(true);
        }
        wordArea.zOrder(0);
        meaningArea.zOrder(0);
        platform::forms::Image& read = WordReadImage.renew(n);
        read.setTop(top + height / 2 - read.height() / 2);
        read.setVisible(true);
        platform::forms::Image& add = WordAddImage.renew(n);
        add.setTop(read.top());
        add.setVisible(true);
    }
    WordListCount = n;
    // The rows of the last fill beyond this one's go.
    for (platform::forms::ControlArrayBase* rows :
         std::initializer_list<platform::forms::ControlArrayBase*>{
             &WordEnglishLabel, &WordPronLabel, &WordChineseLabel, &EnglishClickLabel,
             &ChineseClickLabel, &WordReadImage, &WordAddImage, &WordLineLabel}) {
        for (int i = rows->ubound(); i > n; --i) {
            rows->unload(i);
        }
    }

    WordListPicture.setHeight(WordEnglishLabel(n).top() + WordEnglishLabel(n).height() + 135 * r);
    SetWordTop();

    // The columns follow the widest cell of the column before them.
    const int english = widestOf(WordEnglishLabel, n);
    const float pronLeft =
        WordEnglishLabel(english).left() + WordEnglishLabel(english).width() + 250 * r;
    for (int i = 1; i <= n; ++i) {
        WordPronLabel(i).setLeft(pronLeft);
    }
    const int phonetic = widestOf(WordPronLabel, n);
    const float meaningLeft =
        WordPronLabel(phonetic).left() + WordPronLabel(phonetic).width() + 250 * r;
    for (int i = 1; i <= n; ++i) {
        WordChineseLabel(i).setLeft(meaningLeft);
        ChineseClickLabel(i).setLeft(meaningLeft);
    }
    const int meaning = widestOf(WordChineseLabel, n);
    const float addLeft =
        WordChineseLabel(meaning).left() + WordChineseLabel(meaning).width() + 250 * r;
    for (int i = 1; i <= n; ++i) {
        WordAddImage(i).setLeft(addLeft);
    }

    if (n > 0) {
        Label1(132).setLeft(WordPronLabel(1).left());
        Label1(133).setLeft(WordChineseLabel(1).left());
    } else {
        Label1(132).setLeft(Label1(130).left() + 1500 * r);
        Label1(133).setLeft(Label1(132).left() + 1500 * r);
    }

    // Every cell of a column as wide as its widest; the hit areas reach to the next column.
    const float pronWidth = WordPronLabel(phonetic).width();
    const float meaningWidth = WordChineseLabel(meaning).width();
    for (int i = 1; i <= n; ++i) {
        WordPronLabel(i).setAutoSize(false);
        WordPronLabel(i).setWidth(pronWidth);
        WordChineseLabel(i).setAutoSize(false);
        WordChineseLabel(i).setWidth(meaningWidth);
        EnglishClickLabel(i).setWidth(Label1(133).left() - EnglishClickLabel(i).left());
        ChineseClickLabel(i).setWidth(WordAddImage(i).left() - ChineseClickLabel(i).left());
    }

    Picture7(45).setLeft(n > 0 ? WordAddImage(1).left() - 75 * r : -5888 * r);
    // The titles and the reset box stand on the header band (the band's index stacks it higher).
    for (Control* onBand :
         std::initializer_list<Control*>{&Label1(130), &Label1(132), &Label1(133), &Picture7(45)}) {
        onBand->zOrder(0);
    }

    // The entries shown, for the next fill; an empty phonetic without its padding.
    QString shown = QStringLiteral("$");
    for (int i = 1; i <= n; ++i) {
        const QString pron = WordPronLabel(i).caption();
        const qsizetype close = pron.indexOf(QLatin1Char(']'));
        shown += WordEnglishLabel(i).caption() + (close < 0 ? pron : pron.left(close + 1)) +
                 WordChineseLabel(i).caption() + QLatin1Char('$');
    }
    WordListText = shown;
}

void Form1::ListMode() {
    const int n = WordEnglishLabel.count() - 1;
    for (int i = 1; i <= n; ++i) {
        WordEnglishLabel(i).setForeColor(WordEnglishLabel(0).foreColor());
        WordPronLabel(i).setForeColor(WordPronLabel(0).foreColor());
        WordChineseLabel(i).setForeColor(WordChineseLabel(0).foreColor());
    }
    const int view = static_cast<int>(WordStudyIndex.toVal());
    const bool testing = view >= 1 && view <= 3;
    Picture7(45).setVisible(testing);
    if (testing) {
        const int hidden = AllWordTextPicture.backColor();
        for (int i = 1; i <= n; ++i) {
            if (view == 2 || view == 3) {
                WordEnglishLabel(i).setForeColor(hidden);
                WordPronLabel(i).setForeColor(hidden);
            }
            if (view == 1 || view == 3) {
                WordChineseLabel(i).setForeColor(hidden);
            }
        }
    }
    ModeShape(29).setVisible(false);
}

}  // namespace Didede
