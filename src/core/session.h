#pragma once
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <variant>
#include <vector>
#include "core/currency.h"

struct EuroSession;

// The logged-in user. Members carry the names of the SUSR columns they come from; a right
// flag grants only when it is exactly 1. The defaults are the built-in administrator with an
// empty password, the user of a program that has not logged in yet.
struct SessionUser {
  QString SUSR_LOG = QStringLiteral("admin");
  QString SUSR_PAS;  // the password typed at login; kept in memory only
  QString SUSR_NAZ;
  QString SUSR_OIB;
  qint16 SUSR_TYP = 0;  // 0 administrator, 1 operator, 2 cashier, 3 service technician, 4 weigher
  qint16 SUSR_PRR = 1;
  qint16 SUSR_PRW = 1;
  qint16 SUSR_PRD = 1;
  qint16 SUSR_PRT = 1;  // may change and delete documents of other users
  qint16 SUSR_NNC = 0;  // purchase prices hidden
};

// The company settings of the key/value table SCFG and of the settings row DCFG, one member
// per key or field, named like it. Reset() puts the defaults; the login loads the rest.
// Held elsewhere, each in one place: CHECKTABLEEXIST is AppContext::CheckTableExist, and
// DCFG_DRZ, DCFG_VAL (the session currency), PERIODINDEURO, DATUMINDEURO and FIXTECAJEURO
// are in AppContext::euro.
struct SessionSettings {
  SessionSettings();
  // Every member to its default, and with euro also the settings kept there (DCFG_DRZ,
  // DCFG_VAL and the three changeover values). DCFG_PDV_AKPII defaults to 1 only for a
  // company whose VAT system is "2"; companyOrac is that of the open company.
  void Reset(const QString& companyOrac = QString(), EuroSession* euro = nullptr);

  // SCFG: database and general
  qint16 TRANSMOD, KVDATDIMG, KVDATDREG, SYSLOG, ISPSORTDESC;
  // SCFG: trade documents and master data
  qint16 TRGEANONDOC, TRGKATONDOC, TRGLOKONDOC, TRGTEZONDOC, TRGPAKONDOC, TRGKOMONDOC;
  qint16 TRGKOLONDOC, TRGTXTONDOC, TRGPROSNC, TRGAONV, TRGUZDOKTIME, TRGDOBNAR, TRGADDARTGRU;
  qint16 TRGPESTICIDI, TRGLOT, TRGOTPAD, TRGVREZCIJ, TRGVNARCIJ, TRGPROCIJSLOART;
  qint16 TRGPROGDEFLABEL, TRGPROFINKPR, TRGNEGRUC, TRGMAXLENSIFART;
  QString TRGARTCURDIRPIC;
  qint32 TRGBACKCOLORCSP2;
  qint16 PARTISPDUGNARAC, PARTSHOWNEAKT, DARTSHOWNEAKT, DARTSHOWDCIJ, DARTEDEKRTXT;
  QString EXPORTWEBART, EXPORTWEBPAR;
  qint16 TRGPOSOUVK;
  // SCFG: point of sale
  qint16 POS_NAPGOT, POS_NAPKAR, POS_NAPCEK, POS_NAPVIR, POS_NAPOST;
  qint16 POS_KEUB, POS_ZAKBEZSUMART, POS_NAPOJNICA, POS_NEWDAY, POS_MERIDOLA;
  QString POS_MERIDOLAPATH;
  // SCFG: fiscalisation, e-invoices, web shop
  qint16 FIS_CIS_SAVEXML, FIRMAMOJERACUN, FIRMAEPOSLOVANJE, FIRMAFINAERACUN, FIRMAPOSTAERACUN;
  qint16 FIRMAEDITEL, FIRMAB2BERACUN, FIRMAARHIVERACUN, FIRMAUTF8HRERACUN;
  qint16 SINKDWSIND, SINKDNCIND, SINKDWCIND;
  // SCFG: general ledger and VAT
  qint16 FINFKP, FINURNL, FINFKON16, FINPDVPREOIBPDVK, FINPDVPPOM, FINKPIRACONOPIS;
  qint16 FINIRAFINKPR, FINAKPII, PDVDATUMKNJIZENJA;
  // SCFG: payroll and travel orders
  qint16 ODOPUDZ, ODUBPRJ, ODUPPRJ, ODTRVD, ODJONNIRNP, ODPPDJOPPD, ODDJESORT, ODNAKNON;
  qint16 PNOSTTUZINO;
  // SCFG: payment barcode, menus
  qint16 NZPBARCODE, NZPBARCODESIRINA, NZPBARCODEVISINA;
  qint16 GRAMNUVIS, EDOKMNUVIS;

