#pragma once
#include <QString>

struct _xmlNode;
class SyLibEDokument;

// Reading e-invoice XML (a bare UBL 2.1 Invoice or CreditNote, or one of the intermediaries'
// envelopes) into the e-document object. The file is parsed with no network access and no
// entity expansion; the reader never throws.
namespace sy_util {

// Reads the file into a new object put in place of document and returns true; the shape
// found is in ERacun_xmlfile_ublshema (empty: no known shape). A file that does not load,
// or an element whose text does not convert (a number, an embedded object without file
// name), shows the message and gives false with document untouched.
bool EdokUcitajXml(const QString& path, SyLibEDokument& document);

// Fills document from one UBL element. False, with the element at fault described in
// *fault, when a value does not convert; the object then holds what was read before it.
bool EdokPopuniIzUbl(_xmlNode* element, SyLibEDokument& document, QString* fault = nullptr,
                     int* faultLine = nullptr);

}  // namespace sy_util
