// Fuzz target: the user list "\user\UserInfo.sim" ("$" name "@" password "$" ...) read, rebuilt
// as the login window rebuilds a damaged one, saved back (RTF) and read again: the saved list holds
// only usable records, the default user among them, and reads back with the same users and
// passwords, never damaged.
#include <QStringList>

#include "fuzz/round_trip.h"
#include "lumeno/shell/user_list.h"

namespace {

QStringList users(const lumeno::UserList& list) {
    QStringList out;
    for (int i = 0; i < list.count(); ++i) {
        out << list.names()[i] << list.storedPassword(i);
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = fuzz::savedLineEnds(fuzz::readFile(data, size));
    if (!fuzz::storable(text)) {
        return 0;
    }
    const lumeno::UserList read(text);
    lumeno::UserList first = read.damaged() ? read.rebuilt({}) : read;
    const QStringList before = users(first);
    fuzz::check(lumeno::isUsableUserFileText(lumeno::kUserInfoFile, first.text()),
                "the list saved holds only usable records");
    fuzz::check(first.indexOf(lumeno::kDefaultUserName) >= 0 || !read.damaged(),
                "the default user is listed in a rebuilt list");
    const QString saved = fuzz::rtfRoundTrip(first.text());
    fuzz::check(saved == first.text(), "user list text");
    const lumeno::UserList second(saved);
    fuzz::check(users(second) == before, "users");
    fuzz::check(!second.damaged(), "a saved list reads whole");
    for (int i = 0; i < first.count(); ++i) {
        fuzz::check(first.indexOf(first.names()[i]) <= i, "index of a name");
    }
    // A new user is appended; everyone before keeps name and password.
    const int at = first.append(QStringLiteral("新用户"), QString());
    const lumeno::UserList third(fuzz::rtfRoundTrip(first.text()));
    fuzz::check(third.count() == at + 1, "appended user counted");
    fuzz::check(users(third).mid(0, before.size()) == before, "users kept by an append");
    return 0;
}
