// A held picture: a bitmap or an icon decoded once from the program's resources. Copies share
// the pixels, so giving one control another's picture copies nothing.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

#include <memory>
#include <string_view>

namespace forms {

class PictureData {
public:
    PictureData() = default;

    // Decodes the held file at `path`; throws std::runtime_error naming it if it does not decode.
    static PictureData Load(std::string_view path);

    bool IsEmpty() const { return !held_; }
    // The pixels as the screen takes them, made from the decoded image when first asked for: a
    // hidden holder's photograph is converted only when the display first shows it.
    const QPixmap &Pixmap() const;
    const QString &Source() const { return source_; }

private:
    struct Held {
        QImage image;
        QPixmap pixmap;
    };
    std::shared_ptr<Held> held_;
    QString source_;
};

} // namespace forms
