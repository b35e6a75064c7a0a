// The ways a stored file is found damaged, as one list that every format's damage table walks:
// each case turns a file's whole bytes into the bytes a learner's disk could hold after a crash,
// a cut copy, a stray editor or plain garbage. A format gives the places its cases need (a byte
// inside a record, the value of a number field); a case that needs a place the format has not got
// does not apply to it, and the table says why.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <span>

namespace platform::testing {

enum class Damage {
    Empty,          // 0 bytes
    CutInRecord,    // cut in the middle of a record
    TrailingFF,     // a byte 0xFF appended
    FFInRecord,     // a byte 0xFF put inside a record
    BraceInRecord,  // "}" put inside a record (an RTF group closed early)
    RandomBytes,    // the file replaced by random bytes
    TextForNumber,  // "abc" where a number goes
    IntMax,         // 2147483647 where a number goes
    MinusOne,       // -1 where a number goes
    HugeFloat,      // 1E+308 where a number goes
    EmptyValue,     // nothing where a value goes
    // Damage put at a place a row names (not among every format's cases: placedDamageCases).
    NulInRecord,           // a NUL byte put inside a record
    LettersInRecord,       // "garbage" put inside a record (among a field's numbers)
    BrokenEscapeInRecord,  // "\'zz" put inside a record (an RTF escape with letters for digits)
};

struct DamageCase {
    Damage kind;
    const char* name;
};

// Every case, in the order above.
inline std::span<const DamageCase> allDamageCases() {
    static constexpr DamageCase cases[] = {
        {Damage::Empty, "0 bytes"},
        {Damage::CutInRecord, "cut inside a record"},
        {Damage::TrailingFF, "a trailing 0xFF"},
        {Damage::FFInRecord, "0xFF inside a record"},
        {Damage::BraceInRecord, "\"}\" inserted"},
        {Damage::RandomBytes, "random bytes"},
        {Damage::TextForNumber, "text where a number goes"},
        {Damage::IntMax, "2147483647"},
        {Damage::MinusOne, "-1"},
        {Damage::HugeFloat, "1E+308"},
        {Damage::EmptyValue, "empty value"},
    };
    return cases;
}

// The cases put at a place only some rows name (their `recordByte`), in the order above.
inline std::span<const DamageCase> placedDamageCases() {
    static constexpr DamageCase cases[] = {
        {Damage::NulInRecord, "a NUL byte inside a record"},
        {Damage::LettersInRecord, "letters inside a record"},
        {Damage::BrokenEscapeInRecord, "letters for an escape's digits"},
    };
    return cases;
}

// Where in a file's bytes a format's cases act. `recordByte`: the offset of a byte inside a
// record, away from its separators (the cut ends there, 0xFF and "}" go in there). `value`: the
// offset and length of a value's bytes (a number field for the number cases; any field for the
// empty value). Missing places make the cases that need them not apply.
struct DamageSites {
    std::optional<qsizetype> recordByte;
    std::optional<qsizetype> valueAt;
    qsizetype valueLength = 0;
};

// Whether `kind` can be applied with `sites`.
inline bool damageApplies(Damage kind, const DamageSites& sites) {
    switch (kind) {
        case Damage::Empty:
        case Damage::TrailingFF:
        case Damage::RandomBytes:
            return true;
        case Damage::CutInRecord:
        case Damage::FFInRecord:
        case Damage::BraceInRecord:
        case Damage::NulInRecord:
        case Damage::LettersInRecord:
        case Damage::BrokenEscapeInRecord:
            return sites.recordByte.has_value();
        case Damage::TextForNumber:
        case Damage::IntMax:
        case Damage::MinusOne:
        case Damage::HugeFloat:
        case Damage::EmptyValue:
            return sites.valueAt.has_value();
    }
    return false;
}

// `whole` damaged as `kind` says, at `sites` (which must apply). Random bytes are the same for the
// same `seed` and size, so a failing case is repeatable; they never begin with an RTF header.
inline QByteArray damagedBytes(const QByteArray& whole, Damage kind, const DamageSites& sites,
                               quint32 seed = 20261217) {
    QByteArray bytes = whole;
    const auto replaceValue = [&](const QByteArray& by) {
        bytes.replace(*sites.valueAt, sites.valueLength, by);
    };
    switch (kind) {
        case Damage::Empty:
            return {};
        case Damage::CutInRecord:
            return bytes.left(*sites.recordByte);
        case Damage::TrailingFF:
            return bytes + QByteArray(1, char(0xFF));
        case Damage::FFInRecord:
            return bytes.insert(*sites.recordByte, char(0xFF));
        case Damage::BraceInRecord:
            return bytes.insert(*sites.recordByte, '}');
        case Damage::RandomBytes: {
            QByteArray noise(qMax<qsizetype>(600, whole.size()), '\0');
            quint32 state = seed;
            for (char& c : noise) {
                state =
                    state * 1664525u + 1013904223u;  // a fixed generator: the same bytes every run
                c = char(state >> 24);
            }
            if (noise.startsWith('{')) {
                noise[0] = 'x';
            }
            return noise;
        }
        case Damage::TextForNumber:
            replaceValue("abc");
            return bytes;
        case Damage::IntMax:
            replaceValue("2147483647");
            return bytes;
        case Damage::MinusOne:
            replaceValue("-1");
            return bytes;
        case Damage::HugeFloat:
            replaceValue("1E+308");
            return bytes;
        case Damage::EmptyValue:
            replaceValue({});
            return bytes;
        case Damage::NulInRecord:
            return bytes.insert(*sites.recordByte, '\0');
        case Damage::LettersInRecord:
            return bytes.insert(*sites.recordByte, "garbage");
        case Damage::BrokenEscapeInRecord:
            return bytes.insert(*sites.recordByte, "\\'zz");
    }
    return bytes;
}

// True when `text` holds a character no stored value can hold: a control character other than the
// line ends and tabs a format may use, or U+FFFD (a byte that was no text).
inline bool holdsUnusableCharacters(const QString& text) {
    for (const QChar c : text) {
        if (c == QChar::ReplacementCharacter) {
            return true;
        }
        if (c.unicode() < 0x20 && c != u'\r' && c != u'\n' && c != u'\t') {
            return true;
        }
    }
    return false;
}

}  // namespace platform::testing
