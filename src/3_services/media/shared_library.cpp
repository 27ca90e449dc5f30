#include "shared_library.h"

#include <dlfcn.h>

namespace quorndel::media {

SharedLibrary::SharedLibrary(const char* soname)
    // Bound at once and kept to itself: a library that misses a symbol fails here, not later in
    // the audio thread, and its names do not stand in for anyone else's.
    : handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {}

SharedLibrary::~SharedLibrary() {
    if (handle_ != nullptr) {
        dlclose(handle_);
    }
}

void* SharedLibrary::symbol(const char* name) const {
    return handle_ != nullptr ? dlsym(handle_, name) : nullptr;
}

} // namespace quorndel::media
