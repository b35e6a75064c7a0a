/*
 * A rich text control whose text lives in one of two places: a plain string held in heldText_, or
 * a QTextDocument that the widget edits directly. New text is held as a string, and materialize()
 * moves it into the document once a visible widget, formatting or a hit test needs it; held_ tells
 * which of the two counts. Stored text has one character per line break, while the positions given
 * to callers count a break as two, so positions are converted on the way in and out. Change is
 * raised when the stored text differs from lastText_, and settingText_ silences internal edits of
 * the document.
 */
#include "platform/forms/rich_text_box.h"

#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextList>

#include "platform/files/rtf.h"
#include "platform/files/text_codec.h"
#include "platform/files/text_file.h"
#include "platform/forms/document_text_p.h"
#include "platform/forms/fonts.h"
#include "platform/forms/phonetic_table.h"
#include "platform/forms/widgets_p.h"

namespace platform::forms {

namespace {

// Files are read by real path: RTF documents by their body text, anything else as GB18030.
// A damaged file read here is kept aside before a save replaces it (see text_file.h).
std::optional<QString> loadFileText(const QString& path) {
    // An empty optional means the read failed, which loadFile() can tell apart from a file whose
    // text is empty.
    QString text;
    if (!files::readTextFileAtRealPath(path, &text)) {
        return std::nullopt;
    }
    return text;
}

// Saves atomically, as a minimal RTF document or as plain GB18030 text.
bool saveFileText(const QString& path, const QString& text, bool asRtf) {
    return files::writeBytesAtRealPath(
        path, asRtf ? files::plainTextToRtf(text) : files::encodeGb18030(text));
}

// The pair is a function-local static, so it is built with the default functions at its first use,
// whatever the order in which other globals start up.
RichTextCodec& codec() {
    static RichTextCodec current{loadFileText, saveFileText};
    return current;
}

}  // namespace

// Each half is replaced by itself: an empty load or save puts the built-in function back. The pair
// is shared, so the new functions serve all boxes from the next load or save on.
void setRichTextCodec(RichTextCodec c) {
    codec().load = c.load ? std::move(c.load) : loadFileText;
    codec().save = c.save ? std::move(c.save) : saveFileText;
}

const RichTextCodec& richTextCodec() {
    return codec();
}

// The document exists from the start, with or without a widget. Its change notice drops both
// caches before it looks at settingText_, because a silent edit makes them stale too. Formatting
// also sends the notice, so the stored text is compared and a mere colour change raises no Change.
// lastText_ is updated before raiseChange(), so a handler that sets the same text again does not
// start another round.
RichTextBox::RichTextBox(Form* owner, QString name)
    : Control(owner, std::move(name)), doc_(std::make_unique<QTextDocument>()) {
    c_.backColor = vbWindowBackground;
    c_.foreColor = vbWindowText;
    doc_->setDefaultFont(toQFont(c_.font));
    QObject::connect(doc_.get(), &QTextDocument::contentsChanged, doc_.get(), [this] {
        plainCacheValid_ = false;
        textCacheValid_ = false;
        if (settingText_) {
            return;
        }
        const QString now = storedPlain();
        if (now != lastText_) {
            lastText_ = now;
            raiseChange();
        }
    });
}

// doc_ is destroyed right after this body, so a widget that still exists must let go of it first.
RichTextBox::~RichTextBox() {
    beforeWidgetDestroyed();
}

// Held text is converted at each call and leaves the document unbuilt, so text can be set and read
// back without layout work. Document text is converted once and then served from textCache_ until
// the next change notice.
QString RichTextBox::text() const {
    touch();
    if (held_) {
        return detail::fromDocumentText(storedPlain());
    }
    if (!plainCacheValid_ || !textCacheValid_) {
        textCache_ = detail::fromDocumentText(storedPlain());
        textCacheValid_ = true;
    }
    return textCache_;
}

namespace {

// The family is looked up in three places, the format's own list and the two family properties of
// its font; one match in any of them is enough.
bool isPhoneticFormat(const QTextCharFormat& f) {
    QStringList families = f.fontFamilies().toStringList();
    families.append(f.font().families());
    families.append(f.font().family());
    return std::any_of(families.begin(), families.end(), isPhoneticFont);
}

// The stored character an IPA symbol stands for (the character itself when none).
QChar storedPhonetic(QChar shown) {
    for (const auto& [stored, ipa] : kPhoneticTable) {
        if (shown.unicode() == ipa) {
            return QChar(stored);
        }
    }
    return shown;
}

// Plain text as a document holds it: the characters a document breaks paragraphs at become line
// ends, so held text reads back exactly as the document would give it.
// True when `text` holds a paragraph separator or one of the two marks a document keeps for
// itself (U+FDD0, U+FDD1), or with `withCR` a CR: one pass over a text of a whole lesson rather
// than a search for each.
template <bool withCR>
bool holdsDocumentMarks(QStringView text) {
    const char16_t* p = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    // Each round tests 32 UTF-16 units as four groups of eight and only learns whether there is a
    // hit, not where. Clearing the lowest bit turns both U+FDD0 and U+FDD1 into U+FDD0, so one
    // comparison finds either mark.
    const __m128i paragraph = _mm_set1_epi16(0x2029);
    const __m128i markBits = _mm_set1_epi16(static_cast<short>(0xFFFE));
    const __m128i mark = _mm_set1_epi16(static_cast<short>(0xFDD0));
    const __m128i cr = _mm_set1_epi16(0x0D);
    for (; i + 32 <= n; i += 32) {
        __m128i hit = _mm_setzero_si128();
        for (int k = 0; k < 4; ++k) {
            // A string view promises no 16-byte alignment, so the load must be the unaligned one.
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 8 * k));
            hit =
                _mm_or_si128(hit, _mm_or_si128(_mm_cmpeq_epi16(v, paragraph),
                                               _mm_cmpeq_epi16(_mm_and_si128(v, markBits), mark)));
            if constexpr (withCR) {
                hit = _mm_or_si128(hit, _mm_cmpeq_epi16(v, cr));
            }
        }
        if (_mm_movemask_epi8(hit) != 0) {
            return true;
        }
    }
#endif
    // Takes what the blocks of 32 left over, or the whole text without SSE2. For 70 units the
    // blocks cover 0 to 63 and this loop covers 64 to 69.
    for (; i < n; ++i) {
        if (p[i] == 0x2029 || (p[i] & 0xFFFE) == 0xFDD0 || (withCR && p[i] == u'\r')) {
            return true;
        }
    }
    return false;
}

