/*
 * Turns an image into a byte block that can be copied straight back into a QImage, and walks runs
 * of such blocks laid end to end. Each block is a fixed header, a table of 32-bit entries, zero
 * padding up to a 16-byte boundary, then the rows. Encoding uses the palette layout when paletteOf
 * finds at most 256 distinct pixels in a 32-bit image, and otherwise copies the image's own bytes
 * with its colour table. readHeader checks every block before any use, and every reader relies on
 * its rule that all the rows lie within the data.
 */
#include "decoded_picture.h"

#include <QHash>
#include <QList>
#include <QResource>
#include <array>
#include <cstring>
#include <optional>

namespace quorndel::framework {
namespace {

// The first bytes of every block; readHeader rejects data that does not start with them.
constexpr char kMagic[8] = {'Q', 'D', 'P', 'I', 'C', 'T', '0', '2'};

// How the rows are kept.
enum class Layout : qint32 {
    AsTheyAre = 0, // the image's own rows, after its colour table (indexed formats have one)
    ByPalette = 1, // a 32-bit image of few colours: its distinct pixels, then one index a pixel
};

// What precedes the table and the rows.
struct Header {
    char magic[8];
    qint32 width;
    qint32 height;
    qint32 format; // QImage::Format of the image
    Layout layout;
    qint32 rowBytes;  // bytes of each row kept
    qint32 tableSize; // entries of the colour table or of the palette, 4 bytes each
    double devicePixelRatio;
};
// The header is copied to and from the data as raw bytes, so its size is fixed: eight magic bytes
// and six 4-byte fields make 32, and the double then falls at an aligned offset with no padding.
static_assert(sizeof(Header) == 40);

// 256 entries, so that any byte index of the palette layout names one.
constexpr qsizetype kMostTableEntries = 256;
// The rows start at a multiple of this in the data.
constexpr qsizetype kRowAlignment = 16;

// Rounds the end of the table up to a multiple of 16: with no table, 40 becomes 48; with 256
// entries, 40 + 1024 = 1064 becomes 1072.
qsizetype rowsOffset(const Header& header) {
    const qsizetype end = qsizetype(sizeof(Header)) + header.tableSize * qsizetype(sizeof(quint32));
    return (end + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
}

std::optional<Header> readHeader(QByteArrayView data) {
    Header header;
    if (data.size() < qsizetype(sizeof header)) {
        return std::nullopt;
    }
    // Copied out rather than cast in place, since the data need not be aligned for the header's
    // fields.
    std::memcpy(&header, data.data(), sizeof header);
    // Besides the fields, requires the data to reach the end of the last row, so callers may read
    // every row without checking sizes again.
    const bool valid =
        std::memcmp(header.magic, kMagic, sizeof kMagic) == 0 && header.width > 0 &&
        header.height > 0 && header.format > QImage::Format_Invalid &&
        header.format < QImage::NImageFormats &&
        (header.layout == Layout::AsTheyAre || header.layout == Layout::ByPalette) &&
        header.rowBytes > 0 && header.tableSize >= 0 && header.tableSize <= kMostTableEntries &&
        data.size() >= rowsOffset(header) + qsizetype(header.height) * header.rowBytes;
    return valid ? std::optional(header) : std::nullopt;
}

const quint32* pixelsOf(const QImage& image, int y) {
    return reinterpret_cast<const quint32*>(image.constScanLine(y));
}

// The distinct pixels of a 32-bit image, in the order they first come, if there are few enough
// to index with a byte.
std::optional<QList<quint32>> paletteOf(const QImage& image) {
    if (image.depth() != 32) {
        return std::nullopt;
    }
    QHash<quint32, int> seen;
    QList<quint32> palette;
    for (int y = 0; y < image.height(); ++y) {
        const quint32* pixels = pixelsOf(image, y);
        for (int x = 0; x < image.width(); ++x) {
            if (!seen.contains(pixels[x])) {
                // A 257th distinct pixel cannot be indexed with a byte, so the image is kept as it
                // is.
                if (palette.size() == kMostTableEntries) {
                    return std::nullopt;
                }
                seen.insert(pixels[x], int(palette.size()));
                palette.append(pixels[x]);
            }
        }
    }
    return palette;
}

} // namespace

QByteArray encodeDecodedPicture(const QImage& image) {
    const std::optional<QList<quint32>> palette = paletteOf(image);
    QList<quint32> table;
    for (const QRgb colour : image.colorTable()) {
        table.append(colour);
    }
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.width = image.width();
    header.height = image.height();
    header.format = image.format();
    header.layout = palette ? Layout::ByPalette : Layout::AsTheyAre;
    // The palette layout keeps one byte per pixel with no row padding, so a row is exactly the
    // width.
    header.rowBytes = palette ? image.width() : qint32(image.bytesPerLine());
    header.tableSize = qint32(palette ? palette->size() : table.size());
    header.devicePixelRatio = image.devicePixelRatio();
    if (palette) {
        table = *palette;
    }
    // Starts as zeros up to the rows, so the padding after the table is zero.
    QByteArray data(rowsOffset(header), '\0');
    std::memcpy(data.data(), &header, sizeof header);
    if (!table.isEmpty()) {
        std::memcpy(data.data() + sizeof header, table.constData(),
                    std::size_t(table.size()) * sizeof(quint32));
    }
    if (!palette) {
        data.append(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        return data;
    }
    QHash<quint32, int> index;
    for (qsizetype i = 0; i < palette->size(); ++i) {
        index.insert(palette->at(i), int(i));
    }
    for (int y = 0; y < image.height(); ++y) {
        const quint32* pixels = pixelsOf(image, y);
        for (int x = 0; x < image.width(); ++x) {
            // Every pixel is in the palette, so the lookup always finds its index, below 256.
            data.append(char(index.value(pixels[x])));
        }
    }
    return data;
}

QImage readDecodedPicture(QByteArrayView data) {
    const std::optional<Header> header = readHeader(data);
    if (!header) {
        return {};
    }
    QImage image(header->width, header->height, QImage::Format(header->format));
    // The rows kept must match the image just made: the same bytes per line, or 32-bit pixels with
    // one index each; otherwise the copies below would run past one or the other.
    const bool fits = header->layout == Layout::AsTheyAre
                          ? image.bytesPerLine() == header->rowBytes
                          : image.depth() == 32 && header->rowBytes == header->width;
    if (image.isNull() || !fits) {
        return {};
    }
    // Every index finds an entry, whatever the data holds.
    std::array<quint32, kMostTableEntries> table{};
    // Entries past tableSize stay zero, so an index beyond the stored palette reads as a zero
    // pixel.
    std::memcpy(table.data(), data.data() + sizeof(Header),
                std::size_t(header->tableSize) * sizeof(quint32));
    const char* rows = data.data() + rowsOffset(*header);
    if (header->layout == Layout::AsTheyAre) {
        if (header->tableSize > 0) {
            image.setColorTable(QList<QRgb>(table.begin(), table.begin() + header->tableSize));
        }
        // fits makes sizeInBytes equal to height times rowBytes, which readHeader found within the
        // data.
        std::memcpy(image.bits(), rows, std::size_t(image.sizeInBytes()));
    } else {
        for (int y = 0; y < header->height; ++y) {
            const auto* indices =
                reinterpret_cast<const uchar*>(rows) + qsizetype(y) * header->rowBytes;
            auto* pixels = reinterpret_cast<quint32*>(image.scanLine(y));
            for (int x = 0; x < header->width; ++x) {
                pixels[x] = table[indices[x]];
            }
        }
    }
    image.setDevicePixelRatio(header->devicePixelRatio);
    return image;
}

QSize decodedPictureSize(QByteArrayView data) {
    const std::optional<Header> header = readHeader(data);
    return header ? QSize(header->width, header->height) : QSize();
}

QByteArray encodeDecodedPictures(const QList<QImage>& images) {
    QByteArray data;
    for (const QImage& image : images) {
        data.append(encodeDecodedPicture(image));
    }
    return data;
}

namespace {

// The data after the decoded picture it starts with.
QByteArrayView afterPicture(QByteArrayView data, const Header& header) {
    return data.sliced(rowsOffset(header) + qsizetype(header.height) * header.rowBytes);
}

} // namespace

QList<QImage> readDecodedPictures(QByteArrayView data) {
    QList<QImage> images;
    // Bytes after the last valid block are ignored; a block whose header passes but whose image
    // cannot be made ends the list too.
    while (const std::optional<Header> header = readHeader(data)) {
        const QImage image = readDecodedPicture(data);
        if (image.isNull()) {
            break;
        }
        images.append(image);
        data = afterPicture(data, *header);
    }
    return images;
}

QByteArrayView unpackedResource(const QString& path) {
    const QResource resource(path);
    // A compressed resource's data is not the block's bytes, so only an uncompressed one is
    // returned.
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
        return {};
    }
    return {reinterpret_cast<const char*>(resource.data()), resource.size()};
}

QList<QSize> decodedPictureSizes(QByteArrayView data) {
    QList<QSize> sizes;
    while (const std::optional<Header> header = readHeader(data)) {
        sizes.append(QSize(header->width, header->height));
        data = afterPicture(data, *header);
    }
    return sizes;
}

} // namespace quorndel::framework
