// The type checks of curl.h's setopt and getinfo macros would hide the functions defined here.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <cstdarg>
#include "core/lazylibrary.h"

// libcurl is opened at the first transfer rather than at every start: it brings TLS, SSH,
// LDAP and Kerberos libraries of its own. These are the library's functions this program
// calls, each forwarding to the library's own; without the library a transfer cannot start
// (curl_easy_init gives null, which CurlHandle reports).

namespace {
LazyLibrary& library() {
  static LazyLibrary lib(KORVENA_CURL_SONAME);
  return lib;
}
}  // namespace

#define CURL_TARGET(name) LazyTarget<&::name>(library(), #name)

extern "C" {

CURLcode curl_global_init(long flags) {
  auto f = CURL_TARGET(curl_global_init);
  return f ? f(flags) : CURLE_FAILED_INIT;
}
CURL* curl_easy_init(void) {
  auto f = CURL_TARGET(curl_easy_init);
  return f ? f() : nullptr;
}
void curl_easy_cleanup(CURL* curl) {
  if (auto f = CURL_TARGET(curl_easy_cleanup)) f(curl);
}
CURLcode curl_easy_perform(CURL* curl) {
  auto f = CURL_TARGET(curl_easy_perform);
  return f ? f(curl) : CURLE_FAILED_INIT;
}
const char* curl_easy_strerror(CURLcode code) {
  auto f = CURL_TARGET(curl_easy_strerror);
  return f ? f(code) : "";
}
curl_slist* curl_slist_append(curl_slist* list, const char* text) {
  auto f = CURL_TARGET(curl_slist_append);
  return f ? f(list, text) : nullptr;
}
void curl_slist_free_all(curl_slist* list) {
  if (auto f = CURL_TARGET(curl_slist_free_all)) f(list);
}

// An option's one value is of the type its number's range says, as libcurl reads it.
CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...) {
  auto f = CURL_TARGET(curl_easy_setopt);
  if (!f) return CURLE_FAILED_INIT;
  va_list ap;
  va_start(ap, option);
  CURLcode rc;
  if (option < CURLOPTTYPE_OBJECTPOINT)
    rc = f(curl, option, va_arg(ap, long));
  else if (option < CURLOPTTYPE_OFF_T)
    rc = f(curl, option, va_arg(ap, void*));  // data and function pointers
  else if (option < CURLOPTTYPE_BLOB)
    rc = f(curl, option, va_arg(ap, curl_off_t));
  else
    rc = f(curl, option, va_arg(ap, void*));
  va_end(ap);
  return rc;
}

// Every piece of information is written through a pointer.
CURLcode curl_easy_getinfo(CURL* curl, CURLINFO info, ...) {
  auto f = CURL_TARGET(curl_easy_getinfo);
  if (!f) return CURLE_FAILED_INIT;
  va_list ap;
  va_start(ap, info);
  const CURLcode rc = f(curl, info, va_arg(ap, void*));
  va_end(ap);
  return rc;
}

}  // extern "C"
