#pragma once

// A small filesystem of a test's own that fills up for real: a tmpfs mounted on a folder of the
// test's, gone with it. Mounting needs root, as the tests have in CI; where it is refused, why()
// tells, and the test fails saying so rather than passing.

#include <QByteArray>
#include <QString>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace quorndel::testing {

class SmallFilesystem {
public:
    // Mounts a tmpfs of `kibibytes` on the existing folder `path`, hiding what it held.
    SmallFilesystem(const QString& path, int kibibytes) : path_(path.toStdString()) {
        const std::string options = "size=" + std::to_string(kibibytes) + "k";
        if (::mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) == 0) {
            mounted_ = true;
        } else {
            why_ = "cannot mount a tmpfs on " + path_ + ": " + std::strerror(errno) +
                   " (the full-disk tests need root)";
        }
    }
    ~SmallFilesystem() {
        if (mounted_) {
            ::umount2(path_.c_str(), MNT_DETACH);
        }
    }
    SmallFilesystem(const SmallFilesystem&) = delete;
    SmallFilesystem& operator=(const SmallFilesystem&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }

    // Fills what room is left with the file `name`, until the filesystem says it is full; true
    // when it did.
    bool fill(const QString& name = QStringLiteral("filler")) const {
        const std::string filler = path_ + "/" + name.toStdString();
        const int out = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0) {
            return false;
        }
        const QByteArray block(4096, 'x');
        bool full = false;
        while (!full) {
            const ssize_t written = ::write(out, block.constData(), block.size());
            full = written < 0 && errno == ENOSPC;
            if (written < 0 && !full) {
                break;
            }
        }
        ::close(out);
        return full;
    }

private:
    std::string path_;
    bool mounted_ = false;
    std::string why_;
};

} // namespace quorndel::testing
