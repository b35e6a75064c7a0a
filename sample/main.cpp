// sample_gen: writes the sample program folders of lumeno and Didede.
//
//   sample_gen --lumeno <folder> --didede <folder> --cache <folder> [--jobs <n>] [--stamp <file>]
//              [--espeak <program>] [--lame <program>]
//
// The build runs it once the generator changes; the stamp file is written last, on success.
#include "sample/generator.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

// Turns the command line into generator options, runs the generator once and reports through the
// exit code: 2 for missing folders, 1 when generating or writing the stamp fails, 0 on success.
// Messages about failures go to stderr, the closing line to stdout.
int main(int argc, char** argv) {
    // Pictures are drawn without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // This has to happen before QGuiApplication is constructed, because the platform plugin is
        // chosen there. A value already set by the caller is kept.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes the sample program folders."));
    parser.addHelpOption();
    const QCommandLineOption lumeno(QStringLiteral("lumeno"), QStringLiteral("lumeno's folder"),
                                    QStringLiteral("folder"));
    const QCommandLineOption didede(QStringLiteral("didede"), QStringLiteral("Didede's folder"),
                                    QStringLiteral("folder"));
    const QCommandLineOption cache(QStringLiteral("cache"), QStringLiteral("clip cache folder"),
                                   QStringLiteral("folder"));
    const QCommandLineOption jobs(QStringLiteral("jobs"), QStringLiteral("tools run at a time"),
                                  QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption stamp(
        QStringLiteral("stamp"), QStringLiteral("file touched on success"), QStringLiteral("file"));
    const QCommandLineOption espeak(QStringLiteral("espeak"), QStringLiteral("espeak-ng program"),
                                    QStringLiteral("program"), QStringLiteral("espeak-ng"));
    const QCommandLineOption lame(QStringLiteral("lame"), QStringLiteral("lame program"),
                                  QStringLiteral("program"), QStringLiteral("lame"));
    parser.addOptions({lumeno, didede, cache, jobs, stamp, espeak, lame});
    // Ends the program itself after --help or on an unknown option, so the code below sees only a
    // command line that parsed.
    parser.process(app);
    if (!parser.isSet(lumeno) || !parser.isSet(didede) || !parser.isSet(cache)) {
        std::fprintf(stderr, "sample_gen: --lumeno, --didede and --cache are required\n");
        return 2;
    }
    sample::GeneratorOptions options;
    options.lumenoFolder = parser.value(lumeno);
    options.didedeFolder = parser.value(didede);
    options.cacheFolder = parser.value(cache);
    // toInt gives 0 for text that is not a number, the same value as when the option is left out.
    options.jobs = parser.value(jobs).toInt();
    options.espeakProgram = parser.value(espeak);
    options.lameProgram = parser.value(lame);
    QElapsedTimer timer;
    timer.start();
    QString error;
    if (!sample::generateSampleContent(options, &error)) {
        std::fprintf(stderr, "sample_gen: %s\n", qPrintable(error));
        return 1;
    }
    // Reached only after the generator has succeeded, so a failed run leaves an older stamp as it
    // was.
    if (parser.isSet(stamp)) {
        QFile file(parser.value(stamp));
        // Opening is enough: it creates the file or empties an existing one, and nothing is
        // written to it. The file closes when `file` goes out of scope.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::fprintf(stderr, "sample_gen: cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    // Dividing by 1000.0 keeps the fraction: 4260 ms prints as 4.3 s.
    std::printf("sample_gen: sample content written in %.1f s\n", timer.elapsed() / 1000.0);
    return 0;
}
