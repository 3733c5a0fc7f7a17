#include "picture.h"

#include <QImage>

#include <stdexcept>
#include <string>

namespace forms {

PictureData PictureData::Load(std::string_view path)
{
    const QString source = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
    const QImage image(source);
    if (image.isNull())
        throw std::runtime_error("cannot decode the held picture " + std::string(path));
    PictureData picture;
    picture.pixmap_ = QPixmap::fromImage(image);
    picture.source_ = source;
    return picture;
}

} // namespace forms
