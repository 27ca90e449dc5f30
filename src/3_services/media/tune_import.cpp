#include "tune_import.h"

#include "midi_file_check.h"
#include "music_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace quorndel::media {
namespace {

// As the device reads tunes: a larger file is not taken for one.
constexpr qint64 kLargestTune = 8 * 1024 * 1024;

constexpr const char* kMidiExtensions[] = {"mid", "midi", "rmi", "kar"};

} // namespace

bool hasMidiFileName(const QString& path) {
    const QString suffix = QFileInfo(path).suffix();
    for (const char* extension : kMidiExtensions) {
        if (suffix.compare(QLatin1String(extension), Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

QString tuneNameOf(const QString& path) {
    return QFileInfo(path).completeBaseName();
}

TuneImport importTune(const QString& musicFolder, const QString& source, const QString& name) {
    QFile in(source);
    if (!hasMidiFileName(source) || !in.open(QIODevice::ReadOnly) || in.size() > kLargestTune) {
        return TuneImport::NotPlayable;
    }
    const QByteArray bytes = in.read(kLargestTune);
    if (in.error() != QFileDevice::NoError || !isPlayableMidi(standardMidiFileOf(bytes))) {
        return TuneImport::NotPlayable;
    }
    const std::optional<QString> target = musicFilePath(musicFolder, name);
    if (!target) {
        return TuneImport::UnsafeName;
    }
    if (QFileInfo::exists(*target)) {
        QFile there(*target);
        const bool same = there.open(QIODevice::ReadOnly) && there.read(kLargestTune + 1) == bytes;
        return same ? TuneImport::AlreadyThere : TuneImport::OtherFileOfThatName;
    }
    QDir().mkpath(QFileInfo(*target).path());
    QSaveFile out(*target);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        return TuneImport::CannotCopy;
    }
    return TuneImport::Copied;
}

} // namespace quorndel::media
