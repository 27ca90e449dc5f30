// A shared library opened by name at run time, and its functions looked up by name.
#pragma once

namespace quorndel::media {

class SharedLibrary {
public:
    // Opens the library `soname` (as the dynamic loader finds it); invalid when it cannot.
    explicit SharedLibrary(const char* soname);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;
    ~SharedLibrary(); // closes the library unless keep() was called

    // Sets `function` to the library's function `name`; false when there is no such function,
    // or no library.
    template <class Function> bool find(const char* name, Function& function) {
        void* const address = symbol(name);
        function = reinterpret_cast<Function>(address);
        return address != nullptr;
    }

    // Leaves the library loaded for the rest of the run, for the functions found in it.
    void keep() { handle_ = nullptr; }

private:
    void* symbol(const char* name) const;

    void* handle_;
};

} // namespace quorndel::media
