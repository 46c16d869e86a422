#include "schema/sy_table_init.h"
#include "company/dbconnection.h"
#include "company/dbfirstrow.h"
#include "schema/sy_table_init_rows.h"

namespace sy_table_init {
bool InitSRWD(SyLibClsDataBase& db) {
  return Fill(db, RowsSRWD());
}
bool InitFANA(SyLibClsDataBase& db) {
  return Fill(db, RowsFANA());
}
bool InitDPRS(SyLibClsDataBase& db) {
  return Fill(db, RowsDPRS());
}
bool InitDLOK(SyLibClsDataBase& db) {
  return Fill(db, RowsDLOK());
}
bool InitDRTG(SyLibClsDataBase& db) {
  return Fill(db, RowsDRTG());
}
bool InitTIPL(SyLibClsDataBase& db) {
  return Fill(db, RowsTIPL());
}
bool InitDVPL(SyLibClsDataBase& db) {
  return Fill(db, RowsDVPL());
}
bool InitDGRU(SyLibClsDataBase& db) {
  return Fill(db, RowsDGRU());
}
bool InitVAGADART(SyLibClsDataBase& db) {
  return Fill(db, RowsVAGADART());
}
bool InitGDPRKOOP(SyLibClsDataBase& db) {
  return Fill(db, RowsGDPRKOOP());
}
bool InitDKEY(SyLibClsDataBase& db) {
  return Fill(db, RowsDKEY());
}
bool InitRISP(SyLibClsDataBase& db) {
  return Fill(db, RowsRISP());
}
bool InitDOBR(SyLibClsDataBase& db) {
  return Fill(db, RowsDOBR());
}
bool InitTBMP(SyLibClsDataBase& db) {
  return Fill(db, RowsTBMP());
}
bool InitTRDG(SyLibClsDataBase& db) {
  return Fill(db, RowsTRDG());
}
bool InitTGFI(SyLibClsDataBase& db) {
  return Fill(db, RowsTGFI());
}
bool InitDJMJ(SyLibClsDataBase& db) {
  return Fill(db, RowsDJMJ());
}
bool InitDZEM(SyLibClsDataBase& db) {
  return Fill(db, RowsDZEM());
}
bool InitDVAL(SyLibClsDataBase& db) {
  return Fill(db, RowsDVAL());
}
bool InitDBAN(SyLibClsDataBase& db) {
  return Fill(db, RowsDBAN());
}

bool InitDCFG(SyLibClsDataBase& db) {
  const QString proc = QStringLiteral("InitDCFG");
  DbConnection* conn = ConnectionOf(db);
  if (!conn) return Fail(proc, QStringLiteral("Baza podataka nije otvorena."));
  const DbFirstRow count = QueryFirstRow(*conn, QStringLiteral("SELECT COUNT(*) AS N FROM DCFG"));
  if (!count.found()) return Fail(proc, conn->lastError(), conn->lastErrorNumber());
  if (count.value(0).toLongLong() > 0) return true;
  RowLoad load;
  load.table = QStringLiteral("DCFG");
  load.rows << QVariantList();
  return WriteRows(db, load, proc);
}

Filler FillerByName(const QString& name) {
  static const struct {
    const char* name;
    Filler filler;
  } fillers[] = {
      {"InitSRWD", InitSRWD},           {"InitFANA", InitFANA},
      {"InitDPRS", InitDPRS},           {"InitDLOK", InitDLOK},
      {"InitDRTG", InitDRTG},           {"InitTIPL", InitTIPL},
      {"InitDVPL", InitDVPL},           {"InitDGRU", InitDGRU},
      {"InitVAGADART", InitVAGADART},   {"InitGDPRKOOP", InitGDPRKOOP},
      {"InitDKEY", InitDKEY},           {"InitRISP", InitRISP},
      {"InitDOBR", InitDOBR},           {"InitTBMP", InitTBMP},
      {"InitTRDG", InitTRDG},           {"InitTGFI", InitTGFI},
      {"InitDJMJ", InitDJMJ},           {"InitDZEM", InitDZEM},
      {"InitDVAL", InitDVAL},           {"InitDBAN", InitDBAN},
      {"InitDCFG", InitDCFG},           {"InitDPTT", InitDPTT},
      {"InitFKON", InitFKON},           {"InitDZSNKD", InitDZSNKD},
      {"InitDZSKPD", InitDZSKPD},       {"InitODTPRI", InitODTPRI},
      {"InitODTDOP", InitODTDOP},       {"InitODTOLA", InitODTOLA},
      {"InitODTNIO", InitODTNIO},       {"InitODSRVD", InitODSRVD},
      {"InitODTOPC", InitODTOPC},       {"InitODTJED", InitODTJED},
      {"InitJOPPDTPIZ", InitJOPPDTPIZ}, {"InitJOPPDTSPO", InitJOPPDTSPO},
      {"InitJOPPDTPOD", InitJOPPDTPOD}, {"InitJOPPDTNPR", InitJOPPDTNPR},
      {"InitJOPPDTNIO", InitJOPPDTNIO}, {"InitODVOBV", InitODVOBV},
      {"InitODVOBR", InitODVOBR},       {"InitODVOSI", InitODVOSI},
      {"InitODVSTA", InitODVSTA},       {"InitISJMJE", InitISJMJE},
      {"InitISNOME", InitISNOME},       {"InitTOSI", InitTOSI},
      {"InitTOSJ", InitTOSJ},
  };
  for (const auto& f : fillers)
    if (name == QLatin1String(f.name)) return f.filler;
  return nullptr;
}
}  // namespace sy_table_init
