#include "core/session.h"
#include <QLocale>
#include <cmath>
#include <limits>
#include "core/eurosession.h"
#include "core/format.h"
#include "core/sy_util_val.h"

namespace session_catalogue {

namespace {

using S = SessionSettings;
using K = ScfgKind;

constexpr qint32 kWhite = 0xFFFFFF;  // red, green and blue 255

ScfgKey number(const char* name, qint16 S::*m, int def = 0) {
  return {name, K::Number, m, def};
}

DcfgField sw(const char* name, qint16 S::*m, int newRow = 0, int missing = 0) {
  return {name, m, newRow, missing};
}
DcfgField text(const char* name, QString S::*m, const QString& newRow = QString()) {
  return {name, m, newRow, QString()};
}

DcfgField notInNewRow(const char* name, QString S::*m) {
  DcfgField f = text(name, m);
  f.writtenToNewRow = false;
  return f;
}

template <typename T>
bool toWhole(double v, QVariant* out) {
  if (!std::isfinite(v)) return false;
  const double r = Round(v);
  if (r < double(std::numeric_limits<T>::min()) || r > double(std::numeric_limits<T>::max()))
    return false;
  *out = int(T(r));
  return true;
}

}  // namespace

const std::vector<ScfgKey>& ScfgKeys() {
  static const std::vector<ScfgKey> keys = [] {
    std::vector<ScfgKey> k = {
        number("TRANSMOD", &S::TRANSMOD),
        number("KVDATDIMG", &S::KVDATDIMG),
        number("KVDATDREG", &S::KVDATDREG),
        number("SYSLOG", &S::SYSLOG),
        number("ISPSORTDESC", &S::ISPSORTDESC),
        number("TRGEANONDOC", &S::TRGEANONDOC),
        number("TRGKATONDOC", &S::TRGKATONDOC),
        number("TRGLOKONDOC", &S::TRGLOKONDOC),
        number("TRGTEZONDOC", &S::TRGTEZONDOC),
        number("TRGPAKONDOC", &S::TRGPAKONDOC),
        number("TRGKOMONDOC", &S::TRGKOMONDOC),
        number("TRGKOLONDOC", &S::TRGKOLONDOC),
        number("TRGTXTONDOC", &S::TRGTXTONDOC),
        number("TRGPROSNC", &S::TRGPROSNC),
        number("TRGAONV", &S::TRGAONV),
        number("TRGUZDOKTIME", &S::TRGUZDOKTIME),
        number("TRGDOBNAR", &S::TRGDOBNAR),
        number("TRGADDARTGRU", &S::TRGADDARTGRU),
        number("TRGPESTICIDI", &S::TRGPESTICIDI),
        number("TRGLOT", &S::TRGLOT),
        number("TRGOTPAD", &S::TRGOTPAD),
        number("TRGVREZCIJ", &S::TRGVREZCIJ),
        number("TRGVNARCIJ", &S::TRGVNARCIJ),
        number("TRGPROCIJSLOART", &S::TRGPROCIJSLOART),
        number("TRGPROGDEFLABEL", &S::TRGPROGDEFLABEL),
        number("TRGPROFINKPR", &S::TRGPROFINKPR),
        number("TRGNEGRUC", &S::TRGNEGRUC, 2),
        {"TRGMAXLENSIFART", K::WholeNumber, &S::TRGMAXLENSIFART, 0},
        {"TRGARTCURDIRPIC", K::Text, &S::TRGARTCURDIRPIC, QString()},
        {"TRGBACKCOLORCSP2", K::Number32, &S::TRGBACKCOLORCSP2, kWhite},
        number("PARTISPDUGNARAC", &S::PARTISPDUGNARAC),
        number("PARTSHOWNEAKT", &S::PARTSHOWNEAKT),
        number("DARTSHOWNEAKT", &S::DARTSHOWNEAKT),
        number("DARTSHOWDCIJ", &S::DARTSHOWDCIJ),
        number("DARTEDEKRTXT", &S::DARTEDEKRTXT),
        {"EXPORTWEBART", K::Text, &S::EXPORTWEBART, QString()},
        {"EXPORTWEBPAR", K::Text, &S::EXPORTWEBPAR, QString()},
        number("TRGPOSOUVK", &S::TRGPOSOUVK, 1),
        number("POS_NAPGOT", &S::POS_NAPGOT),
        number("POS_NAPKAR", &S::POS_NAPKAR),
        number("POS_NAPCEK", &S::POS_NAPCEK),
        number("POS_NAPVIR", &S::POS_NAPVIR),
        number("POS_NAPOST", &S::POS_NAPOST),
        number("POS_KEUB", &S::POS_KEUB),
        number("POS_ZAKBEZSUMART", &S::POS_ZAKBEZSUMART),
        number("POS_NAPOJNICA", &S::POS_NAPOJNICA),
        number("POS_NEWDAY", &S::POS_NEWDAY),
        number("POS_MERIDOLA", &S::POS_MERIDOLA),
        {"POS_MERIDOLAPATH", K::TextOrEmpty, &S::POS_MERIDOLAPATH, QString()},
        number("FIS_CIS_SAVEXML", &S::FIS_CIS_SAVEXML),
        number("FIRMAMOJERACUN", &S::FIRMAMOJERACUN),
        number("FIRMAEPOSLOVANJE", &S::FIRMAEPOSLOVANJE),
        number("FIRMAFINAERACUN", &S::FIRMAFINAERACUN),
        number("FIRMAPOSTAERACUN", &S::FIRMAPOSTAERACUN),
        number("FIRMAEDITEL", &S::FIRMAEDITEL),
        number("FIRMAB2BERACUN", &S::FIRMAB2BERACUN),
        number("FIRMAARHIVERACUN", &S::FIRMAARHIVERACUN),
        number("FIRMAUTF8HRERACUN", &S::FIRMAUTF8HRERACUN),
        number("SINKDWSIND", &S::SINKDWSIND),
        number("SINKDNCIND", &S::SINKDNCIND),
        number("SINKDWCIND", &S::SINKDWCIND),
        number("FINFKP", &S::FINFKP),
        number("FINURNL", &S::FINURNL),
        number("FINFKON16", &S::FINFKON16),
        number("FINPDVPREOIBPDVK", &S::FINPDVPREOIBPDVK),
        number("FINPDVPPOM", &S::FINPDVPPOM),
        number("FINKPIRACONOPIS", &S::FINKPIRACONOPIS),
        number("FINIRAFINKPR", &S::FINIRAFINKPR),
        number("FINAKPII", &S::FINAKPII),
        number("PDVDATUMKNJIZENJA", &S::PDVDATUMKNJIZENJA, 1),
        number("ODOPUDZ", &S::ODOPUDZ),
        number("ODUBPRJ", &S::ODUBPRJ),
        number("ODUPPRJ", &S::ODUPPRJ),
        number("ODTRVD", &S::ODTRVD),
        number("ODJONNIRNP", &S::ODJONNIRNP),
        number("ODPPDJOPPD", &S::ODPPDJOPPD),
        number("ODNAKNON", &S::ODNAKNON, 1),
        number("PNOSTTUZINO", &S::PNOSTTUZINO),
        number("NZPBARCODE", &S::NZPBARCODE),
        number("NZPBARCODESIRINA", &S::NZPBARCODESIRINA, 3288),
        number("NZPBARCODEVISINA", &S::NZPBARCODEVISINA, 1096),
        number("GRAMNUVIS", &S::GRAMNUVIS),
        number("EDOKMNUVIS", &S::EDOKMNUVIS),
    };
    ScfgKey sort = number("ODDJESORT", &S::ODDJESORT, 1);
    sort.oneOrTwo = true;
    k.push_back(sort);
    return k;
  }();
  return keys;
}

const std::vector<DcfgField>& DcfgFields() {
  static const std::vector<DcfgField> fields = [] {
    std::vector<DcfgField> f = {
        {"DCFG_VER", &S::DCFG_VER, QStringLiteral("0.0.0"), QString()},
        {"DCFG_DRZ", &EuroSession::DCFG_DRZ, 1, 1, true, true},
        {"DCFG_KOR", &S::DCFG_KOR, 0, 0},
        {"DCFG_VAL", &EuroSession::DCFG_VAL, QStringLiteral("EUR"), QStringLiteral("KN"), true,
         false, true},
        sw("DCFG_PPAMP", &S::DCFG_PPAMP, 1, 1),
        sw("DCFG_PPPTB", &S::DCFG_PPPTB, 1, 1),
        sw("DCFG_FIN_RAV", &S::DCFG_FIN_RAV, 1, 1),
        sw("DCFG_FIN_CURAC", &S::DCFG_FIN_CURAC, 1, 1),
        sw("DCFG_FIN_APDVK", &S::DCFG_FIN_APDVK, 1, 1),
        {"DCFG_FIN_FOST_SORT", &S::DCFG_FIN_FOST_SORT, 1, 1, true, true},
        sw("DCFG_FIN_UKOM", &S::DCFG_FIN_UKOM),
        sw("DCFG_FIN_UMJT", &S::DCFG_FIN_UMJT),
        sw("DCFG_FIN_UKAL", &S::DCFG_FIN_UKAL),
        sw("DCFG_FIN_UDEV", &S::DCFG_FIN_UDEV),
        sw("DCFG_FIN_CUKON", &S::DCFG_FIN_CUKON),
        sw("DCFG_FIN_POKSR", &S::DCFG_FIN_POKSR),
        {"DCFG_PDV_STOPA", &S::DCFG_PDV_STOPA, QVariant::fromValue(Currency::fromInt(25)),
         QVariant::fromValue(Currency::fromInt(23))},
        sw("DCFG_PDV_APRAC", &S::DCFG_PDV_APRAC, 0, 1),
        sw("DCFG_PDV_RACFINPDV", &S::DCFG_PDV_RACFINPDV, 1, 1),
        // The new-row default depends on the company's VAT system: Reset() sets it.
        sw("DCFG_PDV_AKPII", &S::DCFG_PDV_AKPII, 0, 1),
        sw("DCFG_KPI_BRBI", &S::DCFG_KPI_BRBI),
        sw("DCFG_KPI_UKON", &S::DCFG_KPI_UKON),
        sw("DCFG_KPI_KPID", &S::DCFG_KPI_KPID),
        sw("DCFG_TRG_IZRZAL", &S::DCFG_TRG_IZRZAL, 2, 2),
        sw("DCFG_TRG_NEGZAL", &S::DCFG_TRG_NEGZAL, 2, 2),
        sw("DCFG_TRG_PROMCIJUL", &S::DCFG_TRG_PROMCIJUL, 2, 2),
        sw("DCFG_TRG_PROMCIJIZ", &S::DCFG_TRG_PROMCIJIZ, 2, 2),
        sw("DCFG_TRG_PART_ORDER", &S::DCFG_TRG_PART_ORDER, 2, 2),
        sw("DCFG_TRG_DART_ORDER", &S::DCFG_TRG_DART_ORDER, 2, 2),
        sw("DCFG_TRG_NA_MNUVIS", &S::DCFG_TRG_NA_MNUVIS, 1, 1),
        sw("DCFG_TRG_PR_MNUVIS", &S::DCFG_TRG_PR_MNUVIS, 1, 1),
        sw("DCFG_TRG_MAL_MNUVIS", &S::DCFG_TRG_MAL_MNUVIS, 1, 1),
        sw("DCFG_TRG_VEL_MNUVIS", &S::DCFG_TRG_VEL_MNUVIS, 1, 1),
        sw("DCFG_TRG_MAT_MNUVIS", &S::DCFG_TRG_MAT_MNUVIS, 0, 1),
        sw("DCFG_TRG_PRO_MNUVIS", &S::DCFG_TRG_PRO_MNUVIS),
        sw("DCFG_TRG_SER_MNUVIS", &S::DCFG_TRG_SER_MNUVIS),
        sw("DCFG_TRG_OBR_MNUVIS", &S::DCFG_TRG_OBR_MNUVIS),
        sw("DCFG_TRG_AACIJ", &S::DCFG_TRG_AACIJ, 1, 1),
        sw("DCFG_TRG_AUUC", &S::DCFG_TRG_AUUC, 1, 1),
        sw("DCFG_TRG_BRSIFADD_ART", &S::DCFG_TRG_BRSIFADD_ART, 1, 0),
        sw("DCFG_TRG_BRSIFADD", &S::DCFG_TRG_BRSIFADD, 1, 1),
        sw("DCFG_TRG_BRDECMJE", &S::DCFG_TRG_BRDECMJE, 4, 4),
        sw("DCFG_TRG_TIPSIFART", &S::DCFG_TRG_TIPSIFART, 1, 1),
        sw("DCFG_TRG_TIPSIFPAR", &S::DCFG_TRG_TIPSIFPAR, 1, 1),
        {"DCFG_TRG_LENSIFART", &S::DCFG_TRG_LENSIFART, 0, 0},
        {"DCFG_TRG_LENSIFPAR", &S::DCFG_TRG_LENSIFPAR, 0, 0},
        {"DCFG_TRG_BACKCOLOR_KOL", &S::DCFG_TRG_BACKCOLOR_KOL, kWhite, kWhite},
        {"DCFG_TRG_BACKCOLOR_NC", &S::DCFG_TRG_BACKCOLOR_NC, kWhite, kWhite},
        {"DCFG_TRG_BACKCOLOR_CBP", &S::DCFG_TRG_BACKCOLOR_CBP, kWhite, kWhite},
        {"DCFG_TRG_BACKCOLOR_CSP", &S::DCFG_TRG_BACKCOLOR_CSP, kWhite, kWhite},
        sw("DCFG_TRG_PNP", &S::DCFG_TRG_PNP),
        sw("DCFG_TRG_SIZE", &S::DCFG_TRG_SIZE),
        sw("DCFG_TRG_ATRIB", &S::DCFG_TRG_ATRIB),
        sw("DCFG_TRG_PAKIRANJE", &S::DCFG_TRG_PAKIRANJE),
        sw("DCFG_TRG_KOMADI", &S::DCFG_TRG_KOMADI),
        sw("DCFG_TRG_SERBROJ", &S::DCFG_TRG_SERBROJ),
        sw("DCFG_TRG_ADDEAN", &S::DCFG_TRG_ADDEAN),
        sw("DCFG_TRG_ADDKAT", &S::DCFG_TRG_ADDKAT),
        sw("DCFG_TRG_ADDVPS", &S::DCFG_TRG_ADDVPS),
        sw("DCFG_TRG_VPN", &S::DCFG_TRG_VPN),
        sw("DCFG_TRG_DSR", &S::DCFG_TRG_DSR),
        sw("DCFG_TRG_MSR", &S::DCFG_TRG_MSR),
        sw("DCFG_TRG_VDCIJ", &S::DCFG_TRG_VDCIJ),
        sw("DCFG_TRG_VIM", &S::DCFG_TRG_VIM),
        sw("DCFG_TRG_VCSP", &S::DCFG_TRG_VCSP),
        sw("DCFG_TRG_UNAZ", &S::DCFG_TRG_UNAZ),
        sw("DCFG_TRG_UPPG", &S::DCFG_TRG_UPPG),
        sw("DCFG_TRG_UPICTURE", &S::DCFG_TRG_UPICTURE),
        sw("DCFG_TRG_USSR", &S::DCFG_TRG_USSR),
        sw("DCFG_TRG_KOMISIJA", &S::DCFG_TRG_KOMISIJA),
        sw("DCFG_TRG_KEUB", &S::DCFG_TRG_KEUB),
        sw("DCFG_TRG_INTOTP", &S::DCFG_TRG_INTOTP),
        sw("DCFG_TRG_NABTOFIN", &S::DCFG_TRG_NABTOFIN),
        sw("DCFG_TRG_PROTOFIN", &S::DCFG_TRG_PROTOFIN),
        sw("DCFG_TRG_ISPTOFIN", &S::DCFG_TRG_ISPTOFIN),
        sw("DCFG_TRG_NAPLATARAC", &S::DCFG_TRG_NAPLATARAC),
        sw("DCFG_TRG_PRINTLOCK", &S::DCFG_TRG_PRINTLOCK),
        sw("DCFG_TRG_TRGFIN", &S::DCFG_TRG_TRGFIN),
        sw("DCFG_TRG_ART_SN", &S::DCFG_TRG_ART_SN),
        sw("DCFG_TRG_PAR_SN", &S::DCFG_TRG_PAR_SN),
        sw("DCFG_TRG_PAR_LIM", &S::DCFG_TRG_PAR_LIM),
        sw("DCFG_TRG_PAR_OIB", &S::DCFG_TRG_PAR_OIB),
        sw("DCFG_TRG_ZUIAUPI", &S::DCFG_TRG_ZUIAUPI),
        sw("DCFG_TRG_ZIAKUA", &S::DCFG_TRG_ZIAKUA),
        sw("DCFG_TRG_APRINT", &S::DCFG_TRG_APRINT),
        text("DCFG_TRG_MAL_DEFJED", &S::DCFG_TRG_MAL_DEFJED),
        text("DCFG_TRG_MINSIFPAR", &S::DCFG_TRG_MINSIFPAR),
        text("DCFG_TRG_MAXSIFPAR", &S::DCFG_TRG_MAXSIFPAR),
        text("DCFG_TRG_A01", &S::DCFG_TRG_A01),
        text("DCFG_TRG_A02", &S::DCFG_TRG_A02),
        text("DCFG_TRG_A03", &S::DCFG_TRG_A03),
        text("DCFG_TRG_A04", &S::DCFG_TRG_A04),
        text("DCFG_TRG_A05", &S::DCFG_TRG_A05),
        text("DCFG_TRG_A06", &S::DCFG_TRG_A06),
        text("DCFG_TRG_A07", &S::DCFG_TRG_A07),
        text("DCFG_TRG_A08", &S::DCFG_TRG_A08),
        sw("DCFG_POS_POS", &S::DCFG_POS_POS),
        {"DCFG_POS_DPS", &S::DCFG_POS_DPS, QVariant::fromValue(Currency()),
         QVariant::fromValue(Currency())},
        sw("DCFG_POS_UKOL", &S::DCFG_POS_UKOL, 1, 0),
        sw("DCFG_POS_UCSP", &S::DCFG_POS_UCSP, 1, 0),
        sw("DCFG_POS_AKFBL", &S::DCFG_POS_AKFBL),
        sw("DCFG_POS_BLR", &S::DCFG_POS_BLR),
        sw("DCFG_POS_OMSR", &S::DCFG_POS_OMSR),
        sw("DCFG_POS_UPOZ", &S::DCFG_POS_UPOZ),
        sw("DCFG_POS_BT1", &S::DCFG_POS_BT1, 1, 1),
        sw("DCFG_POS_BT2", &S::DCFG_POS_BT2, 1, 1),
        sw("DCFG_POS_BT3", &S::DCFG_POS_BT3, 1, 1),
        sw("DCFG_POS_BT4", &S::DCFG_POS_BT4, 1, 1),
        text("DCFG_POS_BT1CAP", &S::DCFG_POS_BT1CAP, QStringLiteral("Brze tipke(1)")),
        text("DCFG_POS_BT2CAP", &S::DCFG_POS_BT2CAP, QStringLiteral("Brze tipke(2)")),
        text("DCFG_POS_BT3CAP", &S::DCFG_POS_BT3CAP, QStringLiteral("Brze tipke(3)")),
        text("DCFG_POS_BT4CAP", &S::DCFG_POS_BT4CAP, QStringLiteral("Brze tipke(4)")),
        {"DCFG_POS_BTFONTNAME", &S::DCFG_POS_BTFONTNAME, QStringLiteral("Tahoma"),
         QStringLiteral("Tahoma"), true, false, true},
        sw("DCFG_POS_BTFONTSIZE", &S::DCFG_POS_BTFONTSIZE, 10, 10),
        sw("DCFG_POS_BTFONTBOLD", &S::DCFG_POS_BTFONTBOLD),
        sw("DCFG_POS_BTSHOWPRICE", &S::DCFG_POS_BTSHOWPRICE),
        sw("DCFG_POS_UNAZ", &S::DCFG_POS_UNAZ),
        sw("DCFG_POS_UVSP", &S::DCFG_POS_UVSP),
        sw("DCFG_POS_UMSR", &S::DCFG_POS_UMSR),
        sw("DCFG_POS_ZBAZ", &S::DCFG_POS_ZBAZ),
        sw("DCFG_POS_ZRR1", &S::DCFG_POS_ZRR1),
        sw("DCFG_POS_ZOVB", &S::DCFG_POS_ZOVB),
        sw("DCFG_POS_ZOZB", &S::DCFG_POS_ZOZB),
        sw("DCFG_POS_ZIZRN", &S::DCFG_POS_ZIZRN),
        sw("DCFG_POS_ZBZRN", &S::DCFG_POS_ZBZRN),
        sw("DCFG_POS_IIVNR", &S::DCFG_POS_IIVNR),
        sw("DCFG_POS_IRRSART", &S::DCFG_POS_IRRSART),
        sw("DCFG_POS_OPNNZD", &S::DCFG_POS_OPNNZD),
        sw("DCFG_POS_ZBNIR", &S::DCFG_POS_ZBNIR),
        text("DCFG_POS_KTFBL", &S::DCFG_POS_KTFBL),
        sw("DCFG_FIS_FIS", &S::DCFG_FIS_FIS),
        sw("DCFG_FIS_CIS_MANUAL", &S::DCFG_FIS_CIS_MANUAL),
        sw("DCFG_FIS_FIS20", &S::DCFG_FIS_FIS20),
        text("DCFG_FIS_CIS_PURL", &S::DCFG_FIS_CIS_PURL),
        text("DCFG_FIS_CIS20_PURL", &S::DCFG_FIS_CIS20_PURL),
        sw("DCFG_OD_NOP", &S::DCFG_OD_NOP, 1, 0),
        sw("DCFG_OD_ERV", &S::DCFG_OD_ERV, 1, 1),
        sw("DCFG_OD_AMR", &S::DCFG_OD_AMR),
        sw("DCFG_OD_UBP", &S::DCFG_OD_UBP),
        sw("DCFG_OD_NIRSNLP", &S::DCFG_OD_NIRSNLP),
        sw("DCFG_PN_OBRAZAC", &S::DCFG_PN_OBRAZAC, 1, 1),
        sw("DCFG_PN_RELACIJA", &S::DCFG_PN_RELACIJA, 2, 2),
        sw("DCFG_PN_IRB", &S::DCFG_PN_IRB, 1, 1),
        {"DCFG_SER_VNS", &S::DCFG_SER_VNS, 1, 1, false},
        sw("DCFG_NZP_IBAN", &S::DCFG_NZP_IBAN, 1, 1),
        text("DCFG_OOSOBA_OIB", &S::DCFG_OOSOBA_OIB),
        text("DCFG_OOSOBA_MBR", &S::DCFG_OOSOBA_MBR),
        text("DCFG_OOSOBA_NAZ", &S::DCFG_OOSOBA_NAZ),
        text("DCFG_OOSOBA_ADR", &S::DCFG_OOSOBA_ADR),
        text("DCFG_OOSOBA_IME", &S::DCFG_OOSOBA_IME),
        text("DCFG_OOSOBA_PRE", &S::DCFG_OOSOBA_PRE),
        text("DCFG_OOSOBA_PTEL", &S::DCFG_OOSOBA_PTEL),
        text("DCFG_OOSOBA_STEL", &S::DCFG_OOSOBA_STEL),
        text("DCFG_OOSOBA_EMAIL", &S::DCFG_OOSOBA_EMAIL),
        notInNewRow("DCFG_FIRMA_ULC", &S::DCFG_FIRMA_ULC),
        notInNewRow("DCFG_FIRMA_KBR", &S::DCFG_FIRMA_KBR),
        notInNewRow("DCFG_FIRMA_SIPU", &S::DCFG_FIRMA_SIPU),
        notInNewRow("DCFG_FIRMA_NIPU", &S::DCFG_FIRMA_NIPU),
    };
    return f;
  }();
  return fields;
}

void Assign(SessionSettings& s, EuroSession& euro, const Target& target, const QVariant& value) {
  std::visit(
      [&](auto m) {
        using M = decltype(m);
        if constexpr (std::is_same_v<M, qint16 S::*>)
          s.*m = qint16(value.toInt());
        else if constexpr (std::is_same_v<M, qint32 S::*>)
          s.*m = qint32(value.toInt());
        else if constexpr (std::is_same_v<M, Currency S::*>)
          s.*m = value.value<Currency>();
        else if constexpr (std::is_same_v<M, QString S::*>)
          s.*m = value.toString();
        else if constexpr (std::is_same_v<M, int EuroSession::*>)
          euro.*m = value.toInt();
        else
          euro.*m = value.toString();
      },
      target);
}

QVariant Get(const SessionSettings& s, const EuroSession& euro, const Target& target) {
  return std::visit(
      [&](auto m) -> QVariant {
        using M = decltype(m);
        if constexpr (std::is_same_v<M, Currency S::*>)
          return QVariant::fromValue(s.*m);
        else if constexpr (std::is_same_v<M, qint16 S::*> || std::is_same_v<M, qint32 S::*>)
          return int(s.*m);
        else if constexpr (std::is_same_v<M, QString S::*>)
          return s.*m;
        else
          return QVariant(euro.*m);
      },
      target);
}

bool ConvertScfg(ScfgKind kind, const QVariant& stored, QVariant* out) {
  if (!stored.isValid() || stored.isNull()) {
    if (kind != K::TextOrEmpty) return false;
    *out = QString();
    return true;
  }
  const QString t = stored.toString();
  switch (kind) {
    case K::Text:
    case K::TextOrEmpty:
      *out = t;
      return true;
    case K::Number:
      return toWhole<qint16>(sy_util::Val(t), out);
    case K::Number32:
      return toWhole<qint32>(sy_util::Val(t), out);
    case K::WholeNumber: {
      bool ok = false;
      const double v = QLocale::c().toDouble(t.trimmed(), &ok);
      return ok && toWhole<qint16>(v, out);
    }
  }
  return false;
}

}  // namespace session_catalogue

SessionSettings::SessionSettings() {
  Reset();
}

void SessionSettings::Reset(const QString& companyOrac, EuroSession* euro) {
  using namespace session_catalogue;
  EuroSession scratch;
  EuroSession& e = euro ? *euro : scratch;
  for (const ScfgKey& k : ScfgKeys()) Assign(*this, e, k.target, k.defaultValue);
  for (const DcfgField& f : DcfgFields()) {
    QVariant v = f.newRowDefault;
    if (!v.isValid()) v = std::holds_alternative<QString S::*>(f.target) ? QVariant(QString()) : 0;
    Assign(*this, e, f.target, v);
  }
  DCFG_PDV_AKPII = companyOrac == QLatin1String("2") ? 1 : 0;
  PDV_BRBI = DCFG_KPI_BRBI;
  SINKONTO_NOTSET = false;
  if (euro) {
    const EuroSession fresh;
    euro->PERIODINDEURO = fresh.PERIODINDEURO;
    euro->DATUMINDEURO = fresh.DATUMINDEURO;
    euro->FIXTECAJEURO = fresh.FIXTECAJEURO;
  }
}
