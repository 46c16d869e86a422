#include "codes/sy_tmprs.h"

#include <initializer_list>

#include "codes/sy_array.h"
#include "codes/sy_array_build.h"
#include "company/sylibclscompany.h"
#include "company/sylibclsdatabase.h"
#include "core/appcontext.h"
#include "core/sy_util_text.h"

namespace sy_tmprs {

namespace {

// A field of a structure: name, ADO type, characters of a text field.
struct Field {
  const char* name;
  int type;
  int size = 0;
};

constexpr int kInt = AdoType::Integer, kSmall = AdoType::SmallInt, kDate = AdoType::Date,
              kCur = AdoType::Currency, kSgl = AdoType::Single, kText = AdoType::VarWChar;
// Stock quantities of the open-item lists: a lot of grain runs to millions of kilograms,
// more than single precision holds to three decimals.
constexpr int kQty = AdoType::Double;

// Builds one recordset; the first failure is logged under the routine's name and makes
// the result empty.
class Builder {
 public:
  Builder(const char* procedure, std::initializer_list<Field> fields) : proc_(procedure) {
    for (const Field& f : fields)
      if (ok_ && !rs_->Fields().Append(QLatin1String(f.name), f.type, f.size)) fail();
  }

  bool ok() const { return ok_; }

  void open() {
    if (ok_ && !rs_->Open()) fail();
  }

  void add(std::initializer_list<QString> values) {
    if (!ok_) return;
    if (!rs_->AddNew()) return fail();
    int i = 0;
    for (const QString& v : values) {
      RsField f = rs_->Fields(i++);
      // A text longer than its field is cut to the field, as the lists are cut.
      if (!f.SetValue(v.left(f.DefinedSize()))) return fail();
    }
    if (!rs_->Update()) fail();
  }

  // Sorted on the first field and on the first row.
  std::unique_ptr<Recordset> sorted() {
    if (ok_ && (!rs_->SetSort(rs_->FieldName(0) + QStringLiteral(" ASC")) || !rs_->MoveFirst()))
      fail();
    return result();
  }

  std::unique_ptr<Recordset> result() { return ok_ ? std::move(rs_) : nullptr; }

  // A failure outside the recordset (the country query).
  void fail(int number, const QString& description, const QString& source) {
    if (!ok_) return;
    ok_ = false;
    app().err.Log(number, description, source, QLatin1String(proc_), QStringLiteral("sy_tmprs"),
                  true);
  }

 private:
  void fail() { fail(rs_->LastErrorNumber(), rs_->LastError(), QStringLiteral("Recordset")); }

