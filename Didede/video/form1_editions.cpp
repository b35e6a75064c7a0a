// The switch between the two editions of a grade book: from a cartoon of the animated edition to
// the page and the sentence where its content begins, and from a page of the click-to-read edition
// (and the sentence the learner is on) to the cartoon that covers it.
#include <cmath>
#include <optional>

#include "Didede/lessons/lesson_files.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"
#include "Didede/video/edition_tables.h"

namespace Didede {

namespace {

// The lessons of a grade book as the course tree holds them: under the click-to-read course's
// node its pages, then the entry named after the animated course, then the cartoons.
struct EditionNodes {
    QList<int> pages;
    QList<int> cartoons;
};

std::optional<EditionNodes> editionNodes(const platform::forms::TreeView& tree, int book) {
    const int course = tree.nodeIndex(editions::clickReadCourse(book));
    if (course < 1) {
        return std::nullopt;
    }
    const QString animated = editions::animatedCourse(book);
    EditionNodes nodes;
    bool afterEntry = false;
    for (const int child : tree.nodeChildren(course)) {
        if (!afterEntry && tree.nodeText(child) == animated) {
            afterEntry = true;
        } else {
            (afterEntry ? nodes.cartoons : nodes.pages) << child;
        }
    }
    return nodes;
}

// The whole number a lesson or sentence variable holds; nothing for another value.
std::optional<int> wholeNumber(const platform::runtime::Variant& value) {
    const std::optional<double> number = value.toNumber();
    if (!number || *number != std::floor(*number) || std::abs(*number) > 1e9) {
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

// Selects the node before the target and then the target, so that the tree scrolls to it and
// the target stays selected.
void selectTarget(Form1& m) {
    const int node = static_cast<int>(m.NodeIndex.toVal());
    m.TreeView1.setNodeSelected(node - 1, true);
    m.TreeView1.setNodeSelected(node, true);
}

}  // namespace

void Form1::nfw() {
    if (const std::optional<int> book = editions::bookOfAnimatedCourse(CurrentBook)) {
        const std::optional<int> lesson = wholeNumber(LessonIndex);
        const std::optional<editions::PageStart> start =
            lesson ? editions::pageStartOf(*book, *lesson) : std::nullopt;
        const std::optional<EditionNodes> nodes = editionNodes(TreeView1, *book);
        // A page the catalogue does not hold counts as no counterpart.
        if (start && nodes && start->page >= 1 && start->page <= nodes->pages.size()) {
            NodeIndex = nodes->pages.at(start->page - 1);
            // A start past the end of a shorter page begins at its last sentence.
            int sentence = start->sentence;
            const std::optional<QString> text =
                lessons::readLessonFile(editions::clickReadCourse(*book), start->page);
            const int count = text ? lessons::recordCount(*text) : 0;
            if (count >= 1 && sentence > count) {
                sentence = count;
            }
            StartSenIndex = sentence;
        }
    }
    TreeToNum();
    ModeIndex = 13;
    LoadData();
    SetFoc();
    selectTarget(*this);
}

void Form1::nfh() {
    if (const std::optional<int> book = editions::bookOfClickReadCourse(CurrentBook)) {
        const std::optional<int> lesson = wholeNumber(LessonIndex);
        const std::optional<int> cartoon =
            lesson ? editions::animatedLessonOf(*book, *lesson, f.toVal()) : std::nullopt;
        const std::optional<EditionNodes> nodes = editionNodes(TreeView1, *book);
        if (cartoon && nodes && *cartoon >= 1 && *cartoon <= nodes->cartoons.size()) {
            NodeIndex = nodes->cartoons.at(*cartoon - 1);
        }
    }
    TreeToNum();
    StartSenIndex = 1;
    ModeIndex = 1;
    LoadData();
    SetFoc();
    selectTarget(*this);
}

}  // namespace Didede