// Each mark is exchanged for one line end, so the length and all string indexes stay as they were.
QString asDocumentHolds(QString plain) {
    // Most texts have none of these and are left untouched.
    if (!holdsDocumentMarks<false>(plain)) {
        return plain;
    }
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const char16_t u = plain.at(i).unicode();
        if (u == QChar::ParagraphSeparator || u == 0xFDD0 || u == 0xFDD1) {
            plain[i] = QLatin1Char('\n');
        }
    }
    return plain;
}

// Line breaks count two text positions; a document's plain text gives line separators as breaks.
bool isBreak(QChar c) {
    return c == QLatin1Char('\n') || c == QChar::LineSeparator;
}

}  // namespace

// Gives the program's view of the text in either state: one character per paragraph break and
// no-break spaces as plain spaces. Held text follows the same space rule, so a read gives the same
// before and after materialize(). Only document text is cached, and the change notice ends that
// cache.
QString RichTextBox::storedPlain() const {
    if (held_) {
        QString out = heldText_;
        out.replace(QChar::Nbsp, QLatin1Char(' '));
        return out;
    }
    if (plainCacheValid_) {
        return plainCache_;
    }
    // Text in a phonetic font is shown as IPA symbols; the program sees the stored letters. With
    // no phonetic format and no frame the document's raw text is the stored text, one copy away.
    const QList<QTextFormat> formats = doc_->allFormats();
    const bool anyPhonetic = std::any_of(formats.begin(), formats.end(), [](const QTextFormat& f) {
        return f.isCharFormat() && isPhoneticFormat(f.toCharFormat());
    });
    if (!anyPhonetic && doc_->rootFrame()->childFrames().isEmpty()) {
        QString out = detail::withoutSoftBreaks(doc_.get(), doc_->toRawText());
        for (QChar& ch : out) {
            if (ch == QChar::ParagraphSeparator) {
                ch = QLatin1Char('\n');
            } else if (ch == QChar::Nbsp) {
                ch = QLatin1Char(' ');
            }
        }
        plainCache_ = out;
        plainCacheValid_ = true;
        return out;
    }
    // A document shares one format among all its runs alike, so each is looked at once.
    QString out;
    out.reserve(doc_->characterCount());
    QHash<int, bool> phoneticFormats;
    for (QTextBlock block = doc_->begin(); block.isValid(); block = block.next()) {
        // The line end goes before each block but the first, so two paragraphs "a" and "b" give
        // "a\nb" with nothing after the last.
        if (block != doc_->begin()) {
            out.append(QLatin1Char('\n'));
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            auto known = phoneticFormats.constFind(fragment.charFormatIndex());
            if (known == phoneticFormats.cend()) {
                known = phoneticFormats.insert(fragment.charFormatIndex(),
                                               isPhoneticFormat(fragment.charFormat()));
            }
            if (!*known) {
                out.append(fragment.text());
                continue;
            }
            QString piece = fragment.text();
            for (QChar& ch : piece) {
                ch = storedPhonetic(ch);
            }
            out.append(piece);
        }
    }
    out = detail::withoutSoftBreaks(doc_.get(), std::move(out));
    out.replace(QChar::Nbsp, QLatin1Char(' '));
    plainCache_ = out;
    plainCacheValid_ = true;
    return out;
}

