#include <minizip/unzip.h>
#include <minizip/zip.h>
#include "core/lazylibrary.h"

// The zip library is opened when the first archive is written or read (a backup, a
// workbook's import), not at every start. These are its functions this program calls, each
// forwarding to the library's own; without the library no archive opens.

namespace {
LazyLibrary& library() {
  static LazyLibrary lib(KORVENA_MINIZIP_SONAME);
  return lib;
}
}  // namespace

#define ZIP_TARGET(name) LazyTarget<&::name>(library(), #name)

extern "C" {

zipFile zipOpen64(const void* pathname, int append) {
  auto f = ZIP_TARGET(zipOpen64);
  return f ? f(pathname, append) : nullptr;
}
int zipOpenNewFileInZip64(zipFile file, const char* filename, const zip_fileinfo* zipfi,
                          const void* extrafield_local, uInt size_extrafield_local,
                          const void* extrafield_global, uInt size_extrafield_global,
                          const char* comment, int method, int level, int zip64) {
  auto f = ZIP_TARGET(zipOpenNewFileInZip64);
  return f ? f(file, filename, zipfi, extrafield_local, size_extrafield_local, extrafield_global,
               size_extrafield_global, comment, method, level, zip64)
           : ZIP_INTERNALERROR;
}
int zipWriteInFileInZip(zipFile file, const void* buf, unsigned len) {
  auto f = ZIP_TARGET(zipWriteInFileInZip);
  return f ? f(file, buf, len) : ZIP_INTERNALERROR;
}
int zipCloseFileInZip(zipFile file) {
  auto f = ZIP_TARGET(zipCloseFileInZip);
  return f ? f(file) : ZIP_INTERNALERROR;
}
int zipClose(zipFile file, const char* global_comment) {
  auto f = ZIP_TARGET(zipClose);
  return f ? f(file, global_comment) : ZIP_INTERNALERROR;
}
unzFile unzOpen64(const void* path) {
  auto f = ZIP_TARGET(unzOpen64);
  return f ? f(path) : nullptr;
}
int unzClose(unzFile file) {
  auto f = ZIP_TARGET(unzClose);
  return f ? f(file) : UNZ_INTERNALERROR;
}
int unzLocateFile(unzFile file, const char* szFileName, int iCaseSensitivity) {
  auto f = ZIP_TARGET(unzLocateFile);
  return f ? f(file, szFileName, iCaseSensitivity) : UNZ_INTERNALERROR;
}
int unzGetCurrentFileInfo64(unzFile file, unz_file_info64* pfile_info, char* szFileName,
                            uLong fileNameBufferSize, void* extraField, uLong extraFieldBufferSize,
                            char* szComment, uLong commentBufferSize) {
  auto f = ZIP_TARGET(unzGetCurrentFileInfo64);
  return f ? f(file, pfile_info, szFileName, fileNameBufferSize, extraField, extraFieldBufferSize,
               szComment, commentBufferSize)
           : UNZ_INTERNALERROR;
}
int unzOpenCurrentFile(unzFile file) {
  auto f = ZIP_TARGET(unzOpenCurrentFile);
  return f ? f(file) : UNZ_INTERNALERROR;
}
int unzReadCurrentFile(unzFile file, voidp buf, unsigned len) {
  auto f = ZIP_TARGET(unzReadCurrentFile);
  return f ? f(file, buf, len) : UNZ_INTERNALERROR;
}
int unzCloseCurrentFile(unzFile file) {
  auto f = ZIP_TARGET(unzCloseCurrentFile);
  return f ? f(file) : UNZ_INTERNALERROR;
}

}  // extern "C"
