#include "ledger/vat/registerforms.h"

#include "company/recordset.h"
#include "ledger/vat/pdv_e_r1.h"
#include "ledger/vat/pdvbih_e_r1.h"
#include "trade/tradedb.h"
#include "ui/formregistry.h"

namespace pdvk {

namespace {

Recordset* recordsetOf(const QVariant& v) {
  return qobject_cast<Recordset*>(v.value<QObject*>());
}

// The arguments of an entry. From a journal line: the working set on the line, the entry's
// kind and number, the open-on-payments flag; the book follows the line's kind of turnover.
// From the book: the book (1 or 2), the PDVK recordset on its row, the caller kind, the flag.
pdv_e_r1::Otvaranje otvaranje(const QVariantList& a) {
  pdv_e_r1::Otvaranje o;
  if (Recordset* line = recordsetOf(a.value(0))) {
    o.poziv = 1;
    o.linija = line;
    o.isp = a.value(1).toString();
    o.rbr = a.value(2).toInt();
    o.naplata = a.value(3).toBool();
    const int vpr =
        line->FieldIndex(QStringLiteral("FPGP_VPR")) >= 0 && !line->Eof() && !line->Bof()
            ? tradedb::whole(line->Fields(QStringLiteral("FPGP_VPR")).Value())
            : 1;
    o.knjiga = vpr == 2 || vpr == 4 ? Ira : Ura;
    return o;
  }
  o.knjiga = a.value(0).toInt() == Ira ? Ira : Ura;
  o.knjigaRs = recordsetOf(a.value(1));
  o.poziv = a.size() > 2 && a.value(2).toInt() != 1 ? a.value(2).toInt() : 0;
  o.naplata = a.value(3).toBool();
  return o;
}

}  // namespace

void RegisterForms(FormRegistry& forms) {
  // The free correction with every recompute off has no caller and is not offered.
  forms.Add(QStringLiteral("pdv_e_r1.Stavka_Edit"),
            [](const QVariantList& a) { return QVariant(pdv_e_r1::Stavka_Edit(otvaranje(a))); });
  forms.Add(QStringLiteral("pdv_e_r1.Stavka_Add"),
            [](const QVariantList& a) { return QVariant(pdv_e_r1::Stavka_Add(otvaranje(a))); });
  forms.Add(QStringLiteral("pdv_e_r1.Stavka_View"),
            [](const QVariantList& a) { return QVariant(pdv_e_r1::Stavka_View(otvaranje(a))); });
  // The single-rate books of Bosnia and Herzegovina take the same arguments.
  forms.Add(QStringLiteral("pdvbih_e_r1.Stavka_Edit"),
            [](const QVariantList& a) { return QVariant(pdvbih_e_r1::Stavka_Edit(otvaranje(a))); });
  forms.Add(QStringLiteral("pdvbih_e_r1.Stavka_Add"),
            [](const QVariantList& a) { return QVariant(pdvbih_e_r1::Stavka_Add(otvaranje(a))); });
  forms.Add(QStringLiteral("pdvbih_e_r1.Stavka_View"),
            [](const QVariantList& a) { return QVariant(pdvbih_e_r1::Stavka_View(otvaranje(a))); });
}

}  // namespace pdvk
