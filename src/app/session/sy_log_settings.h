#pragma once
#include "company/sylibclscompany.h"
#include "core/eurosession.h"
#include "core/session.h"

class SyLibClsDataBase;

namespace sy_log {

// The settings part of the login sequence, worked on copies of the session settings, the
// euro values and the company object; Commit() puts them in place.
class SettingsLoad {
 public:
  SettingsLoad(SyLibClsDataBase& db, const SyLibClsCompany& company);

  // The whole load. False (after logging and showing why) when the system tables, the
  // certificate row or the key/value settings could not be made sure of or read; the
  // later steps keep their defaults for whatever they cannot read.
  bool Run();
  void Commit();

  SessionSettings settings;
  SyLibClsCompany company;
  EuroSession euro;
  int checkTableExist = 0;

 private:
  bool EnsureTables();
  void Reset();
  bool EnsureCertificate();
  bool ReadScfg();
  void ReadDcfg();
  void writeNewDcfgRow();
  void ReadYear();
  void ReadSinkonto();
  void ApplyRules();
  static bool fail(const QString& description, int number = 0);

  SyLibClsDataBase& db_;
};

// Writes the settings row (DCFG) of a new company database: what the first login would
// write for the company, with the given program version. False when it was not written.
bool WriteNewDcfgRow(SyLibClsDataBase& db, const SyLibClsCompany& company, const QString& version);

}  // namespace sy_log