// Puts each character in the document range back to its stored form, then to IPA if its font is
// phonetic, so running it twice over a range does no harm. It edits only characters that differ.
// The edits are silent because what is shown changes, not what the program has stored.
void RichTextBox::showPhonetics(int docStart, int docEnd) {
    // Each character is shown as its font wants it: IPA in a phonetic font, stored otherwise.
    const bool wasSetting = settingText_;
    settingText_ = true;
    for (int p = docStart; p < docEnd; ++p) {
        QTextCursor at(doc_.get());
        // A cursor reports the format of the character before it, so p + 1 asks about the
        // character at p.
        at.setPosition(p + 1);
        const QTextCharFormat format = at.charFormat();
        const QChar current = doc_->characterAt(p);
        const QChar stored = storedPhonetic(current);
        const QString wanted =
            isPhoneticFormat(format) ? phoneticToIpa(QString(stored)) : QString(stored);
        if (wanted != QString(current)) {
            QTextCursor c(doc_.get());
            c.setPosition(p);
            c.setPosition(p + 1, QTextCursor::KeepAnchor);
            c.insertText(wanted, format);
        }
    }
    settingText_ = wasSetting;
}

// Turns an index in heldText_ into a text position. In "ab\ncd" index 3, the "c", becomes 1 + 1 +
// 2 = 4. An index past the end adds one for each step beyond it.
int RichTextBox::heldTextPos(int heldPos) const {
    int text = 0;
    const int end = std::min(heldPos, static_cast<int>(heldText_.size()));
    for (int i = 0; i < end; ++i) {
        text += isBreak(heldText_.at(i)) ? 2 : 1;
    }
    return text + std::max(0, heldPos - static_cast<int>(heldText_.size()));
}

