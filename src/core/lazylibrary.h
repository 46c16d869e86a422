#pragma once
#include <QString>
#include <mutex>

// A shared library opened when it is first called rather than at every start: a library
// that only some commands use (a database server, the network) brings dozens of its own
// that the loader would otherwise map and relocate before the first window.
//
// The library's functions are defined once more in our code under their own names, each
// forwarding to the function found here (see company/pqlibrary.cpp), so callers include the
// library's header and call it as usual.
class LazyLibrary {
 public:
  // soname as the loader knows it ("libpq.so.5").
  explicit LazyLibrary(const char* soname) : soname_(soname) {}
  LazyLibrary(const LazyLibrary&) = delete;
  LazyLibrary& operator=(const LazyLibrary&) = delete;

  // Opens the library (once); false when it cannot be loaded, errorString() says why.
  bool load();
  // The named function of the library, or null when the library or the function is missing.
  void* resolve(const char* name);
  QString errorString();

 private:
  const char* soname_;
  std::once_flag once_;
  void* handle_ = nullptr;
  QString error_;
};

// The library's function that F stands in for (F is the forwarding function, of the type
// the library's header declares), looked up on its first call; null when the library or the
// function is missing.
template <auto F>
auto LazyTarget(LazyLibrary& library, const char* name) {
  static const auto target = reinterpret_cast<decltype(F)>(library.resolve(name));
  return target;
}
