#include "masterdata/reckoning/dsif.h"

namespace dsif {

namespace {
// A colour as the forms store it: red + green * 256 + blue * 65536.
constexpr int rgb(int r, int g, int b) {
  return r | (g << 8) | (b << 16);
}
}  // namespace

const QVector<Colour>& Colours() {
  static const QVector<Colour> colours = {
      {0, QStringLiteral("Bez boje")},
      {rgb(255, 160, 160), QStringLiteral("Crvena")},
      {rgb(255, 200, 140), QStringLiteral("Narančasta")},
      {rgb(255, 255, 150), QStringLiteral("Žuta")},
      {rgb(170, 230, 170), QStringLiteral("Zelena")},
      {rgb(160, 220, 255), QStringLiteral("Plava")},
      {rgb(210, 180, 255), QStringLiteral("Ljubičasta")},
      {rgb(255, 190, 225), QStringLiteral("Ružičasta")},
      {rgb(210, 180, 140), QStringLiteral("Smeđa")},
      {rgb(200, 200, 200), QStringLiteral("Siva")},
  };
  return colours;
}

codelist::Result Save(Recordset& list, Record entry, const QString& kind, bool adding) {
  const QString table = QStringLiteral("DSIF");
  if (auto r = codelist::Required(
          entry, {{"DSIF_SIF", "Šifra nije dobro upisana. Molimo Vas pokušajte ponovo!"},
                  {"DSIF_NAZ", "Naziv nije dobro upisan. Molimo Vas pokušajte ponovo!"}}))
    return codelist::Result::Refuse(*r);
  entry.insert(QStringLiteral("DSIF_NAZ"),
               entry.value(QStringLiteral("DSIF_NAZ")).toString().trimmed());
  entry.insert(QStringLiteral("DSIF_VRS"), kind.trimmed());
  entry.insert(QStringLiteral("DSIF_AKT"), 0);
  if (auto r = codelist::TooLong(table, entry, QStringLiteral("DSIF_SIF")))
    return codelist::Result::Refuse(*r);
  QString error;
  const codelist::Written written =
      codelist::Write(list, {table, {QStringLiteral("DSIF_VRS"), QStringLiteral("DSIF_SIF")}},
                      entry, adding, &error);
  return codelist::ResultOf(written, QStringLiteral("DSIF_SIF"), error);
}

}  // namespace dsif