// The way back from heldTextPos(): in "ab\ncd" text position 4 gives index 3. Position 3 lies
// inside the two-wide break and also gives 3, so a position never splits a break but moves past
// it. Positions past the end give the string's size.
int RichTextBox::heldStringPos(int textPos) const {
    int text = 0;
    int at = 0;
    while (at < heldText_.size() && text < textPos) {
        text += isBreak(heldText_.at(at)) ? 2 : 1;
        ++at;
    }
    return at;
}

// Makes `plain` the current text and empties the document, so that only one copy counts. Pass asIs
// only for text known to hold none of the document's marks, since it skips the check. No Change is
// raised here: callers bring lastText_ up to date themselves.
void RichTextBox::hold(QString plain, bool asIs) {
    held_ = true;
    heldText_ = asIs ? std::move(plain) : asDocumentHolds(std::move(plain));
    if (!doc_->isEmpty()) {
        settingText_ = true;
        doc_->clear();
        settingText_ = false;
    }
    // A widget on show needs its text at once; otherwise the document is left unbuilt until
    // something asks for it.
    if (widget_ && c_.visible) {
        materialize();
    }
}

// Moves held text into the document and does nothing when that is already done. It is const
// because the text stays the same and only its place changes, so const methods such as
// charIndexAt() can call it.
void RichTextBox::materialize() const {
    if (!held_) {
        return;
    }
    const bool wasSetting = settingText_;
    // Filling the document sends change notices, which must not reach the program as a Change.
    // markSoftBlocks() works on finished blocks, so it follows setPlainText() under the same flag.
    settingText_ = true;
    std::vector<int> soft;
    doc_->setPlainText(detail::withSoftBreaks(heldText_, &soft));
    detail::markSoftBlocks(doc_.get(), soft);
    settingText_ = wasSetting;
    held_ = false;
    heldText_ = QString();
    // While the text was held, the selection lived only in selStart_ and selLength_. It is handed
    // to the widget's cursor now, because from here on selStart() reads that cursor.
    if (auto* w = qobject_cast<QTextEdit*>(widget_)) {
        const QString plain = detail::documentPlain(doc_.get());
        QTextCursor c(doc_.get());
        c.setPosition(detail::textPosToDocument(plain, selStart_));
        c.setPosition(detail::textPosToDocument(plain, selStart_ + selLength_),
                      QTextCursor::KeepAnchor);
        w->setTextCursor(c);
    }
}

void RichTextBox::syncToWidget() const {
    materialize();
}

// Replaces the text, drops its formatting and sets the selection back to 0. These happen even when
// the new text equals the old one; only the Change notice depends on a difference. Change comes
// last, so a handler already sees the new text.
void RichTextBox::setText(const QString& text) {
    if (!writable()) {
        return;
    }
    // Most texts hold no CR and none of the marks a document keeps for itself, which one walk
    // tells: such a text is held as it is.
    const bool asIs = !holdsDocumentMarks<true>(text);
    const QString plain = asIs ? text : detail::toDocumentText(text);
    selStart_ = 0;
    selLength_ = 0;
    hold(plain, asIs);
    if (plain != lastText_) {
        lastText_ = plain;
        raiseChange();
    }
}

// A failed load leaves the present text and selection alone. A successful one goes through
// setText() and so raises Change under the same rule.
bool RichTextBox::loadFile(const QString& path, int fileType) {
    if (!writable()) {
        return false;
    }
    const std::optional<QString> loaded = codec().load(path);
    if (!loaded) {
        return false;
    }
    setText(*loaded);
    return true;
}

bool RichTextBox::saveFile(const QString& path, int fileType) const {
    if (inert_) {
        return false;
    }
    // The codec gets only the plain text, so character formatting is not passed on. Any type other
    // than rtfText asks for RTF.
    return codec().save(path, text(), fileType != rtfText);
}

