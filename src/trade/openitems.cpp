#include "trade/openitems.h"

#include <QHash>
#include "company/recordset.h"
#include "core/appcontext.h"
#include "core/format.h"
#include "trade/stockhistory.h"
#include "trade/tradedb.h"

namespace sy_utrg {

using stockhistory::Line;

namespace {

// One row of a list while it is built.
struct Item {
  Line first;  // the line that opened the row
  double received = 0, issued = 0;
  double stock = 0;  // the attribute list keeps its own running stock
  Currency nc;
  QString usr;
};

// Rows by key in the order they were opened.
class Items {
 public:
  Item& at(const QString& key, const Line& opener, bool* created = nullptr) {
    const QString k = key.trimmed().toUpper();
    auto it = index_.constFind(k);
    if (created) *created = it == index_.constEnd();
    if (it != index_.constEnd()) return items_[size_t(*it)];
    index_.insert(k, int(items_.size()));
    items_.push_back({opener, 0, 0, 0, {}, {}});
    return items_.back();
  }
  std::vector<Item>& all() { return items_; }

 private:
  QHash<QString, int> index_;
  std::vector<Item> items_;
};

// Issues, stornos and any other direction, as the lists book the lines that are not receipts.
void bookOther(Item& it, const Line& l, double q) {
  switch (l.xx) {
    case 2:
      it.issued += q;
      break;
    case 3:
      it.received += stockhistory::Negated(q);
      break;
    case 4:
      it.issued += stockhistory::Negated(q);
      break;
    default:
      it.received += q;
  }
}

// A line of the edited document as the form holds it (texts as they are).
Line editedLine(Recordset& e) {
  auto v = [&](const char* f) {
    const QLatin1String name(f);
    return e.FieldIndex(name) >= 0 ? e.Fields(name).Value() : QVariant();
  };
  Line l;
  l.jed = tradedb::text(v("PDOK_JED"));
  l.isp = tradedb::text(v("PDOK_ISP"));
  l.rbr = tradedb::whole(v("PDOK_RBR"));
  l.dat = v("PDOK_DAT").toDateTime();
  l.par = tradedb::text(v("PDOK_PAR"));
  l.xx = tradedb::whole(v("PDOK_XX"));
  l.poz = tradedb::whole(v("PDOK_POZ"));
  l.art = tradedb::text(v("PDOK_ART"));
  l.kol = tradedb::num(v("PDOK_KOL"));
  l.usr = tradedb::text(v("PDOK_USR"));
  l.trid = tradedb::text(v("PDOK_TRID"));
  l.job = tradedb::text(v("PDOK_JOB"));
  l.a[0] = tradedb::text(v("PDOK_LOT"));
  return l;
}

template <class Each>
void eachEdited(Recordset* e, Each each) {
  if (!e || !e->IsOpen() || e->RecordCount() == 0) return;
  const RsBookmark at = e->Eof() || e->Bof() ? 0 : e->Bookmark();
  for (e->MoveFirst(); !e->Eof(); e->MoveNext()) each(editedLine(*e));
  if (at) e->SetBookmark(at);
}

Line trimmed(Line l) {
  l.trid = l.trid.trimmed();
  l.jed = l.jed.trimmed();
  l.isp = l.isp.trimmed();
  l.art = l.art.trimmed();
  l.job = l.job.trimmed();
  l.par = l.par.trimmed();
  return l;
}

QVariant day(const QDateTime& d) {
  return d.isValid() ? QVariant(d) : QVariant(QDateTime(EmptyDate(), QTime(0, 0)));
}

void finish(Recordset& rs, const QString& sort, const QString& procedure) {
  if (!rs.SetSort(sort)) stockhistory::Log(rs.LastErrorNumber(), rs.LastError(), procedure);
  if (rs.RecordCount() > 0) rs.MoveFirst();
}

// --- lots ---------------------------------------------------------------------------------

struct Slot {
  QString lot;
  double qty = 0;
};

Slot slotOf(const QString& text) {
  Slot s{text.left(20).trimmed(), 0};
  bool ok = false;
  const double thousandths = text.mid(20, 12).trimmed().toDouble(&ok);
  if (ok && !text.mid(20, 12).trimmed().isEmpty()) s.qty = Round(thousandths / 1000.0, 3);
  return s;
}

// The eight slots of a line; a line without lots is one lot with an empty number.
std::array<Slot, 8> slotsOf(const Line& l) {
  std::array<Slot, 8> s;
  bool empty = true;
  for (size_t i = 0; i < 8; ++i) {
    s[i] = slotOf(l.a[i]);
    empty = empty && l.a[i].trimmed().isEmpty();
  }
  if (empty && l.kol != 0) s[0] = {QString(), l.kol};
  return s;
}

void lots(Recordset& rs, const QString& jed, const QString& art, const QDate& datum, int mode,
          const QString& editJed, const QString& editIsp, qint32 editRbr, Recordset* editLots,
          bool fromOpening) {
  const QString proc = QStringLiteral("OtvoreneStavkePlot");
  stockhistory::History h = stockhistory::Read(
      {jed, art, datum, QString(), fromOpening, editJed, editIsp, editRbr}, proc);
  size_t start = 0;
  if (!fromOpening) {
    // The window of the five most recent receipts.
    int receipts = 0;
    for (size_t i = h.current.size(); i-- > 0;)
      if (h.current[i].xx == 1 && ++receipts == 5) {
        start = i;
        break;
      }
  }
  Items items;
  auto book = [&](const Line& l, bool receipt) {
    for (const Slot& s : slotsOf(l)) {
      bool created = false;
      Item& it = items.at(s.lot, trimmed(l), &created);
      if (created) it.first.a[0] = s.lot;
      if (receipt)
        it.received = created ? s.qty : Round(it.received + s.qty, 3);
      else
        bookOther(it, l, s.qty);
      it.usr = l.usr;
    }
  };
  for (const Line& l : h.previous)
    if (l.xx == 1) book(l, true);
  for (size_t i = start; i < h.current.size(); ++i)
    if (h.current[i].xx == 1) book(h.current[i], true);
  for (const Line& l : h.previous)
    if (l.xx != 1) book(l, false);
  for (size_t i = start; i < h.current.size(); ++i)
    if (h.current[i].xx != 1) book(h.current[i], false);
  if (!editIsp.isEmpty())
    eachEdited(editLots, [&](const Line& l) {
      if (!tradedb::sameCode(tradedb::key(l.art, 25), tradedb::key(art, 25))) return;
      const QString lot = tradedb::key(l.a[0], 20);
      Line opener = trimmed(l);
      bool created = false;
      Item& it = items.at(lot, opener, &created);
      if (created) it.first.a[0] = lot.trimmed();
      bookOther(it, l, l.kol);
      it.usr = l.usr;
    });

  for (const Item& it : items.all()) {
    const double received = Round(it.received, 3), issued = Round(it.issued, 3);
    if (mode != 2 && received == issued) continue;
    const Line& f = it.first;
    stockhistory::AddRow(rs,
                         {{"LOST_JED", f.jed},
                          {"LOST_ISP", f.isp},
                          {"LOST_RBR", f.rbr},
                          {"LOST_POZ", f.poz},
                          {"LOST_DAT", day(f.dat)},
                          {"LOST_PAR", f.par},
                          {"LOST_XX", f.xx},
                          {"LOST_ART", f.art},
                          {"LOST_UKOL", it.received},
                          {"LOST_IKOL", it.issued},
                          {"LOST_SKOL", mode == 2 ? 0.0 : Round(it.received - it.issued, 3)},
                          {"LOST_LOT", f.a[0]},
                          {"LOST_NAP", stockhistory::PartnerName(f.par)},
                          {"LOST_USR", it.usr}},
                         proc);
  }
  finish(rs,
         app().session.settings.DCFG_KOR == 1 ? QStringLiteral("LOST_DAT DESC,LOST_LOT")
                                              : QStringLiteral("LOST_DAT,LOST_LOT"),
         proc);
}

}  // namespace

void OtvoreneStavkeRost(Recordset& rs, const QString& jed, const QString& art, const QDate& datum,
                        const QString& trid, int mode, const QString& editJed,
                        const QString& editIsp, qint32 editRbr, Recordset* editLines) {
  const QString proc = QStringLiteral("OtvoreneStavkeRost");
  const stockhistory::History h =
      stockhistory::Read({jed, art, datum, trid, true, editJed, editIsp, editRbr}, proc);
  Items items;
  auto receipt = [&](const Line& l) {
    Item& it = items.at(l.trid, trimmed(l));
    it.received += l.kol;
    it.nc = l.nc;
    it.usr = l.usr;
  };
  auto other = [&](const Line& l, const Line& opener) {
    Item& it = items.at(l.trid, opener);
    bookOther(it, l, l.kol);
    it.usr = l.usr;
  };
  for (const Line& l : h.previous)
    if (l.xx == 1) receipt(l);
  for (const Line& l : h.current)
    if (l.xx == 1) receipt(l);
  for (const Line& l : h.previous)
    if (l.xx != 1) other(l, trimmed(l));
  for (const Line& l : h.current)
    if (l.xx != 1) other(l, trimmed(l));
  if (!editIsp.isEmpty())
    eachEdited(editLines, [&](const Line& l) {
      if (!tradedb::sameCode(tradedb::key(l.art, 25), tradedb::key(art, 25))) return;
      if (!trid.isEmpty() && !tradedb::sameCode(tradedb::key(l.trid, 40), tradedb::key(trid, 40)))
        return;
      other(l, l);
    });

  for (const Item& it : items.all()) {
    const double received = Round(it.received, 3), issued = Round(it.issued, 3);
    if (mode != 2 && received == issued) continue;
    const Line& f = it.first;
    stockhistory::AddRow(rs,
                         {{"ROST_TRID", f.trid},
                          {"ROST_JED", f.jed},
                          {"ROST_ISP", f.isp},
                          {"ROST_RBR", f.rbr},
                          {"ROST_POZ", f.poz},
                          {"ROST_DAT", day(f.dat)},
                          {"ROST_PAR", f.par},
                          {"ROST_XX", f.xx},
                          {"ROST_ART", f.art},
                          {"ROST_UKOL", received},
                          {"ROST_IKOL", issued},
                          {"ROST_SKOL", mode == 2 ? 0.0 : Round(received - issued, 3)},
                          {"ROST_NC", QVariant::fromValue(it.nc)},
                          {"ROST_JOB", f.job},
                          {"ROST_NAP", stockhistory::PartnerName(f.par)},
                          {"ROST_USR", it.usr}},
                         proc);
  }
  finish(rs, QStringLiteral("ROST_DAT,ROST_TRID"), proc);
}

void OtvoreneStavkePlotOdPocetnog(Recordset& rs, const QString& jed, const QString& art,
                                  const QDate& datum, int mode, const QString& editJed,
                                  const QString& editIsp, qint32 editRbr, Recordset* editLots) {
  lots(rs, jed, art, datum, mode, editJed, editIsp, editRbr, editLots, true);
}

void OtvoreneStavkePlot(Recordset& rs, const QString& jed, const QString& art, const QDate& datum,
                        int mode, const QString& editJed, const QString& editIsp, qint32 editRbr,
                        Recordset* editLots) {
  lots(rs, jed, art, datum, mode, editJed, editIsp, editRbr, editLots, false);
}

void sy_rk_atrib(Recordset& rs, const QString& jed, const QString& art, const QDate& datum,
                 int atribut, const QString& editJed, const QString& editIsp, qint32 editRbr) {
  const QString proc = QStringLiteral("sy_rk_atrib");
  if (atribut < 1 || atribut > 8) return;
  stockhistory::History h =
      stockhistory::Read({jed, art, datum, QString(), false, editJed, editIsp, editRbr}, proc);
  // Lines of one date come by direction.
  std::stable_sort(h.current.begin(), h.current.end(), [](const Line& a, const Line& b) {
    return a.dat.date() != b.dat.date() ? a.dat < b.dat : a.xx < b.xx;
  });
  const size_t key = size_t(atribut - 1);
  Items items;
  for (const Line& l : h.current) {
    if (l.xx != 1) continue;
    Item& it = items.at(l.a[key], l);
    it.first = trimmed(l);  // the row shows its latest receipt
    for (QString& a : it.first.a) a = a.trimmed();
    it.received = Round(it.received + l.kol, 3);
    it.issued = 0;
    it.stock = Round(it.stock + l.kol, 3);
    it.usr = l.usr;
  }
  for (const Line& l : h.current) {
    if (l.xx == 1) continue;
    bool created = false;
    Item& it = items.at(l.a[key], l, &created);
    if (created) {
      it.first = trimmed(l);
      for (QString& a : it.first.a) a = a.trimmed();
      it.usr = l.usr;
    }
    const double q = l.kol;
    switch (l.xx) {
      case 2:
        it.issued = Round(it.issued + q, 3);
        it.stock = Round(it.stock - q, 3);
        break;
      case 3:  // a new row's stock too is what was received less what was issued
        it.received = Round(it.received - q, 3);
        it.stock = Round(it.stock - q, 3);
        break;
      case 4:
        it.issued = Round(it.issued - q, 3);
        it.stock = Round(it.stock + q, 3);
        break;
      default:
        break;
    }
  }
  static const char* const names[] = {"ROAT_A01", "ROAT_A02", "ROAT_A03", "ROAT_A04",
                                      "ROAT_A05", "ROAT_A06", "ROAT_A07", "ROAT_A08"};
  for (const Item& it : items.all()) {
    const Line& f = it.first;
    std::vector<std::pair<const char*, QVariant>> fields = {
        {"ROAT_JED", f.jed},        {"ROAT_ISP", f.isp},       {"ROAT_RBR", f.rbr},
        {"ROAT_POZ", f.poz},        {"ROAT_DAT", day(f.dat)},  {"ROAT_XX", f.xx},
        {"ROAT_ULAZ", it.received}, {"ROAT_IZLAZ", it.issued}, {"ROAT_STANJE", it.stock},
        {"ROAT_USR", it.usr}};
    for (size_t a = 0; a < 8; ++a) fields.push_back({names[a], f.a[a]});
    stockhistory::AddRow(rs, fields, proc);
  }
  finish(rs, QStringLiteral("ROAT_DAT"), proc);
}

}  // namespace sy_utrg
