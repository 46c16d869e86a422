#pragma once
#include <gtest/gtest.h>
#include <QDateTime>
#include <initializer_list>
#include <memory>
#include "company/recordset.h"
#include "core/currency.h"

// A fabricated recordset of partners for the in-memory tests:
// ID int, SIF text 10, NAZ text 40, IZN currency, DAT date, KOL single (Null where listed so).
inline std::unique_ptr<Recordset> partnerRs() {
  auto rs = std::make_unique<Recordset>();
  auto f = rs->Fields();
  EXPECT_TRUE(f.Append("ID", AdoType::Integer));
  EXPECT_TRUE(f.Append("SIF", AdoType::VarWChar, 10));
  EXPECT_TRUE(f.Append("NAZ", AdoType::VarWChar, 40));
  EXPECT_TRUE(f.Append("IZN", AdoType::Currency));
  EXPECT_TRUE(f.Append("DAT", AdoType::Date));
  EXPECT_TRUE(f.Append("KOL", AdoType::Single));
  EXPECT_TRUE(rs->Open());
  struct Row {
    int id;
    const char* sif;
    const char* naz;
    double izn;
    const char* dat;
    QVariant kol;
  };
  const Row rows[] = {
      {1, "10", "Čakovec d.o.o.", 100.5, "2024-01-15", 1.5f},
      {2, "2", "Zagreb d.d.", -20, "2024-02-01", QVariant()},
      {3, "100", "cvjećarna O'Brien", 0, "2023-12-31", 3.25f},
      {4, "A1", "Osijek; DROP TABLE PART", 1234.5678, "2024-01-15", 0.0f},
      {5, "B2", "Dubrava", 7, nullptr, 2.0f},
      {6, "b3", "zagreb d.d.   ", 100.5, "2024-03-10", 5.0f},
  };
  for (const Row& r : rows) {
    EXPECT_TRUE(rs->AddNew());
    rs->Fields("ID").SetValue(r.id);
    rs->Fields("SIF").SetValue(QString::fromUtf8(r.sif));
    rs->Fields("NAZ").SetValue(QString::fromUtf8(r.naz));
    rs->Fields("IZN").SetValue(QVariant::fromValue(Currency::fromDouble(r.izn)));
    if (r.dat)
      rs->Fields("DAT").SetValue(QDateTime(QDate::fromString(r.dat, Qt::ISODate), QTime(0, 0)));
    rs->Fields("KOL").SetValue(r.kol);
    EXPECT_TRUE(rs->Update()) << rs->LastError().toStdString();
  }
  rs->MoveFirst();
  return rs;
}

// The ID field of every visible row, in order, from the current position on.
inline std::vector<int> ids(Recordset& rs) {
  std::vector<int> out;
  for (int i = 0; i < rs.VisibleRowCount(); ++i)
    out.push_back(rs.ValueAt(i, rs.FieldIndex("ID")).toInt());
  return out;
}
