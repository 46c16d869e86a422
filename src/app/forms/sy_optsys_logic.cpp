#include "app/forms/sy_optsys_logic.h"

#include "app/companyopening.h"
#include "company/dbfirstrow.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/currency.h"
#include "core/format.h"
#include "schema/sy_table_init.h"

namespace sy_optsys_logic {

namespace {

using session_catalogue::Target;

const QString kModule = QStringLiteral("sy_optsys");
const QString kChartOn = QStringLiteral("FINFKON16_ON");

// The settings of the session catalogue by name.
const QHash<QString, Target>& targets() {
  static const QHash<QString, Target> t = [] {
    QHash<QString, Target> h;
    for (const auto& k : session_catalogue::ScfgKeys())
      h.insert(QString::fromLatin1(k.name), k.target);
    for (const auto& f : session_catalogue::DcfgFields())
      h.insert(QString::fromLatin1(f.name), f.target);
    return h;
  }();
  return t;
}

// The names of both write lists, each once.
QStringList allNames() {
  QStringList names = ScfgWriteOrder();
  for (const QString& c : DcfgWriteOrder())
    if (!names.contains(c)) names << c;
  return names;
}

int num(const Values& v, const char* name) {
  return v.value(QLatin1String(name)).toInt();
}

}  // namespace

const QStringList& ScfgWriteOrder() {
  static const QStringList keys =
      QStringLiteral(
          "FINFKP ISPSORTDESC TRGEANONDOC TRGKATONDOC TRGTXTONDOC TRGLOKONDOC TRGTEZONDOC "
          "TRGPAKONDOC TRGKOMONDOC TRGKOLONDOC TRGPROSNC TRGAONV TRGUZDOKTIME TRGPROGDEFLABEL "
          "FIS_CIS_SAVEXML POS_KEUB POS_NEWDAY POS_NAPGOT POS_NAPKAR POS_NAPCEK POS_NAPVIR "
          "POS_NAPOST "
          "POS_ZAKBEZSUMART POS_NAPOJNICA POS_MERIDOLA POS_MERIDOLAPATH NZPBARCODE "
          "NZPBARCODESIRINA "
          "NZPBARCODEVISINA ODOPUDZ ODUBPRJ ODUPPRJ ODTRVD TRGADDARTGRU TRANSMOD KVDATDIMG "
          "KVDATDREG "
          "PERIODINDEURO DATUMINDEURO FIXTECAJEURO CHECKTABLEEXIST FINURNL TRGMAXLENSIFART "
          "FINFKON16 "
          "ODDJESORT ODNAKNON TRGDOBNAR TRGPESTICIDI TRGLOT TRGOTPAD PARTISPDUGNARAC PARTSHOWNEAKT "
          "DARTSHOWNEAKT DARTEDEKRTXT DARTSHOWDCIJ ODJONNIRNP ODPPDJOPPD TRGARTCURDIRPIC "
          "FINPDVPREOIBPDVK FINPDVPPOM FINKPIRACONOPIS FINIRAFINKPR TRGPROFINKPR TRGBACKCOLORCSP2 "
          "TRGPOSOUVK PNOSTTUZINO TRGNEGRUC GRAMNUVIS EDOKMNUVIS TRGVREZCIJ TRGVNARCIJ "
          "TRGPROCIJSLOART "
          "SYSLOG FINAKPII PDVDATUMKNJIZENJA")
          .split(QLatin1Char(' '));
  return keys;
}

const QStringList& DcfgWriteOrder() {
  static const QStringList columns =
      QStringLiteral(
          "DCFG_DRZ DCFG_VAL DCFG_KOR DCFG_PPAMP DCFG_PPPTB DCFG_FIN_RAV DCFG_FIN_UKOM "
          "DCFG_FIN_UMJT "
          "DCFG_FIN_UKAL DCFG_FIN_UDEV DCFG_FIN_CUKON DCFG_FIN_CURAC DCFG_FIN_POKSR DCFG_FIN_APDVK "
          "DCFG_FIN_FOST_SORT DCFG_PDV_STOPA DCFG_PDV_APRAC DCFG_PDV_RACFINPDV DCFG_PDV_AKPII "
          "DCFG_KPI_UKON DCFG_KPI_KPID DCFG_KPI_BRBI DCFG_TRG_IZRZAL DCFG_TRG_NEGZAL "
          "DCFG_TRG_PROMCIJUL DCFG_TRG_PROMCIJIZ DCFG_TRG_MAL_DEFJED DCFG_TRG_PART_ORDER "
          "DCFG_TRG_DART_ORDER DCFG_TRG_OBR_MNUVIS DCFG_TRG_NA_MNUVIS DCFG_TRG_PR_MNUVIS "
          "DCFG_TRG_KOMISIJA DCFG_TRG_PRO_MNUVIS DCFG_TRG_SER_MNUVIS DCFG_TRG_MAL_MNUVIS "
          "DCFG_TRG_MAT_MNUVIS DCFG_TRG_VEL_MNUVIS DCFG_TRG_SIZE DCFG_TRG_ATRIB DCFG_TRG_PAKIRANJE "
          "DCFG_TRG_KOMADI DCFG_TRG_SERBROJ DCFG_TRG_ADDEAN DCFG_TRG_ADDKAT DCFG_TRG_ADDVPS "
          "DCFG_TRG_VPN DCFG_TRG_PNP DCFG_TRG_DSR DCFG_TRG_MSR DCFG_TRG_AACIJ DCFG_TRG_VDCIJ "
          "DCFG_TRG_AUUC DCFG_TRG_BRSIFADD_ART DCFG_TRG_VIM DCFG_TRG_VCSP DCFG_TRG_BRDECMJE "
          "DCFG_TRG_UNAZ DCFG_TRG_UPPG DCFG_TRG_UPICTURE DCFG_TRG_USSR DCFG_TRG_KEUB "
          "DCFG_TRG_INTOTP "
          "DCFG_TRG_NABTOFIN DCFG_TRG_PROTOFIN DCFG_TRG_ISPTOFIN DCFG_TRG_NAPLATARAC "
          "DCFG_TRG_PRINTLOCK DCFG_TRG_TRGFIN DCFG_TRG_TIPSIFART DCFG_TRG_LENSIFART "
          "DCFG_TRG_TIPSIFPAR DCFG_TRG_LENSIFPAR DCFG_TRG_MINSIFPAR DCFG_TRG_MAXSIFPAR "
          "DCFG_TRG_BRSIFADD DCFG_TRG_ART_SN DCFG_TRG_PAR_SN DCFG_TRG_PAR_LIM DCFG_TRG_PAR_OIB "
          "DCFG_TRG_ZUIAUPI DCFG_TRG_ZIAKUA DCFG_TRG_BACKCOLOR_KOL DCFG_TRG_BACKCOLOR_NC "
          "DCFG_TRG_BACKCOLOR_CBP DCFG_TRG_BACKCOLOR_CSP DCFG_TRG_APRINT DCFG_TRG_A01 DCFG_TRG_A02 "
          "DCFG_TRG_A03 DCFG_TRG_A04 DCFG_TRG_A05 DCFG_TRG_A06 DCFG_TRG_A07 DCFG_TRG_A08 "
          "DCFG_POS_POS DCFG_POS_BLR DCFG_POS_DPS DCFG_POS_UPOZ DCFG_POS_UNAZ DCFG_POS_UKOL "
          "DCFG_POS_UCSP DCFG_POS_UVSP DCFG_POS_UMSR DCFG_POS_OMSR DCFG_POS_AKFBL DCFG_POS_KTFBL "
          "DCFG_POS_ZBAZ DCFG_POS_ZRR1 DCFG_POS_ZOVB DCFG_POS_ZOZB DCFG_POS_ZIZRN DCFG_POS_ZBZRN "
          "DCFG_POS_IIVNR DCFG_POS_IRRSART DCFG_POS_OPNNZD DCFG_POS_BT1 DCFG_POS_BT1CAP "
          "DCFG_POS_BT2 "
          "DCFG_POS_BT2CAP DCFG_POS_BT3 DCFG_POS_BT3CAP DCFG_POS_BT4 DCFG_POS_BT4CAP "
          "DCFG_POS_ZBNIR "
          "DCFG_POS_BTFONTNAME DCFG_POS_BTFONTSIZE DCFG_POS_BTFONTBOLD DCFG_POS_BTSHOWPRICE "
          "DCFG_FIS_FIS DCFG_FIS_CIS_MANUAL DCFG_OD_NOP DCFG_OD_UBP DCFG_OD_AMR DCFG_OD_NIRSNLP "
          "DCFG_OD_ERV DCFG_PN_RELACIJA DCFG_PN_OBRAZAC DCFG_PN_IRB DCFG_SER_VNS DCFG_NZP_IBAN")
          .split(QLatin1Char(' '));
  return columns;
}

Values FromSession() {
  const AppContext& a = app();
  Values v;
  for (const QString& name : allNames()) {
    const auto t = targets().constFind(name);
    if (t != targets().constEnd())
      v.insert(name, session_catalogue::Get(a.session.settings, a.euro, *t));
  }
  v.insert(QStringLiteral("CHECKTABLEEXIST"), a.CheckTableExist);
  v.insert(QStringLiteral("PERIODINDEURO"), a.euro.PERIODINDEURO);
  v.insert(QStringLiteral("DATUMINDEURO"), a.euro.DATUMINDEURO);
  v.insert(QStringLiteral("FIXTECAJEURO"), a.euro.FIXTECAJEURO);
  v.insert(kChartOn, a.session.settings.FINFKON16 >= 2017 ? 1 : 0);
  return v;
}

QString Check(const Values& v) {
  if (num(v, "DCFG_TRG_PAKIRANJE") == 1 && num(v, "DCFG_TRG_KOMADI") == 1)
    return QStringLiteral(
        "Program ne dozvoljava istovremeno vođenje dodatnih podataka za PAKIRANJA I KOMADE.\n"
        "Isključite jednu ili obje opcije!\n");
  const int country = num(v, "DCFG_DRZ");
  const int kind = num(v, "DCFG_POS_POS");
  if (country == 2 && kind == 2)
    return QStringLiteral(
        "Općenito->Država = Bosna i Hercegovina, Robno->Pos->Vrsta blagajne može biti 0 ili 1");
  if (country < 2 || country > 6) {
    if (kind == 2 && num(v, "DCFG_POS_BLR") != 1)
      return QStringLiteral(
          "Općenito->Država = Hrvatska, Robno->Pos->Vrsta blagajne = 2, Robno->Pos->Redni brojevi "
          "računa mara biti izabrano 1-na nivou godine");
    if (kind != 0 && kind != 2)
      return QStringLiteral(
          "Općenito->Država = Hrvatska, Robno->Pos->Vrsta blagajne može biti 0 ili 2");
  }
  if (v.value(kChartOn).toInt() == 1 && num(v, "FINFKON16") < 2017)
    return QStringLiteral(
        "Financijsko = Godina od koje se primjenjuje novi kontni plan može biti 2017 ili veća.");
  return {};
}

void ApplyFiscalRule(Values& v) {
  const QString fis = QStringLiteral("DCFG_FIS_FIS");
  const QString pos = QStringLiteral("DCFG_POS_POS");
  const int kind = v.value(pos).toInt();
  const int sw = v.value(fis).toInt();
  const bool on = sw == 1 || sw == 2;
  if (kind == 1 && on)
    v.insert(fis, 0);
  else if (kind == 2 && !on)
    v.insert(fis, 1);
  else if (kind == 0 && on)
    v.insert(pos, 2);
}

QString ScfgText(const QString& key, const Values& v) {
  const QVariant value = v.value(key);
  if (key == QLatin1String("POS_MERIDOLAPATH") || key == QLatin1String("TRGARTCURDIRPIC"))
    return value.toString();
  if (key == QLatin1String("DATUMINDEURO")) return value.toString().trimmed();
  if (key == QLatin1String("FIXTECAJEURO"))
    return QString::number(qint64(Round(value.toDouble() * 100000.0)));
  return QString::number(value.toLongLong());
}

bool ScfgWrite(DbConnection& conn, const QString& key, const QString& value) {
  const DbFirstRow r = QueryFirstRow(
      conn, QStringLiteral("SELECT SCFG_VALUE FROM SCFG WHERE SCFG_SIFRA = ?"), {key});
  if (!r.ok()) return false;
  if (!r.found())
    return conn.exec(QStringLiteral("INSERT INTO SCFG (SCFG_SIFRA, SCFG_VALUE) VALUES (?, ?)"),
                     {key.toUpper(), value});
  // Texts are stored without trailing blanks.
  QString stored = r.value(0).toString();
  QString wanted = value;
  while (wanted.endsWith(QLatin1Char(' '))) wanted.chop(1);
  if (stored == wanted) return true;
  return conn.exec(QStringLiteral("UPDATE SCFG SET SCFG_VALUE = ? WHERE SCFG_SIFRA = ?"),
                   {value, key});
}

bool Write(SyLibClsDataBase& db, const Values& v) {
  DbConnection& c = db.Connection();
  // Reported after the rollback, so no lock outlives the message; the engine's own text goes
  // to the error log only.
  sy_table_init::HeldReports fillerReports;
  bool filled = true;
  QString error;
  int number = 0;
  {
    DbTransaction tx(c);
    const auto write = [&] {
      if (!tx.ok()) return false;
      for (const QString& key : ScfgWriteOrder())
        if (!ScfgWrite(c, key, ScfgText(key, v))) return false;
      const DbFirstRow count = QueryFirstRow(c, QStringLiteral("SELECT COUNT(*) FROM DCFG"));
      if (!count.found()) return false;
      if (count.value(0).toLongLong() == 0 && !sy_table_init::InitDCFG(db)) {
        filled = false;  // the filler has its own report
        return false;
      }
      QStringList sets;
      QVariantList params;
      for (const QString& col : DcfgWriteOrder()) {
        sets << col + QStringLiteral(" = ?");
        params << v.value(col);
      }
      // The settings table holds a single row.
      return c.exec(QStringLiteral("UPDATE DCFG SET ") + sets.join(QStringLiteral(", ")), params) &&
             tx.commit();
    };
    if (!write() && filled) {
      error = c.lastError();
      number = c.lastErrorNumber();
      if (error.isEmpty()) error = QStringLiteral("Upis postavki nije uspio.");
    }
  }
  fillerReports.Release();
  if (!filled) return false;
  if (error.isEmpty()) return true;
  app().err.Log(number, error, kModule, QStringLiteral("cmdURedu_Click"), kModule, false);
  app().msg.MsgBox(QStringLiteral("Postavke nisu spremljene u bazu podataka.\n\nOpis greške "
                                  "zapisan je u dnevnik grešaka (ERRORLOG.TXT)."),
                   SyLibClsMsg::Exclamation, app().appTitle);
  return false;
}

void ToSession(const Values& v) {
  AppContext& a = app();
  for (auto it = v.constBegin(); it != v.constEnd(); ++it) {
    const auto t = targets().constFind(it.key());
    if (t != targets().constEnd())
      session_catalogue::Assign(a.session.settings, a.euro, *t, it.value());
  }
  a.session.settings.PDV_BRBI = a.session.settings.DCFG_KPI_BRBI;
  a.CheckTableExist = v.value(QStringLiteral("CHECKTABLEEXIST")).toInt();
  a.euro.PERIODINDEURO = v.value(QStringLiteral("PERIODINDEURO")).toInt();
  a.euro.DATUMINDEURO = v.value(QStringLiteral("DATUMINDEURO")).toString();
  a.euro.FIXTECAJEURO = v.value(QStringLiteral("FIXTECAJEURO")).toDouble();
}

bool OpenSideDatabase(SyLibClsDataBase& side, const SyLibClsDataBase& company,
                      const QString& suffix) {
  shell_company::SetUpSideDatabase(side, company, suffix);
  return side.Connection_Open();
}

int ChartYearProposal(const QString& businessYear) {
  const int y = businessYear.toInt();
  return y <= 2017 ? 2017 : y;
}

QString CountryCurrency(int country) {
  switch (country) {
    case 2:
      return QStringLiteral("KM");
    case 4:
      return QStringLiteral("DKK");
    case 5:
      return QStringLiteral("SEK");
    default:
      return QStringLiteral("EUR");
  }
}

QString HelpText(int index) {
  static const char* const lines[] = {
      "program ĆE automatski preračunati prihode da se dobije definirana bruto/neto plaća.",
      "program ĆE automatski izračunati koeficijent za minuli rad (za svaku godinu 0,5) na "
      "temelju\nukupnog radnog staža (staž prije i nakon zaposlenja) koji je definiran u podacima "
      "o djelatniku.",
      "program ĆE minuli rad dodati u osnovnu plaću.\nOsnovnu plaću i od čega se sastoji, prikazat "
      "će na isplatnom listiću plaće.",
      "program ĆE dozvoliti unos bruto plaće po radnim jedinicama.\nKod obračuna plaće, koristit "
      "će unešenu bruto plaću prema radnoj jedinici.",
      "program ĆE dozvoliti unos radne jedinice kod unosa prihoda.\nKod obračuna plaće, koristit "
      "će samo prihode unešene za radnu jedinicu.",
      "program ĆE dozvoliti unos podataka za JOPPD obrazac kod unosa prihoda.",
      "program ĆE kod kreiranja JOPPD obrasca iz plaće, ukoliko postoji neoporeziva naknada, "
      "automatski je dodati u isti redak sa plaćom.\nUkoliko postoji više neoporezivih naknada, "
      "ostale će naravno biti dodana u novi redak JOPPD obrasca.",
      "program NEĆE ispisivati ukupni radni staž na isplatnom listiću.",
      "program ĆE dozvoliti da se u podacima o djelatniku može za svakog djelatnika upisati "
      "njegovo tjedno radno vrijeme.\nUnešeno tjedno radno vrijeme, program koristi kod "
      "automatskog unosa radnog vremene za tog djelatnika.",
      "program ĆE kod knjiženja temeljnice i vrste prometa 1-ulazni/2-izlazni račun, automatski "
      "ažurirati račun u knjigama ulaznih/izlaznih računa.\nBrisanjem temeljnice, automatski će "
      "se obrisati i sva povezana ažuriranja u knjigama ulaznih/izlaznih računa.",
      "program ĆE kod knjiženja temeljnice i vrste prometa 3-naplata ulaznog računa/4-naplata "
      "izlaznog račun, automatski ažurirati naplatu računa u knjigama ulaznih/izlaznih "
      "računa.\nBrisanjem temeljnice, automatski će se obrisati i sva povezana ažuriranja naplate "
      "u knjigama ulaznih/izlaznih računa.\nZa korisnike koji obračunavaju PDV po naplati, ukoliko "
      "nije uključena ova opcija, naplata se unosi ručno u knjigama ulaznih/izlaznih računa.",
      "program ĆE kod ažuriranja naplate računa u knjigama URA i IRA, automatski ažurirati knjigu "
      "KPI.",
      "program ĆE kod unosa temeljnice u financijskom knjigovodstvu,\nako je za unešeni konto u "
      "kontnom planu definirano knjiženje u knjigu KPI,\nautomatski ažurirati knjigu KPI kako je "
      "definirano za konto u kontnom planu.",
  };
  if (index < 1 || index > 13) return {};
  QString t =
      QStringLiteral("Ukoliko je uključena ova operacija,\n") + QString::fromUtf8(lines[index - 1]);
  if (index != 1) t += QLatin1Char('\n');
  return t;
}

}  // namespace sy_optsys_logic
