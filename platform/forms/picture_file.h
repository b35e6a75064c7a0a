// Probing a picture file before it is shown: its size, read from the file's header, and whether it
// decodes at all.
#pragma once

#include <QSize>
#include <QString>
#include <optional>

namespace platform::forms {

// The size in pixels of a picture file (a real path) that decodes as a picture no larger than
// `limit`; nothing when the file is missing, damaged or larger (the size is read from the file's
// header, so an oversized picture is refused before it is decoded).
std::optional<QSize> pictureFileSize(const QString& path, QSize limit);

}  // namespace platform::forms