// Clamps the start to the text and the length to what remains after it. "ab\ncd" has 6 positions,
// so select(5, 10) gives start 5 and length 1, and a negative length gives 0. For held text the
// two fields are all there is to set; otherwise the widget's cursor is moved as well.
void RichTextBox::select(int start, int length) {
    if (held_) {
        const int total = heldTextPos(static_cast<int>(heldText_.size()));
        selStart_ = std::clamp(start, 0, total);
        selLength_ = std::clamp(length, 0, total - selStart_);
        return;
    }
    const QString plain = detail::documentPlain(doc_.get());
    const int total = detail::documentPosToText(plain, static_cast<int>(plain.size()));
    selStart_ = std::clamp(start, 0, total);
    selLength_ = std::clamp(length, 0, total - selStart_);
    if (auto* w = qobject_cast<QTextEdit*>(widget_)) {
        QTextCursor c(doc_.get());
        c.setPosition(detail::textPosToDocument(plain, selStart_));
        c.setPosition(detail::textPosToDocument(plain, selStart_ + selLength_),
                      QTextCursor::KeepAnchor);
        w->setTextCursor(c);
    }
}

// Once the document is in use, the widget's cursor is the truth, since the user can move it
// without the fields being told. The field answers for held text and when there is no widget.
int RichTextBox::selStart() const {
    touch();
    if (held_) {
        return selStart_;
    }
    if (auto* w = qobject_cast<QTextEdit*>(widget_)) {
        return detail::documentPosToText(detail::documentPlain(doc_.get()),
                                         w->textCursor().selectionStart());
    }
    return selStart_;
}

int RichTextBox::selLength() const {
    touch();
    if (held_) {
        return selLength_;
    }
    if (auto* w = qobject_cast<QTextEdit*>(widget_)) {
        const QString plain = detail::documentPlain(doc_.get());
        const QTextCursor c = w->textCursor();
        return detail::documentPosToText(plain, c.selectionEnd()) -
               detail::documentPosToText(plain, c.selectionStart());
    }
    return selLength_;
}

// Moving the start always collapses the selection, so a caller that wants a range sets the start
// first and the length after it.
void RichTextBox::setSelStart(int start) {
    if (writable()) {
        select(start, 0);
    }
}

void RichTextBox::setSelLength(int length) {
    if (writable()) {
        select(selStart(), length);
    }
}

QString RichTextBox::selText() const {
    // The positions index text() directly, because both count a line break as two characters.
    return text().mid(selStart(), selLength());
}

void RichTextBox::setSelText(const QString& text) {
    if (!writable()) {
        return;
    }
    const int start = selStart();
    if (held_) {
        // Text positions become string indexes before the cut. In "ab\ncd", start 1 and length 3
        // give indexes 1 and 3, which replaces the "b" and the break.
        const int from = heldStringPos(start);
        const int to = heldStringPos(start + selLength());
        heldText_.replace(from, to - from, asDocumentHolds(detail::toDocumentText(text)));
        // As the document's change notice would: Change runs before the selection moves.
        const QString now = storedPlain();
        if (now != lastText_) {
            lastText_ = now;
            raiseChange();
        }
        // A Change handler may have replaced the text or moved it into the document, so select()
        // looks at held_ afresh and clamps to the text of that moment.
        select(start + static_cast<int>(text.size()), 0);
        return;
    }
    const QString plain = detail::documentPlain(doc_.get());
    QTextCursor c(doc_.get());
    c.setPosition(detail::textPosToDocument(plain, start));
    c.setPosition(detail::textPosToDocument(plain, start + selLength()), QTextCursor::KeepAnchor);
    // Inserting replaces the selected range and sends the document's change notice, so Change is
    // raised from within this call, again before the selection moves.
    c.insertText(detail::toDocumentText(text));
    select(start + static_cast<int>(text.size()), 0);
}