  // DCFG: general
  QString DCFG_VER;
  qint32 DCFG_KOR;
  qint16 DCFG_PPAMP, DCFG_PPPTB;
  // DCFG: general ledger, VAT, income-and-expenditure book
  qint16 DCFG_FIN_RAV, DCFG_FIN_CURAC, DCFG_FIN_APDVK, DCFG_FIN_FOST_SORT;
  qint16 DCFG_FIN_UKOM, DCFG_FIN_UMJT, DCFG_FIN_UKAL, DCFG_FIN_UDEV, DCFG_FIN_CUKON, DCFG_FIN_POKSR;
  Currency DCFG_PDV_STOPA;
  qint16 DCFG_PDV_APRAC, DCFG_PDV_RACFINPDV, DCFG_PDV_AKPII;
  qint16 DCFG_KPI_BRBI, DCFG_KPI_UKON, DCFG_KPI_KPID;
  qint16 PDV_BRBI;  // loaded from DCFG_KPI_BRBI
  // DCFG: trade
  qint16 DCFG_TRG_IZRZAL, DCFG_TRG_NEGZAL, DCFG_TRG_PROMCIJUL, DCFG_TRG_PROMCIJIZ;
  qint16 DCFG_TRG_PART_ORDER, DCFG_TRG_DART_ORDER;
  qint16 DCFG_TRG_NA_MNUVIS, DCFG_TRG_PR_MNUVIS, DCFG_TRG_MAL_MNUVIS, DCFG_TRG_VEL_MNUVIS,
      DCFG_TRG_MAT_MNUVIS, DCFG_TRG_PRO_MNUVIS, DCFG_TRG_SER_MNUVIS, DCFG_TRG_OBR_MNUVIS;
  qint16 DCFG_TRG_AACIJ, DCFG_TRG_AUUC, DCFG_TRG_BRSIFADD_ART, DCFG_TRG_BRSIFADD, DCFG_TRG_BRDECMJE;
  qint16 DCFG_TRG_TIPSIFART, DCFG_TRG_TIPSIFPAR;
  qint32 DCFG_TRG_LENSIFART, DCFG_TRG_LENSIFPAR;
  qint32 DCFG_TRG_BACKCOLOR_KOL, DCFG_TRG_BACKCOLOR_NC, DCFG_TRG_BACKCOLOR_CBP,
      DCFG_TRG_BACKCOLOR_CSP;
  qint16 DCFG_TRG_PNP, DCFG_TRG_SIZE, DCFG_TRG_ATRIB, DCFG_TRG_PAKIRANJE, DCFG_TRG_KOMADI,
      DCFG_TRG_SERBROJ, DCFG_TRG_ADDEAN, DCFG_TRG_ADDKAT, DCFG_TRG_ADDVPS;
  qint16 DCFG_TRG_VPN, DCFG_TRG_DSR, DCFG_TRG_MSR, DCFG_TRG_VDCIJ, DCFG_TRG_VIM, DCFG_TRG_VCSP,
      DCFG_TRG_UNAZ, DCFG_TRG_UPPG, DCFG_TRG_UPICTURE, DCFG_TRG_USSR;
  qint16 DCFG_TRG_KOMISIJA, DCFG_TRG_KEUB, DCFG_TRG_INTOTP, DCFG_TRG_NABTOFIN, DCFG_TRG_PROTOFIN,
      DCFG_TRG_ISPTOFIN, DCFG_TRG_NAPLATARAC, DCFG_TRG_PRINTLOCK, DCFG_TRG_TRGFIN;
  qint16 DCFG_TRG_ART_SN, DCFG_TRG_PAR_SN, DCFG_TRG_PAR_LIM, DCFG_TRG_PAR_OIB, DCFG_TRG_ZUIAUPI,
      DCFG_TRG_ZIAKUA, DCFG_TRG_APRINT;
  QString DCFG_TRG_MAL_DEFJED, DCFG_TRG_MINSIFPAR, DCFG_TRG_MAXSIFPAR;
  QString DCFG_TRG_A01, DCFG_TRG_A02, DCFG_TRG_A03, DCFG_TRG_A04, DCFG_TRG_A05, DCFG_TRG_A06,
      DCFG_TRG_A07, DCFG_TRG_A08;
  // DCFG: point of sale
  qint16 DCFG_POS_POS;
  Currency DCFG_POS_DPS;
  qint16 DCFG_POS_UKOL, DCFG_POS_UCSP, DCFG_POS_AKFBL, DCFG_POS_BLR, DCFG_POS_OMSR, DCFG_POS_UPOZ;
  qint16 DCFG_POS_BT1, DCFG_POS_BT2, DCFG_POS_BT3, DCFG_POS_BT4;
  QString DCFG_POS_BT1CAP, DCFG_POS_BT2CAP, DCFG_POS_BT3CAP, DCFG_POS_BT4CAP;
  QString DCFG_POS_BTFONTNAME;
  qint16 DCFG_POS_BTFONTSIZE, DCFG_POS_BTFONTBOLD, DCFG_POS_BTSHOWPRICE;
  qint16 DCFG_POS_UNAZ, DCFG_POS_UVSP, DCFG_POS_UMSR, DCFG_POS_ZBAZ, DCFG_POS_ZRR1, DCFG_POS_ZOVB,
      DCFG_POS_ZOZB, DCFG_POS_ZIZRN, DCFG_POS_ZBZRN, DCFG_POS_IIVNR, DCFG_POS_IRRSART,
      DCFG_POS_OPNNZD, DCFG_POS_ZBNIR;
  QString DCFG_POS_KTFBL;
  // DCFG: fiscalisation
  qint16 DCFG_FIS_FIS, DCFG_FIS_CIS_MANUAL, DCFG_FIS_FIS20;
  QString DCFG_FIS_CIS_PURL, DCFG_FIS_CIS20_PURL;
  // DCFG: payroll, travel orders, service orders, payments
  qint16 DCFG_OD_NOP, DCFG_OD_ERV, DCFG_OD_AMR, DCFG_OD_UBP, DCFG_OD_NIRSNLP;
  qint16 DCFG_PN_OBRAZAC, DCFG_PN_RELACIJA, DCFG_PN_IRB;
  qint16 DCFG_SER_VNS;
  qint16 DCFG_NZP_IBAN;
  // DCFG: the responsible person and the taxpayer's address
  QString DCFG_OOSOBA_OIB, DCFG_OOSOBA_MBR, DCFG_OOSOBA_NAZ, DCFG_OOSOBA_ADR, DCFG_OOSOBA_IME,
      DCFG_OOSOBA_PRE, DCFG_OOSOBA_PTEL, DCFG_OOSOBA_STEL, DCFG_OOSOBA_EMAIL;
  QString DCFG_FIRMA_ULC, DCFG_FIRMA_KBR, DCFG_FIRMA_SIPU, DCFG_FIRMA_NIPU;

