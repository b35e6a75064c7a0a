// TreeView: a tree of text nodes with optional images, as the course trees use it.
//
// Nodes are added under a relative node given by its key (Nodes.Add(relative, relationship, key,
// text, image)); every node has a 1-based index in creation order (renumbered when nodes are
// removed), an optional unique key, text, an image number from the image list, and its own
// colours. Clicking a node selects it and runs NodeClick with its index. The nodes live in the
// control, so they exist while the window is not loaded too.
#pragma once

#include <QStringList>
#include <map>
#include <vector>

#include "platform/forms/control.h"

namespace platform::forms {

// Where a new node goes relative to the node named by `relative`.
enum TreeRelationship : int {
    tvwFirst = 0,
    tvwLast = 1,
    tvwNext = 2,
    tvwPrevious = 3,
    tvwChild = 4,
};

class TreeView : public Control {
  public:
    explicit TreeView(Form* owner = nullptr, QString name = {});
    ~TreeView() override;
    QString typeName() const override { return QStringLiteral("TreeView"); }

    // Adds a node and returns its index (1-based), or 0 when `key` is taken or `relative` is not
    // found. An empty `relative` adds a top-level node at the end.
    int addNode(const QString& relative, int relationship, const QString& key, const QString& text,
                int image = 0);
    // Removes node `index` and its descendants; later nodes move up.
    void removeNode(int index);
    void clearNodes();
    int nodeCount() const;
    // The index of the node with `key` (0 if none).
    int nodeIndex(const QString& key) const;
    QString nodeKey(int index) const;
    QString nodeText(int index) const;
    void setNodeText(int index, const QString& text);
    // The parent's index (0 for a top-level node or an unknown index).
    int nodeParent(int index) const;
    // The children's indexes in display order.
    QList<int> nodeChildren(int index) const;
    int nodeImage(int index) const;
    void setNodeImage(int index, int image);
    bool nodeExpanded(int index) const;
    void setNodeExpanded(int index, bool expanded);
    int nodeForeColor(int index) const;
    void setNodeForeColor(int index, int color);
    int nodeBackColor(int index) const;
    void setNodeBackColor(int index, int color);
    // The selected node's index (0 if none); selecting from code does not run NodeClick.
    int selectedNode() const;
    bool nodeSelected(int index) const { return index != 0 && selectedNode() == index; }
    void setNodeSelected(int index, bool selected);

    // The image list: picture files numbered from 1.
    void setImageList(const QStringList& pictureFiles);
    // Row height in pixels (0 = the style's); returns the previous value.
    int setItemHeight(int pixels);
    int itemHeight() const;
    // Indentation per level in twips.
    float indentation() const;
    void setIndentation(float twips);

    // NodeClick with the clicked node's index.
    void onNodeClick(std::function<void(int node)> handler);
    void raiseNodeClick(int node);

    void copyFrom(const Control& other) override;
    void saveDesign() override;
    void restoreDesign() override;

  protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyAll() override;

  private:
    struct Node {
        QString key, text;
        int image = 0, foreColor = -1, backColor = -1;
        int parentId = 0;  // 0 = top level
        bool expanded = false;
        int id = 0;  // stable identity while the index moves
    };
    struct State {
        std::vector<Node> nodes;                   // creation order
        std::map<int, std::vector<int>> children;  // parent id → child ids in display order
        int selectedId = 0;
        QStringList images;
        int itemHeight = 0;
        float indentation = 285;
        int nextId = 1;
    };
    int indexOfId(int id) const;
    const Node* node(int index) const;
    Node* node(int index);
    void rebuildWidget();
    // Adds the widget item of the node just added (`id`, under `parentId` at sibling position
    // `at`) without building the others again.
    void insertWidgetItem(int id, int parentId, size_t at);
    void applyNode(int index);
    State s_, design_;
};

}  // namespace platform::forms