QTextCharFormat RichTextBox::formatAtSelection() const {
    touch();
    if (held_) {
        return QTextCharFormat();  // held text has no formatting
    }
    const QString plain = detail::documentPlain(doc_.get());
    QTextCursor c(doc_.get());
    const int start = detail::textPosToDocument(plain, selStart());
    // The format of the selection's first character (a cursor reports the one before it).
    c.setPosition(std::min(start + 1, static_cast<int>(plain.size())));
    if (start == 0 && plain.isEmpty()) {
        c.setPosition(0);
    }
    return c.charFormat();
}

// Applies to the selection only those properties that `change` sets; the rest of each character's
// format stays. Held text must enter the document first, as a plain string cannot carry a format.
void RichTextBox::mergeFormat(const std::function<void(QTextCharFormat&)>& change) {
    if (!writable()) {
        return;
    }
    materialize();
    const QString plain = detail::documentPlain(doc_.get());
    QTextCursor c(doc_.get());
    const int start = selStart();
    const int length = selLength();
    c.setPosition(detail::textPosToDocument(plain, start));
    c.setPosition(detail::textPosToDocument(plain, start + length), QTextCursor::KeepAnchor);
    QTextCharFormat f;
    change(f);
    c.mergeCharFormat(f);
    if (auto* w = qobject_cast<QTextEdit*>(widget_)) {
        // With nothing selected there are no characters to change, so the format is given to the
        // widget's cursor and applies to what is typed next.
        if (length == 0) {
            w->mergeCurrentCharFormat(f);
        }
    }
}

int RichTextBox::selColor() const {
    const QTextCharFormat f = formatAtSelection();
    return f.hasProperty(QTextFormat::ForegroundBrush) ? fromQColor(f.foreground().color())
                                                       : (inert_ ? 0 : 0);
}

void RichTextBox::setSelColor(int color) {
    mergeFormat([color](QTextCharFormat& f) { f.setForeground(toQColor(color)); });
}

bool RichTextBox::selBold() const {
    // Weights heavier than Bold count as bold too.
    return formatAtSelection().fontWeight() >= QFont::Bold;
}

void RichTextBox::setSelBold(bool on) {
    mergeFormat([on](QTextCharFormat& f) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); });
}

bool RichTextBox::selItalic() const {
    return formatAtSelection().fontItalic();
}

void RichTextBox::setSelItalic(bool on) {
    mergeFormat([on](QTextCharFormat& f) { f.setFontItalic(on); });
}

bool RichTextBox::selUnderline() const {
    return formatAtSelection().fontUnderline();
}

void RichTextBox::setSelUnderline(bool on) {
    mergeFormat([on](QTextCharFormat& f) { f.setFontUnderline(on); });
}

// Text without a family of its own is shown in the control's font, so that name is the answer.
QString RichTextBox::selFontName() const {
    if (inert_) {
        return QString();
    }
    const QTextCharFormat f = formatAtSelection();
    const QStringList families = f.fontFamilies().toStringList();
    return families.isEmpty() ? c_.font.name : families.first();
}

void RichTextBox::setSelFontName(const QString& name) {
    installFontSubstitutions();
    mergeFormat([name](QTextCharFormat& f) { f.setFontFamilies({name}); });
    if (!inert_) {
        const QString plain = detail::documentPlain(doc_.get());
        const int start = selStart();
        const int length = selLength();
        // The new font may need other characters for the same stored letters, so this runs after
        // the font is merged, when each character's format already says which form it wants.
        showPhonetics(detail::textPosToDocument(plain, start),
                      detail::textPosToDocument(plain, start + length));
        select(start, length);  // replacing characters moved the widget's selection
    }
}

float RichTextBox::selFontSize() const {
    if (inert_) {
        return 0;
    }
    const QTextCharFormat f = formatAtSelection();
    return f.hasProperty(QTextFormat::FontPointSize) ? static_cast<float>(f.fontPointSize())
                                                     : c_.font.size;
}

