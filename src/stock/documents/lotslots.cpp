#include "stock/documents/lotslots.h"

#include <cmath>
#include "company/recordset.h"
#include "company/sy_util_rs.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "core/sy_util_text.h"

namespace lotslots {

namespace {
QVariant field(Recordset& rs, const char* name) {
  return rs.Fields(QLatin1String(name)).Value();
}
void warn(const QString& text) {
  app().msg.MsgBox(text, SyLibClsMsg::Exclamation, app().appTitle);
}
}  // namespace

bool HoldsLot(const QString& slot) {
  const QString t = slot.trimmed();
  return !t.isEmpty() && t != QLatin1String("0");
}

Lot Read(const QString& slot) {
  Lot l;
  l.code = slot.left(20).trimmed();
  bool ok = false;
  const double v = slot.mid(20, 12).trimmed().toDouble(&ok);
  l.kol = ok ? v / 1000.0 : 0;
  return l;
}

QString Write(const QString& code, double kol) {
  // The product is taken to six decimals first, so 4.35 stays 4350 and not 4349.
  const double thousandths = std::floor(Round(kol * 1000.0, 6));
  return sy_util::FixLen(code, 20) + QString::number(qint64(thousandths));
}

std::unique_ptr<Recordset> TmpRs991() {
  auto rs = std::make_unique<Recordset>();
  rs->Fields().Append(QStringLiteral("TMP_POZ"), AdoType::Integer, 0);
  rs->Fields().Append(QStringLiteral("TMP_LOT"), AdoType::VarWChar, 20);
  rs->Fields().Append(QStringLiteral("TMP_KOL"), AdoType::Single, 0);
  if (!rs->Open()) {
    app().err.Log(rs->LastErrorNumber(), rs->LastError(), QStringLiteral("rk_e_lot1"),
                  QStringLiteral("TmpRs991"), QStringLiteral("rk_e_lot1"));
    return nullptr;
  }
  return rs;
}

void Load(Recordset& set, const QStringList& slots) {
  int n = 0;
  for (const QString& slot : slots) {
    if (!HoldsLot(slot)) continue;
    const Lot l = Read(slot);
    if (!set.AddNew()) continue;
    sy_util::RsSetDefaults(set);
    set.Fields(QStringLiteral("TMP_POZ")).SetValue(++n);
    set.Fields(QStringLiteral("TMP_LOT")).SetValue(l.code);
    set.Fields(QStringLiteral("TMP_KOL")).SetValue(float(l.kol));
    set.Update();
  }
}

QStringList Slots(Recordset& set) {
  QStringList out;
  for (int i = 0; i < set.VisibleRowCount() && out.size() < kSlots; ++i)
    out << Write(set.ValueAt(i, set.FieldIndex(QStringLiteral("TMP_LOT"))).toString(),
                 double(set.ValueAt(i, set.FieldIndex(QStringLiteral("TMP_KOL"))).toFloat()));
  while (out.size() < kSlots) out << QString();
  return out;
}

double Ukupno(Recordset& set) {
  double sum = 0;
  const int kol = set.FieldIndex(QStringLiteral("TMP_KOL"));
  for (int i = 0; i < set.VisibleRowCount(); ++i)
    sum = Round(sum + double(set.ValueAt(i, kol).toFloat()), 3);
  return sum;
}

int SljedecaPozicija(Recordset& set) {
  const int n = set.VisibleRowCount();
  return n == 0 ? 1 : set.ValueAt(n - 1, set.FieldIndex(QStringLiteral("TMP_POZ"))).toInt() + 1;
}

Provjera Pohrani_Provjera(Recordset& set, bool edit, const QString& lot, double kol,
                          double lineKol) {
  if (lot.trimmed().isEmpty()) {
    warn(QStringLiteral("Obvezan je unos serije."));
    return Provjera::PraznaSerija;
  }
  double sum = Ukupno(set);
  if (edit && !set.Eof() && !set.Bof()) sum -= double(field(set, "TMP_KOL").toFloat());
  sum += kol;
  if (Round(sum, 3) > Round(lineKol, 3)) {
    warn(QStringLiteral("Količina po serijama ne može biti veća od ukupne količine."));
    return Provjera::PrevelikaKolicina;
  }
  // A line has eight slots: a ninth lot would be lost when the list closes.
  if (!edit && set.VisibleRowCount() >= kSlots) {
    warn(QStringLiteral("Stavka može imati najviše 8 serija."));
    return Provjera::PreviseSerija;
  }
  return Provjera::Uredu;
}

bool Pohrani(Recordset& set, bool edit, int poz, const QString& lot, double kol, double lineKol) {
  if (Pohrani_Provjera(set, edit, lot, kol, lineKol) != Provjera::Uredu) return false;
  if (!edit) {
    if (!set.AddNew()) return false;
    sy_util::RsSetDefaults(set);
  }
  const bool ok = set.Fields(QStringLiteral("TMP_POZ")).SetValue(poz) &&
                  set.Fields(QStringLiteral("TMP_LOT")).SetValue(lot.trimmed()) &&
                  set.Fields(QStringLiteral("TMP_KOL")).SetValue(float(kol)) && set.Update();
  if (!ok) set.CancelUpdate();
  return ok;
}

}  // namespace lotslots

namespace serialnumbers {

QStringList Read(const QString& text) {
  QStringList out;
  if (text.trimmed().isEmpty()) return out;
  for (const QString& piece : sy_util::SplitText(text, QStringLiteral("\r\n"))) {
    QString n = piece.mid(3);
    while (n.startsWith(QLatin1Char(' '))) n.remove(0, 1);
    if (!n.isEmpty()) out << n;
  }
  return out;
}

QString Write(const QStringList& rows) {
  QString text;
  for (int i = 0; i < rows.size(); ++i) {
    if (rows[i].trimmed().isEmpty()) continue;
    text += QStringLiteral("SB: ") + rows[i];
    if (i + 1 < rows.size()) text += QStringLiteral("\r\n");
  }
  return text;
}

}  // namespace serialnumbers
