// Didede::PhoneticChartWindow, "音标教程": a modeless window, owned by the main window, with the
// phonetic symbols the program's phonetic font draws (platform/forms/phonetic_table.h), vowels,
// diphthongs and consonants, each with an example word: a word of the word dictionary whose
// phonetic holds the symbol when there is one, else a common word. Symbols of the dictionary's
// phonetics that the chart does not list follow under "其它". A click on a symbol's row reads its
// example word with the word sounds (its recording, else the speech reader). It reads the
// dictionary afresh at each opening and writes nothing.
#pragma once

#include <QList>
#include <QString>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace Didede {

class Form1;

// One row of the chart: a heading (empty symbol) or a symbol with its example word.
struct PhoneticChartRow {
    QString symbol;    // the symbol as the phonetic font stores it ("S", "i:", "eI"); "" heading
    QString heading;   // the group's name for a heading
    QString word;      // the example word
    QString phonetic;  // the example's phonetic as stored ("" for a common word)
    bool operator==(const PhoneticChartRow&) const = default;
};

// The chart's rows for the word dictionary text `wordData` ("$" word "[" phonetic "]" meaning ...).
QList<PhoneticChartRow> phoneticChartRows(const QString& wordData);
// A stored phonetic text as IPA symbols.
QString phoneticIpa(const QString& stored);

class PhoneticChartWindow : public platform::forms::Form {
  public:
    PhoneticChartWindow();

    // Fills the chart from the main window's word dictionary.
    void showChart(Form1& main);
    // Reads the example word of the clicked row.
    void List1_Click();

    // What a click does; the column heads; the symbols.
    platform::forms::Label Label1{this, QStringLiteral("Label1")};
    platform::forms::Label Label2{this, QStringLiteral("Label2")};
    platform::forms::ListBox List1{this, QStringLiteral("List1")};

  private:
    QList<PhoneticChartRow> rows_;
};

// The window, made on first use.
PhoneticChartWindow& phoneticChartWindow();

// Shows the chart over the main window.
void showPhoneticChart(Form1& main);

}  // namespace Didede
