/*
 * Checks the key derivation against fixed vectors, then the stored form and the matching built on
 * it. The cases cover hashed, empty and clear-text stored values, since passwordMatches treats
 * hashed and unhashed values differently.
 */
#include "lumeno/shell/password_hash.h"

#include <gtest/gtest.h>

namespace lumeno {
namespace {

// One round skips the inner loop of pbkdf2Sha256, two rounds run it once, and 4096 show that the
// folding holds over many rounds.
TEST(Pbkdf2Sha256, MatchesPublishedVectors) {
    struct Case {
        const char* name;
        int iterations;
        const char* hex;
    };
    const Case cases[] = {
        {"one round", 1, "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"},
        {"two rounds", 2, "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43"},
        {"4096 rounds", 4096, "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pbkdf2Sha256("password", "salt", c.iterations, 32).toHex(), QByteArray(c.hex))
            << c.name;
    }
}

// The password itself holds both list separators and non-ASCII text, so the checks would fail if
// any of it reached the stored form unencoded.
TEST(PasswordHash, StoredFormHoldsNoListSeparatorsAndMatchesOnlyItsPassword) {
    const QString stored = hashPassword(QStringLiteral("秘密$@pw"));
    EXPECT_TRUE(isPasswordHash(stored));
    EXPECT_FALSE(stored.contains(u'$'));
    EXPECT_FALSE(stored.contains(u'@'));
    EXPECT_FALSE(stored.contains(QStringLiteral("秘密")));
    EXPECT_TRUE(passwordMatches(stored, QStringLiteral("秘密$@pw")));
    EXPECT_FALSE(passwordMatches(stored, QStringLiteral("秘密$@PW")));
    EXPECT_FALSE(passwordMatches(stored, QString()));
}

// Both calls draw their own 16 random bytes; equal results would need equal salts.
TEST(PasswordHash, TwoHashesOfOnePasswordDifferBySalt) {
    EXPECT_NE(hashPassword(QStringLiteral("abc")), hashPassword(QStringLiteral("abc")));
}

// None of these stored values has the hashed form, so each case takes the plain comparison, which
// is case-sensitive.
TEST(PasswordHash, EmptyStaysEmptyAndOlderClearTextMatchesExactly) {
    struct Case {
        const char* name;
        QString stored;
        QString typed;
        bool matches;
    };
    const Case cases[] = {
        {"empty password", QString(), QString(), true},
        {"empty stored, something typed", QString(), QStringLiteral("x"), false},
        {"clear text, same", QStringLiteral("abc"), QStringLiteral("abc"), true},
        {"clear text, other case", QStringLiteral("abc"), QStringLiteral("ABC"), false},
        {"clear text, nothing typed", QStringLiteral("abc"), QString(), false},
    };
    EXPECT_TRUE(hashPassword(QString()).isEmpty());
    for (const Case& c : cases) {
        EXPECT_FALSE(isPasswordHash(c.stored)) << c.name;
        EXPECT_EQ(passwordMatches(c.stored, c.typed), c.matches) << c.name;
    }
}

// Ten rounds differ from kPasswordIterations, so the last check also shows that matching takes the
// round count from the stored text.
TEST(PasswordHash, RepeatableWithGivenSalt) {
    const QString a = hashPassword(QStringLiteral("pw"), "0123456789abcdef", 10);
    EXPECT_EQ(a, hashPassword(QStringLiteral("pw"), "0123456789abcdef", 10));
    EXPECT_TRUE(a.startsWith(QStringLiteral("pbkdf2-sha256:10:")));
    EXPECT_TRUE(passwordMatches(a, QStringLiteral("pw")));
}

}  // namespace
}  // namespace lumeno
