// Didede::SentenceFieldsWindow, what the windows that write a sentence's texts share: the line that
// names the sentence, the English and Chinese boxes at the top, the checks of what was typed (no
// "*" or "#", times that are seconds with the start before the end and within the lesson sound),
// and the sentence the window works on, which it never writes once the lesson has changed under
// it. "关闭" (or the close box) forgets the sentence and changes nothing.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

#include "Didede/catalogue/lesson_edit.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"

namespace Didede {

class Form1;

class SentenceFieldsWindow : public platform::forms::Form {
  public:
    void Command2_Click();  // "关闭"

    platform::forms::Label Label6{this, QStringLiteral("Label6")};  // which sentence
    platform::forms::Label Label1{this, QStringLiteral("Label1")};
    platform::forms::TextBox Text1{this, QStringLiteral("Text1")};  // the English
    platform::forms::Label Label2{this, QStringLiteral("Label2")};
    platform::forms::TextBox Text2{this, QStringLiteral("Text2")};  // the Chinese

  protected:
    SentenceFieldsWindow(const QString& name, const QString& caption, int height,
                         const QString& englishCaption, const QString& chineseCaption);

    // The window's own buttons: `save` runs `onSave`, `close` (and the close box) "关闭".
    void connectButtons(platform::forms::CommandButton& save, platform::forms::CommandButton& close,
                        std::function<void()> onSave);

    // A typed text and the name its message gives it.
    struct Typed {
        const platform::forms::TextBox* box;
        const char16_t* name;
    };
    // True when every text can be stored; otherwise the first refusal is shown.
    static bool textsFit(std::initializer_list<Typed> texts);
    // The typed start and end seconds when they can be stored; otherwise the refusal is shown.
    static std::optional<std::pair<double, double>> typedTimes(const QString& start,
                                                               const QString& end,
                                                               double soundLength);
    // True while the main window still holds the sentence the window works on; otherwise tells
    // the learner to open the window (`name`) again, and forgets the sentence and closes.
    bool stillOn(Form1& main, const QString& name);

    std::optional<lessonedit::OpenedSentence> opened_;
};

}  // namespace Didede