  // True when the credentials of the waste-register service are missing.
  bool SINKONTO_NOTSET;
};

// The session: the logged-in user and the settings of the open company.
struct Session {
  SessionUser user;
  SessionSettings settings;
};

// The catalogue of the settings: where each key or field is kept, its defaults and how a
// stored value converts. The login reads it to load SCFG and DCFG; Reset() to set defaults.
namespace session_catalogue {

// A member of the session settings or of the euro values.
using Target =
    std::variant<qint16 SessionSettings::*, qint32 SessionSettings::*, Currency SessionSettings::*,
                 QString SessionSettings::*, int EuroSession::*, QString EuroSession::*>;

// How an SCFG value converts.
enum class ScfgKind {
  Number,       // numeric start of the text, rounded half to even; 16-bit
  Number32,     // the same, 32-bit
  WholeNumber,  // the whole text must be a number; 16-bit
  Text,         // the text; a missing value is a failure
  TextOrEmpty,  // the text; a missing value is empty
};

struct ScfgKey {
  const char* name;
  ScfgKind kind;
  Target target;
  QVariant defaultValue;
  bool oneOrTwo = false;  // a value other than 1 or 2 reads as the default
};

// How a DCFG field reads a missing (Null) value and what a new row gets.
struct DcfgField {
  const char* name;
  Target target;
  QVariant newRowDefault;  // invalid: the type's own default (0, empty)
  QVariant missingValue;   // what a Null reads as
  bool writtenToNewRow = true;
  bool zeroIsMissing = false;   // a stored 0 reads as the missing value
  bool emptyIsMissing = false;  // a stored empty text reads as the missing value
};

const std::vector<ScfgKey>& ScfgKeys();
const std::vector<DcfgField>& DcfgFields();

// Stores a value of the member's type into the member.
void Assign(SessionSettings& s, EuroSession& euro, const Target& target, const QVariant& value);
QVariant Get(const SessionSettings& s, const EuroSession& euro, const Target& target);

// The SCFG conversion of a stored value; false for a conversion failure.
bool ConvertScfg(ScfgKind kind, const QVariant& stored, QVariant* out);

}  // namespace session_catalogue
