#pragma once

// A folder of the test's own made read-only for real, as read-only media or a read-only mount
// is: the folder bound onto itself and the binding made read-only, undone with the object. Even
// root cannot write through it. Mounting needs root, as the tests have in CI; where it is refused,
// why() tells, and the test fails saying so rather than passing.

#include <QString>
#include <cerrno>
#include <cstring>
#include <string>
#include <sys/mount.h>

namespace quorndel::testing {

class ReadOnlyView {
public:
    explicit ReadOnlyView(const QString& folder) : path_(folder.toStdString()) {
        if (::mount(path_.c_str(), path_.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            why_ = "cannot bind " + path_ + " onto itself: " + std::strerror(errno) +
                   " (the read-only tests need root)";
            return;
        }
        mounted_ = true;
        if (::mount(nullptr, path_.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) !=
            0) {
            why_ = "cannot make the binding of " + path_ + " read-only: " + std::strerror(errno);
        }
    }
    ~ReadOnlyView() {
        if (mounted_) {
            ::umount2(path_.c_str(), MNT_DETACH);
        }
    }
    ReadOnlyView(const ReadOnlyView&) = delete;
    ReadOnlyView& operator=(const ReadOnlyView&) = delete;

    bool readOnly() const { return mounted_ && why_.empty(); }
    const std::string& why() const { return why_; }

private:
    std::string path_;
    bool mounted_ = false;
    std::string why_;
};

} // namespace quorndel::testing
