// Qt's own texts in Chinese: the standard buttons ("确定", "取消", "是", "否") and the titles and
// labels of the standard dialogs, from the qtbase catalogue of the system's Qt translations.
#pragma once

class QTranslator;

namespace platform::forms {

// Installs the Simplified Chinese qtbase catalogue (qtbase_zh_CN.qm in Qt's translations folder)
// in the application and returns it (owned by the application; deleting it takes it out again).
// A missing or unreadable catalogue leaves Qt's English texts and returns nullptr.
QTranslator* installQtTranslations();

}  // namespace platform::forms
