#include "window_icon.h"

#include "decoded_picture.h"
#include "pictures.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <optional>
#include <utility>

namespace quorndel::framework {
namespace {

QIcon iconOfTheFiles() {
    QIcon icon(QStringLiteral(":/app.ico"));
    icon.addFile(QStringLiteral(":/app@2x.ico")); // its larger drawings, for dense screens
    return icon;
}

// The drawings of an icon file as the build decoded them; empty where it did not.
QByteArrayView decodedDrawingsOf(const QString& file) {
    return unpackedResource(u":/decoded-icon/"_qs + file);
}

int area(const QSize& size) {
    return size.width() * size.height();
}

// The window icon's drawings; whatever they do not answer exactly, the icon of the files answers.
class DecodedIconEngine final : public QIconEngine {
public:
    // `plain`: the drawings of app.ico, which a screen of one device pixel to the point draws
    // from; `sizes`: the sizes of every drawing of both files, in the order the icon holds them.
    DecodedIconEngine(QList<QPixmap> plain, QList<QSize> sizes)
        : plain_(std::move(plain)), sizes_(std::move(sizes)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // As the toolkit's icon (QIcon) chooses: the smallest plain drawing that covers the size,
        // else the largest; given as it is where it fits, a smaller one is never enlarged.
        const QPixmap* chosen = nullptr;
        for (const QPixmap& drawing : std::as_const(plain_)) {
            const int wanted = area(size);
            const int mine = area(drawing.size());
            const int best = chosen == nullptr ? mine : area(chosen->size());
            const int pick =
                std::min(mine, best) >= wanted ? std::min(mine, best) : std::max(mine, best);
            if (chosen == nullptr || pick == mine) {
                chosen = &drawing;
            }
        }
        if (mode == QIcon::Normal && state == QIcon::Off && chosen != nullptr &&
            chosen->width() <= size.width() && chosen->height() <= size.height()) {
            return *chosen;
        }
        return ofTheFiles().pixmap(size, 1.0, mode, state); // made smaller, or another mode
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        if (scale == 1.0) {
            return pixmap(size, mode, state);
        }
        return ofTheFiles().pixmap((QSizeF(size) / scale).toSize(), scale, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return ofTheFiles().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        if (mode != QIcon::Normal || state != QIcon::Off) {
            return ofTheFiles().availableSizes(mode, state);
        }
        return sizes_;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QIconEngine* clone() const override { return new DecodedIconEngine(*this); }
    QString key() const override { return QStringLiteral("DecodedIconEngine"); }
    bool isNull() override { return sizes_.isEmpty(); }

private:
    QIcon ofTheFiles() {
        if (!files_) {
            files_ = iconOfTheFiles();
        }
        return *files_;
    }

    QList<QPixmap> plain_;
    QList<QSize> sizes_;
    std::optional<QIcon> files_;
};

} // namespace

QList<QImage> decodedWindowIconDrawings() {
    const QList<QImage> plain = readDecodedPictures(decodedDrawingsOf(QStringLiteral("app.ico")));
    const QList<QImage> larger =
        readDecodedPictures(decodedDrawingsOf(QStringLiteral("app@2x.ico")));
    return plain.isEmpty() || larger.isEmpty() ? QList<QImage>() : plain + larger;
}

QIcon windowIcon() {
    if (denseScreen()) {
        return iconOfTheFiles();
    }
    const QList<QImage> plain = readDecodedPictures(decodedDrawingsOf(QStringLiteral("app.ico")));
    const QList<QSize> larger =
        decodedPictureSizes(decodedDrawingsOf(QStringLiteral("app@2x.ico")));
    if (plain.isEmpty() || larger.isEmpty()) {
        return iconOfTheFiles();
    }
    QList<QPixmap> drawings;
    QList<QSize> sizes;
    for (const QImage& image : plain) {
        drawings.append(QPixmap::fromImage(image));
        sizes.append(image.size());
    }
    sizes.append(larger); // at one device pixel to the point the toolkit draws none of these
    return QIcon(new DecodedIconEngine(std::move(drawings), std::move(sizes)));
}

} // namespace quorndel::framework
