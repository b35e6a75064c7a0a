// Test fixture of the word card: the word lesson of the dictionary fixture replaced by a lesson of
// inflected forms and phrases. Sentence 1 "She goes and went ." (goes and went of go), sentence 2
// "The children like books ." (the of the, children of child, books of book, new), sentence 3
// "I look after the look-up table ." (a two-word and a hyphenated phrase token), sentence 4
// "bigger biggest looking played tested ." (forms of their stems).
#pragma once

#include "Didede/dictionary/dictionary_fixture.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form4.h"
#include "platform/files/paths.h"

#include <QFile>
#include <QImage>

namespace Didede {

class WordCardTest : public WordTest {
  public:
    static QStringList cardLesson() {
        return {
            sentence({token(u"She"_s, u"she"_s), token(u"goes"_s, u"go"_s),
                      token(u"and"_s, u"and"_s), token(u"went"_s, u"go"_s), u"."_s},
                     1),
            sentence({token(u"The"_s, u"the"_s), token(u"children"_s, u"child"_s),
                      token(u"like"_s, u"like"_s), token(u"books"_s, u"book"_s, true), u"."_s},
                     2),
            sentence(
                {token(u"I"_s, u"i"_s), token(u"look after"_s, u"look after"_s),
                 token(u"the"_s, u"the"_s), token(u"look-up table"_s, u"look-up table"_s), u"."_s},
                3),
            sentence({token(u"bigger"_s, u"big"_s), token(u"biggest"_s, u"big"_s),
                      token(u"looking"_s, u"look"_s), token(u"played"_s, u"play"_s),
                      token(u"tested"_s, u"test"_s), u"."_s},
                     4),
        };
    }

  protected:
    // The window on the card lesson, with an empty word dictionary and no card laid out.
    Form1& onCards() {
        Form1& f = onWords(cardLesson());
        forgetStartWord(f);
        f.LastCardWord = QString();
        return f;
    }
    // What a word click does: sentence n current, word `click` chosen and looked up, the card
    // laid out for it.
    static WordPictureForm& clickWord(Form1& f, int n, int click) {
        if (f.f.toVal() != n) {
            f.f = n;
            f.ShowSentence();
        }
        f.ClickWordIndex = click;
        f.GetWord();
        f.CurrentWord = f.WordLemma;
        f.FindCurrentWord();
        f.WordPictureSet();
        return wordPictureForm();
    }
    // The card laid out for `headword` with `meaning`, as if it had been clicked in the form
    // `written` (sentence word 1 of the current sentence).
    static WordPictureForm& cardFor(Form1& f, const QString& headword, const QString& written,
                                    const QString& meaning) {
        WordPictureForm& card = wordPictureForm();
        f.LastCardWord = QString();
        card.WordEnglishTextLabel.setCaption(headword);
        card.WordChineseTextLabel.setCaption(meaning);
        f.SenWordLabel(1).setCaption(written);
        f.CurrentWriteIndex = 1;
        f.MeaningWrapWidth = 24 * card.Label5(0).width() * f.DpiRatio;
        f.bmr();
        f.WordPictureSet();
        return card;
    }
    static QStringList rows(WordPictureForm& card) {
        QStringList out;
        for (int i : {153, 156, 157, 158, 159, 160, 161, 162, 163}) {
            out << card.Label1(i).caption();
        }
        return out;
    }
    // The nine star pictures of the program folder, each 16 × n pixels wide for n stars and 16
    // high, in one colour: "word<n>.bmp", "wordcue<n>.bmp" and "word<n>.gif".
    static void writeStarPictures() {
        platform::files::makeFolder(QStringLiteral("\\Bitmap"));
        for (int n = 1; n <= 3; ++n) {
            QImage image(16 * n, 16, QImage::Format_RGB32);
            image.fill(QColor(200, 150, 0));
            // A dark left column, so that a drawn star shows ink against its own gold.
            for (int y = 0; y < image.height(); ++y) {
                image.setPixelColor(0, y, Qt::black);
            }
            for (const QString& name : {QStringLiteral("\\Bitmap\\word%1.bmp"),
                                        QStringLiteral("\\Bitmap\\wordcue%1.bmp")}) {
                ASSERT_TRUE(image.save(platform::files::resolve(name.arg(n)), "BMP"));
            }
            QFile gif(platform::files::resolve(QStringLiteral("\\Bitmap\\word%1.gif").arg(n)));
            ASSERT_TRUE(gif.open(QIODevice::WriteOnly));
            gif.write(starGif(16 * n, 16));
        }
    }
    // A gold GIF with a black left column, as the BMPs (Qt reads GIF but does not write it): two
    // colours; the picture data restarts its code table every two pixels, so every code stays
    // three bits wide.
    static QByteArray starGif(int width, int height) {
        QByteArray out("GIF89a");
        const auto word = [&out](int v) {
            out.append(char(v & 0xff));
            out.append(char(v >> 8));
        };
        word(width);
        word(height);
        out.append(char(0x80)).append(char(0)).append(char(0));
        out.append(QByteArray::fromHex("c89600000000"));
        out.append(',');
        word(0);
        word(0);
        word(width);
        word(height);
        out.append(char(0)).append(char(2));
        QByteArray data;
        quint32 bits = 0;
        int count = 0;
        const auto code = [&](int c) {
            bits |= quint32(c) << count;
            count += 3;
            while (count >= 8) {
                data.append(char(bits & 0xff));
                bits >>= 8;
                count -= 8;
            }
        };
        const auto pixel = [width](int p) { return p % width == 0 ? 1 : 0; };
        for (int p = 0; p < width * height; p += 2) {
            code(4);
            code(pixel(p));
            if (p + 1 < width * height) {
                code(pixel(p + 1));
            }
        }
        code(5);
        if (count > 0) {
            data.append(char(bits & 0xff));
        }
        for (qsizetype at = 0; at < data.size(); at += 255) {
            const QByteArray block = data.mid(at, 255);
            out.append(char(block.size())).append(block);
        }
        out.append(char(0)).append(';');
        return out;
    }
};

}  // namespace Didede
