#include "lookup/lookupfield.h"

#include "company/recordset.h"
#include "ui/tdbdate.h"
#include "ui/tdbnumber.h"
#include "ui/tdbtext.h"

#include <gtest/gtest.h>
#include <QDate>
#include <QLineEdit>
#include <QWidget>

namespace {

template <class T>
T* add(QWidget* form, const char* name, int index = -1) {
  auto* w = new T(form);
  w->setObjectName(name);
  if (index >= 0) w->setProperty("Index", index);
  return w;
}

struct Caller {
  Caller() {
    list.Fields().Append("PART_SIF", AdoType::VarWChar, 10);
    list.Fields().Append("PART_NAZ", AdoType::VarWChar, 80);
    list.Fields().Append("PART_ORAB", AdoType::Single);
    list.Fields().Append("PART_TXT", AdoType::VarWChar, 80);
    list.Fields().Append("PART_DAT", AdoType::Date);
    list.Open();
    list.AddNew();
    list.Fields("PART_SIF").SetValue("00042");
    list.Fields("PART_NAZ").SetValue("Zrno d.o.o.");
    list.Fields("PART_ORAB").SetValue(12.5);
    list.Fields("PART_DAT").SetValue(QDate(2024, 3, 1));
    list.Update();
  }
  QWidget form;
  QLineEdit* sif = add<QLineEdit>(&form, "txt_part_sif");
  TdbText* naz = add<TdbText>(&form, "tdbt_part_naz");
  TdbNumber* rab = add<TdbNumber>(&form, "tdbn_rab");
  TdbDate* dat = add<TdbDate>(&form, "tdbd_dat");
  QLineEdit* txt = add<QLineEdit>(&form, "txt_napomena");
  QLineEdit* arr0 = add<QLineEdit>(&form, "txtArr", 0);
  QLineEdit* arr1 = add<QLineEdit>(&form, "txtArr", 1);
  Recordset list;
};

}  // namespace

TEST(LookupFields, TheChosenRowFillsTheCallersControls) {
  Caller c;
  c.txt->setText("staro");
  lookupfield::FillControls(&c.form,
                            {{"TXT_PART_SIF", "PART_SIF"},
                             {"tdbt_part_naz", "PART_NAZ"},
                             {"tdbn_rab", "PART_ORAB"},
                             {"tdbd_dat", "PART_DAT"},
                             {"txt_napomena", "PART_TXT"},  // Null: a text box keeps its text
                             {"txtArr", "PART_NAZ"},
                             {"txtArr", "PART_SIF"},  // the later entry wins, in every member
                             {"tdbt_part_naz", "NEMA_POLJA"}},
                            c.list);
  EXPECT_EQ(c.sif->text(), "00042");
  EXPECT_EQ(c.naz->value().toString(), "Zrno d.o.o.");
  EXPECT_DOUBLE_EQ(c.rab->toDouble(), 12.5);
  EXPECT_EQ(c.dat->value().toDate(), QDate(2024, 3, 1));
  EXPECT_EQ(c.txt->text(), "staro");
  EXPECT_EQ(c.arr0->text(), "00042");
  EXPECT_EQ(c.arr1->text(), "00042");
}

TEST(LookupFields, IndexedEntriesPickTheirMember) {
  Caller c;
  lookupfield::FillControls(&c.form, {{"txtArr", "PART_NAZ", 1}, {"txt_part_sif", "PART_SIF", 0}},
                            c.list);
  EXPECT_EQ(c.arr0->text(), "");
  EXPECT_EQ(c.arr1->text(), "Zrno d.o.o.");
  EXPECT_EQ(c.sif->text(), "00042");  // not a member of an array: matched by name
  // Without a current row nothing is written.
  c.list.MoveNext();
  c.sif->clear();
  lookupfield::FillControls(&c.form, {{"txt_part_sif", "PART_SIF"}}, c.list);
  EXPECT_EQ(c.sif->text(), "");
}
