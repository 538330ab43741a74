// A shared library that is loaded when it is first needed rather than with the program: one that
// most runs never use, and that would cost every launch its loading and its memory.
#pragma once

#include <dlfcn.h>

namespace recollect {

class LoadedLibrary {
 public:
  /// By its name for programs, such as "libcurl.so.4". Nothing happens if it is missing. It stays
  /// loaded until the program ends, as a library's threads and exit handlers may need.
  explicit LoadedLibrary(const char* soname) : handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {}

  /// Points `function` at the library's `name`; false, and null, where it has none.
  template <class Function>
  bool Find(Function*& function, const char* name) const {
    function = handle_ ? reinterpret_cast<Function*>(dlsym(handle_, name)) : nullptr;
    return function != nullptr;
  }

 private:
  void* handle_;
};

}  // namespace recollect
