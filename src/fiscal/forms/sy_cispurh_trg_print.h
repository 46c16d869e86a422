#pragma once
#include <QString>
#include "fiscal/pos/poslovniprostor.h"
#include "report/reportwindow.h"

class Recordset;
class SyLibClsCompany;

// "Obrazac prijave podataka u sustav fiskalizacije - ispis": the one-page form with which the
// company reports a business premises and its software, drawn from the unit's PJED row.
class sy_cispurh_trg_print : public ReportWindow {
  Q_OBJECT
 public:
  // Opens after the general access right; prsSFPP: the caller's premises log rows, kept while
  // the window is open.
  static void Form_Init(const QString& pvar_jed, Recordset* prsSFPP);

  sy_cispurh_trg_print(const QString& jed, Recordset* prsSFPP, QWidget* parent = nullptr);
  ~sy_cispurh_trg_print() override;

  // Draws the form anew into the window's document.
  void Ispis();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void onToolbar(const QString& key);

  QString jed_;
  Recordset* prsSFPP_;
};

namespace prijava_ispis {

// The content of the form on a document that was started.
void Obrazac(ReportDocument& doc, const SyLibClsCompany& company,
             const poslovni_prostor::Prostor& p, const poslovni_prostor::Proizvodac& proizvodac);

}  // namespace prijava_ispis
