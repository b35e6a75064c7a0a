/*
 * Turns passwords into salted PBKDF2 text and checks typed passwords against that text. The
 * one-argument hashPassword draws a salt and hands it to the three-argument form, which derives
 * the key and joins four fields with ":". passwordMatches goes the other way: isPasswordHash
 * checks the form first, because the split and decoding after it rely on that form, and the key is
 * then derived again with the stored salt and round count.
 */
#include "lumeno/shell/password_hash.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>

namespace lumeno {

namespace {

// isPasswordHash spells this name out again in its pattern. If only one of the two changes, new
// hashes are taken for clear text.
const QString kScheme = QStringLiteral("pbkdf2-sha256");
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

// Compares two byte strings in time that does not depend on where they first differ.
bool sameBytes(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) {
        return false;
    }
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    return diff == 0;
}

}  // namespace

QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations,
                        int keyLength) {
    QByteArray key;
    if (iterations < 1 || keyLength < 1) {
        return key;
    }
    QMessageAuthenticationCode hmac(QCryptographicHash::Sha256, password);
    // Each pass adds one 32-byte block, so kHashBytes needs one pass; a 40-byte key would need
    // two, and truncate would cut the 64 bytes down.
    for (quint32 block = 1; key.size() < keyLength; ++block) {
        // The block number follows the salt with its high byte first: block 1 is 00 00 00 01.
        QByteArray counter(4, '\0');
        counter[0] = static_cast<char>((block >> 24) & 0xff);
        counter[1] = static_cast<char>((block >> 16) & 0xff);
        counter[2] = static_cast<char>((block >> 8) & 0xff);
        counter[3] = static_cast<char>(block & 0xff);
        // Drops the message of the round before but keeps the password as the key.
        hmac.reset();
        hmac.addData(salt);
        hmac.addData(counter);
        QByteArray u = hmac.result();
        QByteArray t = u;
        for (int i = 1; i < iterations; ++i) {
            hmac.reset();
            hmac.addData(u);
            u = hmac.result();
            // Every round is folded into t. Round one is already there, so the loop above starts
            // at 1.
            for (qsizetype j = 0; j < t.size(); ++j) {
                t[j] = static_cast<char>(t[j] ^ u[j]);
            }
        }
        key.append(t);
    }
    key.truncate(keyLength);
    return key;
}

QString hashPassword(const QString& password) {
    if (password.isEmpty()) {
        return QString();
    }
    QByteArray salt(kSaltBytes, '\0');
    for (qsizetype i = 0; i < salt.size(); ++i) {
        salt[i] = static_cast<char>(QRandomGenerator::system()->bounded(256));
    }
    return hashPassword(password, salt, kPasswordIterations);
}

QString hashPassword(const QString& password, const QByteArray& salt, int iterations) {
    if (password.isEmpty()) {
        return QString();
    }
    const QByteArray hash = pbkdf2Sha256(password.toUtf8(), salt, iterations, kHashBytes);
    return kScheme + u':' + QString::number(iterations) + u':' + QString::fromLatin1(salt.toHex()) +
           u':' + QString::fromLatin1(hash.toHex());
}

bool isPasswordHash(const QString& stored) {
    // At most nine digits keep the round count within an int, and 64 hex digits are the kHashBytes
    // bytes that passwordMatches derives. The salt may have any whole number of bytes.
    static const QRegularExpression form(
        QStringLiteral("^pbkdf2-sha256:[1-9][0-9]{0,8}:(?:[0-9a-f]{2})+:[0-9a-f]{64}$"));
    return form.match(stored).hasMatch();
}

bool passwordMatches(const QString& stored, const QString& typed) {
    if (!isPasswordHash(stored)) {
        return stored == typed;
    }
    // hashPassword makes no hash for an empty password, so nothing typed cannot match one.
    if (typed.isEmpty()) {
        return false;
    }
    const QStringList parts = stored.split(u':');
    const int iterations = parts.at(1).toInt();
    const QByteArray salt = QByteArray::fromHex(parts.at(2).toLatin1());
    const QByteArray expected = QByteArray::fromHex(parts.at(3).toLatin1());
    return sameBytes(pbkdf2Sha256(typed.toUtf8(), salt, iterations, kHashBytes), expected);
}

}  // namespace lumeno
