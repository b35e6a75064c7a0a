// The switch from a course to its video version: the tree built afresh, the video version's
// first lesson opened in the full text, the tree folded to its category roots.
#include "Didede/catalogue/video_courses.h"
#include "Didede/state/form1.h"

namespace Didede {

void Form1::LoadVideoNode() {
    VideoNode = catalogue::videoVersionNode(CurrentBook);
}

void Form1::MoreLesson() {
    // Every step is tried, whatever became of the one before.
    RestoreKeySentenceMenus();
    for (int node = TreeView1.nodeCount(); node >= 1; --node) {
        TreeView1.removeNode(node);
    }
    dmn();
    LoadVideoNode();
    NodeIndex = VideoNode;
    // The node numbers are those of the full catalogue: a tree without that lesson node opens
    // nothing rather than a lesson past its end.
    const int node = static_cast<int>(VideoNode.toVal());
    const bool opens = node >= 1 && node <= TreeView1.nodeCount() && TreeToNum() &&
                       TreeView1.nodeParent(node) != 0;
    StartSenIndex = 1;
    ModeIndex = 1;
    if (opens) {
        LoadData();
    }
    SetFoc();
    SetDat();
    ModeShape(18).setLeft(TabImage(1).left() - 30 * DpiRatio);
    ModeShape(27).setLeft(ModeShape(18).left() + 15);
    RegLabel.setCaption(QStringLiteral("软件选项"));
    SetVideoWindow();
    Timer8.setEnabled(true);
    const QStringList roots = catalogue::videoSwitchExpandedRoots();
    for (int k = 1; k <= TreeView1.nodeCount(); ++k) {
        TreeView1.setNodeExpanded(k, false);
        if (roots.contains(TreeView1.nodeText(k))) {
            TreeView1.setNodeExpanded(k, true);
        }
    }
    if (node > 1 && node <= TreeView1.nodeCount()) {
        TreeView1.setNodeSelected(node - 1, true);
    }
    if (node >= 1 && node <= TreeView1.nodeCount()) {
        TreeView1.setNodeSelected(node, true);
    }
}

}  // namespace Didede
