#include "weighbridge/reckoning/vaga_vag.h"

#include <QSerialPortInfo>

#include "codes/sy_util_validators.h"
#include "company/dbfirstrow.h"
#include "core/sy_util_text.h"
#include "core/sylibclsmsg.h"
#include "schema/sy_table.h"
#include "weighbridge/device/serialline.h"
#include "weighbridge/reckoning/framerule.h"

namespace vaga_vag {

namespace {

const QString kTable = QStringLiteral("VAGADVAG");
const QString kUnit = QStringLiteral("VAGADVAG_JED");
const QString kCode = QStringLiteral("VAGADVAG_SIF");

QString text(const Record& r, const char* field) {
  return r.value(QLatin1String(field)).toString().trimmed();
}

}  // namespace

QString ListSql() {
  return QStringLiteral("SELECT * FROM VAGADVAG ORDER BY VAGADVAG_JED,VAGADVAG_SIF");
}

bool Tables(SyLibClsDataBase& db) {
  return sy_table::Table104(db) && sy_table::Table121(db) && sy_table::Table831(db);
}

const QStringList& IndicatorTypes() {
  static const QStringList l{QStringLiteral("IND100"), QStringLiteral("MJ100"),
                             QStringLiteral("ZM510")};
  return l;
}

const QStringList& BaudRates() {
  static const QStringList l{QStringLiteral("2400"),  QStringLiteral("4800"),
                             QStringLiteral("9600"),  QStringLiteral("19200"),
                             QStringLiteral("28800"), QStringLiteral("38400"),
                             QStringLiteral("57600"), QStringLiteral("115200")};
  return l;
}

const QStringList& DataBits() {
  static const QStringList l{QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                             QStringLiteral("8")};
  return l;
}

const QStringList& Parities() {
  static const QStringList l{QStringLiteral("None"), QStringLiteral("Odd"), QStringLiteral("Even"),
                             QStringLiteral("Mark"), QStringLiteral("Space")};
  return l;
}

const QStringList& StopBits() {
  static const QStringList l{QStringLiteral("1"), QStringLiteral("1.5"), QStringLiteral("2")};
  return l;
}

QStringList PortChoices() {
  QStringList ports;
  for (int n = 1; n <= 16; ++n) ports << QStringLiteral("COM") + QString::number(n);
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
    if (!ports.contains(info.systemLocation())) ports << info.systemLocation();
  return ports;
}

QString NameOf(DbConnection& conn, const QString& unit, const QString& code) {
  const DbFirstRow row =
      QueryFirstRow(conn,
                    QStringLiteral("SELECT VAGADVAG_NAZ FROM VAGADVAG WHERE VAGADVAG_JED = ? AND "
                                   "VAGADVAG_SIF = ?"),
                    {sy_util::FixLen(unit, 4).trimmed(), sy_util::FixLen(code, 3).trimmed()});
  return row.found() ? row.value(0).toString() : QString();
}

std::optional<codelist::Refusal> Check(const Record& scale) {
  // The check tells the user itself.
  if (!sy_util::CheckSifJedinica(text(scale, "VAGADVAG_JED"), -1))
    return codelist::Refusal{QString(), 0, kUnit};
  if (auto r = codelist::Required(scale, {{"VAGADVAG_SIF", "Šifra vage mora biti popunjena!"},
                                          {"VAGADVAG_NAZ", "Naziv vage mora biti popunjen!"}}))
    return r;
  if (auto r = codelist::TooLong(kTable, scale, kCode)) return r;
  const QString port = text(scale, "VAGADVAG_COMPORT");
  QString portError;
  if (!port.isEmpty() && weighbridge::SerialDevicePath(port, &portError).isEmpty())
    return codelist::Exclaim(portError, QStringLiteral("VAGADVAG_COMPORT"));
  for (const char* field : {"VAGADVAG_PREFIX", "VAGADVAG_SUFIX"})
    if (!weighbridge::CodesValid(text(scale, field)))
      return codelist::Exclaim(
          QStringLiteral("%1 zapisa upisuje se kao ASCII kodovi znakova od 0 do 255 razdvojeni "
                         "zarezom, npr. 2 ili 13,10.")
              .arg(QLatin1String(field) == QLatin1String("VAGADVAG_PREFIX")
                       ? QStringLiteral("Prefiks")
                       : QStringLiteral("Sufiks")),
          QLatin1String(field));
  const QVariant length = scale.value(QStringLiteral("VAGADVAG_LENTXT"));
  if (length.toDouble() < 0)
    return codelist::Exclaim(QStringLiteral("Duljina zapisa ne može biti negativna."),
                             QStringLiteral("VAGADVAG_LENTXT"));
  // A connected indicator whose frames could never be found would fail only at the weighing.
  if (scale.value(QStringLiteral("VAGADVAG_ON")).toInt() == 1) {
    const weighbridge::FrameRule rule = weighbridge::FrameRule::FromScale(
        text(scale, "VAGADVAG_TIP"), length.toInt(), text(scale, "VAGADVAG_PREFIX"),
        text(scale, "VAGADVAG_SUFIX"));
    if (const QString problem = rule.Problem(); !problem.isEmpty())
      return codelist::Exclaim(problem, QStringLiteral("VAGADVAG_LENTXT"));
  }
  return std::nullopt;
}

codelist::Result Save(Recordset& list, Record scale, bool adding) {
  if (auto r = Check(scale)) return codelist::Result::Refuse(*r);
  // Every text is kept trimmed, the key's included.
  for (auto it = scale.begin(); it != scale.end(); ++it)
    if (it.value().typeId() == QMetaType::QString) it.value() = it.value().toString().trimmed();
  QString error;
  const codelist::Written written =
      codelist::Write(list, {kTable, {kUnit, kCode}}, scale, adding, &error);
  if (written == codelist::Written::Duplicate)
    return codelist::Result::Refuse(
        {QStringLiteral("Šifra postoji u evidenciji!"), SyLibClsMsg::Information, kUnit, true});
  return codelist::ResultOf(written, kCode, error);
}

bool IsDuplicate(const codelist::Result& result) {
  return result.status == codelist::Result::Refused && result.refusal.field == kUnit &&
         result.refusal.clearField;
}

}  // namespace vaga_vag
