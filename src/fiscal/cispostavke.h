#pragma once
#include <QString>

class DbConnection;

// Where and how the fiscal requests go: read from the company's settings each time a client
// is made.
struct CisPostavke {
  // DCFG_FIS_CIS_PURL, else the tax authority's production service.
  QString url;
  // SCFG "FIS_CIS_CAFILE": the authorities the service's TLS certificate is checked against;
  // empty: the system's.
  QString caFile;
  // SCFG "FIS_CIS_CERTSERVIS": the PEM file of the certificate with which the service signs
  // its replies; while it is empty no reply is taken.
  QString serviceCert;
  // SCFG "FIS_CIS_TIMEOUT": seconds to wait for a reply (default 10).
  int timeout = 10;
  // SCFG FIS_CIS_SAVEXML = 1: copies of every request and reply go to copyFolder.
  bool saveXml = false;
  // The company folder's "TMP" subfolder.
  QString copyFolder;
};

namespace cis_postavke {

inline constexpr const char* kProductionUrl =
    "https://cis.porezna-uprava.hr:8449/FiskalizacijaService";
inline constexpr const char* kCaFileKey = "FIS_CIS_CAFILE";
inline constexpr const char* kServiceCertKey = "FIS_CIS_CERTSERVIS";
inline constexpr const char* kTimeoutKey = "FIS_CIS_TIMEOUT";

// The value of an SCFG key, trimmed; empty when there is none.
QString Scfg(DbConnection& conn, const char* key);

// The settings of the open company (session settings and the SCFG rows of the keys above);
// conn null: the session's only.
CisPostavke Procitaj(DbConnection* conn);

}  // namespace cis_postavke
