// Sentence notes and cover labels on the full-text page: the note panel opens beside a sentence
// (from its note icon, a double-click on one of its runs, or a double-click on a cover) with the
// sentence's note for reading and editing, and its close button writes the note back into the
// sentence's end label; a press on a cover in layout 4 reveals and underlines its sentence and
// makes it current without playing it.
#include "lumeno/fulltext/form2.h"
#include "lumeno/shell/form6.h"

namespace lumeno {

namespace {

// Typed text stays inside its field: the record's own separators become their full-width forms.
QString safeNote(QString text) {
    text.replace(QLatin1Char('*'), QChar(u'＊'));
    text.replace(QLatin1Char('#'), QChar(u'＃'));
    return text;
}

}  // namespace

void Form2::ShowSentenceNote() {
    const int e = Page.SenEndIndex;
    if (e == 0 || !Label1.isLoaded(e)) {
        return;
    }
    const QString c = Label1(e).caption();
    // A damaged end label opens no note: the note's place in it is not known.
    if (!ReadEndLabel(c, true).complete) {
        return;
    }
    const float f = DpiFactor;
    NoteIndex = static_cast<qint16>(e);
    NoteChineseEnd = int(c.indexOf(QLatin1Char('#'), 1)) + 1;
    NoteStart = int(c.indexOf(QLatin1Char('#'), NoteChineseEnd)) + 1;
    NoteEnd = int(c.indexOf(QLatin1Char('#'), NoteStart)) + 1;
    Text1.setText(c.mid(NoteStart, NoteEnd - NoteStart - 1).trimmed());
    NoteShown_ = Text1.text();

    // Beside the end label: the page's scroll offset included.
    const Label& end = Label1(e);
    const float base = Picture1.top() + Picture6.top() + end.top();
    float top = 0;
    if (mode == 2) {
        top = base - 30 * f;
    } else if (form6().CurrentBook.toVal() == 1) {
        top = base + 60 * f;
    } else {
        top = base + end.height() - 30 * f;
    }
    float left = end.left() + 450 * f;
    if (left + Picture3.width() > width()) {
        left = width() - Picture3.width() - 90 * f;
    }
    if (top + Picture3.height() > height()) {
        top = base - Picture3.height() - 399 * f;
    }
    Picture3.move(left, top);
    Picture3.setVisible(true);
}

void Form2::StopForNote() {
    StopSound();
    form6().Timer1.setEnabled(false);
    // A click in the pause after a read finds the after-read timer already woken: held too, or
    // it would play on and, with continuous play, turn the lesson under the open note.
    Timer6.setEnabled(false);
    Command6.setEnabled(false);
}

void Form2::Image3_Click(int index) {
    StopForNote();
    Page.SenEndIndex = index;
    ShowSentenceNote();
}

void Form2::Label1_DblClick(int) {
    StopForNote();
    ShowSentenceNote();
    // The release that ends the double-click would play the sentence again at once.
    DblClickRelease_ = true;
}

void Form2::Label7_MouseDown(int index, int, int, float, float) {
    const int n = Label1.count();
    HideUnderlines();
    for (int k = index; k >= 1; --k) {
        if (IsEndCaption(Label1(k).caption())) {
            break;
        }
        Line5(k).setVisible(true);
        Label1(k).setVisible(true);
    }
    for (int k = index; k <= n - 1; ++k) {
        Page.SenEndIndex = k;
        if (IsEndCaption(Label1(k).caption())) {
            break;
        }
        Line5(k).setVisible(true);
        Label1(k).setVisible(true);
    }
}

void Form2::Label7_DblClick(int) {
    ShowSentenceNote();
}

QString Form2::TypedNoteCaption() const {
    const int n = NoteIndex;
    if (!Picture3.isVisible() || n <= 0 || !Label1.isLoaded(n) || NoteStart <= 0 ||
        NoteEnd <= NoteStart || Text1.text() == NoteShown_) {
        return {};
    }
    const QString c = Label1(n).caption();
    return c.left(NoteStart) + QLatin1Char(' ') + safeNote(Text1.text()) + c.mid(NoteEnd - 1);
}

void Form2::KeepTypedNote() {
    const QString caption = TypedNoteCaption();
    if (caption.isEmpty()) {
        return;
    }
    const QString note = safeNote(Text1.text());
    Label1(NoteIndex).setCaption(caption);
    // The panel stays open on the same note: its end moves with the note's length.
    NoteEnd = NoteStart + int(note.size()) + 2;
    NoteShown_ = Text1.text();
}

void Form2::Command5_Click() {
    const int n = NoteIndex;
    if (n > 0 && Label1.isLoaded(n) && NoteStart > 0 && NoteEnd > NoteStart) {
        const QString c = Label1(n).caption();
        const QString note = safeNote(Text1.text());
        Label1(n).setCaption(c.left(NoteStart) + QLatin1Char(' ') + note + c.mid(NoteEnd - 1));
        if (mode == 2) {
            Image3(n).setVisible(!note.isEmpty());
        }
    }
    Picture3.setVisible(false);
    setFocus();
}

}  // namespace lumeno
