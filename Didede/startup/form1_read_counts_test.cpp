// The read counts and interval codes at start, from a settings file written as the program writes
// it: each of the nine modes gets its count with the tick of its item, its interval code as
// stored, the mini window its lesson-end choice; without a settings file nothing plays by itself.
// And what the settings file gets back.
#include "Didede/catalogue/catalogue_fixture.h"
#include "Didede/menus/form2.h"
#include "Didede/startup/setfile_format.h"

namespace Didede {
namespace {

using namespace Didede::startup;
using Values = std::vector<std::pair<int, QString>>;

const QString kSetFile = QStringLiteral("\\SETTING\\SetFile.dat");

class ReadCounts : public CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        platform::forms::Forms::setEndAction([] {});
    }
    // A settings line of empty values with `values` in place.
    void writeSettings(const Values& values) {
        QStringList line = newLearnerValues();  // where the file must hold a value
        for (const auto& [k, text] : values) {
            line[k - 1] = text;
        }
        writeRtf(kSetFile, buildSetFileLine(line));
    }
    Form1& started() {
        Form1& f = made();
        f.load();
        return f;
    }
    // The ticked items of a read-count list.
    static QList<int> ticks(Form2::MenuArray& list) {
        QList<int> ticked;
        for (int i = 0; i <= 7; ++i) {
            if (list(i).isChecked()) {
                ticked << i;
            }
        }
        return ticked;
    }
    QString savedValue(int k) {
        const QString text = read(kSetFile);
        return setFileValue(text, findSetFilePositions(text), k)
            .value_or(QStringLiteral("<missing>"));
    }

    // The nine pairs: the values of count and code, the variables and the list.
    struct Pair {
        int countValue;
        Variant Form1::*count;
        Form2::MenuArray Form2::*list;
        int codeValue;
        Variant Form1::*code;
    };
    static constexpr Pair kPairs[] = {
        {10, &Form1::SenReadCount, &Form2::SenModeReadSet, 11, &Form1::Timer3Interval},
        {12, &Form1::WriteReadCount, &Form2::WriteModeReadSet, 13, &Form1::Timer4Interval},
        {14, &Form1::AllReadCount, &Form2::AllModeReadSet, 15, &Form1::Timer5Interval},
        {16, &Form1::ClickReadCount, &Form2::ClickModeReadSet, 17, &Form1::Timer6Interval},
        {18, &Form1::PenReadCount, &Form2::PenModeReadSet, 19, &Form1::Timer7Interval},
        {36, &Form1::OrderReadCount, &Form2::OrderModeReadSet, 37, &Form1::Timer9Interval},
        {38, &Form1::BackReadCount, &Form2::BackModeReadSet, 39, &Form1::Timer10Interval},
        {43, &Form1::MiniReadCount, &Form2::MiniModeReadSet, 44, &Form1::Timer12Interval},
        {70, &Form1::RecordReadCount, &Form2::RecordModeReadSet, 71, &Form1::RecordInterval},
    };
};

