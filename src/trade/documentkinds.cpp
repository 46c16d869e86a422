#include "trade/documentkinds.h"

#include "codes/codelookup.h"
#include "trade/tradedb.h"

namespace sy_utrg {

namespace {

struct PisKind {
  const char* oznaka;
  const char* vrsta;
  const char16_t* naziv;
};
constexpr PisKind kPis[] = {
    {"PON", "191", u"PONUDE"},           {"PRN", "192", u"PREDRAČUNI"},
    {"OTC", "193", u"OTPREMNICE"},       {"RCN", "194", u"RAČUNI"},
    {"NAR", "195", u"NARUDŽBENICE"},     {"UPT", "196", u"UPITI"},
    {"ZPI", "197", u"ZAPISNICI"},        {"PNL", "198", u"PRODAJNI NALOZI"},
    {"PNA", "199", u"POTVRDE NARUDŽBI"},
};

const PisKind* pis(int n) {
  return n >= 1 && n <= 9 ? &kPis[n - 1] : nullptr;
}

// The state column of the header set to 1; the key compared on the stored codes, which are
// the padded codes without their trailing blanks.
bool lock(const char* table, const QString& jedinica, const QString& isprava, qint32 broj) {
  const QString name = tradedb::yearTable(table);
  DbConnection* c = tradedb::connection();
  if (name.isEmpty() || !c) return false;
  const QString p = QLatin1String(table);
  return c->exec(QStringLiteral("UPDATE %1 SET %2_STA = 1 WHERE %2_JED = ? AND %2_ISP = ? AND "
                                "%2_RBR = ?")
                     .arg(name, p),
                 {tradedb::key(jedinica, 4), tradedb::key(isprava, 3), broj});
}

}  // namespace

QString PisOznaka(int redniBroj) {
  const PisKind* k = pis(redniBroj);
  return k ? QString::fromLatin1(k->oznaka) : QString();
}

QString PisVrstaIsprave(int redniBroj) {
  const PisKind* k = pis(redniBroj);
  return k ? QString::fromLatin1(k->vrsta) : QString();
}

QString PisNaziv(int redniBroj) {
  const PisKind* k = pis(redniBroj);
  return k ? QString::fromUtf16(k->naziv) : QString();
}

int IspravaTip(const QString& isprava) {
  QVector<QVariant> row;
  if (codelookup::firstRow(QStringLiteral("RISP_TIP"), QStringLiteral("RISP"),
                           QStringLiteral("RISP_SIF = ?"), {tradedb::key(isprava, 3)},
                           &row) != codelookup::Found::Row)
    return 0;
  return tradedb::sign(tradedb::whole(row[0]));
}

bool PisZakljucaj(const QString& jedinica, const QString& isprava, qint32 broj) {
  return lock("ZPIS", jedinica, isprava, broj);
}
bool RacunZakljucaj(const QString& jedinica, const QString& isprava, qint32 broj) {
  return lock("ZPRO", jedinica, isprava, broj);
}
bool OtpremnicaZakljucaj(const QString& jedinica, const QString& isprava, qint32 broj) {
  return lock("ZOTP", jedinica, isprava, broj);
}
bool NabavaZakljucaj(const QString& jedinica, const QString& isprava, qint32 broj) {
  return lock("ZNAB", jedinica, isprava, broj);
}

}  // namespace sy_utrg
