// Stored form of a user's password in the user list.
//
// A password is never kept in the clear: a non-empty password is stored as a salted
// PBKDF2-SHA256 hash in a text form made of letters, digits, "-" and ":" only, so it can never
// contain the separators of the user list ("$" and "@"). An empty password stays empty, so a
// user without a password keeps the record form "name@$". A stored value that is not in the
// hashed form is a clear-text password of an older list; it still matches once, and the caller
// rewrites it as a hash at that user's next successful login.
#pragma once

#include <QByteArray>
#include <QString>

namespace lumeno {

// The number of PBKDF2 rounds of every new hash.
inline constexpr int kPasswordIterations = 60000;

// PBKDF2 with HMAC-SHA256 (RFC 8018): `keyLength` bytes derived from `password` and `salt`.
QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations,
                        int keyLength);

// The stored form of `password`: empty for an empty password, else a hash with a fresh salt.
QString hashPassword(const QString& password);

// The stored form with a given salt and round count (repeatable; for tests and tools).
QString hashPassword(const QString& password, const QByteArray& salt, int iterations);

// True when `stored` is in the hashed form (as opposed to an older clear-text password).
bool isPasswordHash(const QString& stored);

// True when `typed` is the password whose stored form is `stored`: compared with the hash when
// `stored` is hashed, exactly with the text otherwise (an older list; empty matches empty).
bool passwordMatches(const QString& stored, const QString& typed);

}  // namespace lumeno
