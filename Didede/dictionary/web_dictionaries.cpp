// The web dictionaries' settings and addresses.
#include "Didede/dictionary/web_dictionaries.h"

#include "platform/files/profile.h"
#include "platform/shell/shell.h"

namespace Didede::dictionary {

namespace {

const QString kSettingsFile = QStringLiteral("\\program.ini");
const QString kSection = QStringLiteral("网络词典");

// Four English-Chinese dictionaries: two take the word as the last path segment, two as a search
// page's query. The first is the one a lookup opens while the learner has chosen none.
const WebDictionary kBuiltIn[4] = {
    {QStringLiteral("海词词典"), QStringLiteral("https://dict.cn/"), QString()},
    {QStringLiteral("必应词典"), QStringLiteral("https://cn.bing.com/dict/search?q="),
     QStringLiteral("&mkt=zh-CN")},
    {QStringLiteral("剑桥词典"),
     QStringLiteral("https://dictionary.cambridge.org/dictionary/english-chinese-simplified/"),
     QString()},
    {QStringLiteral("有道词典"), QStringLiteral("https://dict.youdao.com/search?q="),
     QStringLiteral("&le=eng")},
};

QString setting(int service, const char* key) {
    return platform::files::readProfileString(
        kSettingsFile, kSection,
        QStringLiteral("词典%1%2").arg(service).arg(QString::fromUtf8(key)));
}

}  // namespace

std::array<WebDictionary, 4> webDictionaries() {
    std::array<WebDictionary, 4> services;
    for (int i = 0; i < 4; ++i) {
        const WebDictionary& builtIn = kBuiltIn[i];
        const QString name = setting(i + 1, "名称");
        const QString base = setting(i + 1, "网址");
        // A base that is not https takes the built-in service whole, tail included.
        const bool own = base.startsWith(QLatin1String("https://"));
        services[static_cast<size_t>(i)] = {name.isEmpty() ? builtIn.name : name,
                                            own ? base : builtIn.base,
                                            own ? setting(i + 1, "后缀") : builtIn.tail};
    }
    return services;
}

QString webDictionaryAddress(int index, const QString& word) {
    if (index < 0 || index > 3) {
        return {};
    }
    const WebDictionary service = webDictionaries()[static_cast<size_t>(index)];
    return platform::shell::webAddress(service.base, word) + service.tail;
}

}  // namespace Didede::dictionary
