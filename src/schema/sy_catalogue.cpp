#include "schema/sy_catalogue.h"
#include "company/recordset.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "schema/sy_table.h"
#include "schema/sy_util_settings.h"

namespace sy_table_init {
namespace {
const QString kDatabase = QStringLiteral("KVDAT");
}  // namespace

bool TableListAddRow(Recordset& rs, const QString& code, const QString& name,
                     const QString& description, const QString& database, float rows, short check,
                     short structure, short selected) {
  return rs.AddNew() && rs.Fields(QStringLiteral("TMP_SIFTAB")).SetValue(code) &&
         rs.Fields(QStringLiteral("TMP_NAZTAB")).SetValue(name) &&
         rs.Fields(QStringLiteral("TMP_OPITAB")).SetValue(description) &&
         rs.Fields(QStringLiteral("TMP_DBATAB")).SetValue(database) &&
         rs.Fields(QStringLiteral("TMP_RNOTAB")).SetValue(rows) &&
         rs.Fields(QStringLiteral("TMP_CHKTAB")).SetValue(check) &&
         rs.Fields(QStringLiteral("TMP_STRTAB")).SetValue(structure) &&
         rs.Fields(QStringLiteral("TMP_SELTAB")).SetValue(selected) && rs.Update();
}

void TableListAddYears(Recordset& rs, const QStringList* existingTables, const QString& year) {
  if (!existingTables || rs.RecordCount() == 0 || year.isEmpty() || rs.Eof() || rs.Bof()) return;
  const QString code = rs.Fields(QStringLiteral("TMP_SIFTAB")).Value().toString();
  const QString name = rs.Fields(QStringLiteral("TMP_NAZTAB")).Value().toString();
  const QString description = rs.Fields(QStringLiteral("TMP_OPITAB")).Value().toString();
  const qsizetype at = name.indexOf(year);
  bool numeric = false;
  const int y = name.mid(at).toInt(&numeric);
  if (at < 0 || !numeric) return;
  const QString prefix = name.left(at);
  for (int k = 1;; ++k) {
    const QString earlier = prefix + QString::number(y - k);
    if (!existingTables->contains(earlier, Qt::CaseInsensitive)) return;
    if (!TableListAddRow(rs, code, earlier, description, kDatabase, 0, 0, 0, 1)) return;
  }
}

std::unique_ptr<Recordset> TableListFor(const QString& year, const QString& chartSuffix,
                                        const QStringList* existingTables) {
  auto rs = std::make_unique<Recordset>();
  RsFields f = rs->Fields();
  f.Append(QStringLiteral("TMP_SIFTAB"), AdoType::VarWChar, 20);
  f.Append(QStringLiteral("TMP_NAZTAB"), AdoType::VarWChar, 20);
  f.Append(QStringLiteral("TMP_OPITAB"), AdoType::VarWChar, 255);
  f.Append(QStringLiteral("TMP_DBATAB"), AdoType::VarWChar, 20);
  f.Append(QStringLiteral("TMP_RNOTAB"), AdoType::Single);
  f.Append(QStringLiteral("TMP_CHKTAB"), AdoType::SmallInt);
  f.Append(QStringLiteral("TMP_STRTAB"), AdoType::SmallInt);
  f.Append(QStringLiteral("TMP_SELTAB"), AdoType::SmallInt);
  f.Append(QStringLiteral("TMP_NAPTAB"), AdoType::VarWChar, 20);
  rs->Open();
  // A row that cannot be added is passed over; the caller gets what could be built.
  for (const CatalogueEntry& e : CatalogueEntries()) {
    const QString code = QString::fromLatin1(e.code);
    const QString description = QString::fromUtf8(e.description);
    QString name = QString::fromLatin1(e.name);
    short selected = 1;
    switch (e.kind) {
      case CatalogueKind::Fixed:
        break;
      case CatalogueKind::Year:
      case CatalogueKind::YearNoWalk:
        name += year;
        break;
      case CatalogueKind::PreviousYear:
        name += QString::number(year.toInt() - 1);
        break;
      case CatalogueKind::Day:
        selected = 0;
        break;
    }
    const bool added = TableListAddRow(*rs, code, name, description, kDatabase, 0, 0, 0, selected);
    if (added && e.kind == CatalogueKind::Year) TableListAddYears(*rs, existingTables, year);
    if (name == QLatin1String("FKON") && !chartSuffix.isEmpty())
      TableListAddRow(*rs, code, name + chartSuffix,
                      description + QLatin1Char('(') + chartSuffix + QLatin1Char(')'), kDatabase, 0,
                      0, 0, 1);
  }
  rs->MoveFirst();
  return rs;
}

int RunCatalogue(SyLibClsDataBase& db, const std::function<void(int)>& progress, int* failed) {
  if (failed) *failed = 0;
  const std::unique_ptr<Recordset> rs = TableList(1);
  if (!rs || !rs->IsOpen()) return 0;
  // CHECKTABLEEXIST is the session's: back to what it was however the walk ends.
  struct Restore {
    int saved = app().CheckTableExist;
    ~Restore() { app().CheckTableExist = saved; }
  } restore;
  app().CheckTableExist = 1;
  const int total = rs->RecordCount();
  int n = 0;
  for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
    ++n;
    const bool ok =
        sy_table::TableByCode(db, rs->Fields(QStringLiteral("TMP_SIFTAB")).Value().toString(),
                              rs->Fields(QStringLiteral("TMP_NAZTAB")).Value().toString());
    if (!ok && failed) ++*failed;
    if (progress) progress(int(Round(n * 100.0 / total)));
  }
  return n;
}

std::unique_ptr<Recordset> TableList(int mode) {
  const QString year = app().company ? app().company->CompanyGod : QString();
  QStringList existing;
  const bool listed = mode == 2 && app().dbCompany && app().dbCompany->Connection().isOpen();
  if (listed) existing = app().dbCompany->Connection().tables();
  return TableListFor(year, sy_util::FkonSufiks(), listed ? &existing : nullptr);
}

