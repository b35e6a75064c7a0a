/*
 * Prepares a private copy of the sample program folder for a test, starts and logs in to the
 * program there, and checks what its windows show. SetUp copies the tree, points the program at it
 * and registers the study windows; a test may then choose a lesson, start the program and log in,
 * in that order. The two checks, faults and blankPictures, paint first and then walk the window's
 * controls, using the small helpers above them to decide which controls count and how to name
 * them.
 */
#include "lumeno/screen/screen_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include "lumeno/dictation/dictation_test.h"
#include "lumeno/fillin/fill_in_drill.h"
#include "lumeno/fulltext/full_text_browse.h"
#include "lumeno/minibar/mini_play_bar.h"
#include "lumeno/newwords/new_word_browse.h"
#include "lumeno/notes/form20.h"
#include "lumeno/sentence/sentence_browse.h"
#include "lumeno/shell/form4.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/settings_ini.h"
#include "lumeno/shell/study_windows.h"
#include "lumeno/translation/translation_drill.h"
#include "platform/files/paths.h"
#include "platform/files/profile.h"
#include "platform/forms/bars_shapes.h"
#include "platform/forms/buttons.h"
#include "platform/forms/controls.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/user_actions.h"

namespace lumeno::testing {

using platform::forms::Control;
using platform::forms::Form;

namespace {

// Copies the sample program folder of lumeno, without Didede's folder below it.
bool copySampleTree(const QString& from, const QString& to) {
    const QDir source(from);
    // A missing folder would otherwise give an empty iteration and look like a successful copy.
    if (!source.exists()) {
        return false;
    }
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = source.relativeFilePath(file);
        // Relative paths use forward slashes, so this matches only files below that top-level
        // folder, not a deeper folder of the same name.
        if (relative.startsWith(QStringLiteral("点读/"))) {
            continue;
        }
        const QString target = to + QLatin1Char('/') + relative;
        // QFile::copy does not create folders, so the target's folder has to exist first.
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(file, target)) {
            return false;
        }
    }
    return true;
}

// Shapes and lines take no clicks, so faults leaves them out.
bool isDrawnOnly(const Control& c) {
    return dynamic_cast<const platform::forms::Shape*>(&c) != nullptr ||
           dynamic_cast<const platform::forms::Line*>(&c) != nullptr;
}

// The part of the control's rectangle, in pixels of its window's client area, that its
// containers and its window leave to be seen.
QRect seenRect(const Control& c, const Form& window) {
    const QWidget* w = c.widget();
    QWidget* top = window.widget();
    QRect r(w->mapTo(top, QPoint(0, 0)), w->size());
    // Clips by one parent after another, with all rectangles mapped to the window's coordinates. A
    // control spanning x 80 to 119 in a parent that ends at 99 keeps 80 to 99; one wholly outside
    // a parent ends up empty.
    for (const QWidget* p = w->parentWidget(); p != nullptr && p != top; p = p->parentWidget()) {
        r &= QRect(p->mapTo(top, QPoint(0, 0)), p->size());
    }
    return r & top->rect();
}

bool isShown(const Control& c) {
    // Qt's isVisible is false when an ancestor is hidden, so controls on a hidden panel count as
    // not shown.
    return c.widget() != nullptr && c.widget()->isVisible();
}

// True when `inner` is `outer` or lies in it (through its containers).
bool within(const Control* inner, const Control& outer) {
    // A null `inner` skips the loop and gives false; faults relies on this when a click reaches no
    // control.
    for (const Control* c = inner; c != nullptr; c = c->container()) {
        if (c == &outer) {
            return true;
        }
    }
    return false;
}

// True when `names` holds the control's name, or "Name(*)" for every member of its array.
bool named(const QSet<QString>& names, const Control& c) {
    return names.contains(nameOf(c)) ||
           (c.index() >= 0 && names.contains(c.name() + QStringLiteral("(*)")));
}

}  // namespace

// A negative index marks a control that is not an array member, and its plain name is used.
QString nameOf(const Control& control) {
    return control.index() >= 0 ? QStringLiteral("%1(%2)").arg(control.name()).arg(control.index())
                                : control.name();
}

Control* findControl(Form& window, const QString& name) {
    for (Control* c : window.controls()) {
        // The match is on the full name, so an array member is found only with its index.
        if (nameOf(*c) == name) {
            return c;
        }
    }
    return nullptr;
}

QPointF centreOf(const Control& control) {
    float x = control.left() + control.width() / 2;
    float y = control.top() + control.height() / 2;
    // Positions are relative to the container, so each container's offset is added: left 100 and
    // width 40 in a container at 500 give x = 100 + 20 + 500 = 620.
    for (const Control* c = control.container(); c != nullptr; c = c->container()) {
        x += c->left();
        y += c->top();
    }
    return {x, y};
}

