// Pictures for a test's own window descriptions, written as files into a scratch folder that
// lives as long as the object. Descriptions name pictures by path, so each path is kept here.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QTemporaryDir>

#include <deque>
#include <string>
#include <string_view>

namespace forms::testing {

class HeldPictures {
public:
    // Writes `image` as a PNG file called `name` and returns its path.
    std::string_view Write(const QString &name, const QImage &image);
    // Writes `bytes` as they stand, for a file that is no picture at all.
    std::string_view WriteBytes(const QString &name, const QByteArray &bytes);

private:
    std::string_view Keep(const QString &path);

    QTemporaryDir dir_;
    std::deque<std::string> paths_; // a deque: earlier paths stay put as later ones are added
};

// An opaque picture whose every pixel has its own colour, so a pixel shown can be traced back to
// the place in the picture that it comes from (up to 256 pixels a side). No border or background
// colour of the tests has the blue of 200 that every pixel of it has.
QImage Pattern(int width, int height);

// A picture of one colour.
QImage Plain(int width, int height, QColor color);

} // namespace forms::testing
