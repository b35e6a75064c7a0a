// The dictionary entry files "\Dic\<first character>\<word>.txt" as the word panel's view reads
// them: where a word's file is, which part of the file is the word's block, and the text steps
// that make the block ready for formatting (the formatting itself is done in the view). Files hold
// word blocks that end with "</单词块>"; valued elements are written as tag, "<![CDATA[", value,
// "]]>", closing tag; the three sections "<词性变化>", "<常用词组>", "<习惯用语>" hold plain text.
#pragma once

#include <QString>

namespace Didede::dictionary {

// The element names the view formats and removes.
inline constexpr char16_t kDicHeadword[] = u"单词原型";
inline constexpr char16_t kDicPhonetic[] = u"词典音标";
inline constexpr char16_t kDicPartOfSpeech[] = u"单词词性";
inline constexpr char16_t kDicPreliminary[] = u"预解释";
inline constexpr char16_t kDicMeaning[] = u"解释项";
inline constexpr char16_t kDicExample[] = u"例句原型";
inline constexpr char16_t kDicTranslation[] = u"例句解释";
// The section headings that stay visible, in the order they are formatted.
inline constexpr const char16_t* kDicSections[] = {u"<词性变化>", u"<习惯用语>", u"<常用词组>"};

// "<name><![CDATA[" and "]]></name>", the text around a valued element's value.
QString dicOpening(const char16_t* name);
QString dicClosing(const char16_t* name);

// The program path of the entry file of `word` ("\Dic\" + first character + "\" + word + ".txt",
// the word unchanged), or "" when the word cannot stand as one file name (empty, a separator, a
// "..", a drive prefix or a control character): such a word has no file.
QString dicEntryFile(const QString& word);

// The part of a file's text the view keeps for `word`: from the word itself (after the "[" of the
// first "[" + word + "]]></单词>", letter case counting) to just before the first "</单词块>" after
// it; without that text the file's first block; without any "</单词块>" (after the word's text)
// the whole text.
QString dicEntryBlock(const QString& text, const QString& word);

// The text steps of the rendering, on a block with LF line ends: the head cut (one character
// before the headword's tag stays), the limit to the 101st line feed (counted before the head
// cut) and back to before the last "</单词项>" when the block has 102 line feeds or more, the
// structure tags removed, the inline codes resolved ("(&I{" "（", "})" "）", "&D" and "&B" gone,
// "[&X{" "[", "}]" "]"), and every run of three or more line feeds made two.
QString dicEntryText(QString block);

// The entry written when the word has no file: CR LF, the word, CR LF, CR LF, a blank, the
// phonetic, CR LF, CR LF (one only without phonetic), the meaning.
QString builtDicEntry(const QString& word, const QString& phonetic, const QString& meaning);

}  // namespace Didede::dictionary