void ScreenTest::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    // A failed assertion leaves SetUp at once and the test body is skipped, but TearDown still
    // runs.
    ASSERT_TRUE(copySampleTree(QStringLiteral(LUMENO_SAMPLE_TREE), dir_.path()))
        << "the sample program folder " LUMENO_SAMPLE_TREE;
    platform::files::setProgramFolder(dir_.path());
    platform::forms::Forms::reset();
    // Registrations are shared by the whole process, so they are cleared before this test makes
    // its own.
    UnregisterStudyWindows();
    // As the program registers them before the login.
    RegisterSentenceBrowse();
    RegisterFullTextBrowse();
    RegisterMiniPlayBar();
    RegisterDictationTest();
    RegisterFillInDrill();
    RegisterLessonNotes();
    RegisterNewWordBrowse();
    RegisterTranslationDrill();
}

// Runs while the temporary folder still exists; it is removed later, when the fixture and its dir_
// are destroyed.
void ScreenTest::TearDown() {
    platform::forms::Forms::reset();
    UnregisterStudyWindows();
    platform::files::setProgramFolder(QString());
}

void ScreenTest::chooseLesson(int book, int lesson) {
    const QString path = settingsPath(QStringLiteral("默认用户"));
    // A failed assertion here returns from this function only; the calling test carries on unless
    // it checks for the failure.
    ASSERT_TRUE(platform::files::writeProfileString(path, QStringLiteral("课程"),
                                                    QStringLiteral("书本"), QString::number(book)));
    ASSERT_TRUE(platform::files::writeProfileString(
        path, QStringLiteral("课程"), QStringLiteral("课文"), QString::number(lesson)));
}

void ScreenTest::startProgram() {
    StartLumeno();
}

Form6& ScreenTest::logIn() {
    platform::testing::click(form4().Command1);
    // ASSERT needs a function returning void, so this only records the failure and the reference
    // is returned either way.
    EXPECT_TRUE(form6().isVisible());
    return form6();
}

// Applies the exclusions first, then looks for a covered or cut control, and only then tries a
// click. A control therefore adds at most one line to the result.
QStringList ScreenTest::faults(Form& window, const QSet<QString>& underneath,
                               const Control* panel) {
    platform::testing::paintNow();
    QStringList found;
    for (Control* c : window.controls()) {
        if (!isShown(*c) || isDrawnOnly(*c) || named(underneath, *c) ||
            (panel != nullptr && !within(c, *panel))) {
            continue;
        }
        const QRect seen = seenRect(*c, window);
        if (seen.isEmpty()) {
            continue;  // parked by the design beyond its container's or its window's edges
        }
        const QString wrong = platform::testing::notFullyVisible(*c);
        if (!wrong.isEmpty()) {
            found.append(wrong);
            // A control already reported is not clicked as well, so one cause does not give two
            // lines.
            continue;
        }
        if (!c->widget()->isEnabled() || seen.width() < 3 || seen.height() < 3) {
            continue;  // a press on a disabled control goes to its container; a line has no centre
        }
        const QPointF centre = centreOf(*c);
        Control* hit =
            platform::testing::topControlAt(window, float(centre.x()), float(centre.y()));
        // Landing on a control inside this one counts as a hit, so a frame whose centre lies under
        // its own option passes. The reverse, a child whose centre reaches its container, is
        // reported.
        if (!within(hit, *c)) {
            found.append(QStringLiteral("%1: a click at its centre reaches %2")
                             .arg(nameOf(*c), hit ? nameOf(*hit) : QStringLiteral("the window")));
        }
    }
    return found;
}

// Unlike faults, this has no list of exceptions and does not ask whether a control is covered.
QStringList ScreenTest::blankPictures(Form& window) {
    platform::testing::paintNow();
    QStringList blank;
    for (Control* c : window.controls()) {
        if (!isShown(*c) || seenRect(*c, window).isEmpty()) {
            continue;
        }
        const auto* button = dynamic_cast<platform::forms::CommandButton*>(c);
        // Only a button without a caption must show a picture; one with a caption is not checked
        // here.
        const bool iconButton = button != nullptr && button->caption().isEmpty();
        const bool picture = dynamic_cast<platform::forms::Image*>(c) != nullptr;
        if ((iconButton || picture) && !platform::testing::inkIn(*c)) {
            blank.append(nameOf(*c));
        }
    }
    return blank;
}

}  // namespace lumeno::testing
