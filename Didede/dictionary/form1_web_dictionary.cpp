// Looking a word up in the web dictionary the learner chose (DicIndex, "选择词典"): the word goes
// percent-encoded into the service's fixed https address and the desktop's handler opens it; the
// open's result is not reported. Every web lookup (the card's Ctrl+click, the word menu's and the
// word list's "网络查词") comes here.
#include "Didede/dictionary/web_dictionaries.h"
#include "Didede/state/form1.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/variant.h"
#include "platform/shell/shell.h"

namespace Didede {

void Form1::OpenWebDictionary(const QString& word) {
    // An unset choice (never chosen, or stored empty) is the first service; a value outside 0 to
    // 3 opens nothing.
    const platform::runtime::Variant choice =
        DicIndex.isEmpty() || (DicIndex.isText() && DicIndex.toText().trimmed().isEmpty())
            ? platform::runtime::Variant(0)
            : DicIndex;
    for (int service = 0; service <= 3; ++service) {
        if (platform::runtime::isEqual(choice, service).value_or(false)) {
            const QString address = dictionary::webDictionaryAddress(service, word);
            if (!address.isEmpty()) {
                platform::shell::openWebAddress(address);
            }
            return;
        }
    }
}

}  // namespace Didede
