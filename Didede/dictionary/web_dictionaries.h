// The four web dictionaries a word can be looked up in: each a name (the caption of its menu
// item), a fixed https base and a fixed tail, the word going percent-encoded between them. They
// are settings of the program settings file ("\program.ini", section "网络词典"); a missing or
// non-https base takes the built-in one.
#pragma once

#include <QString>
#include <array>

namespace Didede::dictionary {

struct WebDictionary {
    QString name;
    QString base;
    QString tail;
};

// The services as the settings give them, in menu order.
std::array<WebDictionary, 4> webDictionaries();

// The address of `word` in service `index` (0 to 3), the bare address (base and tail) for an
// empty word; empty for an index outside 0 to 3.
QString webDictionaryAddress(int index, const QString& word);

}  // namespace Didede::dictionary
