#include "procurement/reckoning/depcosts.h"

#include "company/recordset.h"
#include "core/format.h"
#include "trade/tradedb.h"

namespace depcosts {

namespace {

Currency r2(double v) {
  return Currency::fromDouble(Round(v, 2));
}

}  // namespace

void IruvChanged(ZavisniTroskovi& z) {
  Currency base;
  if (z.year >= 2023)
    base = z.tec == 0 ? Currency() : r2(z.iruv / z.tec);
  else
    base = r2(z.iruv * z.tec);
  if (base == z.ozt) return;
  z.ozt = base;
  OztChanged(z);
}

void OztChanged(ZavisniTroskovi& z) {
  Currency a = z.iruv;
  if (z.year >= 2023) {
    if (z.tec == 0)
      a = Currency();
    else if (r2(z.iruv / z.tec) != z.ozt)
      a = r2(z.ozt * z.tec);
  } else if (r2(z.iruv * z.tec) != z.ozt) {
    a = z.tec == 0 ? Currency() : r2(z.ozt / z.tec);
  }
  if (a != z.iruv) {
    z.iruv = a;
    IruvChanged(z);
  }
  ZavisniTroskovi_Preracunaj(z);
}

void ZavisniTroskovi_Preracunaj(ZavisniTroskovi& z) {
  z.izt = Currency();
  z.szt = 0;
  for (int i = 0; i < CostCount; ++i) {
    z.rate[i] = z.ozt == Currency() ? 0 : Round(z.amount[i] / z.ozt * 100, 6);
    z.izt += z.amount[i];
    z.szt += z.rate[i];
  }
}

Totals AzurirajPozicije(Recordset& lines, double rate) {
  Totals t;
  auto rs = lines.Clone();
  if (!rs || rs->RecordCount() == 0) return t;
  for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
    auto get = [&](const char* f) { return tradedb::num(rs->Fields(f).Value()); };
    const double kol = get("PNAB_KOL"), nfv = get("PNAB_NFV"), vbp = get("PNAB_VBP");
    const Currency oldIzt = Currency::fromDouble(get("PNAB_IZT")),
                   oldNv = Currency::fromDouble(get("PNAB_NV")),
                   oldIm = Currency::fromDouble(get("PNAB_IM"));
    const Currency izt = r2(nfv * rate / 100);
    const Currency nv = r2(nfv + izt.toDouble());
    const Currency nc = kol == 0 ? Currency() : r2(nv / kol);
    const Currency im = r2(vbp - nv.toDouble());
    const double sm = nv == Currency() ? 0 : Round(100 * im.toDouble() / nv.toDouble(), 6);
    rs->Fields("PNAB_SZT").SetValue(rate);
    rs->Fields("PNAB_IZT").SetValue(QVariant::fromValue(izt));
    rs->Fields("PNAB_NV").SetValue(QVariant::fromValue(nv));
    rs->Fields("PNAB_NC").SetValue(QVariant::fromValue(nc));
    rs->Fields("PNAB_IM").SetValue(QVariant::fromValue(im));
    rs->Fields("PNAB_SM").SetValue(sm);
    rs->Update();
    t.izt += izt - oldIzt;
    t.nv += nv - oldNv;
    t.im += im - oldIm;
  }
  return t;
}

}  // namespace depcosts
