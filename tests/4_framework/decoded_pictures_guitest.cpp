// The pictures the build decodes beforehand (the main window's and the pointers): each holds the
// pixels its file decodes to, and a picture loads the same from its decoded copy as from its file.

#include "4_framework/decoded_picture.h"
#include "4_framework/pictures.h"
#include "4_framework/window_icon.h"

#include <QDataStream>
#include <QDirIterator>
#include <QImageReader>
#include <QPixmap>
#include <QResource>
#include <QTest>

using namespace quorndel;

namespace {

// Wraps the resource's bytes in a view without copying them, so the view is valid only while the
// QResource lives. Because the test below requires NoCompression, these bytes are the stored
// picture data itself and not a compressed form of it.
QByteArrayView dataOf(const QResource& resource) {
    return {reinterpret_cast<const char*>(resource.data()), resource.size()};
}

} // namespace

// A Qt Test object: QTEST_MAIN runs each private slot as a separate test case.
class DecodedPicturesTest : public QObject {
    Q_OBJECT

private slots:
    // Collects every file under :/decoded at any depth. The three named entries make the test fail
    // if the decoded copies are absent, instead of passing an empty loop.
    void everyDecodedPictureHoldsThePixelsOfItsFile() {
        QStringList decoded;
        for (QDirIterator it(u":/decoded"_qs, QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();) {
            decoded.append(it.next());
        }
        QVERIFY(decoded.contains(u":/decoded/Form1/background.gif"_qs));
        QVERIFY(decoded.contains(u":/decoded/Form1/Command1.jpg"_qs));
        QVERIFY(decoded.contains(u":/decoded/pointers/pointer14.ico"_qs));
        for (const QString& copy : decoded) {
            // Strips the decoded prefix to find the source file. For example,
            // ":/decoded/Form1/background.gif" loses its first 10 characters, ":/decoded/", and
            // ":/" is put back in front, giving ":/Form1/background.gif".
            const QString file = u":/"_qs + copy.mid(u":/decoded/"_qs.size());
            const QResource resource(copy);
            // Read in place, without inflating it first.
            QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
            // The copy must match what QImageReader decodes from the file in format, device pixel
            // ratio and pixels. decodedPictureSize must also report the same size as the full
            // read.
            const QImage copied = framework::readDecodedPicture(dataOf(resource));
            const QImage read = QImageReader(file).read();
            QVERIFY2(!read.isNull(), qPrintable(file));
            QCOMPARE(copied.format(), read.format());
            QCOMPARE(copied.devicePixelRatio(), read.devicePixelRatio());
            QVERIFY2(copied == read, qPrintable(file));
            QCOMPARE(framework::decodedPictureSize(dataOf(resource)), read.size());
        }
    }

    // loadPicture and pictureRoom take a path relative to the resource root. For each path that
    // has a decoded copy, both must agree with a QPixmap built straight from the file.
    void aPictureLoadsTheSameFromItsDecodedCopyAsFromItsFile() {
        for (const QString& path :
             {u"Form1/background.gif"_qs, u"Form1/Image1.gif"_qs, u"Form1/Command1.jpg"_qs,
              u"Form1/Command7.gif"_qs, u"pointers/pointer08.ico"_qs}) {
            QVERIFY(QResource(u":/decoded/"_qs + path).isValid());
            const QPixmap fromFile(u":/"_qs + path);
            const QPixmap loaded = framework::loadPicture(path);
            QCOMPARE(loaded.hasAlphaChannel(), fromFile.hasAlphaChannel());
            QCOMPARE(loaded.devicePixelRatio(), fromFile.devicePixelRatio());
            QVERIFY2(loaded.toImage() == fromFile.toImage(), qPrintable(path));
            QCOMPARE(framework::pictureRoom(path), framework::roomOf(fromFile));
        }
        // A picture without a decoded copy is read from its file.
        QVERIFY(!QResource(u":/decoded/Form2/background.gif"_qs).isValid());
        // With no decoded copy, loading falls back to the file itself. A path with no file at all
        // gives an invalid size rather than a default.
        QVERIFY(framework::loadPicture(u"Form2/background.gif"_qs).toImage() ==
                QPixmap(u":/Form2/background.gif"_qs).toImage());
        QCOMPARE(framework::pictureRoom(u"Form2/background.gif"_qs), QSize(160, 210));
        QVERIFY(!framework::pictureRoom(u"Form1/nothing.gif"_qs).isValid());
    }

    // The icon is streamed out and only the first string is read back, which checks which engine
    // wrote the icon. The pixels are then compared against an icon built from the two .ico files.
    void theWindowIconIsTheIconOfItsFilesDrawingForDrawing() {
        QIcon files(u":/app.ico"_qs);
        files.addFile(u":/app@2x.ico"_qs);
        const QIcon icon = framework::windowIcon();
        // Made of the drawings decoded when the game was built, not of the files.
        QByteArray saved;
        QDataStream out(&saved, QIODevice::WriteOnly);
        out << icon;
        QString engine;
        QDataStream in(saved);
        in >> engine;
        QCOMPARE(engine, u"DecodedIconEngine"_qs);
        QCOMPARE(framework::decodedWindowIconDrawings().size(), 6);
        // What the window manager is given: every size the icon has, each as the files draw it.
        QCOMPARE(icon.availableSizes(), files.availableSizes());
        // 24, 40 and 128 are added on top of the sizes the files hold. This way, requests for
        // sizes with no exact drawing must also come out as the files' icon draws them.
        QList<QSize> asked = files.availableSizes();
        asked << QSize(24, 24) << QSize(40, 40) << QSize(128, 128);
        for (const QSize size : asked) {
            const QPixmap drawn = icon.pixmap(size);
            const QPixmap expected = files.pixmap(size);
            QCOMPARE(drawn.devicePixelRatio(), expected.devicePixelRatio());
            QVERIFY2(drawn.toImage() == expected.toImage(),
                     qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
            QCOMPARE(icon.actualSize(size), files.actualSize(size));
        }
        QVERIFY(icon.pixmap(QSize(48, 48), QIcon::Disabled).toImage() ==
                files.pixmap(QSize(48, 48), QIcon::Disabled).toImage());
    }

    // Three images are chosen to cover a palette image, a few-colour image with alpha and a device
    // pixel ratio, and a full-colour image. Each must round-trip with the same format, colour
    // table, ratio and pixels.
    void anImageComesBackAsItWasWritten() {
        QImage indexed(3, 2, QImage::Format_Indexed8);
        indexed.setColorTable({qRgb(1, 2, 3), qRgb(200, 100, 50)});
        indexed.fill(1);
        indexed.setPixel(2, 1, 0);
        // Few colours, kept by their palette.
        QImage transparent(5, 7, QImage::Format_ARGB32);
        transparent.fill(qRgba(10, 20, 30, 40));
        transparent.setPixel(4, 6, qRgba(1, 2, 3, 4));
        transparent.setDevicePixelRatio(2.0);
        // Too many colours for a palette: kept as they are.
        QImage colourful(20, 20, QImage::Format_RGB32);
        for (int y = 0; y < colourful.height(); ++y) {
            for (int x = 0; x < colourful.width(); ++x) {
                colourful.setPixel(x, y, qRgb(x, y, x * y));
            }
        }
        for (const QImage& image : {indexed, transparent, colourful}) {
            const QByteArray data = framework::encodeDecodedPicture(image);
            const QImage back = framework::readDecodedPicture(data);
            QCOMPARE(back.format(), image.format());
            QCOMPARE(back.colorTable(), image.colorTable());
            QCOMPARE(back.devicePixelRatio(), image.devicePixelRatio());
            QVERIFY(back == image);
            QCOMPARE(framework::decodedPictureSize(data), image.size());
            // The encoding must be smaller than the raw pixels exactly for the transparent image.
            // Its raw form is 5 × 7 × 4 = 140 bytes but it holds only two colours. The 20 × 20
            // RGB32 image, at 1600 raw bytes, must not shrink.
            QCOMPARE(data.size() < image.sizeInBytes(), image == transparent);
            // Cut short, it is no picture at all.
            QVERIFY(framework::readDecodedPicture(QByteArrayView(data).chopped(1)).isNull());
        }
        // A series keeps both count and order. Bytes that are not an encoding give an empty list,
        // and the sizes are read without decoding the pixels.
        const QList<QImage> series = framework::readDecodedPictures(
            framework::encodeDecodedPictures({indexed, transparent, colourful}));
        QCOMPARE(series.size(), 3);
        QVERIFY(series[0] == indexed && series[1] == transparent && series[2] == colourful);
        QVERIFY(framework::readDecodedPictures(QByteArrayView("not decoded")).isEmpty());
        QCOMPARE(framework::decodedPictureSizes(
                     framework::encodeDecodedPictures({indexed, transparent, colourful})),
                 (QList<QSize>{indexed.size(), transparent.size(), colourful.size()}));
        QVERIFY(framework::readDecodedPicture(QByteArrayView("GIF89a, not decoded")).isNull());
        QVERIFY(!framework::decodedPictureSize(QByteArrayView()).isValid());
    }
};

// QTEST_MAIN supplies main and runs the slots. The .moc include is needed because the Q_OBJECT
// class is defined in this .cpp file.
QTEST_MAIN(DecodedPicturesTest)
#include "decoded_pictures_guitest.moc"
