#include <sodium.h>
#include <sys/random.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include "core/lazylibrary.h"

// libsodium is opened when a secret or a password hash is first used, not at every start.
// These are the library's functions this program calls, each forwarding to the library's
// own. Without the library sodium_init fails (-1), which every caller checks first.

namespace {
LazyLibrary& library() {
  static LazyLibrary lib(KORVENA_SODIUM_SONAME);
  return lib;
}
}  // namespace

#define SODIUM_TARGET(name) LazyTarget<&::name>(library(), #name)

extern "C" {

int sodium_init(void) {
  auto f = SODIUM_TARGET(sodium_init);
  return f ? f() : -1;
}

int crypto_pwhash_str_alg(char out[crypto_pwhash_STRBYTES], const char* const passwd,
                          unsigned long long passwdlen, unsigned long long opslimit,
                          size_t memlimit, int alg) {
  auto f = SODIUM_TARGET(crypto_pwhash_str_alg);
  return f ? f(out, passwd, passwdlen, opslimit, memlimit, alg) : -1;
}
int crypto_pwhash(unsigned char* const out, unsigned long long outlen, const char* const passwd,
                  unsigned long long passwdlen, const unsigned char* const salt,
                  unsigned long long opslimit, size_t memlimit, int alg) {
  auto f = SODIUM_TARGET(crypto_pwhash);
  return f ? f(out, outlen, passwd, passwdlen, salt, opslimit, memlimit, alg) : -1;
}
int crypto_pwhash_str_verify(const char str[crypto_pwhash_STRBYTES], const char* const passwd,
                             unsigned long long passwdlen) {
  auto f = SODIUM_TARGET(crypto_pwhash_str_verify);
  return f ? f(str, passwd, passwdlen) : -1;
}

int crypto_secretbox_easy(unsigned char* c, const unsigned char* m, unsigned long long mlen,
                          const unsigned char* n, const unsigned char* k) {
  auto f = SODIUM_TARGET(crypto_secretbox_easy);
  return f ? f(c, m, mlen, n, k) : -1;
}
int crypto_secretbox_open_easy(unsigned char* m, const unsigned char* c, unsigned long long clen,
                               const unsigned char* n, const unsigned char* k) {
  auto f = SODIUM_TARGET(crypto_secretbox_open_easy);
  return f ? f(m, c, clen, n, k) : -1;
}
int crypto_sign_verify_detached(const unsigned char* sig, const unsigned char* m,
                                unsigned long long mlen, const unsigned char* pk) {
  auto f = SODIUM_TARGET(crypto_sign_verify_detached);
  return f ? f(sig, m, mlen, pk) : -1;
}

// These two have no failure to report. Their callers reach them only after sodium_init
// succeeded, but a key or nonce must never be left predictable nor a key left in memory,
// so without the library the kernel fills and the C library clears.
void randombytes_buf(void* const buf, const size_t size) {
  if (auto f = SODIUM_TARGET(randombytes_buf)) return f(buf, size);
  auto* p = static_cast<unsigned char*>(buf);
  for (size_t done = 0; done < size;) {
    const ssize_t n = getrandom(p + done, size - done, 0);
    if (n > 0)
      done += size_t(n);
    else if (errno != EINTR)
      std::abort();
  }
}
void sodium_memzero(void* const pnt, const size_t len) {
  if (auto f = SODIUM_TARGET(sodium_memzero)) return f(pnt, len);
  explicit_bzero(pnt, len);
}

}  // extern "C"
