// The one table of the phonetic fonts ("pron" and "Kingsoft Phonetic Plain"): these fonts store
// phonetic symbols as plain letters and punctuation, and the windows show each stored character as
// the IPA symbol below. The sample dictionary and every phonetic text we write follow this table;
// characters not listed show as themselves.
//
//   stored  IPA   example        stored  IPA   example
//   A       ʌ     cup            N       ŋ     sing
//   Q       æ     cat            S       ʃ     she
//   E       ə     about          Z       ʒ     measure
//   I       ɪ     sit            T       θ     thin
//   O       ɔ     hot            D       ð     this
//   U       ʊ     book           J       ʤ     job
//   C       ɑ     father         H       ʧ     chin
//   R       ɜ     bird           g       ɡ     go
//   :       ː     (long)         '       ˈ     (primary stress)
//   ,       ˌ     (secondary stress)
//
// The digits stand for the symbols no letter gives (the word card's keypad types them):
//   1  ɒ  hot (British)     2  ɛ  hair (ɛə)       3  ɚ  teacher (American)  4  ɝ  bird (American)
//   5  ᵊ  (optional ə)      6  ʳ  (linking r)     7  ʦ  cats                8  ʣ  beds
//   9  ɾ  water (American)  0  ʔ  (glottal stop)
#pragma once

#include <QChar>
#include <array>
#include <utility>

namespace platform::forms {

// Stored character → IPA symbol, as in the table above.
inline constexpr std::array<std::pair<char16_t, char16_t>, 29> kPhoneticTable{{
    {u'A', u'\u028C'}, {u'Q', u'\u00E6'}, {u'E', u'\u0259'},  {u'I', u'\u026A'}, {u'O', u'\u0254'},
    {u'U', u'\u028A'}, {u'C', u'\u0251'}, {u'R', u'\u025C'},  {u'N', u'\u014B'}, {u'S', u'\u0283'},
    {u'Z', u'\u0292'}, {u'T', u'\u03B8'}, {u'D', u'\u00F0'},  {u'J', u'\u02A4'}, {u'H', u'\u02A7'},
    {u'g', u'\u0261'}, {u':', u'\u02D0'}, {u'\'', u'\u02C8'}, {u',', u'\u02CC'}, {u'1', u'\u0252'},
    {u'2', u'\u025B'}, {u'3', u'\u025A'}, {u'4', u'\u025D'},  {u'5', u'\u1D4A'}, {u'6', u'\u02B3'},
    {u'7', u'\u02A6'}, {u'8', u'\u02A3'}, {u'9', u'\u027E'},  {u'0', u'\u0294'},
}};

}  // namespace platform::forms
