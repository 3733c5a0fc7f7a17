/*
 * Decodes a picture on loading and converts it to a pixmap on first use, once for all copies that
 * share held_.
 */
#include "picture.h"

#include "text.h"

#include <QImage>

#include <stdexcept>
#include <string>

namespace forms {

PictureData PictureData::Load(std::string_view path)
{
    const QString source = ToQString(path);
    const QImage image(source);
    if (image.isNull())
        throw std::runtime_error("cannot decode the held picture " + std::string(path));
    PictureData picture;
    picture.held_ = std::make_shared<Held>(Held{image, QPixmap()});
    picture.source_ = source;
    return picture;
}

const QPixmap &PictureData::Pixmap() const
{
    static const QPixmap none;
    if (!held_)
        return none;
    if (held_->pixmap.isNull()) {
        held_->pixmap = QPixmap::fromImage(held_->image);
        // Drops the decoded image, so the pixels are not kept twice; later calls find the pixmap
        // set.
        held_->image = QImage();
    }
    return held_->pixmap;
}

} // namespace forms