// Sizes of zero or less are ignored and leave the selection as it was.
void RichTextBox::setSelFontSize(float points) {
    if (points > 0) {
        mergeFormat([points](QTextCharFormat& f) { f.setFontPointSize(points); });
    }
}

bool RichTextBox::selBullet() const {
    touch();
    if (held_) {
        return false;
    }
    const QString plain = detail::documentPlain(doc_.get());
    QTextCursor c(doc_.get());
    c.setPosition(detail::textPosToDocument(plain, selStart()));
    return c.currentList() != nullptr;
}

void RichTextBox::setSelBullet(bool on) {
    if (!writable()) {
        return;
    }
    materialize();
    const QString plain = detail::documentPlain(doc_.get());
    QTextCursor c(doc_.get());
    c.setPosition(detail::textPosToDocument(plain, selStart()));
    c.setPosition(detail::textPosToDocument(plain, selStart() + selLength()),
                  QTextCursor::KeepAnchor);
    if (on) {
        // A cursor already in a list keeps it, so asking for bullets twice does not start a second
        // list.
        if (!c.currentList()) {
            c.createList(QTextListFormat::ListDisc);
        }
        return;
    }
    QTextBlock block = doc_->findBlock(c.selectionStart());
    const QTextBlock last = doc_->findBlock(c.selectionEnd());
    while (block.isValid()) {
        if (QTextList* list = block.textList()) {
            list->remove(block);
            QTextCursor bc(block);
            QTextBlockFormat bf = bc.blockFormat();
            // Taking a block out of a list leaves the list's indent on the block, so it is set
            // back to 0 to bring the text to the margin.
            bf.setIndent(0);
            bc.setBlockFormat(bf);
        }
        // The last block is handled before the loop stops, so the paragraph where the selection
        // ends loses its bullet as well.
        if (block == last) {
            break;
        }
        block = block.next();
    }
}

// Spaces the whole document, not just the selection, and leaves other paragraph settings alone.
// Text set later arrives without it, since held text has no formatting.
void RichTextBox::spaceLines(float twips) {
    if (!writable()) {
        return;
    }
    materialize();
    QTextCursor c(doc_.get());
    c.select(QTextCursor::Document);
    QTextBlockFormat spaced;
    spaced.setLineHeight(twipsToPixels(twips), QTextBlockFormat::LineDistanceHeight);
    c.mergeBlockFormat(spaced);
}

bool RichTextBox::locked() const {
    touch();
    return locked_;
}

void RichTextBox::setLocked(bool on) {
    if (writable()) {
        locked_ = on;
        if (auto* w = qobject_cast<QTextEdit*>(widget_)) {
            // Read-only stops the user's typing; setText() does not look at locked_.
            w->setReadOnly(on);
        }
    }
}

int RichTextBox::scrollBars() const {
    touch();
    return scrollBars_;
}

void RichTextBox::setScrollBars(int bars) {
    if (writable()) {
        scrollBars_ = bars;
        if (auto* w = qobject_cast<QTextEdit*>(widget_)) {
            // Bit 1 stands for the horizontal bar and bit 2 for the vertical one, so 3 allows both
            // and 0 neither. An allowed bar shows only when the text needs it.
            w->setHorizontalScrollBarPolicy((bars & 1) ? Qt::ScrollBarAsNeeded
                                                       : Qt::ScrollBarAlwaysOff);
            w->setVerticalScrollBarPolicy((bars & 2) ? Qt::ScrollBarAsNeeded
                                                     : Qt::ScrollBarAlwaysOff);
        }
    }
}

void RichTextBox::hideCaret() {
    if (writable()) {
        // The flag is kept so that applyAll() can hide the caret in a widget created later.
        caretHidden_ = true;
        if (auto* w = qobject_cast<QTextEdit*>(widget_)) {
            w->setCursorWidth(0);
        }
    }
}

