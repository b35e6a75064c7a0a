// What the learner has done on the covered text (mode 3) that a size change keeps: the rows opened
// or covered again one by one, and how far the text is scrolled. The layout pass covers every row
// afresh and scrolls to the top, as the reset button does; a window that is only maximised or
// restored puts both back as the learner left them.
#pragma once

#include <algorithm>
#include <vector>

#include "Didede/state/form1.h"
#include "Didede/textviews/text_scroll_p.h"

namespace Didede::textviews {

class CoveredTextKept {
  public:
    explicit CoveredTextKept(Form1& f) {
        const int count = static_cast<int>(f.AllSenCount.toVal());
        for (int i = 1; i <= count; ++i) {
            if (!f.EnglishTextLabel.isLoaded(i) || !f.ChineseTextLabel.isLoaded(i) ||
                !f.ChinesePointLabel.isLoaded(i) || !f.Text2.isLoaded(i)) {
                break;
            }
            rows_.push_back({f.EnglishTextLabel(i).foreColor(), f.EnglishTextLabel(i).backStyle(),
                             f.Text2(i).foreColor(), f.Text2(i).backColor(),
                             f.ChineseTextLabel(i).foreColor(), f.ChineseTextLabel(i).backStyle(),
                             f.ChinesePointLabel(i).backStyle()});
        }
        // The first row reaching into the viewport, and how far its top lies from the view's top.
        const float viewTop = -f.MainPicture.top();
        for (int i = 1; i <= static_cast<int>(rows_.size()); ++i) {
            const platform::forms::Label& row = f.EnglishTextLabel(i);
            if (row.top() + row.height() > viewTop) {
                anchor_ = i;
                offset_ = row.top() - viewTop;
                break;
            }
        }
    }

    // Each row as it was, and the same row at the same place in the view.
    void restore(Form1& f) const {
        for (int i = 1; i <= static_cast<int>(rows_.size()); ++i) {
            if (!f.EnglishTextLabel.isLoaded(i) || !f.ChineseTextLabel.isLoaded(i) ||
                !f.ChinesePointLabel.isLoaded(i) || !f.Text2.isLoaded(i)) {
                break;
            }
            const Row& r = rows_[static_cast<size_t>(i - 1)];
            f.EnglishTextLabel(i).setForeColor(r.englishFore);
            f.EnglishTextLabel(i).setBackStyle(r.englishStyle);
            f.Text2(i).setForeColor(r.boxFore);
            f.Text2(i).setBackColor(r.boxBack);
            f.ChineseTextLabel(i).setForeColor(r.chineseFore);
            f.ChineseTextLabel(i).setBackStyle(r.chineseStyle);
            f.ChinesePointLabel(i).setBackStyle(r.padStyle);
        }
        if (anchor_ == 0 || !f.EnglishTextLabel.isLoaded(anchor_)) {
            return;
        }
        const ScrolledView v = coveredTextView(f);
        const float range = v.canvas.height() - v.viewport.height();
        if (range <= 0) {
            return;
        }
        const float top = offset_ - f.EnglishTextLabel(anchor_).top();
        v.canvas.setTop(std::clamp(top, -range, 0.0F));
        placeThumb(v, f.DpiRatio);
    }

  private:
    struct Row {
        int englishFore;
        int englishStyle;
        int boxFore;
        int boxBack;
        int chineseFore;
        int chineseStyle;
        int padStyle;
    };
    std::vector<Row> rows_;
    int anchor_ = 0;
    float offset_ = 0;
};

}  // namespace Didede::textviews
