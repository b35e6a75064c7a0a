// The settings file is kept whole: a start and an exit that change nothing write back every value
// as it was read, except the number of starts.
#include "Didede/startup/startup_end_fixture.h"

namespace Didede {
namespace {

class SetFileProofTest : public StartupEndTest {
  protected:
    // A setting for every value and slot, none of them a design default, each in the form and
    // range a start leaves it in (the pass score 9 is reset by every start; the pass count TM47 and
    // the exam state TM56 are the opened lesson's).
    static QStringList everyValue() {
        QStringList v;
        for (int k = 1; k <= startup::kSetFileValueCount; ++k) {
            v << QString();
        }
        const std::pair<int, const char16_t*> values[] = {
            {1, u"5"},           {2, u"3"},
            {3, u"2"},           {4, u"-120"},
            {5, u"360"},         {6, u"0"},
            {7, u"0"},           {8, u"1"},
            {9, u"-1000"},       {10, u"2"},
            {11, u"1000"},       {12, u"3"},
            {13, u"2000"},       {14, u"1"},
            {15, u"3000"},       {16, u"5"},
            {17, u"5000"},       {18, u"8"},
            {19, u"10000"},      {20, u"0"},
            {21, u"0"},          {22, u"0"},
            {23, u"1"},          {24, u"0"},
            {25, u"1"},          {26, u"0"},
            {27, u"0"},          {28, u"255"},
            {29, u"True"},       {30, u"False"},
            {31, u"True"},       {32, u"False"},
            {33, u"2"},          {34, u"1"},
            {35, u"1"},          {36, u"2"},
            {37, u"20000"},      {38, u"3"},
            {39, u"30000"},      {40, u"65535"},
            {41, u"0"},          {42, u"1"},
            {43, u"2"},          {44, u"20000"},
            {45, u"1"},          {46, u""},
            {47, u"4"},          {48, u""},
            {49, u"1"},          {50, u"2"},
            {51, u"True"},       {52, u"False"},
            {53, u"True"},       {54, u"False"},
            {55, u"True"},       {56, u"1"},
            {57, u"True"},       {58, u"3"},
            {59, u"0"},          {60, u"0"},
            {61, u"0"},          {62, u"2"},
            {63, u"1"},          {64, u"1"},
            {65, u"False"},      {66, u"True"},
            {67, u"True"},       {68, u"3"},
            {69, u"3000"},       {70, u"2"},
            {71, u"3000"},       {72, u"1"},
            {73, u"True"},       {74, u"3600"},
            {75, u"1200"},       {76, u"42"},
            {77, u"True"},       {78, u"False"},
            {79, u"40"},         {80, u"2026-12-13"},
            {81, u"3"},          {82, u"9"},
            {83, u"4"},          {84, u"8"},
            {85, u"600"},        {86, u"120"},
            {87, u"2026-12-01"}, {88, u"16512497"},
            {89, u"18"},         {90, u"Times New Roman"},
            {91, u"12"},         {92, u"仿宋"},
            {93, u"Arial"},      {94, u"16"},
            {95, u"14.25"},      {96, u"仿宋"},
            {97, u"30"},         {98, u"Times New Roman"},
            {99, u"20"},         {100, u"仿宋"},
            {101, u"12"},        {102, u"Arial"},
            {103, u"11.25"},     {104, u"仿宋"},
            {105, u"8421504"},   {106, u"2"},
            {107, u"65280"},     {108, u"16711680"},
            {109, u"2"},         {110, u"L7"},
        };
        for (const auto& [k, text] : values) {
            v[k - 1] = QString::fromUtf16(text);
        }
        // The general slots: each its own text; those with a meaning in their range.
        for (int k = startup::kFirstSlotValue; k <= startup::kSetFileValueCount; ++k) {
            v[k - 1] = QStringLiteral("s%1").arg(k);
        }
        const std::pair<int, const char16_t*> kept[] = {
            {111, u"3"},          {114, u"[自建]课本9"}, {116, u"[自建]语文"}, {117, u"[自建]英语"},
            {118, u"[自建]数学"}, {120, u"1"},           {123, u"1"},          {124, u"1"},
            {125, u"1"},          {126, u"80"},          {127, u"70"},         {128, u"1"},
            {129, u"100"},        {130, u"200"},         {131, u"9000"},       {132, u"7000"},
            {134, u"1"},          {135, u"1"},           {136, u"80"},         {137, u"1"},
            {138, u"2"},          {139, u"1"},           {140, u"255"},        {141, u"1"},
            {142, u"1"},          {143, u"1"},           {144, u"0"},          {145, u"77"},
            {146, u"55"},         {147, u"2"},           {148, u"[自建]物理"}, {149, u"[自建]化学"},
            {152, u"5"},          {153, u"6"},           {154, u"2"},          {155, u"31"},
            {156, u"12"},         {158, u"0"},           {159, u"0"},          {160, u"0"},
            {161, u"0"},          {162, u"0"},           {163, u"87"},         {157, u"0"},
            {164, u"0"},          {165, u"0"},           {166, u"3"},          {167, u"1"},
            {168, u"1"},          {169, u"2"},           {170, u"1"},          {208, u"1"},
        };
        for (const auto& [k, text] : kept) {
            v[k - 1] = QString::fromUtf16(text);
        }
        return v;
    }
    // The values of the two files that differ, as "k: before -> after".
    static QStringList differences(const QStringList& before, const QStringList& after) {
        QStringList d;
        for (int k = 1; k <= startup::kSetFileValueCount; ++k) {
            if (before.value(k - 1) != after.value(k - 1)) {
                d << QStringLiteral("%1: %2 -> %3")
                         .arg(k)
                         .arg(before.value(k - 1), after.value(k - 1));
            }
        }
        return d;
    }
    void startAndExit() {
        Form1& f = started();
        f.ExitCommand.raiseClick();
        restart();
    }
};

TEST_F(SetFileProofTest, AStartAndAnExitWriteEveryValueBackButTheNumberOfStarts) {
    writeAllCourses(5, 4);
    const QStringList before = everyValue();
    writeRtf(kSetFile, startup::buildSetFileLine(before));
    startAndExit();
    QStringList expected = before;
    expected[47 - 1] = QStringLiteral("5");
    // The cue panel's reset counts one study of the word current at the start (79, 83, 84: the
    // study counters; 146: the daily sum of the words studied, which keeps that word too).
    for (int k : {79, 83, 84, 146}) {
        expected[k - 1] = QString::number(expected[k - 1].toInt() + 1);
    }
    EXPECT_EQ(differences(expected, valuesOnDisk()), QStringList());
}

TEST_F(SetFileProofTest,
       WithoutASettingsFileTwoStartsDifferOnlyInTheNumberOfStartsAndTheUnsetCounts) {
    writeAllCourses(2, 3);
    startAndExit();
    const QStringList first = valuesOnDisk();
    EXPECT_EQ(first[47 - 1], QStringLiteral("1"));
    startAndExit();
    const QStringList second = valuesOnDisk();
    EXPECT_EQ(second[47 - 1], QStringLiteral("2"));
    QStringList expected = first;
    expected[47 - 1] = QStringLiteral("2");
    // The read counts, unset by a start without a file and so written empty, come back from the
    // empty text as 0 and are written so; the text filter is saved as a new learner's file holds
    // it from the first exit on.
    EXPECT_EQ(first[41 - 1], QStringLiteral("0"));
    for (int k : {10, 12, 14, 16, 18, 36, 38, 43, 70}) {
        EXPECT_EQ(first[k - 1], QString()) << k;
        expected[k - 1] = QStringLiteral("0");
    }
    EXPECT_EQ(differences(expected, second), QStringList());
}

}  // namespace
}  // namespace Didede