void RichTextBox::setContextMenuEnabled(bool on) {
    if (writable()) {
        contextMenu_ = on;
        if (widget_) {
            widget_->setContextMenuPolicy(on ? Qt::DefaultContextMenu : Qt::NoContextMenu);
        }
    }
}

bool RichTextBox::flat() const {
    return read(flat_);
}
void RichTextBox::setFlat(bool on) {
    if (writable()) {
        flat_ = on;
        // The margin belongs to the document, so it is set even when there is no widget; 4 is Qt's
        // own default.
        doc_->setDocumentMargin(on ? 0 : 4);
        if (auto* w = qobject_cast<QTextEdit*>(widget_)) {
            w->setFrameShape(on ? QFrame::NoFrame : QFrame::StyledPanel);
        }
    }
}
int RichTextBox::charIndexAt(float x, float y) const {
    touch();
    if (auto* w = qobject_cast<QTextEdit*>(widget_)) {
        // The hit test works on laid-out text, so held text must be in the document before the
        // cursor is asked for. Without a widget there is no layout and the answer is 0.
        materialize();
        const int pos = w->cursorForPosition(QPoint(twipsToPixels(x), twipsToPixels(y))).position();
        return detail::documentPosToText(detail::documentPlain(doc_.get()), pos);
    }
    return 0;
}

// The widget edits doc_ itself, so there is nothing to copy back.
void RichTextBox::syncFromWidget() {}

void RichTextBox::beforeWidgetDestroyed() {
    // The document belongs to the control and outlives the widget.
    if (auto* w = qobject_cast<QTextEdit*>(widget_)) {
        // The cursor goes away with the widget, so its selection is saved in the fields while it
        // can still be read. For held text the fields are already right.
        if (!held_) {
            selStart_ = selStart();
            selLength_ = selLength();
        }
        w->setDocument(nullptr);
    }
}

QWidget* RichTextBox::createWidget(QWidget* parent) {
    auto* w = new detail::Hooked<QTextEdit>(this, parent);
    // The widget shares the control's document instead of holding a copy, so typing reaches the
    // change notice set up in the constructor. Pasted text comes in as plain text.
    w->setDocument(doc_.get());
    w->setAcceptRichText(false);
    return w;
}

// Brings a new widget up to the stored state; widget_ must already be set. The selection is
// applied after the text is in place, because positions in a document still empty would mean
// nothing. A hidden control keeps its text held.
void RichTextBox::applyAll() {
    auto* w = static_cast<QTextEdit*>(widget_);
    w->setReadOnly(locked_);
    setScrollBars(scrollBars_);
    setFlat(flat_);
    if (caretHidden_) {
        w->setCursorWidth(0);
    }
    if (!contextMenu_) {
        w->setContextMenuPolicy(Qt::NoContextMenu);
    }
    if (c_.visible) {
        materialize();
    }
    select(selStart_, selLength_);
    Control::applyAll();
}

// Copies the text without formatting or selection. lastText_ is set directly, so the copy raises
// no Change.
void RichTextBox::copyFrom(const Control& other) {
    Control::copyFrom(other);
    if (auto* same = dynamic_cast<const RichTextBox*>(&other)) {
        hold(same->storedPlain());
        lastText_ = storedPlain();
        lastText_.replace(QChar::LineSeparator, QLatin1Char('\n'));
        locked_ = same->locked_;
        scrollBars_ = same->scrollBars_;
        setFlat(same->flat_);
    }
}

void RichTextBox::saveDesign() {
    Control::saveDesign();
    // The stored letters are kept, not the IPA symbols on show, and no formatting goes with them.
    designText_ = storedPlain();
}

// Puts the design text back with an empty selection at 0. Setting lastText_ by hand keeps this
// from raising a Change.
void RichTextBox::restoreDesign() {
    Control::restoreDesign();
    selStart_ = selLength_ = 0;
    hold(designText_);
    lastText_ = designText_;
}

}  // namespace platform::forms