const std::vector<CatalogueEntry>& CatalogueEntries() {
  static const std::vector<CatalogueEntry> entries{
      {"TABLE001", "SUSR", CatalogueKind::Fixed, "Korisnici"},
      {"TABLE002", "SRWD", CatalogueKind::Fixed, "Korisnička prava"},
      {"TABLE003", "SUSRRWD", CatalogueKind::Fixed, "Korisnička prava"},
      {"TABLE004", "SFRM", CatalogueKind::Fixed, "Forme"},
      {"TABLE005", "SCFG", CatalogueKind::Fixed, "Konfiguracija"},
      {"TABLE006", "SFPP", CatalogueKind::Fixed, "SFPP"},
      {"TABLE007", "SFRN", CatalogueKind::Year, "SFRNXXXX"},
      {"TABLE008", "SIKR", CatalogueKind::Year, "SIKRXXXX"},
      {"TABLE009", "SYSL", CatalogueKind::Year, "SYSLXXXX"},
      {"TABLE010", "SSER", CatalogueKind::Year, "SSERXXXX"},
      {"TABLE011", "SROK", CatalogueKind::Fixed, "Rokovnik"},
      {"TABLE012", "SUSRJED", CatalogueKind::Fixed, "Korisnička prava"},
      {"TABLE013", "SJAVREG", CatalogueKind::Fixed, "Javna baza"},
      {"TABLE014", "SFNP", CatalogueKind::Year, "SFNPXXXX"},
      {"TABLE015", "SFPNP", CatalogueKind::Year, "SFPNPXXXX"},
      {"TABLE016", "SFERN", CatalogueKind::Year, "SFERNXXXX"},
      {"TABLE017", "SINTAKT", CatalogueKind::Fixed, "Interni akt"},
      {"TABLE101", "FISP", CatalogueKind::Fixed, "Vrste isprava (temeljnica)"},
      {"TABLE102", "FKON", CatalogueKind::Fixed, "Kontni plan"},
      {"TABLE103", "PART", CatalogueKind::Fixed, "Partneri"},
      {"TABLE104", "PJED", CatalogueKind::Fixed, "Poslovne jedinice"},
      {"TABLE105", "KOME", CatalogueKind::Fixed, "Komercijalisti"},
      {"TABLE106", "MJTR", CatalogueKind::Fixed, "Mjesta troška"},
      {"TABLE107", "DZEM", CatalogueKind::Fixed, "Zemlje"},
      {"TABLE108", "DVAL", CatalogueKind::Fixed, "Valute"},
      {"TABLE109", "DREL", CatalogueKind::Fixed, "Relacije"},
      {"TABLE110", "DZAP", CatalogueKind::Fixed, "Zaposlenici"},
      {"TABLE113", "TGFI", CatalogueKind::Fixed, "Obrazac GFI-POD"},
      {"TABLE114", "DFBL", CatalogueKind::Fixed, "Blagajne"},
      {"TABLE115", "DBAN", CatalogueKind::Fixed, "Banke"},
      {"TABLE116", "DPNP", CatalogueKind::Fixed, "Putni nalozi"},
      {"TABLE117", "DVPL", CatalogueKind::Fixed, "Vrste plaćanja"},
      {"TABLE118", "DVPS", CatalogueKind::Fixed, "Prijevozna sredstva"},
      {"TABLE119", "DPBL", CatalogueKind::Fixed, "Podbilance"},
      {"TABLE120", "DKST", CatalogueKind::Fixed, "Kamatne stope"},
      {"TABLE121", "RISP", CatalogueKind::Fixed, "Vrste isprava rob.knjigovodstva"},
      {"TABLE122", "DGRU", CatalogueKind::Fixed, "Grupe artikala"},
      {"TABLE123", "DPOR", CatalogueKind::Fixed, "Porezi"},
      {"TABLE124", "DART", CatalogueKind::Fixed, "Artikli"},
      {"TABLE125", "DCIJ", CatalogueKind::Fixed, "Cjenik"},
      {"TABLE126", "DTXT", CatalogueKind::Fixed, "Tekstovi"},
      {"TABLE127", "DOBR", CatalogueKind::Fixed, "Obrasci"},
      {"TABLE128", "DPOS", CatalogueKind::Fixed, "POS blagajne"},
      {"TABLE129", "DSKF", CatalogueKind::Fixed, "Sheme knjiženja za financijsko knjigovodstvo"},
      {"TABLE130", "DNOR", CatalogueKind::Fixed, "Normativi"},
      {"TABLE131", "DAOT", CatalogueKind::Fixed, "Partneri - adrese otpreme"},
      {"TABLE132", "DCFG", CatalogueKind::Fixed, "Konfiguracija"},
      {"TABLE133", "DPPP", CatalogueKind::Fixed, "Prijenos podataka"},
      {"TABLE134", "ECIJ", CatalogueKind::Fixed, "Etikete cijena"},
      {"TABLE135", "EDEK", CatalogueKind::Fixed, "Etikete deklaracija"},
      {"TABLE136", "ENAL", CatalogueKind::Fixed, "Etikete"},
      {"TABLE137", "DLIN", CatalogueKind::Fixed, "Linije"},
      {"TABLE138", "DBIL", CatalogueKind::Fixed, "Bilješke"},
      {"TABLE139", "DEAN", CatalogueKind::Fixed, "Dodatne EAN šifre artikala"},
      {"TABLE140", "DJMJ", CatalogueKind::Fixed, "Jedinice mjera"},
      {"TABLE141", "DUGO", CatalogueKind::Fixed, "Ugovori"},
      {"TABLE142", "DCZP", CatalogueKind::Fixed, "Cijene za partnera"},
      {"TABLE143", "TBMP", CatalogueKind::Fixed, "Bilanca"},
      {"TABLE144", "DVTL", CatalogueKind::Fixed, "Tečajna lista"},
      {"TABLE145", "DKEY", CatalogueKind::Fixed, "Definicija tipki"},
      {"TABLE146", "TRDG", CatalogueKind::Fixed, "Račun dobiti i gubitka"},
      {"TABLE147", "DRZP", CatalogueKind::Fixed, "Rabati za partnera"},
      {"TABLE148", "DKAT", CatalogueKind::Fixed, "Kataloški brojevi"},
      {"TABLE149", "DSTO", CatalogueKind::Fixed, "Stolovi"},
      {"TABLE150", "DPGR", CatalogueKind::Fixed, "Podgrupe"},
      {"TABLE151", "GSTS", CatalogueKind::Fixed, "Serviseri"},
      {"TABLE152", "GSTG", CatalogueKind::Fixed, "Jamstva"},
      {"TABLE154", "GSST", CatalogueKind::Fixed, "Stranke"},
      {"TABLE155", "DLOK", CatalogueKind::Fixed, "Lokacije"},
      {"TABLE156", "DZSK", CatalogueKind::Fixed, "Sheme knjiženja - zaglavlja"},
      {"TABLE157", "DPSK", CatalogueKind::Fixed, "Sheme knjiženja - pozicije"},
      {"TABLE158", "DRTG", CatalogueKind::Fixed, "Rejting partnera"},
      {"TABLE159", "DPRS", CatalogueKind::Fixed, "Prostorije"},
      {"TABLE161", "DWKA", CatalogueKind::Fixed, "Kategorije"},
      {"TABLE162", "DKPR", CatalogueKind::Fixed, "Komisije"},
      {"TABLE163", "FANA", CatalogueKind::Fixed, "Analitike"},
      {"TABLE164", "FANS", CatalogueKind::Fixed, "Analitičke šifre"},
      {"TABLE165", "CERT", CatalogueKind::Fixed, "Certifikati"},
      {"TABLE166", "DSIF", CatalogueKind::Fixed, "Razne sifre"},
      {"TABLE167", "DZRN", CatalogueKind::Fixed, "IBAN računi"},
      {"TABLE168", "DRNL", CatalogueKind::Fixed, "Radni nalozi"},
      {"TABLE169", "DVUI", CatalogueKind::Fixed, "Uplate/Isplate"},
      {"TABLE170", "DGSA", CatalogueKind::Fixed, "Grupne šifre artikala"},
      {"TABLE171", "DSTR", CatalogueKind::Fixed, "Strojevi"},
      {"TABLE172", "DRNA", CatalogueKind::Fixed, "Radni nalozi-dodatak"},
      {"TABLE173", "DRNR", CatalogueKind::Fixed, "Radni nalozi-rad"},
      {"TABLE174", "DRNS", CatalogueKind::Fixed, "Radni nalozi-stroj"},
      {"TABLE175", "DRNP", CatalogueKind::Fixed, "Radni nalozi-putni trošak"},
      {"TABLE176", "DKOS", CatalogueKind::Fixed, "Kontakt osobe"},
      {"TABLE177", "DBRK", CatalogueKind::Fixed, "Brokeri"},
      {"TABLE178", "DIMG", CatalogueKind::Fixed, "Slike"},
      {"TABLE179", "OJED", CatalogueKind::Fixed, "Organizacijske jedinice"},
      {"TABLE180", "DWAT", CatalogueKind::Fixed, "Web atributi artikala"},
      {"TABLE181", "DWAP", CatalogueKind::Fixed, "Web pojmovi atributa"},
      {"TABLE182", "DWAA", CatalogueKind::Fixed, "Web atributi po artiklima"},
      {"TABLE183", "DWOZ", CatalogueKind::Fixed, "Web oznake"},
      {"TABLE184", "DWOA", CatalogueKind::Fixed, "Web oznake po artiklima"},
      {"TABLE185", "DWAS", CatalogueKind::Fixed, "Web analiza sinkronizacije"},
      {"TABLE186", "DSKFP", CatalogueKind::Fixed,
       "Sheme knjiženja za financijsko knjigovodstvo - dodatak"},
      {"TABLE187", "FISSZB", CatalogueKind::Fixed, "FIS - katalog sredstava za zaštite bilja"},
      {"TABLE188", "DXLS", CatalogueKind::Fixed, "Definicija kolona XLS tabele za import podataka"},
      {"TABLE189", "DPTT", CatalogueKind::Fixed, "Šifrarnik naselja u RH"},
      {"TABLE190", "DZSNKD", CatalogueKind::Fixed, "Nacionalna klasifikacija djelatnosti u RH"},
      {"TABLE191", "DZSKPD", CatalogueKind::Fixed, "Nacionalna klasifikacija proizvoda u RH"},
      {"TABLE201", "FZGP", CatalogueKind::Year, "Temeljnice - zaglavlje"},
      {"TABLE202", "FPGP", CatalogueKind::Year, "Temeljnice - pozicije"},
      {"TABLE203", "FZGP", CatalogueKind::PreviousYear, "Temeljnice - zaglavlje"},
      {"TABLE204", "FPGP", CatalogueKind::PreviousYear, "Temeljnice - pozicije"},
      {"TABLE205", "DREG", CatalogueKind::Year, "Temeljnice - digitalni registrator"},
      {"TABLE206", "KPIO", CatalogueKind::YearNoWalk, "Knjiga potraživanja i obveza"},
      {"TABLE207", "KPRO", CatalogueKind::Year, "Knjiga prometa"},
      {"TABLE208", "KPII", CatalogueKind::Year, "Knjiga primitaka i izdataka"},
      {"TABLE209", "KPID", CatalogueKind::Year, "Knjiga primitaka i izdataka (dodatna)"},
      {"TABLE210", "PDVK", CatalogueKind::Year, "Knjige URA/IRA"},
      {"TABLE211", "PDVO", CatalogueKind::Year, "Obrazac PDV"},
      {"TABLE212", "ZPZO", CatalogueKind::Year, "Obrazac PDV-S/Obrazac ZP"},
      {"TABLE213", "ZPPO", CatalogueKind::Year, "Obrazac PDV-S/Obrazac ZP"},
      {"TABLE214", "PDVN", CatalogueKind::Year, "Način obračuna PDV-a"},
      {"TABLE215", "FZKM", CatalogueKind::Year, "Kompenzacije - zaglavlje"},
      {"TABLE216", "FDKM", CatalogueKind::Year, "Kompenzacije - pozicije"},
      {"TABLE217", "FKKM", CatalogueKind::Year, "Pozicije kompenzacija - kupci"},
      {"TABLE218", "KPIIP", CatalogueKind::Year, "Knjiga primitaka i izdataka - pozicije"},
      {"TABLE219", "FGOD", CatalogueKind::Year, "Poslovna godina - razdoblje"},
      {"TABLE220", "PNAL", CatalogueKind::Year, "Putni nalozi"},
      {"TABLE221", "PFBL", CatalogueKind::Year, "Financijska blagajna"},
      {"TABLE222", "PNZP", CatalogueKind::Fixed, "Nalozi za plaćanje"},
      {"TABLE223", "PN14", CatalogueKind::Fixed, "Nalozi za plaćanje u inozemstvo"},
      {"TABLE224", "LOCC", CatalogueKind::Year, "Locco vožnja"},
      {"TABLE225", "KZOK", CatalogueKind::Year, "Obračuna kamata - zaglavlje"},
      {"TABLE226", "KPOK", CatalogueKind::Year, "Obračuna kamata - pozicije"},
      {"TABLE227", "KUOK", CatalogueKind::Year, "obračun kamata - pozicije"},
      {"TABLE228", "KOOK", CatalogueKind::Year, "Obračun kamata - pozicije"},
      {"TABLE229", "PPOZ", CatalogueKind::Year, "Obrazac PPO"},
      {"TABLE230", "PPOP", CatalogueKind::Year, "Obrazac PPO"},
      {"TABLE231", "ZNAB", CatalogueKind::Year, "Nabava - zaglavlja"},
      {"TABLE232", "PNAB", CatalogueKind::Year, "Nabava - pozicije"},
      {"TABLE233", "ZPRO", CatalogueKind::Year, "Prodaja - zaglavlja"},
      {"TABLE234", "PPRO", CatalogueKind::Year, "Prodaja - pozicije"},
      {"TABLE235", "ZPIS", CatalogueKind::Year, "Pomoćne isprave - zaglavlja"},
      {"TABLE236", "PPIS", CatalogueKind::Year, "Pomoćne isprave - pozicije"},
      {"TABLE237", "ZZAP", CatalogueKind::Year, "Zapisnika o promjeni cijena - zaglavlja"},
      {"TABLE238", "PZAP", CatalogueKind::Year, "Zapisnika o promjeni cijena - pozicije"},
      {"TABLE239", "ZOTP", CatalogueKind::Year, "Otpremnica - zaglavlja"},
      {"TABLE240", "POTP", CatalogueKind::Year, "Otpremnica - pozicije"},
      {"TABLE241", "ZDOK", CatalogueKind::Year, "Promet - zaglavlja"},
      {"TABLE242", "PDOK", CatalogueKind::Year, "Promet - pozicije"},
      {"TABLE243", "ZINV", CatalogueKind::Year, "Inventura - zaglavlja"},
      {"TABLE244", "PINV", CatalogueKind::Year, "Inventura - pozicije"},
      {"TABLE245", "TYYMMDD", CatalogueKind::Day, "POS - pozicije"},
      {"TABLE246", "ZPRE", CatalogueKind::Year, "Prezaduživanja - zaglavlja"},
      {"TABLE247", "PPRE", CatalogueKind::Year, "Prezaduživanja - pozicije"},
      {"TABLE248", "ZRNL", CatalogueKind::Year, "Radni nalozi - zaglavlja"},
      {"TABLE249", "PRNL", CatalogueKind::Year, "Radni nalozi - pozicije"},
      {"TABLE250", "SRNL", CatalogueKind::Year, "Radni nalozi - pozicije"},
      {"TABLE251", "KPRI", CatalogueKind::Year, "Knjiga prometa"},
      {"TABLE252", "KPRK", CatalogueKind::Year, "Knjiga prometa - kartice"},
      {"TABLE253", "KPRC", CatalogueKind::Year, "Knjiga prometa - cekovi"},
      {"TABLE254", "ZIOT", CatalogueKind::Year, "Interne otpremnice - zaglavlja"},
      {"TABLE255", "PIOT", CatalogueKind::Year, "Interne otpremnice - pozicije"},
      {"TABLE256", "PSBR", CatalogueKind::Year, "Serijski brojevi"},
      {"TABLE257", "PNEP", CatalogueKind::Year, "Evidencija putovanja"},
      {"TABLE258", "PUGO", CatalogueKind::Fixed, "Evidencija narudzbi"},
      {"TABLE259", "PSAS", CatalogueKind::Year, "Evidencija sastavnica"},
      {"TABLE260", "MINV", CatalogueKind::Fixed, "Mobilna inventura"},
      {"TABLE261", "SETSPR", CatalogueKind::Year, "Evidencija servisnih primki"},
      {"TABLE262", "SETSIZ", CatalogueKind::Year, "Evidencija servisnih izdatnica"},
      {"TABLE263", "SETZRN", CatalogueKind::Year, "Servisni radni nalog - zaglavlja"},
      {"TABLE264", "SETPRN", CatalogueKind::Year, "servisni radni nalog - pozicije"},
      {"TABLE265", "SETZPN", CatalogueKind::Year, "Servisni putni nalog - zaglavlja"},
      {"TABLE266", "SETPPN", CatalogueKind::Year, "servisni putni nalog - pozicije"},
      {"TABLE271", "UITZAK", CatalogueKind::Year, "Uvoz/Uzvoz - zaključci"},
      {"TABLE272", "UITJCD", CatalogueKind::Year, "Uvoz/Izvoz - JCD"},
      {"TABLE273", "UITPLA", CatalogueKind::Year, "Uvoz/Izvoz - plaćanja"},
      {"TABLE274", "TIPL", CatalogueKind::Fixed, "Uvoz/Izvoz - instrumenti plaćanja"},
      {"TABLE275", "UITDIS", CatalogueKind::Year, "Uvoz/Uzvoz - dispozicije"},
      {"TABLE281", "ZAKZZAK", CatalogueKind::Year, "Zaključnice - zaglavlja"},
      {"TABLE282", "ZAKPZAK", CatalogueKind::Year, "Zaključnice - pozicije zaključaka"},
      {"TABLE283", "ZAKIZAK", CatalogueKind::Year, "Zaključnice - pozicije isporuka"},
      {"TABLE285", "ZAKZNAR", CatalogueKind::Year, "Narudžbe - zaglavlja"},
      {"TABLE286", "ZAKPNAR", CatalogueKind::Year, "Narudžbe - pozicije"},
      {"TABLE291", "ZKOMKPR", CatalogueKind::Year, "Evidencija komisijske prodaje - zaglavlje"},
      {"TABLE292", "PKOMKPR", CatalogueKind::Year, "Evidencija komisijske prodaje - pozicije"},
      {"TABLE293", "DOBZNAR", CatalogueKind::Fixed, "Evidencija narudžbi - zaglavlje"},
      {"TABLE294", "DOBPNAR", CatalogueKind::Fixed, "Evidencija narudžbi - pozicije"},
      {"TABLE295", "WEBZNAR", CatalogueKind::Fixed, "Evidencija narudžbi - zaglavlje"},
      {"TABLE296", "WEBPNAR", CatalogueKind::Fixed, "Evidencija narudžbi - pozicije"},
      {"TABLE300", "ODTJED", CatalogueKind::Fixed, "Radne jedinice"},
      {"TABLE301", "ODTOPC", CatalogueKind::Fixed, "Općine"},
      {"TABLE302", "ODTPRI", CatalogueKind::Fixed, "Prihodi"},
      {"TABLE303", "ODTDOP", CatalogueKind::Fixed, "Doprinosi"},
      {"TABLE304", "ODTOLA", CatalogueKind::Fixed, "Olakšice"},
      {"TABLE305", "ODTPOR", CatalogueKind::Fixed, "Porezi"},
      {"TABLE306", "ODTPRZ", CatalogueKind::Fixed, "Prirezi"},
      {"TABLE307", "ODTNIO", CatalogueKind::Fixed, "Naknade i obustave"},
      {"TABLE309", "ODTNZP", CatalogueKind::Fixed, "Nalozi za plaćanje"},
      {"TABLE310", "ODTGRU", CatalogueKind::Fixed, "Grupe radnika"},
      {"TABLE311", "ODVOBR", CatalogueKind::Fixed, "Vrste obračuna"},
      {"TABLE312", "ODVOBV", CatalogueKind::Fixed, "Vrste obveznika"},
      {"TABLE313", "ODVOSI", CatalogueKind::Fixed, "Vrste osnova osiguranja"},
      {"TABLE314", "ODVSTA", CatalogueKind::Fixed, "Vrste staža"},
      {"TABLE315", "ODNZNI", CatalogueKind::Fixed, "Naknada za nezap.invalida"},
      {"TABLE321", "ODTDJE", CatalogueKind::Fixed, "Djelatnici"},
      {"TABLE322", "ODTPPD", CatalogueKind::Fixed, "Prihodi po djelatnicoma"},
      {"TABLE323", "ODTDPD", CatalogueKind::Fixed, "Doprinosi po djelatnicima"},
      {"TABLE324", "ODTOPD", CatalogueKind::Fixed, "Olakšice po djelatnicima"},
      {"TABLE327", "ODTNPD", CatalogueKind::Fixed, "Naknade i obustave po djelatnicima"},
      {"TABLE328", "ODTKPD", CatalogueKind::Fixed, "Krediti po djelatnicima"},
      {"TABLE329", "ODTOSO", CatalogueKind::Fixed, "Ostale osobe"},
      {"TABLE330", "ODDPPJ", CatalogueKind::Fixed, "Dodatni podaci za radno mjesto"},
      {"TABLE331", "ODOBIDIR", CatalogueKind::Year, "Obrazac ID - izaslani radnici"},
      {"TABLE332", "ODOBIDPP", CatalogueKind::Year, "Obrazac ID - pod.plaća"},
      {"TABLE333", "ODOBIDVR", CatalogueKind::Year, "Obrazac ID - volonteri"},
      {"TABLE336", "ODHZZOZZNR", CatalogueKind::Fixed, "HZZO-zaštita zdravlja na radu"},
      {"TABLE337", "ODOEGO", CatalogueKind::Fixed, "Evidencija godišnjih odmora"},
      {"TABLE338", "ODTRVD", CatalogueKind::Fixed, "Evidencija tjednog radnog vremena"},
      {"TABLE339", "ODORVD", CatalogueKind::Fixed, "Evidencija radnog vremena"},
      {"TABLE340", "ODSRVD", CatalogueKind::Fixed, "Evidencija šifri radnog vremena"},
      {"TABLE351", "ODOPAR", CatalogueKind::Fixed, "Parametri obračuna - plaće"},
      {"TABLE352", "ODUPAR", CatalogueKind::Fixed, "Parametri obračuna - ugovori o djelu"},
      {"TABLE353", "ODAPAR", CatalogueKind::Fixed, "Parametri obračuna - autorski ugovori"},
      {"TABLE354", "ODSPAR", CatalogueKind::Fixed, "Parametri obračuna - stipendije"},
      {"TABLE361", "ODODJE", CatalogueKind::Fixed, "Obračun plaća - obračun po djelatnicima"},
      {"TABLE362", "ODOPPD", CatalogueKind::Fixed, "Obračun plaća - prihodi po djelatnicima"},
      {"TABLE363", "ODODPD", CatalogueKind::Fixed, "Obračun plaća - doprinosi po djelatnicima"},
      {"TABLE364", "ODODPDP", CatalogueKind::Fixed, "Obračun plaća - doprinosi po prihodima"},
      {"TABLE366", "ODOUPD", CatalogueKind::Fixed,
       "Obračun plaća - kasa uzajamne pomoći po djelatnicima"},
      {"TABLE367", "ODONPD", CatalogueKind::Fixed,
       "Obračun plaća - naknade/obustave po djelatnicima"},
      {"TABLE368", "ODOKPD", CatalogueKind::Fixed, "Obračun plaća - krediti po djelatnicima"},
      {"TABLE369", "ODONZP", CatalogueKind::Fixed, "Obračun plaća - nalozi za plaćanje"},
      {"TABLE371", "ODUDJE", CatalogueKind::Fixed, "Ugovor o djelu - djelatnici"},
      {"TABLE373", "ODUDPD", CatalogueKind::Fixed, "Ugovor o djelu - doprinosi po djelatnicima"},
      {"TABLE377", "ODUNPD", CatalogueKind::Fixed,
       "Ugovor o djelu - naknade/obustave po djelatnicima"},
      {"TABLE379", "ODUNZP", CatalogueKind::Fixed, "Ugovor o djelu - nalozi za placanje"},
      {"TABLE381", "ODADJE", CatalogueKind::Fixed, "Autorski ugovori - obračun djelatnika"},
      {"TABLE383", "ODADPD", CatalogueKind::Fixed, "Autorski ugovor - doprinosi po djelatnicima"},
      {"TABLE387", "ODANPD", CatalogueKind::Fixed,
       "Autorski ugovori - obračun naknada/obustava po djelatnicima"},
      {"TABLE389", "ODANZP", CatalogueKind::Fixed, "Autorski ugovori - nalozi za placanje"},
      {"TABLE341", "ODSDJE", CatalogueKind::Fixed, "Obračun djelatnika - stipendije"},
      {"TABLE347", "ODSNPD", CatalogueKind::Fixed,
       "Obračun naknada/obustava po djelatnicima - stipendije"},
      {"TABLE349", "ODSNZP", CatalogueKind::Fixed, "Stipendije - nalozi za placanje"},
      {"TABLE391", "ODZORS", CatalogueKind::Year, "Obrazac RS - stranica A"},
      {"TABLE392", "ODPORS", CatalogueKind::Year, "Obrazac RS - stranica B"},
      {"TABLE395", "ODOSPL", CatalogueKind::Year, "Obrazac SPL"},
      {"TABLE396", "ODOBID", CatalogueKind::Year, "Obrazac ID"},
      {"TABLE397", "ODOBIDD", CatalogueKind::Year, "Obrazac IDD"},
      {"TABLE398", "ODOBIPP", CatalogueKind::Year, "Obrazac IPP"},
      {"TABLE399", "ODOBIPP1", CatalogueKind::Year, "Obrazac IPP-1"},
      {"TABLE400", "TOSJ", CatalogueKind::Fixed, "Poslovne jedinice"},
      {"TABLE401", "TOSA", CatalogueKind::Fixed, "Amortizacijske grupe"},
      {"TABLE402", "TOSI", CatalogueKind::Fixed, "Vrste isprava"},
      {"TABLE403", "TOSK", CatalogueKind::Fixed, "Knjiga osnovnih sredstava"},
      {"TABLE404", "TOSE", CatalogueKind::Fixed, "Etikete osnovnih sredstava"},
      {"TABLE411", "TOSD", CatalogueKind::Fixed, "Promet"},
      {"TABLE421", "TOSOZPOA", CatalogueKind::Year, "Privremeni obračun amortizacije - zaglavlja"},
      {"TABLE422", "TOSOPPOA", CatalogueKind::Year, "Privremeni obračun amortizacije - pozicije"},
      {"TABLE423", "TOSOZKOA", CatalogueKind::Year, "Konačni obračun amortizacije - zaglavlja"},
      {"TABLE424", "TOSOPKOA", CatalogueKind::Year, "Konačni obračun amortizacije - pozicije"},
      {"TABLE432", "TOSOREV2", CatalogueKind::Year,
       "Konačni obračun amortizacije i revalorizacije (REV-2)"},
      {"TABLE491", "TODI", CatalogueKind::Year, "Knjiga dugotrajne imovine"},
      {"TABLE451", "TSIK", CatalogueKind::Fixed, "Knjiga sitnog inventara"},
      {"TABLE461", "TSIP", CatalogueKind::Fixed, "Promet sitnog inventara"},
      {"TABLE511", "DEPOZDOK", CatalogueKind::Fixed, "Depo - zaglavlja isprava"},
      {"TABLE512", "DEPOPDOK", CatalogueKind::Fixed, "Depo - pozicije isprava"},
      {"TABLE521", "MLJERCPT", CatalogueKind::Fixed, "Usluga mljevenja-Recepti"},
      {"TABLE522", "MLJEPROM", CatalogueKind::Year, "Usluga mljevenja-Isprave"},
      {"TABLE531", "DNPRRCPT", CatalogueKind::Fixed, "Dnevna proizvodnja-Normativi"},
      {"TABLE532", "DNPRPROM", CatalogueKind::Year, "Dnevna proizvodnja-Isprave"},
      {"TABLE701", "COMMZUG", CatalogueKind::Fixed, "Evidencija ugovora"},
      {"TABLE702", "COMMPUG", CatalogueKind::Fixed, "Evidencija ugovora - dodatak"},
      {"TABLE703", "COMMLOG", CatalogueKind::Fixed, "Logistika"},
      {"TABLE711", "COMMPTT", CatalogueKind::Fixed, "Evidencija ulazne i izlazne pošte"},
      {"TABLE751", "EDOK", CatalogueKind::Fixed, "Evidencija elektroničkih dokumenata"},
      {"TABLE750", "EDOKADD", CatalogueKind::Fixed, "Evidencija elektroničkih dokumenata"},
      {"TABLE752", "EFISZRAC", CatalogueKind::Year, "eFiskalizacija - računa - zaglavlje"},
      {"TABLE753", "EFISPRAC", CatalogueKind::Year, "eFiskalizacija - računa - pozicije"},
      {"TABLE754", "EIZVZNAP", CatalogueKind::Year,
       "eIzvještavanje - naplata izdanih računa - zaglavlje"},
      {"TABLE755", "EIZVPNAP", CatalogueKind::Year,
       "eIzvještavanje - naplata izdanih računa - pozicije"},
      {"TABLE756", "EIZVZODB", CatalogueKind::Year,
       "eIzvještavanje - odbijeni primljeni računi - zaglavlje"},
      {"TABLE757", "EIZVPODB", CatalogueKind::Year,
       "eIzvještavanje - odbijeni primljeni računi - pozicije"},
      {"TABLE758", "EIZVZIBR", CatalogueKind::Year,
       "eIzvještavanje - isporuke bez računa - zaglavlje"},
      {"TABLE759", "EIZVPIBR", CatalogueKind::Year,
       "eIzvještavanje - isporuke bez računa - pozicije"},
      {"TABLE760", "FIZV", CatalogueKind::Year, "Izvodi banke preuzeti u temeljnice"},
      {"TABLE761", "OTPADTKBO", CatalogueKind::Fixed, "Katalog otpada"},
      {"TABLE762", "OTPADTNKD", CatalogueKind::Fixed, "NKD"},
      {"TABLE763", "OTPADTTOT", CatalogueKind::Fixed, "Tipovi otpada"},
      {"TABLE764", "OTPADTHOO", CatalogueKind::Fixed, "H oznake otpada"},
      {"TABLE765", "OTPADTFSO", CatalogueKind::Fixed, "Fizikalna svojstva otpada"},
      {"TABLE766", "OTPADTNPO", CatalogueKind::Fixed, "Načini pakiranja otpada"},
      {"TABLE767", "OTPADTNPR", CatalogueKind::Fixed, "Načini prijevoza otpada"},
      {"TABLE768", "OTPADTVDJ", CatalogueKind::Fixed, "Vrste djelatnosti"},
      {"TABLE740", "OTPADTZUP", CatalogueKind::Fixed, "Županije"},
      {"TABLE741", "OTPADTOIG", CatalogueKind::Fixed, "Općine i gradovi"},
      {"TABLE742", "OTPADTNAS", CatalogueKind::Fixed, "Naselja"},
      {"TABLE743", "OTPADTLOK", CatalogueKind::Fixed, "Lokacije"},
      {"TABLE771", "OTPADONTO", CatalogueKind::Year, "ROREDOV - Očevidnici(ONTO)"},
      {"TABLE772", "OTPADPLO", CatalogueKind::Year, "ROREDOV - Prateći listovi (PL-O)"},
      {"TABLE773", "OTPADOTKBL", CatalogueKind::Year, "ROREDOV - Otkupni blokovi"},
      {"TABLE779", "OTPADONTOP", CatalogueKind::Year, "ROREDOV - Očevidnici(ONTO)"},
      {"TABLE781", "OTPADOBRPAR", CatalogueKind::Fixed, "Obračun isplata - parametri obračuna"},
      {"TABLE782", "OTPADOBRSTR", CatalogueKind::Fixed, "Obračun isplata - obracun po strankama"},
      {"TABLE783", "OTPADOBRNZP", CatalogueKind::Fixed, "Obračun isplata - nalozi za plaćanje"},
      {"TABLE791", "LORVENINDEV", CatalogueKind::Fixed, "LORVEN-Ulazne jedinice"},
      {"TABLE792", "LORVENLOG", CatalogueKind::Fixed, "LORVENLOG-Log"},
      {"TABLE801", "ISNOME", CatalogueKind::Fixed, "Intrastat-nomenklatura"},
      {"TABLE802", "ISJMJE", CatalogueKind::Fixed, "Intrastat-jedinice mjera"},
      {"TABLE811", "ISZOBR", CatalogueKind::Year, "Intrastat obrazac - zaglavlje"},
      {"TABLE812", "ISPOBR", CatalogueKind::Year, "Intrastat obrazac - pozicije"},
      {"TABLE813", "ISZDOK", CatalogueKind::Year, "Intrastat dokument - zaglavlje"},
      {"TABLE814", "ISPDOK", CatalogueKind::Year, "Intrastat dokument - pozicije"},
      {"TABLE815", "ISCMR", CatalogueKind::Year, "CRM obrazac"},
      {"TABLE816", "ISKN", CatalogueKind::Year, "Knjiga narudžbi"},
      {"TABLE821", "GRZRNL", CatalogueKind::Fixed, "Gradilišta - Evidencija radnih naloga"},
      {"TABLE822", "GRPRNLM", CatalogueKind::Fixed, "Gradilišta - Evidencija materijala"},
      {"TABLE823", "GRPRNLR", CatalogueKind::Fixed, "Gradilišta - Evidencija rada"},
      {"TABLE824", "GRPRNLO", CatalogueKind::Fixed, "Gradilišta - Evidencija ostalih troškova"},
      {"TABLE825", "GRPRNLP", CatalogueKind::Fixed, "Gradilišta - Evidencija povrata"},
      {"TABLE831", "VAGADVAG", CatalogueKind::Fixed, "Vaga - Evidencija vaga"},
      {"TABLE832", "VAGADODV", CatalogueKind::Year, "Vaga - Evidencija odvaga"},
      {"TABLE833", "VAGAZOBR", CatalogueKind::Year, "Vaga - Evidencija zaglavlje obračuna"},
      {"TABLE834", "VAGAPOBR", CatalogueKind::Year, "Vaga - Evidencija pozicija obračuna"},
      {"TABLE835", "VAGADCIJ", CatalogueKind::Fixed, "Vaga - Evidencija cjenika obračuan otkupa"},
      {"TABLE836", "VAGADIST", CatalogueKind::Fixed, "Vaga - Evidencija mjesta istovara otkupa"},
      {"TABLE837", "VAGADART", CatalogueKind::Fixed, "Vaga - Evidencija roba"},
      {"TABLE838", "VAGAZOBS", CatalogueKind::Year, "Vaga - Evidencija zaglavlje obračuna sušenje"},
      {"TABLE839", "VAGAPOBS", CatalogueKind::Year, "Vaga - Evidencija pozicija obračuna sušenja"},
      {"TABLE841", "RMOBROPD", CatalogueKind::Fixed,
       "Izjava o otpremi ili prijevozu dobara u drugu državu članicu"},
      {"TABLE851", "JOPPDTPIZ", CatalogueKind::Fixed, "JOPPD - Podnositelji izvješća"},
      {"TABLE852", "JOPPDTSPO", CatalogueKind::Fixed, "JOPPD - Stjecatelji primitka/osiguranici"},
      {"TABLE853", "JOPPDTPOD", CatalogueKind::Fixed, "JOPPD - Primici/obveze doprinosa"},
      {"TABLE854", "JOPPDTNPR", CatalogueKind::Fixed, "JOPPD - Neoporezivi primici"},
      {"TABLE855", "JOPPDTNIO", CatalogueKind::Fixed, "JOPPD - Način isplate/izvršenja obveze"},
      {"TABLE857", "JOPPDZOBR", CatalogueKind::Year, "JOPPD obrazac - zaglavlje"},
      {"TABLE858", "JOPPDPOBR", CatalogueKind::Year, "JOPPD obrazac - pozicije"},
      {"TABLE861", "PRZZRNL", CatalogueKind::Year, "Proizvodnja - Evidencija radnih naloga"},
      {"TABLE862", "PRZPRNLS", CatalogueKind::Year, "Proizvodnja - Evidencija radnih naloga (S)"},
      {"TABLE863", "PRZPRNLP", CatalogueKind::Year, "Proizvodnja - Evidencija radnih naloga (P)"},
      {"TABLE871", "KNTNAR", CatalogueKind::Year, "Knjiga narudžbi - narudžbe"},
      {"TABLE872", "KNTDOK", CatalogueKind::Year, "Knjiga narudžbi - dokumenti"},
      {"TABLE873", "KNTPLA", CatalogueKind::Year, "Knjiga narudžbi - placanja"},
      {"TABLE881", "OPZZ", CatalogueKind::Year, "Obrazac OPZ-STAT"},
      {"TABLE882", "OPZP", CatalogueKind::Year, "Obrazac OPZ-STAT"},
      {"TABLE883", "FZVK", CatalogueKind::Year, "Višestruke kompenzacije - zaglavlje"},
      {"TABLE884", "FPVK", CatalogueKind::Year, "Višestruke kompenzacije - pozicije"},
      {"TABLE891", "INODOHZ", CatalogueKind::Year, "INO-DOH obrazac - zaglavlje"},
      {"TABLE892", "INODOHP", CatalogueKind::Year, "INO-DOH obrazac - pozicije"},
      {"TABLE893", "INODOHMOZ", CatalogueKind::Year, "INO-DOH obracuni - zaglavlje"},
      {"TABLE894", "INODOHMOP", CatalogueKind::Year, "INO-DOH obracuni - pozicije"},
      {"TABLE921", "EOSR", CatalogueKind::Year, "Obrazac SR"},
      {"TABLE931", "PPPI", CatalogueKind::Year, "Obrazac P-PPI"},
      {"TABLE932", "ODTOBRR1", CatalogueKind::Fixed, "Obrazac R1 - Potvrda o plaći"},
      {"TABLE933", "ODTOBRRAD1G", CatalogueKind::Fixed,
       "Obrazac RAD-1G - godišnji izvještaj o zaposlenima i isplaćenoj plaći"},
      {"TABLE934", "ODTOBRMPP1", CatalogueKind::Fixed, "Obrazac MPP-1"},
      {"TABLE951", "GDPRVOP", CatalogueKind::Fixed, "GDPR - Voditelj osobnih podataka"},
      {"TABLE952", "GDPRDPO", CatalogueKind::Fixed,
       "GDPR - Službenik za zaštitu osobnih podataka (DPO)"},
      {"Table953", "GDPRIZV", CatalogueKind::Fixed, "GDPR - Evidencija izvršitelja"},
      {"Table954", "GDPRISP", CatalogueKind::Fixed, "GDPR - Evidencija ispitanika"},
      {"Table955", "GDPRAOOP", CatalogueKind::Fixed,
       "GDPR - Evidencija aktivnosti obrade osobnih podataka"},
      {"Table956", "GDPRKOOP", CatalogueKind::Fixed,
       "GDPR - Šifrarnik kategorija obrada osobnih podataka"},
  };
  return entries;
}
}  // namespace sy_table_init
