#pragma once
#include "weighbridge/forms/settlements/vaga_e_obrotkupa3.h"

// "Učitavanje odvaga..." for a drying settlement: the incoming notes of the issuing unit and
// goods, whatever settlements hold them; the status asks whether a purchase settlement does.
// Every analysis column shows. Modal.
class vaga_e_obrsusenja3 : public vaga_e_obrotkupa3 {
  Q_OBJECT
 public:
  explicit vaga_e_obrsusenja3(QWidget* parent = nullptr);

  // The notes with their ticks when the picker closes (none ticked after "Odustani").
  std::unique_ptr<Recordset> vaga_e_obrsusenja3_Odvage(const QString& pvar_krit_jed,
                                                       const QString& pvar_krit_art,
                                                       const QString& pvar_krit_nart);

 protected:
  bool read(DbConnection& c, vaga_obr::Status status, Recordset& out, QString* error) override;

 private:
  QString unit_, goods_;
};
