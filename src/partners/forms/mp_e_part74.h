#pragma once
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

#include "partners/forms/partnerimportwindow.h"

class QLineEdit;
class Recordset;
class SyGrid;

// The import of partners by code: the sheet's columns go to the PART columns of the
// field map, by position; new partners are added, existing ones updated.
class mp_e_part74 : public PartnerImportWindow {
  Q_OBJECT
 public:
  explicit mp_e_part74(QWidget* parent = nullptr);
  ~mp_e_part74() override;
  static bool Form_Init();

  void Ucitaj() override;
  void Import() override;
  // Writes the loaded rows; the outcome is told to the user.
  void ImportRows();

  SyGrid* TDBGrid1;
  QLineEdit* tdbt_format;
  QPushButton* cmdb_definicija;

 private:
  QStringList fields_;
  QVector<QVector<QVariant>> rows_;
  int sheetColumns_ = 0;
  std::unique_ptr<Recordset> shown_;
};
