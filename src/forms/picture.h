// A held picture: a bitmap or an icon decoded once from the program's resources. Copies share
// the pixels, so giving one control another's picture copies nothing.
#pragma once

#include <QPixmap>
#include <QString>

#include <string_view>

namespace forms {

class PictureData {
public:
    PictureData() = default;

    // Decodes the held file at `path`; throws std::runtime_error naming it if it does not decode.
    static PictureData Load(std::string_view path);

    bool IsEmpty() const { return pixmap_.isNull(); }
    const QPixmap &Pixmap() const { return pixmap_; }
    const QString &Source() const { return source_; }

private:
    QPixmap pixmap_;
    QString source_;
};

} // namespace forms
