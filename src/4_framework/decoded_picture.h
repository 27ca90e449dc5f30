#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

namespace quorndel::framework {

// A picture decoded when the game is built: the image its file decodes to, kept so that loading
// it copies the pixels instead of decoding the file again. A picture of at most 256 colours (the
// game's GIF pictures) keeps its colours once and a byte for each pixel, a quarter of its size;
// any other keeps its pixels as they are. The build decodes the file with the very image readers
// the game would use, so the image read back is the same, pixel for pixel.
//
// Written in the byte order of the machine that builds the game, which is the one it runs on.

// The image, as a decoded picture.
QByteArray encodeDecodedPicture(const QImage& image);

// The image a decoded picture holds; a null image when `data` is no decoded picture.
QImage readDecodedPicture(QByteArrayView data);

// The size of the image a decoded picture holds, read without copying its pixels; invalid when
// `data` is no decoded picture.
QSize decodedPictureSize(QByteArrayView data);

// Several decoded pictures one after the other (the drawings of an icon), and read back in order;
// the reading stops at the first that is no decoded picture.
QByteArray encodeDecodedPictures(const QList<QImage>& images);
QList<QImage> readDecodedPictures(QByteArrayView data);
QList<QSize> decodedPictureSizes(QByteArrayView data); // without copying their pixels

// The bytes of the compiled-in resource `path` (":/decoded/Form1/background.gif") where the build
// keeps it unpacked, as it keeps every decoded picture; empty otherwise. They stay for the whole
// run.
QByteArrayView unpackedResource(const QString& path);

} // namespace quorndel::framework
