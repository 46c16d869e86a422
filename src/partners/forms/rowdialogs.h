#pragma once
#include "masterdata/forms/codeeditform.h"

class QComboBox;
class TdbText;

// The dialogs of one row of the partner's lists (bank account, delivery address, vehicle,
// note). Each changes the list the partner dialog holds and never the database: the partner's
// save writes the lists with the partner.
class PartnerRowDialog : public CodeEditForm {
  Q_OBJECT
 public:
  bool Stavka_Add(Recordset& list) { return run(list, true, addCaption_); }
  bool Stavka_Edit(Recordset& list);

 protected:
  PartnerRowDialog(QWidget* parent, const QString& module, const QString& table,
                   const QString& addCaption, const QString& editCaption);
  // The checks of the row; none by default.
  virtual codelist::Result check(codelist::Record& row) { return {}; }
  codelist::Result save(const codelist::Record& row) override;
  bool mayWrite() override;
  // Another row of the list with that value in the field.
  bool inList(const char* field, const QString& value) const;

  QString addCaption_, editCaption_;
};

// A bank account of the partner (DZRN); country is the partner's as typed.
class mp_e_part3 : public PartnerRowDialog {
  Q_OBJECT
 public:
  mp_e_part3(QWidget* parent, const QString& partnerCountry);
  TdbText* tdbt_dzrn_ban;
  TdbText* tdbt_dzrn_zrn;
  TdbText* tdbt_dzrn_iban;

 protected:
  codelist::Result check(codelist::Record& row) override;

 private:
  QString country_;
};

// A delivery address of the partner (DAOT).
class mp_e_part4 : public PartnerRowDialog {
  Q_OBJECT
 public:
  explicit mp_e_part4(QWidget* parent);
  TdbText* tdbt_daot_sif;
  QComboBox* cbox_daot_ktg;

 protected:
  codelist::Result check(codelist::Record& row) override;
  void loaded() override;
};

// A vehicle of the partner (DVPS); its code is unique over all partners.
class mp_e_part94 : public PartnerRowDialog {
  Q_OBJECT
 public:
  explicit mp_e_part94(QWidget* parent);
  TdbText* tdbt_vps_sif;
  QComboBox* cbox_vps_naz;
  QComboBox* cbox_vps_mod;

 protected:
  codelist::Result check(codelist::Record& row) override;
  void loaded() override;
};

// A dated note about the partner (DBIL).
class mp_e_part93 : public PartnerRowDialog {
  Q_OBJECT
 public:
  explicit mp_e_part93(QWidget* parent);

 protected:
  codelist::Result check(codelist::Record& row) override;
  void loaded() override;
};
