// RichTextBox as the lumeno windows use it: a hidden box that holds a text (a file's plain text
// on its way into or out of memory). It never shows; reading and writing the files goes through
// the format readers and writers (user_list.h, lesson_text.h, common/text_files.h).
//
// TODO(platform/forms/rich_text_box.h): replace with the platform's RichTextBox once it exists.
#pragma once

#include <QString>

#include "platform/forms/control.h"

namespace lumeno {

class RichTextBox : public platform::forms::Control {
  public:
    using Control::Control;
    QString typeName() const override { return QStringLiteral("RichTextBox"); }

    // The plain text held.
    QString text() const;
    void setText(const QString& text);

    void copyFrom(const Control& other) override;
    void saveDesign() override;
    void restoreDesign() override;

  protected:
    QWidget* createWidget(QWidget*) override { return nullptr; }

  private:
    QString text_, designText_;
};

}  // namespace lumeno
