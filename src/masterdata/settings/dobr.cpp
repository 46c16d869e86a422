#include "masterdata/settings/dobr.h"

#include <cstring>

#include "codes/sy_util_validators.h"
#include "company/dbfirstrow.h"
#include "company/recordset.h"
#include "core/sylibclsmsg.h"
#include "schema/sy_table.h"
#include "schema/sy_tabledef.h"

namespace dobr {

namespace {

const QString kTable = QStringLiteral("DOBR");
const QString kCode = QStringLiteral("DOBR_SIF");
const QString kFrame = QStringLiteral("Unaprijed definirani podaci");

Defaults unitAndKind(const QString& caption = kFrame) {
  return {"DOBR_DEFJED", "DOBR_DEFISP", caption};
}
Defaults unitOnly() {
  return {"DOBR_DEFJED", nullptr, kFrame};
}
Defaults kindOnly() {
  return {nullptr, "DOBR_DEFISP", kFrame};
}
Option check(const char* column, const char* caption) {
  return {column, Option::Check, QString::fromUtf8(caption)};
}
Option number(const char* column, const char* caption) {
  return {column, Option::Number, QString::fromUtf8(caption)};
}
Option choice(const char* column, const char* caption, const choices::Choices& (*items)()) {
  return {column, Option::Choice, QString::fromUtf8(caption), items};
}
Option text(const char* column, const char* caption, const char* list = nullptr) {
  return {column, Option::Text, QString::fromUtf8(caption), nullptr, list};
}

QVector<Option> paymentReference() {
  return {choice("DOBR_PNB", "Model poziva na broj:", choices::PaymentModels),
          choice("DOBR_PNB1", "Poziv na broj (1):", choices::PaymentParts),
          choice("DOBR_PNB2", "Poziv na broj (2):", choices::PaymentParts),
          choice("DOBR_PNB3", "Poziv na broj (3):", choices::PaymentParts)};
}

struct Entry {
  QStringList codes;
  Form form;
};

// The document-form codes the dialog knows and what it keeps for each.
const QVector<Entry>& entries() {
  static const QVector<Entry> e = [] {
    const Defaults receiving{"DOBR_DEFUJED", "DOBR_DEFUISP", kFrame + QStringLiteral(" - ulaz")};
    QVector<Option> pon = paymentReference();
    pon << check("DOBR_CHKZT", "Isključi ispis PDV-a na ponudi.");
    return QVector<Entry>{
        {{QStringLiteral("OTP")},
         {{unitAndKind()},
          {check("DOBR_CHPZU",
                 "Isključi kontrolu mjeseca u datumu otpremnice kod kreiranja "
                 "računa iz otpremnice."),
           check("DOBR_CHKZT", "Isključi prikaz otpremnica u knjigi popisa.")}}},
        {{QStringLiteral("RAC"), QStringLiteral("PRN")}, {{unitAndKind()}, paymentReference()}},
        {{QStringLiteral("PON")}, {{unitAndKind()}, pon}},
        {{QStringLiteral("PRE")},
         {{unitAndKind(kFrame + QStringLiteral(" - izlaz")), receiving},
          {check("DOBR_CHPZU",
                 "Isključi preuzimanje zadnjeg unosa iz cjenika za ulaz - za "
                 "ulaz koristi cijenu izlaza.")}}},
        {{QStringLiteral("RNL")},
         {{unitAndKind()},
          {check("DOBR_CHPZU", "Uključi da je datum zatvaranja jednak datumu otvaranja (tip2)."),
           check("DOBR_CHPOA", "Isključi mogućnost ispravka pozicija normativa (tip1)."),
           check("DOBR_CHANV",
                 "Isključi ažuriranje nabavne vrijednosti proizvoda na temelju "
                 "pozicija normativa.")}}},
        {{QStringLiteral("NAR")},
         {{unitAndKind()},
          {check("DOBR_CHPZU", "Uključi ispis dobavljačke šifre artikla na narudžbi.")}}},
        {{QStringLiteral("SRN")},
         {{unitAndKind()},
          {check("DOBR_CHPZU",
                 "Isključi kontrolu mjeseca u datumu zatvaranja naloga kod "
                 "kreiranja računa iz servisnog naloga.")}}},
        {{QStringLiteral("INV")},
         {{unitOnly()}, {check("DOBR_CHPZU", "Uključi knjiženje obračunatog kala.")}}},
        {{QStringLiteral("ZAL")},
         {{unitOnly()},
          {check("DOBR_CHPZU", "Uključi prikaz i artikala bez prometa (svih artikala)."),
           check("DOBR_CHKZT", "Uključi prikaz cijena u EUR-ima")}}},
        {{QStringLiteral("INTRASTAT")},
         {{unitAndKind()},
          {check("DOBR_CHPZU",
                 "Uključi preuzimanje naziva nomenklature iz šifrarnika nomenklatura.")}}},
        {{QStringLiteral("KAL")},
         {{unitAndKind()},
          {check("DOBR_CHPZU", "Isključi preuzimanje zadnjeg unosa iz cjenika."),
           check("DOBR_CHKZT", "Uključi kontrolu zavisnih troškova kod spremanja kalkulacije."),
           check("DOBR_CHKIR", "Uključi kontrolu iznosa računa kod spremanja kalkulacije."),
           check("DOBR_CHPOA", "Uključi preuzimanje i dodavanje opisa artikla u naziv artikla"),
           check("DOBR_CHANV", "Uključi obračun ulaznog računa od iznosa računa"),
           check("DOBR_CHIZT", "Uključi ispis obračuna zavisnih troškova svaki puta"),
           text("DCFG_TRG_NDZT_1", "Naziv zavisnog troška (1)"),
           text("DCFG_TRG_NDZT_2", "Naziv zavisnog troška (2)"),
           text("DCFG_TRG_NDZT_3", "Naziv zavisnog troška (3)"),
           text("DCFG_TRG_NDZT_4", "Naziv zavisnog troška (4)")}}},
        {{QStringLiteral("DNPRPROM")},
         {{unitAndKind(kFrame + QStringLiteral(" - radni nalog")),
           {"DOBR_DEFIJED", "DOBR_DEFIISP",
            kFrame + QStringLiteral(" - izlaz sa skladišta repromaterijala")},
           {"DOBR_DEFUJED", "DOBR_DEFUISP",
            kFrame + QStringLiteral(" - ulaz u skladište gotovih proizvoda")}},
          {}}},
        {{QStringLiteral("MLJEPROM")},
         {{unitAndKind(kFrame + QStringLiteral(" - usluga mljevenja")),
           {"DOBR_DEFIJED", "DOBR_DEFIISP",
            kFrame + QStringLiteral(" - izlaz sa skladišta gotovih proizvoda")},
           {"DOBR_DEFUJED", "DOBR_DEFUISP",
            kFrame + QStringLiteral(" - ulaz u skladište repromaterijala")},
           {"DOBR_DEFDJED", "DOBR_DEFDISP", kFrame + QStringLiteral(" - izlaz sa depo skladišta")}},
          {}}},
        {{QStringLiteral("RACKOM")},
         {{unitAndKind(),
           receiving,
           {"DOBR_DEFDJED", "DOBR_DEFDISP", kFrame + QStringLiteral(" - depo")}},
          {number("DOBR_HRTFW", "Faktor pretvorbe količine za depo:")}}},
        {{QStringLiteral("KVFINISP")},
         {{kindOnly()},
          {check("DOBR_CHPZU", "Uključi sumarni prikaz kolona u temeljnici"),
           check("DOBR_CHKZT", "Isključi kontrolu jednakog datuma zaglavlja i pozicija isprave."),
           check("DOBR_CHKIR",
                 "Isključi kontrolu vrste prometa i dugovno/potražne strane knjiženja"),
           check("DOBR_CHPOA", "Uključi prikaz naziva konta u temeljnici"),
           check("DOBR_CHIZT", "Uključi prikaz priloga u temeljnici")}}},
        {{QStringLiteral("KVFINKOM")}, {{kindOnly()}, {}}},
        {{QStringLiteral("SROK")},
         {{},
          {check("DOBR_CHPZU", "Uključi vođenje jedinstvenog rokovnika za sve operatere "),
           number("DOBR_CHKZT", "Visina retka (twips):")}}},
        {{QStringLiteral("VAGAODV")},
         {{{"DOBR_DEFJED", "DOBR_DEFISP", QStringLiteral("Unaprijed definirana vaga"), true}}, {}}},
        {{QStringLiteral("VAGAOBS")}, {{unitOnly()}, {}}},
        {{QStringLiteral("VAGAOBR")},
         {{unitOnly()},
          {text("DOBR_DEFTXT1", "Tekst obračuna (1):", "DTXT"),
           text("DOBR_DEFTXT2", "Tekst obračuna (2):", "DTXT")}}},
        {{QStringLiteral("WEBNAR")},
         {{}, {check("DOBR_CHPZU", "Uključi ispis napomene na narudzbi?")}}},
        {{QStringLiteral("KVLABEL")},
         {{},
          {check("DOBR_CHPZU", "Uključi ispis EAN barcoda?"),
           number("DOBR_MARGINTOP", "Pomak od vrha (twips):"),
           number("DOBR_MARGINLEFT", "Pomak s lijeva (twips):")}}},
        {{QStringLiteral("IOS")},
         {{},
          {check("DOBR_CHPZU", "Uključi slanje konfirmacijskih salda uz IOS obrazac?:"),
           choice("DOBR_CHKZT", "E-mail adresa:", choices::MailAddresses),
           choice("DOBR_CHKIR", "Jezik:", choices::IosLanguages)}}},
        {{QStringLiteral("OPO")},
         {{},
          {choice("DOBR_CHKZT", "E-mail adresa:", choices::MailAddresses),
           choice("DOBR_CHKIR", "Vrsta opomene:", choices::ReminderKinds)}}},
        {QStringLiteral("IOT RCN ZPC SPR SIZ UPT ZPI GSN SPN OTC PNL RKI ZAKZAK ZAKNAR DEPOULAZ "
                        "DEPOIZLAZ RACVEL RACMAL PNA PRZRRNL PRZSRNL")
             .split(QLatin1Char(' ')),
         {{unitAndKind()}, {}}},
    };
  }();
  return e;
}

const sy_table::ColumnDef* columnOf(const QString& name) {
  const int table = name.startsWith(QLatin1String("DCFG_")) ? 132 : 127;
  for (const sy_table::ColumnDef& c : sy_table::Definition(table)->columns)
    if (name == QLatin1String(c.name)) return &c;
  return nullptr;
}

bool isSettingsRow(const char* column) {
  return std::strncmp(column, "DCFG_", 5) == 0;
}

codelist::Refusal toldByCheck(const char* field) {
  return {QString(), 0, QLatin1String(field)};
}

bool scaleExists(DbConnection& conn, const QString& unit, const QString& scale) {
  const DbFirstRow r = QueryFirstRow(
      conn,
      QStringLiteral("SELECT COUNT(*) FROM VAGADVAG WHERE VAGADVAG_JED = ? AND VAGADVAG_SIF = ?"),
      {unit, scale});
  return r.found() && r.value(0).toLongLong() > 0;
}

// Moves the DCFG values out of the record, into an update of the settings row.
std::function<bool(DbConnection&)> settingsRowUpdate(codelist::Record* values) {
  QStringList columns;
  QVariantList params;
  for (auto it = values->begin(); it != values->end();) {
    if (!it.key().startsWith(QLatin1String("DCFG_"))) {
      ++it;
      continue;
    }
    columns << it.key() + QStringLiteral(" = ?");
    params << it.value().toString().trimmed();
    it = values->erase(it);
  }
  if (columns.isEmpty()) return {};
  const QString sql = QStringLiteral("UPDATE DCFG SET ") + columns.join(QStringLiteral(", "));
  return [sql, params](DbConnection& conn) { return conn.exec(sql, params); };
}

codelist::Result write(Recordset& row, const QString& code, codelist::Record values, bool adding,
                       const std::function<bool(DbConnection&)>& also) {
  values.insert(kCode, code.trimmed());
  if (auto r = codelist::TooLong(kTable, values, kCode)) return codelist::Result::Refuse(*r);
  if (adding) {
    const codelist::Record fresh = NewRow();
    for (auto it = fresh.cbegin(); it != fresh.cend(); ++it)
      if (values.value(it.key()).isNull()) values.insert(it.key(), it.value());
  }
  QString error;
  const codelist::Written written =
      codelist::Write(row, {kTable, {kCode}}, values, adding, &error, also);
  return codelist::ResultOf(written, kCode, error);
}

}  // namespace

Form FormOf(const QString& code) {
  const QString c = code.trimmed().toUpper();
  for (const Entry& e : entries())
    if (e.codes.contains(c)) return e.form;
  return {{unitAndKind()}, {}};
}

QStringList Columns(const Form& form) {
  QStringList columns;
  for (const Defaults& d : form.defaults)
    for (const char* c : {d.unit, d.kind})
      if (c) columns << QLatin1String(c);
  for (const Option& o : form.options) columns << QLatin1String(o.column);
  return columns;
}

std::optional<codelist::Refusal> Check(DbConnection& conn, const Form& form,
                                       const codelist::Record& row) {
  const auto value = [&row](const char* field) {
    return field ? row.value(QLatin1String(field)).toString().trimmed() : QString();
  };
  for (const Defaults& d : form.defaults) {
    const QString unit = value(d.unit), kind = value(d.kind);
    if (d.scale) {
      if (!kind.isEmpty() && !scaleExists(conn, unit, kind))
        return codelist::Exclaim(QStringLiteral("Vaga ne postoji u matičnim podacima!"),
                                 QLatin1String(d.kind));
      continue;
    }
    if (!unit.isEmpty() && !sy_util::CheckSifJedinica(unit, 0)) return toldByCheck(d.unit);
    if (!kind.isEmpty() && !sy_util::CheckSifIsprava(kind, 0)) return toldByCheck(d.kind);
  }
  for (const Option& o : form.options) {
    if (o.kind == Option::Text && o.list && QLatin1String(o.list) == QLatin1String("DTXT") &&
        !value(o.column).isEmpty() && !sy_util::CheckSifTekst(value(o.column)))
      return toldByCheck(o.column);
    const sy_table::ColumnDef* c = columnOf(QLatin1String(o.column));
    const QVariant v = row.value(QLatin1String(o.column));
    if (o.kind == Option::Number && c && c->type == AdoType::SmallInt && !v.isNull() &&
        (v.toDouble() < 0 || v.toDouble() > 32767))
      return codelist::Exclaim(QStringLiteral("Upisani broj mora biti između 0 i 32767!"),
                               QLatin1String(o.column));
  }
  if (auto r = codelist::TooLong(kTable, row, kCode)) return r;
  return codelist::TooLong(QStringLiteral("DCFG"), row, QString());
}

QString RowSql() {
  return QStringLiteral("SELECT * FROM DOBR WHERE DOBR_SIF = ?");
}

bool Tables(SyLibClsDataBase& db) {
  return sy_table::Table127(db) && sy_table::Table132(db);
}

codelist::Record NewRow() {
  codelist::Record r;
  for (const char* t : {"DOBR_NAZ", "DOBR_HRTF", "DOBR_BRTF", "DOBR_FRTF"})
    r.insert(QLatin1String(t), QString());
  r.insert(QStringLiteral("DOBR_TIP"), 0);
  for (const char* w : {"DOBR_HRTFW", "DOBR_BRTFW", "DOBR_FRTFW"})
    r.insert(QLatin1String(w), 12240);
  r.insert(QStringLiteral("DOBR_HRTFH"), 2160);
  for (const char* h : {"DOBR_BRTFH", "DOBR_FRTFH"}) r.insert(QLatin1String(h), 1440);
  return r;
}

codelist::Record SettingsRowValues(DbConnection& conn, const Form& form, QString* error) {
  QStringList columns;
  for (const Option& o : form.options)
    if (isSettingsRow(o.column)) columns << QLatin1String(o.column);
  codelist::Record values;
  if (columns.isEmpty()) return values;
  const DbFirstRow r =
      QueryFirstRow(conn, QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
                              QStringLiteral(" FROM DCFG"));
  if (!r.ok() && error) *error = conn.lastError();
  for (const QString& c : columns) values.insert(c, r.value(c));
  return values;
}

codelist::Result Save(Recordset& row, const QString& code, codelist::Record values, bool adding) {
  DbConnection* conn = row.ActiveConnection();
  if (!conn) return codelist::Result::Fail(QStringLiteral("Postavke nisu otvorene."));
  if (auto r = Check(*conn, FormOf(code), values)) return codelist::Result::Refuse(*r);
  const auto also = settingsRowUpdate(&values);
  return write(row, code, values, adding, also);
}

codelist::Result SavePrint(Recordset& row, const QString& code, codelist::Record values,
                           bool adding, bool headerToAll) {
  if (auto r = codelist::TooLong(kTable, values, kCode)) return codelist::Result::Refuse(*r);
  std::function<bool(DbConnection&)> also;
  if (headerToAll) {
    QStringList others = HeaderCodes();
    others.removeAll(code.trimmed().toUpper());
    QVariantList params{values.value(QStringLiteral("DOBR_HRTF")),
                        values.value(QStringLiteral("DOBR_HRTFW")),
                        values.value(QStringLiteral("DOBR_HRTFH"))};
    for (const QString& c : others) params << c;
    const QString sql = QStringLiteral(
                            "UPDATE DOBR SET DOBR_HRTF = ?, DOBR_HRTFW = ?, DOBR_HRTFH = ? WHERE "
                            "DOBR_SIF IN (") +
                        QStringList(others.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
                        QLatin1Char(')');
    also = [sql, params](DbConnection& conn) { return conn.exec(sql, params); };
  }
  return write(row, code, values, adding, also);
}

QStringList HeaderCodes() {
  QStringList codes;
  for (const Entry& e : entries())
    for (const Defaults& d : e.form.defaults)
      if (d.unit) {
        codes << e.codes;
        break;
      }
  return codes;
}

}  // namespace dobr
