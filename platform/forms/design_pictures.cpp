/*
 * Finds picture files named after a window and its controls and sets them where no picture is set
 * yet. applyDesignPictures builds the window's folder from the shared folder setting, picturesIn
 * reduces its files to one path for each lower-case base name, and the window and its controls are
 * then looked up in that map. The setting is read on each call, so a change reaches only windows
 * handled after it. A missing folder or file is no error and changes nothing.
 */
#include "platform/forms/design_pictures.h"

#include <QDir>
#include <QHash>

#include "platform/files/paths.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/pictures.h"

namespace platform::forms {

namespace {

QString& folderSetting() {
    static QString folder = QStringLiteral("\\Bitmap");
    return folder;
}

// The picture files of one window's folder by their lower-case base name, the first extension in
// the order of preference winning.
QHash<QString, QString> picturesIn(const QString& realFolder) {
    static const QStringList kExtensions = {QStringLiteral("bmp"), QStringLiteral("jpg"),
                                            QStringLiteral("gif"), QStringLiteral("ico"),
                                            QStringLiteral("png")};
    QHash<QString, QString> byName;
    QHash<QString, int> rank;
    const QDir dir(realFolder);
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files)) {
        const int r = static_cast<int>(kExtensions.indexOf(f.suffix().toLower()));
        if (r < 0) {
            continue;
        }
        const QString key = f.completeBaseName().toLower();
        // The lower rank wins whatever order the folder lists its files in: "a.bmp" (0) replaces
        // "a.png" (4). On equal rank, as with names differing only in letter case, the first one
        // listed stays.
        if (!rank.contains(key) || r < rank.value(key)) {
            rank.insert(key, r);
            byName.insert(key, f.absoluteFilePath());
        }
    }
    return byName;
}

// Sets `path` as the picture of `control` when it is a kind that shows one and has none yet.
void giveDesignPicture(Control* control, const QString& path) {
    if (auto* box = dynamic_cast<PictureBox*>(control)) {
        if (box->picture().isEmpty()) {
            box->setPicture(path);
        }
    } else if (auto* image = dynamic_cast<Image*>(control)) {
        if (image->picture().isEmpty()) {
            image->setPicture(path);
        }
    } else if (auto* button = dynamic_cast<CommandButton*>(control)) {
        if (button->picture().isEmpty()) {
            button->setPicture(path);
        }
    }
}

}  // namespace

void setDesignPictureFolder(const QString& folder) {
    folderSetting() = folder;
}

QString designPictureFolder() {
    return folderSetting();
}

void applyDesignPictures(Form& form) {
    // The window's name becomes a folder name in the path, so it is checked before the two are
    // joined.
    if (folderSetting().isEmpty() || form.name().isEmpty() ||
        !platform::files::isSafeComponent(form.name())) {
        return;
    }
    const QString folder = platform::files::resolve(folderSetting() + u'\\' + form.name());
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        return;
    }
    const QHash<QString, QString> pictures = picturesIn(folder);
    if (pictures.isEmpty()) {
        return;
    }
    if (const QString own = pictures.value(form.name().toLower()); !own.isEmpty()) {
        if (form.picture().isEmpty()) {
            form.setPicture(own);
        }
    }
    for (Control* c : form.controls()) {
        // An index of 0 or more marks a member of a control array: Image1 with index 2 looks for
        // "image1_2", a single control for its plain name. The key must be lower case, as the
        // map's keys are.
        const QString key = c->index() >= 0
                                ? c->name().toLower() + u'_' + QString::number(c->index())
                                : c->name().toLower();
        if (const QString path = pictures.value(key); !path.isEmpty()) {
            giveDesignPicture(c, path);
        }
    }
}

}  // namespace platform::forms
