#include "tune_import.h"

#include "3_services/store/settings_store.h"
#include "midi_file_check.h"
#include "music_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace quorndel::media {
namespace {

// As the device reads tunes: a larger file is not taken for one.
constexpr qint64 kLargestTune = 8 * 1024 * 1024;

constexpr const char* kMidiExtensions[] = {"mid", "midi", "rmi", "kar"};

// Closes a file descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// The bytes of the plain file at `path`, when it is one of at most kLargestTune bytes. Anything
// else (a FIFO, a device, a folder) is not opened at all, since opening a FIFO waits for a writer
// and opening a device may do something; and what is opened is checked again, in case the path
// was swapped in between. With `followLink` false a symbolic link is no plain file either.
std::optional<QByteArray> plainFileBytes(const QString& path, bool followLink) {
    const QByteArray name = QFile::encodeName(path);
    struct stat before {};
    const int looked =
        followLink ? ::stat(name.constData(), &before) : ::lstat(name.constData(), &before);
    if (looked != 0 || !S_ISREG(before.st_mode) || before.st_size > kLargestTune) {
        return std::nullopt;
    }
    const Descriptor in(::open(name.constData(),
                               O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW)));
    struct stat opened {};
    if (in.get() < 0 || ::fstat(in.get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
        opened.st_size > kLargestTune) {
        return std::nullopt;
    }
    QByteArray bytes(qsizetype(opened.st_size), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(in.get(), bytes.data() + done, size_t(bytes.size() - done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break; // the file got shorter while it was read: what is there is what is taken
        }
        done += got;
    }
    bytes.truncate(done);
    return bytes;
}

// Writes all of `bytes` to `fd` and onto the disk: Done, or how it failed.
enum class Writing { Done, DiskFull, Failed };
Writing writeWhole(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put < 0) {
            return store::isNoRoomLeft(errno) ? Writing::DiskFull : Writing::Failed;
        }
        done += put;
    }
    // On the disk before it takes its name, so a crash never leaves a tune cut short.
    if (::fsync(fd) != 0) {
        return store::isNoRoomLeft(errno) ? Writing::DiskFull : Writing::Failed;
    }
    return Writing::Done;
}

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

Publishing publishWithoutReplacing(const QString& staged, const QString& target) {
    const QByteArray from = QFile::encodeName(staged);
    const QByteArray to = QFile::encodeName(target);
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) {
        return Publishing::Placed;
    }
    if (errno == EEXIST) {
        return Publishing::Taken;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return Publishing::Failed;
    }
#endif
    // A filesystem without that rename: a hard link, too, is made only where nothing stands.
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return Publishing::Placed;
    }
    return errno == EEXIST ? Publishing::Taken : Publishing::Failed;
}

TuneImport importTune(const QString& musicFolder, const QString& source, const QString& name) {
    if (!isTuneName(name)) {
        return TuneImport::UnsafeName;
    }
    if (!hasMidiFileName(source)) {
        return TuneImport::NotPlayable;
    }
    const std::optional<QByteArray> bytes = plainFileBytes(source, true);
    if (!bytes || !isPlayableMidi(standardMidiFileOf(*bytes))) {
        return TuneImport::NotPlayable;
    }
    const QString target = *musicFilePath(musicFolder, name);
    struct stat there {};
    if (::lstat(QFile::encodeName(target).constData(), &there) == 0) {
        // Only a plain file can be the very same tune; a link, even to it, is never written.
        const std::optional<QByteArray> thereBytes = plainFileBytes(target, false);
        return thereBytes == bytes ? TuneImport::AlreadyThere : TuneImport::OtherFileOfThatName;
    }
    if (!QDir().mkpath(musicFolder)) {
        return TuneImport::CannotCopy;
    }
    QTemporaryFile staged(QDir(musicFolder).filePath(QStringLiteral(".tune-XXXXXX")));
    if (!staged.open()) {
        return TuneImport::CannotCopy;
    }
    switch (writeWhole(staged.handle(), *bytes)) {
    case Writing::DiskFull:
        return TuneImport::DiskFull;
    case Writing::Failed:
        return TuneImport::CannotCopy;
    case Writing::Done:
        break;
    }
    // Readable by all, as the tunes shipped with the game are.
    staged.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                          QFile::ReadOther);
    staged.close();
    switch (publishWithoutReplacing(staged.fileName(), target)) {
    case Publishing::Placed:
        staged.setAutoRemove(false); // it is the tune now
        return TuneImport::Copied;
    case Publishing::Taken:
        return TuneImport::OtherFileOfThatName;
    case Publishing::Failed:
        break;
    }
    return TuneImport::CannotCopy;
}

} // namespace quorndel::media