TEST_F(ReadCounts, EachModeTakesItsCountItsTickAndItsCode) {
    // Every count text against what it gives: the count, the ticked item (-1 none), what the
    // settings file gets back at exit (the count as held: a number, never the empty text) and
    // whether the file as found is kept aside first (a text the program never writes there).
    const struct {
        const char* text;
        double count;
        int item;
        const char* saved;
        bool kept;
    } counts[] = {{"0", 0, 0, "0", false},
                  {"1", 1, 1, "1", false},
                  {"2", 2, 2, "2", false},
                  {"3", 3, 3, "3", false},
                  {"5", 5, 4, "5", false},
                  {"8", 8, 5, "8", false},
                  {"10", 10, 6, "10", false},
                  {"20", 20, 7, "20", false},
                  {" 3", 3, 3, "3", false},
                  {"3.0", 3, 3, "3", false},
                  {"4", 4, -1, "4", false},
                  {"2.5", 2.5, -1, "2.5", false},
                  {"abc", 0, 0, "0", true},
                  {"", 0, 0, "0", false},
                  // Text after a count: the count it begins with.
                  {"7x", 7, -1, "7", true},
                  // No count: what a first start leaves, read as 0.
                  {"-1", 0, 0, "0", true},
                  {"2147483647", 0, 0, "0", true}};
    for (const auto& c : counts) {
        SCOPED_TRACE(c.text);
        Values values;
        int code = 1000;
        for (const Pair& p : kPairs) {
            values.emplace_back(p.countValue, QString::fromLatin1(c.text));
            values.emplace_back(p.codeValue, QString::number(code++));
        }
        values.emplace_back(49, QStringLiteral("1"));
        writeSettings(values);
        Form1& f = started();
        Form2& m = form2();
        code = 1000;
        for (const Pair& p : kPairs) {
            SCOPED_TRACE(p.countValue);
            EXPECT_EQ((f.*p.count).toVal(), c.count);
            EXPECT_EQ(ticks(m.*p.list), c.item < 0 ? QList<int>() : QList<int>{c.item});
            EXPECT_EQ((f.*p.code).toVal(), code++) << "stored unchecked";
        }
        EXPECT_EQ(f.MiniNextLesson.toVal(), 1);
        ASSERT_TRUE(f.SetDat());
        for (const Pair& p : kPairs) {
            SCOPED_TRACE(p.countValue);
            EXPECT_EQ(savedValue(p.countValue), QString::fromLatin1(c.saved));
        }
        const QString copy = kSetFile + QStringLiteral(".damaged");
        EXPECT_EQ(exists(copy), c.kept);
        platform::files::deleteFile(copy);
        platform::forms::Forms::reset();
    }
}

TEST_F(ReadCounts, CodesAreStoredAsTheyStand) {
    writeSettings({{11, QStringLiteral("80000")},
                   {37, QStringLiteral("4000")},
                   {15, QStringLiteral("1000.0")},
                   {49, QStringLiteral("0")}});
    Form1& f = started();
    EXPECT_EQ(f.Timer3Interval.toVal(), 80000);
    EXPECT_EQ(f.Timer9Interval.toVal(), 4000);
    EXPECT_EQ(f.Timer5Interval.toVal(), 1000);
    EXPECT_EQ(f.MiniNextLesson.toVal(), 0);
    // The intervals take effect when a sentence is shown, not at start.
    EXPECT_EQ(f.Timer9.interval(), 10);
}

TEST_F(ReadCounts, WithoutASettingsFileNothingPlaysByItself) {
    Form1& f = started();
    Form2& m = form2();
    for (const Pair& p : kPairs) {
        SCOPED_TRACE(p.countValue);
        EXPECT_TRUE((f.*p.count).isEmpty());
        EXPECT_TRUE((f.*p.code).isEmpty());
        EXPECT_EQ(ticks(m.*p.list), QList<int>{0}) << "不朗读";
    }
    EXPECT_TRUE(f.MiniNextLesson.isEmpty());
}

TEST_F(ReadCounts, TheSettingsFileGetsTheCountsAsTheyAreNow) {
    Values values;
    for (const Pair& p : kPairs) {
        values.emplace_back(p.countValue, QStringLiteral("3"));
        values.emplace_back(p.codeValue, QStringLiteral("2000"));
    }
    values.emplace_back(49, QStringLiteral("1"));
    writeSettings(values);
    Form1& f = started();
    f.SenReadCount = 5;
    f.Timer7Interval = 3000;
    ASSERT_TRUE(f.SetDat());
    EXPECT_EQ(savedValue(10), QStringLiteral("5"));
    EXPECT_EQ(savedValue(19), QStringLiteral("3000"));
    EXPECT_EQ(savedValue(70), QStringLiteral("3"));
    EXPECT_EQ(savedValue(71), QStringLiteral("2000"));
    EXPECT_EQ(savedValue(49), QStringLiteral("1"));
}

}  // namespace
}  // namespace Didede
