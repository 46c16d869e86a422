#include "core/lazylibrary.h"
#include <dlfcn.h>

bool LazyLibrary::load() {
  std::call_once(once_, [this] {
    // Local: the library's symbols stay out of the global scope, so they never stand in for
    // the forwarding functions of the program.
    handle_ = dlopen(soname_, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
      const char* why = dlerror();
      error_ = QStringLiteral("Biblioteka %1 nije dostupna: %2")
                   .arg(QString::fromLatin1(soname_), QString::fromLocal8Bit(why ? why : ""));
    }
  });
  return handle_ != nullptr;
}

void* LazyLibrary::resolve(const char* name) {
  if (!load()) return nullptr;
  return dlsym(handle_, name);
}

QString LazyLibrary::errorString() {
  load();
  return error_;
}
