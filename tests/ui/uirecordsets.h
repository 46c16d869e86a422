#pragma once
#include <QDateTime>
#include <memory>
#include "company/recordset.h"
#include "core/currency.h"

// A fabricated recordset of partners for the grid and form tests: PART_SIF text 10,
// PART_NAZ text 40, PART_NAP long text, PART_RAB double, PART_DAT date, PART_IZN currency.
inline std::unique_ptr<Recordset> partners(int extraRows = 0) {
  auto rs = std::make_unique<Recordset>();
  auto f = rs->Fields();
  f.Append(QStringLiteral("PART_SIF"), AdoType::VarWChar, 10);
  f.Append(QStringLiteral("PART_NAZ"), AdoType::VarWChar, 40);
  f.Append(QStringLiteral("PART_NAP"), AdoType::LongVarWChar);
  f.Append(QStringLiteral("PART_RAB"), AdoType::Double);
  f.Append(QStringLiteral("PART_DAT"), AdoType::Date);
  f.Append(QStringLiteral("PART_IZN"), AdoType::Currency);
  rs->Open();
  struct Row {
    const char* sif;
    const char* naz;
    const char* nap;
    double rab;
    QDate dat;
    qint64 izn;  // ten-thousandths
  };
  const Row rows[] = {
      {"001", "Žitar d.o.o.", "stalni kupac", 5, QDate(2026, 1, 15), 1005000},
      {"002", "Mlin O'Hara", "", 0, QDate(2026, 2, 1), -200000},
      {"003", "Agro Osijek", "plaća na vrijeme", 2.5, QDate(2026, 1, 15), 0},
      {"004", "Silos Vukovar", "", 5, QDate(), 12345678},
  };
  auto add = [&rs](const Row& r) {
    rs->AddNew();
    rs->Fields(QStringLiteral("PART_SIF")).SetValue(QString::fromUtf8(r.sif));
    rs->Fields(QStringLiteral("PART_NAZ")).SetValue(QString::fromUtf8(r.naz));
    rs->Fields(QStringLiteral("PART_NAP")).SetValue(QString::fromUtf8(r.nap));
    rs->Fields(QStringLiteral("PART_RAB")).SetValue(r.rab);
    if (r.dat.isValid())
      rs->Fields(QStringLiteral("PART_DAT")).SetValue(QDateTime(r.dat, QTime(0, 0)));
    rs->Fields(QStringLiteral("PART_IZN")).SetValue(QVariant::fromValue(Currency::fromRaw(r.izn)));
    rs->Update();
  };
  for (const Row& r : rows) add(r);
  for (int i = 0; i < extraRows; ++i) {
    const QByteArray sif = QByteArray::number(1000 + i);
    const QByteArray naz = "Partner " + QByteArray::number(i);
    add({sif.constData(), naz.constData(), "", double(i % 10), QDate(2026, 1, 1).addDays(i % 365),
         i * 10000LL});
  }
  rs->MoveFirst();
  return rs;
}