  std::unique_ptr<Recordset> rs_ = std::make_unique<Recordset>();
  const char* proc_;
  bool ok_ = true;
};

// A code list cut from the rows of a fixed list: code from character 1, name from start.
std::unique_ptr<Recordset> codeList(const char* procedure, const char* code, int codeWidth,
                                    const char* name, int nameWidth, const XArrayDB& list,
                                    int nameStart, int nameLength) {
  Builder b(procedure, {{code, kText, codeWidth}, {name, kText, nameWidth}});
  b.open();
  for (int i = list.LowerBound(1); i <= list.UpperBound(1); ++i) {
    const QString row = list.Text(i, 1);
    b.add({row.left(codeWidth), row.mid(nameStart - 1, nameLength)});
  }
  return b.sorted();
}

// A JOPPD list of fixed (code, text) rows.
std::unique_ptr<Recordset> joppdList(
    const char* procedure, const char* code, const char* name,
    std::initializer_list<std::pair<const char*, const char16_t*>> rows) {
  Builder b(procedure, {{code, kText, 1}, {name, kText, 250}});
  b.open();
  for (const auto& [c, t] : rows) b.add({QLatin1String(c), QString::fromUtf16(t)});
  return b.sorted();
}

}  // namespace

std::unique_ptr<Recordset> TmpRsNzpNamPla() {
  Builder b("TmpRsNZPNAMPLA", {{"NZPNAMPLA_SIF", kText, 255}});
  b.open();
  b.add({QString()});
  const XArrayDB list = sy_array::ArrSepaSvrha();
  for (int i = list.LowerBound(1); i <= list.UpperBound(1); ++i) b.add({list.Text(i, 1)});
  return b.sorted();
}

std::unique_ptr<Recordset> TmpRsNzpDzem() {
  Builder b("TmpRsNZPDZEM", {{"NZPDZEM_OZN", kText, 255}});
  b.open();
  b.add({QString()});
  SyLibClsDataBase* db = app().dbCompany;
  DbResult countries;
  if (!db)
    b.fail(Recordset::ErrNotAllowed, QStringLiteral("Baza podataka nije otvorena."),
           QStringLiteral("DbConnection"));
  else if (!db->Connection().query(
               QStringLiteral("SELECT DZEM_OZN,DZEM_NAZ,DZEM_SIF FROM DZEM ORDER BY DZEM_NAZ"), {},
               countries))
    b.fail(db->Connection().lastErrorNumber(), db->Connection().lastError(),
           QStringLiteral("DbConnection"));
  for (const auto& row : countries.rows) {
    const QString code = row.at(0).isNull() ? QString() : row.at(0).toString();
    const QString name = row.at(1).isNull() ? QString() : row.at(1).toString();
    b.add({sy_util::FixLen(code, 3) + QStringLiteral(" - ") + name.left(20)});
  }
  return b.sorted();
}

std::unique_ptr<Recordset> TmpRsISVROB() {
  return codeList("TmpRsISVROB", "ISVROB_SIF", 1, "ISVROB_NAZ", 40, sy_array::ArrVrstaObrasca(), 5,
                  36);
}

std::unique_ptr<Recordset> TmpRsISVRPO() {
  return codeList("TmpRsISVRPO", "ISVRPO_SIF", 2, "ISVRPO_NAZ", 250,
                  sy_array::ArrIntrastatVrstaPosla(), 6, 244);
}

std::unique_ptr<Recordset> TmpRsISVRIS() {
  return codeList("TmpRsISVRIS", "ISVRIS_SIF", 3, "ISVRIS_NAZ", 40, sy_array::ArrIncoterms(), 7,
                  34);
}

std::unique_ptr<Recordset> TmpRsISMJIS() {
  return codeList("TmpRsISMJIS", "ISMJIS_SIF", 1, "ISMJIS_NAZ", 40, sy_array::ArrTeritorij(), 5,
                  36);
}

std::unique_ptr<Recordset> TmpRsISVRPR() {
  return codeList("TmpRsISVRPR", "ISVRPR_SIF", 1, "ISVRPR_NAZ", 40, sy_array::ArrVrstaPrijevoza(),
                  5, 36);
}

std::unique_ptr<Recordset> TmpRsISTORO() {
  return codeList("TmpRsISTORO", "ISTORO_SIF", 1, "ISTORO_NAZ", 40, sy_array::ArrPrimitakOtprema(),
                  5, 36);
}

std::unique_ptr<Recordset> TmpRsISZEWE() {
  return codeList("TmpRsISZEWE", "ISZEWE_SIF", 2, "ISZEWE_NAZ", 40, sy_array::ArrDrzave(), 6, 35);
}

std::unique_ptr<Recordset> TmpRsISZEEU() {
  return codeList("TmpRsISZEEU", "ISZEEU_SIF", 2, "ISZEEU_NAZ", 40, sy_array::ArrDrzaveEu(), 6, 35);
}

std::unique_ptr<Recordset> TmpRsJOPPDT9() {
  return joppdList("TmpRsJOPPDT9", "JOPPDT9_SIF", "JOPPDT9_NAZ",
                   {{"0", u"Osiguranik nema radno vrijeme"},
                    {"1", u"Osiguranik prijavljen na puno radno vrijeme"},
                    {"2", u"Osiguranik prijavljen na nepuno radno vrijeme"},
                    {"3",
                     u"Osiguranik prijavljen na polovicu punog radnog vremena radi njege djeteta s "
                     u"teškoćama u razvoju"}});
}

std::unique_ptr<Recordset> TmpRsJOPPDT71() {
  return joppdList(
      "TmpRsJOPPDT71", "JOPPDT71_SIF", "JOPPDT71_NAZ",
      {{"0",
        u"Podnositelj po osnovi isplaćenog primitka/obračunane naknade ili osnovice za "
        u"obračun doprinosa nema obvezu obračuna dodatnog doprinosa za mirovinsko osiguranje "
        u"za staž osiguranja s povećanim trajanjem"},
       {"1",
        u"Podnositelj po osnovi isplaćenog primitka/osnovice za obračun doprinosa ima obvezu "
        u"obračuna dodatnog doprinosa za mirovinsko osiguranje za staž osiguranja s povećanim "
        u"trajanjem kada se 12 mjeseci računa kao 14 mjeseci"},
       {"2",
        u"Podnositelj po osnovi isplaćenog primitka/osnovice za obračun doprinosa ima obvezu "
        u"obračuna dodatnog doprinosa za mirovinsko osiguranje za staž osiguranja s povećanim "
        u"trajanjem kada se 12 mjeseci računa kao 15 mjeseci"},
       {"3",
        u"Podnositelj po osnovi isplaćenog primitka/osnovice za obračun doprinosa ima obvezu "
        u"obračuna dodatnog doprinosa za mirovinsko osiguranje za staž osiguranja s povećanim "
        u"trajanjem kada se 12 mjeseci računa kao 16 mjeseci"},
       {"4",
        u"Podnositelj po osnovi isplaćenog primitka/osnovice za obračun doprinosa ima obvezu "
        u"obračuna dodatnog doprinosa za mirovinsko osiguranje za staž osiguranja s povećanim "
        u"trajanjem kada se 12 mjeseci računa kao 18 mjeseci"}});
}

std::unique_ptr<Recordset> TmpRsJOPPDT72() {
  if (sy_array_build::businessYear() >= 2024)
    return joppdList(
        "TmpRsJOPPDT72", "JOPPDT72_SIF", "JOPPDT72_NAZ",
        {{"0", u"Stjecatelj nema pravo na umanjenje"},
         {"1", u"Stjecatelj ima jednog poslodavca"},
         {"2",
          u"Za stjecatelja se koriste podaci Porezne uprave o iznosu umanjenja mjesečne "
          u"osnovice"},
         {"3",
          u"Stjecatelj ima više poslodavaca i dostavlja izjavu o iznosima mjesečnih bruto "
          u"plaća"}});
  return joppdList(
      "TmpRsJOPPDT72", "JOPPDT72_SIF", "JOPPDT72_NAZ",
      {{"0",
        u"Podnositelj nije obveznik posebnog doprinosa za poticanje zapošljavanja osoba s "
        u"invaliditetom"},
       {"1",
        u"Podnositelj je obveznik posebnog doprinosa za poticanje zapošljavanja osoba s "
        u"invaliditetom po stopi od 0,1%"},
       {"2",
        u"Podnositelj je obveznik posebnog doprinosa za poticanje zapošljavanja osoba s "
        u"invaliditetom po stopi od 0,2%"}});
}

std::unique_ptr<Recordset> TmpRsJOPPDT8() {
  return joppdList(
      "TmpRsJOPPDT8", "JOPPDT8_SIF", "JOPPDT8_NAZ",
      {{"0",
        u"Po osnovi isplaćenog primitka/obračunane naknade ili osnovice za obračun doprinosa "
        u"ne postoji obveza prethodnog obveznog osiguranja ili utvrđivanja prava po toj "
        u"osnovi"},
       {"1",
        u"Prvi mjesec obveznog osiguranja/korištenja prava po osnovi za koju je izvršen "
        u"obračun"},
       {"2",
        u"Zadnji mjesec obveznog osiguranja/korištenja prava po osnovi za koju je izvršen "
        u"obračun"},
       {"3",
        u"Ostali mjeseci unutar obveznog osiguranja/korištenja prava po osnovi za koju je "
        u"izvršen obračun"},
       {"4",
        u"Obvezno osiguranje/korištenje prava po osnovi za koju je izvršen obračun počinje i "
        u"završava unutar jednog (izvještajnog) mjeseca"},
       {"5",
        u"Obveza doprinosa nastala nakon prestanka obveznog osiguranja i ne odnosi se na "
        u"određeni mjesec proveden u tom osiguranju"}});
}

std::unique_ptr<Recordset> TmpRsFOST() {
  return Builder("TmpRs901",
                 {{"AUTOID", kInt},        {"FOST_ISP", kText, 3},  {"FOST_RBR", kInt},
                  {"FOST_POZ", kInt},      {"FOST_DAT", kDate},     {"FOST_VPR", kSmall},
                  {"FOST_KON", kText, 8},  {"FOST_ANS", kText, 10}, {"FOST_RTV", kText, 20},
                  {"FOST_RAC", kText, 20}, {"FOST_DVO", kDate},     {"FOST_VAL", kDate},
                  {"FOST_KOM", kText, 4},  {"FOST_MJT", kText, 10}, {"FOST_TXT", kText, 40},
                  {"FOST_DUG", kCur},      {"FOST_POT", kCur},      {"FOST_DDUG", kCur},
                  {"FOST_DPOT", kCur},     {"FOST_DVAL", kText, 3}, {"FOST_DTEC", kSgl},
                  {"FOST_IRAC", kCur},     {"FOST_IPLA", kCur},     {"FOST_DPLA", kDate},
                  {"FOST_DIRAC", kCur},    {"FOST_DIPLA", kCur},    {"FOST_PDV", kText, 1},
                  {"FOST_PRE", kSgl},      {"FOST_USR", kText, 20}, {"FOST_NAP", kText, 25},
                  {"SLOG_SEL", kSmall}})
      .result();
}

std::unique_ptr<Recordset> TmpRsROST() {
  return Builder("TmpRs905", {{"AUTOID", kInt},
                              {"ROST_TRID", kText, 40},
                              {"ROST_JED", kText, 4},
                              {"ROST_ISP", kText, 3},
                              {"ROST_RBR", kInt},
                              {"ROST_POZ", kInt},
                              {"ROST_DAT", kDate},
                              {"ROST_PAR", kText, 10},
                              {"ROST_XX", kSmall},
                              {"ROST_ART", kText, 25},
                              {"ROST_UKOL", kQty},
                              {"ROST_IKOL", kQty},
                              {"ROST_SKOL", kQty},
                              {"ROST_NC", kCur},
                              {"ROST_JOB", kText, 20},
                              {"ROST_NAP", kText, 80},
                              {"ROST_USR", kText, 20}})
      .result();
}

std::unique_ptr<Recordset> TmpRsLOST() {
  return Builder("TmpRs906", {{"AUTOID", kInt},
                              {"LOST_JED", kText, 4},
                              {"LOST_ISP", kText, 3},
                              {"LOST_RBR", kInt},
                              {"LOST_POZ", kInt},
                              {"LOST_DAT", kDate},
                              {"LOST_PAR", kText, 10},
                              {"LOST_XX", kSmall},
                              {"LOST_ART", kText, 25},
                              {"LOST_UKOL", kQty},
                              {"LOST_IKOL", kQty},
                              {"LOST_SKOL", kQty},
                              {"LOST_LOT", kText, 20},
                              {"LOST_NAP", kText, 80},
                              {"LOST_USR", kText, 20}})
      .result();
}

std::unique_ptr<Recordset> TmpRsROAT() {
  return Builder("TmpRs921", {{"AUTOID", kInt},
                              {"ROAT_JED", kText, 4},
                              {"ROAT_ISP", kText, 3},
                              {"ROAT_RBR", kInt},
                              {"ROAT_POZ", kInt},
                              {"ROAT_DAT", kDate},
                              {"ROAT_XX", kSmall},
                              {"ROAT_A01", kText, 32},
                              {"ROAT_A02", kText, 32},
                              {"ROAT_A03", kText, 32},
                              {"ROAT_A04", kText, 32},
                              {"ROAT_A05", kText, 32},
                              {"ROAT_A06", kText, 32},
                              {"ROAT_A07", kText, 32},
                              {"ROAT_A08", kText, 32},
                              {"ROAT_ULAZ", kQty},
                              {"ROAT_IZLAZ", kQty},
                              {"ROAT_STANJE", kQty},
                              {"ROAT_USR", kText, 20}})
      .result();
}

std::unique_ptr<Recordset> TmpRs902() {
  return Builder("TmpRs902", {{"AUTOID", kInt},
                              {"BBIL_KON", kText, 8},
                              {"BBIL_ANS", kText, 10},
                              {"BBIL_NKON", kText, 120},
                              {"BBIL_PS_DUG", kCur},
                              {"BBIL_PS_POT", kCur},
                              {"BBIL_PR_DUG", kCur},
                              {"BBIL_PR_POT", kCur},
                              {"BBIL_UK_DUG", kCur},
                              {"BBIL_UK_POT", kCur},
                              {"BBIL_SA_DUG", kCur},
                              {"BBIL_SA_POT", kCur}})
      .result();
}

std::unique_ptr<Recordset> TmpRs903() {
  return Builder("TmpRs903", {{"AUTOID", kInt},
                              {"SPAR_SIF", kText, 10},
                              {"SPAR_NAZ", kText, 80},
                              {"SPAR_KON", kText, 8},
                              {"SPAR_PS_DUG", kCur},
                              {"SPAR_PS_POT", kCur},
                              {"SPAR_PR_DUG", kCur},
                              {"SPAR_PR_POT", kCur},
                              {"SPAR_UK_DUG", kCur},
                              {"SPAR_UK_POT", kCur},
                              {"SPAR_SA_DUG", kCur},
                              {"SPAR_SA_POT", kCur}})
      .result();
}

std::unique_ptr<Recordset> TmpRs904() {
  return Builder("TmpRs904", {{"AUTOID", kInt},
                              {"GFI_SIF", kSmall},
                              {"GFI_AOP", kText, 3},
                              {"GFI_TIP", kSmall},
                              {"GFI_NAZ", kText, 160},
                              {"GFI_BSPG", kCur},
                              {"GFI_NSPG", kCur},
                              {"GFI_BSTG", kCur},
                              {"GFI_NSTG", kCur}})
      .result();
}

}  // namespace sy_tmprs
