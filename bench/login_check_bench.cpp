// lumeno's login check of a user's files (every login makes what is missing of the user's 276
// lesson copies, settings and review schedule) for a user who has them all, beside a bare listing
// of the same folders (the program folder, "user", the user's folder, "book" and the four book
// folders) in the same run and interleaved. Also printed: the same check with each file's path
// looked up step by step, as it ran before the check listed each folder once. Goal: the check
// <= 2 x the bare listing.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/smoke.h"
#include "lumeno/shell/lesson_text.h"
#include "lumeno/shell/settings_ini.h"
#include "lumeno/shell/user_list.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"

namespace {

namespace files = platform::files;

const QString kUser = QStringLiteral("默认用户");

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

template <class Step>
double timeMs(Step step) {
    QElapsedTimer timer;
    timer.start();
    step();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The check as it ran before: every path looked up on its own.
int checkPathByPath() {
    int present = 0;
    const QString folder = lumeno::userFolder(kUser);
    for (int book = 1; book <= 4; ++book) {
        const QString bookFolder = folder + QStringLiteral("\\book\\") + QString::number(book);
        for (int lesson : lumeno::lessonsCopiedForBook(book)) {
            present += files::fileExists(bookFolder + u'\\' + QString::number(lesson) +
                                         QStringLiteral(".knt"))
                           ? 1
                           : 0;
        }
    }
    present += files::fileExists(lumeno::settingsPath(kUser)) ? 1 : 0;
    present += files::fileExists(folder + QStringLiteral("\\review.sim")) ? 1 : 0;
    return present;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : bench::runsOr1(51);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    files::setProgramFolder(dir.path());
    // The masters and the user's copies, all present.
    const QString lesson = QStringLiteral("*Hello.#你好。#000# #1#2#3#4*");
    for (int book = 1; book <= 4; ++book) {
        files::makeFolder(QStringLiteral("\\book\\") + QString::number(book));
        for (int n : lumeno::lessonsCopiedForBook(book)) {
            files::writeRtfFile(lumeno::lessonMasterPath(book, n), lesson);
        }
    }
    files::writeTextFile(lumeno::kMasterSettingsFile, QStringLiteral("[课程]\r\n书本=1\r\n"));
    files::writeRtfFile(QStringLiteral("\\review.sim"), QStringLiteral("^"));
    if (!lumeno::makeMissingUserFiles(kUser) || checkPathByPath() != 276 + 2) {
        std::fprintf(stderr, "the user's files could not be made\n");
        return 1;
    }
    const QString user = files::resolve(lumeno::userFolder(kUser));
    const QStringList folders = {
        dir.path(),
        dir.path() + QStringLiteral("/user"),
        user,
        user + QStringLiteral("/book"),
        user + QStringLiteral("/book/1"),
        user + QStringLiteral("/book/2"),
        user + QStringLiteral("/book/3"),
        user + QStringLiteral("/book/4"),
    };
    std::vector<double> check;
    std::vector<double> listing;
    std::vector<double> pathByPath;
    qsizetype entries = 0;
    for (int r = 0; r < runs; ++r) {  // interleaved, so a busy moment hits all three
        listing.push_back(timeMs([&] {
            entries = 0;
            for (const QString& folder : folders) {
                entries += QDir(folder)
                               .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                               .size();
            }
        }));
        check.push_back(timeMs([] { lumeno::makeMissingUserFiles(kUser); }));
        pathByPath.push_back(timeMs([] { checkPathByPath(); }));
    }
    const double ratio = median(check) / median(listing);
    std::printf(
        "login check, 276 copies present: %.3f ms; bare listing of the same %d folders "
        "(%d entries): %.3f ms; ratio %.2f (goal <= 2)\n",
        median(check), static_cast<int>(folders.size()), static_cast<int>(entries), median(listing),
        ratio);
    std::printf("the same check path by path: %.3f ms (%.1f x the listing)\n", median(pathByPath),
                median(pathByPath) / median(listing));
    std::printf("%s\n", ratio <= 2.0 ? "goal met" : "goal missed");
    return 0;
}
