#include "Didede/startup/setfile_format.h"

#include <algorithm>
#include <functional>

#include "common/records.h"
#include "platform/runtime/numbers.h"

namespace Didede::startup {

QString setFileFilePath() {
    return QStringLiteral("\\SETTING\\SetFile.dat");
}

SetFilePositions findSetFilePositions(const QString& text) {
    SetFilePositions pos{};
    qsizetype from = 0;
    for (int k = 1; k <= kSetFileValueCount; ++k) {
        const qsizetype p = text.indexOf(QLatin1Char('/'), from);
        if (p < 0) {
            break;  // every later separator is missing as well
        }
        pos[k] = static_cast<int>(p) + 1;
        from = p + 1;
    }
    return pos;
}

std::optional<QString> setFileValue(const QString& text, const SetFilePositions& pos, int k) {
    if (k < 1 || k > kSetFileValueCount || pos[k] == 0) {
        return std::nullopt;
    }
    const int start = k == 1 ? 1 : pos[k - 1] + 1;
    const int length = pos[k] - start;
    if (length < 0 || (k > 1 && pos[k - 1] == 0)) {
        return std::nullopt;
    }
    return text.mid(start - 1, length);
}

int slotOfValue(int k) {
    if (k < kFirstSlotValue || k > kSetFileValueCount) {
        return 0;
    }
    return k <= 163 ? k - 110 : k - 109;
}

int valueOfSlot(int n) {
    if (n < 1 || n > 99 || n == 54) {
        return 0;
    }
    return n <= 53 ? n + 110 : n + 109;
}

QString safeSetFileValue(const QString& value) {
    QString safe = common::protectSeparators(value, u"/");
    safe.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    safe.replace(QLatin1Char('\r'), QLatin1Char(' '));
    safe.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return safe;
}

QString buildSetFileLine(const QStringList& values) {
    QString line;
    for (int k = 0; k < kSetFileValueCount; ++k) {
        if (k < values.size()) {
            line += safeSetFileValue(values[k]);
        }
        line += QLatin1Char('/');
    }
    return line;
}

const std::array<int, 18>& setFileCounterValues() {
    static const std::array<int, 18> values = {47,
                                               74,
                                               75,
                                               76,
                                               79,
                                               81,
                                               82,
                                               83,
                                               84,
                                               85,
                                               86,
                                               valueOfSlot(42),
                                               valueOfSlot(43),
                                               valueOfSlot(44),
                                               valueOfSlot(45),
                                               valueOfSlot(46),
                                               valueOfSlot(47),
                                               valueOfSlot(53)};
    return values;
}

bool replaceDamagedCounters(QString* text) {
    bool replaced = false;
    std::array<int, 18> values = setFileCounterValues();
    // From the last value back, so that the positions of the earlier ones stay as found.
    std::sort(values.begin(), values.end(), std::greater<>());
    const SetFilePositions pos = findSetFilePositions(*text);
    for (int k : values) {
        const std::optional<QString> value = setFileValue(*text, pos, k);
        const std::optional<double> figure = value ? platform::runtime::cDbl(*value) : std::nullopt;
        if (!figure || (*figure >= 0 && *figure <= kMostCounterFigure)) {
            continue;
        }
        const int start = k == 1 ? 1 : pos[k - 1] + 1;
        text->replace(start - 1, pos[k] - start, QStringLiteral("0"));
        replaced = true;
    }
    return replaced;
}

QString setFileDate(const QString& date) {
    QString d = date;
    d.replace(QLatin1Char('/'), QLatin1Char('-'));
    const qsizetype blank = d.indexOf(QLatin1Char(' '));
    if (blank >= 0) {
        d.truncate(blank);
    }
    return d;
}

}  // namespace Didede::startup
