#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509.h>
#include "core/lazylibrary.h"

// libcrypto is opened when a certificate is first read, not at every start. These are the
// library's functions this program calls, each forwarding to the library's own; the
// header's macros (BIO_get_mem_data, OPENSSL_free, sk_X509_*) expand to calls of them.
// Without the library every reader gets the library's own failure value, so a certificate
// is reported as unreadable.

namespace {
LazyLibrary& library() {
  static LazyLibrary lib(KORVENA_CRYPTO_SONAME);
  return lib;
}
}  // namespace

#define CRYPTO_TARGET(name) LazyTarget<&::name>(library(), #name)

extern "C" {

BIGNUM* ASN1_INTEGER_to_BN(const ASN1_INTEGER* ai, BIGNUM* bn) {
  auto f = CRYPTO_TARGET(ASN1_INTEGER_to_BN);
  return f ? f(ai, bn) : nullptr;
}
int ASN1_STRING_to_UTF8(unsigned char** out, const ASN1_STRING* in) {
  auto f = CRYPTO_TARGET(ASN1_STRING_to_UTF8);
  return f ? f(out, in) : -1;
}
int ASN1_TIME_to_tm(const ASN1_TIME* s, struct tm* tm) {
  auto f = CRYPTO_TARGET(ASN1_TIME_to_tm);
  return f ? f(s, tm) : 0;
}

long BIO_ctrl(BIO* bp, int cmd, long larg, void* parg) {
  auto f = CRYPTO_TARGET(BIO_ctrl);
  return f ? f(bp, cmd, larg, parg) : -1;
}
void BIO_free_all(BIO* a) {
  if (auto f = CRYPTO_TARGET(BIO_free_all)) f(a);
}
BIO* BIO_new(const BIO_METHOD* type) {
  auto f = CRYPTO_TARGET(BIO_new);
  return f ? f(type) : nullptr;
}
BIO* BIO_new_mem_buf(const void* buf, int len) {
  auto f = CRYPTO_TARGET(BIO_new_mem_buf);
  return f ? f(buf, len) : nullptr;
}
const BIO_METHOD* BIO_s_mem(void) {
  auto f = CRYPTO_TARGET(BIO_s_mem);
  return f ? f() : nullptr;
}

char* BN_bn2hex(const BIGNUM* a) {
  auto f = CRYPTO_TARGET(BN_bn2hex);
  return f ? f(a) : nullptr;
}
void BN_free(BIGNUM* a) {
  if (auto f = CRYPTO_TARGET(BN_free)) f(a);
}

void CRYPTO_free(void* ptr, const char* file, int line) {
  if (auto f = CRYPTO_TARGET(CRYPTO_free)) f(ptr, file, line);
}
void ERR_clear_error(void) {
  if (auto f = CRYPTO_TARGET(ERR_clear_error)) f();
}
void EVP_PKEY_free(EVP_PKEY* pkey) {
  if (auto f = CRYPTO_TARGET(EVP_PKEY_free)) f(pkey);
}
OSSL_PROVIDER* OSSL_PROVIDER_load(OSSL_LIB_CTX* ctx, const char* name) {
  auto f = CRYPTO_TARGET(OSSL_PROVIDER_load);
  return f ? f(ctx, name) : nullptr;
}

int OPENSSL_sk_num(const OPENSSL_STACK* st) {
  auto f = CRYPTO_TARGET(OPENSSL_sk_num);
  return f ? f(st) : -1;
}
void OPENSSL_sk_pop_free(OPENSSL_STACK* st, OPENSSL_sk_freefunc func) {
  if (auto f = CRYPTO_TARGET(OPENSSL_sk_pop_free)) f(st, func);
}
void* OPENSSL_sk_value(const OPENSSL_STACK* st, int i) {
  auto f = CRYPTO_TARGET(OPENSSL_sk_value);
  return f ? f(st, i) : nullptr;
}

PKCS12* d2i_PKCS12_bio(BIO* bp, PKCS12** p12) {
  auto f = CRYPTO_TARGET(d2i_PKCS12_bio);
  return f ? f(bp, p12) : nullptr;
}
void PKCS12_free(PKCS12* a) {
  if (auto f = CRYPTO_TARGET(PKCS12_free)) f(a);
}
int PKCS12_mac_present(const PKCS12* p12) {
  auto f = CRYPTO_TARGET(PKCS12_mac_present);
  return f ? f(p12) : 0;
}
int PKCS12_parse(PKCS12* p12, const char* pass, EVP_PKEY** pkey, X509** cert,
                 STACK_OF(X509) * *ca) {
  auto f = CRYPTO_TARGET(PKCS12_parse);
  return f ? f(p12, pass, pkey, cert, ca) : 0;
}
int PKCS12_verify_mac(PKCS12* p12, const char* pass, int passlen) {
  auto f = CRYPTO_TARGET(PKCS12_verify_mac);
  return f ? f(p12, pass, passlen) : 0;
}

ASN1_STRING* X509_NAME_ENTRY_get_data(const X509_NAME_ENTRY* ne) {
  auto f = CRYPTO_TARGET(X509_NAME_ENTRY_get_data);
  return f ? f(ne) : nullptr;
}
int X509_NAME_entry_count(const X509_NAME* name) {
  auto f = CRYPTO_TARGET(X509_NAME_entry_count);
  return f ? f(name) : 0;
}
X509_NAME_ENTRY* X509_NAME_get_entry(const X509_NAME* name, int loc) {
  auto f = CRYPTO_TARGET(X509_NAME_get_entry);
  return f ? f(name, loc) : nullptr;
}
int X509_NAME_get_index_by_NID(const X509_NAME* name, int nid, int lastpos) {
  auto f = CRYPTO_TARGET(X509_NAME_get_index_by_NID);
  return f ? f(name, nid, lastpos) : -2;
}
int X509_NAME_print_ex(BIO* out, const X509_NAME* nm, int indent, unsigned long flags) {
  auto f = CRYPTO_TARGET(X509_NAME_print_ex);
  return f ? f(out, nm, indent, flags) : -1;
}

X509* X509_dup(const X509* a) {
  auto f = CRYPTO_TARGET(X509_dup);
  return f ? f(a) : nullptr;
}
void X509_free(X509* a) {
  if (auto f = CRYPTO_TARGET(X509_free)) f(a);
}
const ASN1_TIME* X509_get0_notAfter(const X509* x) {
  auto f = CRYPTO_TARGET(X509_get0_notAfter);
  return f ? f(x) : nullptr;
}
const ASN1_INTEGER* X509_get0_serialNumber(const X509* x) {
  auto f = CRYPTO_TARGET(X509_get0_serialNumber);
  return f ? f(x) : nullptr;
}
X509_NAME* X509_get_issuer_name(const X509* a) {
  auto f = CRYPTO_TARGET(X509_get_issuer_name);
  return f ? f(a) : nullptr;
}
X509_NAME* X509_get_subject_name(const X509* a) {
  auto f = CRYPTO_TARGET(X509_get_subject_name);
  return f ? f(a) : nullptr;
}
int i2d_X509(const X509* a, unsigned char** out) {
  auto f = CRYPTO_TARGET(i2d_X509);
  return f ? f(a, out) : -1;
}

}  // extern "C"
