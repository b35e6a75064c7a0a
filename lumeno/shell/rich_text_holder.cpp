/*
 * Holds a text without a widget. setText keeps the old text unless writable() allows the change,
 * and saveDesign stores a second copy that restoreDesign brings back.
 */
#include "lumeno/shell/rich_text_holder.h"

namespace lumeno {

QString RichTextBox::text() const {
    touch();
    return text_;
}

void RichTextBox::setText(const QString& text) {
    if (writable()) {
        text_ = text;
    }
}

void RichTextBox::copyFrom(const Control& other) {
    Control::copyFrom(other);
    if (const auto* box = dynamic_cast<const RichTextBox*>(&other)) {
        text_ = box->text_;
    }
}

void RichTextBox::saveDesign() {
    Control::saveDesign();
    designText_ = text_;
}

void RichTextBox::restoreDesign() {
    Control::restoreDesign();
    text_ = designText_;
}

}  // namespace lumeno
