/*
 * Writes test pictures and raw bytes into a scratch folder, handing back views of their stored
 * paths, and builds the images that tests write and compare against.
 */
#include "held_pictures.h"

#include <QFile>

#include <stdexcept>

namespace forms::testing {

std::string_view HeldPictures::Write(const QString &name, const QImage &image)
{
    const QString path = dir_.filePath(name);
    if (!image.save(path, "PNG"))
        throw std::runtime_error("cannot write " + path.toStdString());
    return Keep(path);
}

std::string_view HeldPictures::WriteBytes(const QString &name, const QByteArray &bytes)
{
    const QString path = dir_.filePath(name);
    QFile file(path);
    // A short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
    return Keep(path);
}

std::string_view HeldPictures::Keep(const QString &path)
{
    // The view points into the stored string, so it is valid only while this object lives; a
    // repeated name adds another entry.
    return paths_.emplace_back(path.toStdString());
}

QImage Pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Red carries x and green y, each wrapping at 256: x = 300 gives red 44.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, 200));
    return image;
}

QImage Plain(int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

} // namespace forms::testing
