#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include "fiscal/pos/fiskalracun.h"
#include "ui/syformdialog.h"

class DbConnection;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class Recordset;
class SyLibFiskalizacija;

// What a register hands to the receipt dialog.
struct RacunZahtjev {
  Recordset* prsTMP991 = nullptr;  // the receipt lines (PPOS_ columns)
  QString pvar_ppos_jed, pvar_ppos_isp;
  qint64 pvar_ppos_rbr = 0, pvar_ppos_blr = 0;
  QDate pvar_ppos_dat;
  QString pvar_ppos_time;  // "hh:mm:ss"; a late receipt carries its stored issue time
  fiskal_racun::Placanja placeno;
  fiskal_racun::Placanja napojnica;
  QString pvar_ppos_oiboper, pvar_ppos_oibprimatelja;
  // The receipt went out earlier without a JIR: sent as a subsequent delivery.
  bool naknadnaDostava = false;
  // The caller's store step for an accepted receipt: writes the document's ZKI, JIR and
  // fiscalisation time on the connection, inside the transaction that also writes the log
  // row; false with a reason rolls both back.
  std::function<bool(DbConnection& c, const QString& zki, const QString& jir,
                     const QDateTime& fiskalizirano, QString* why)>
      spremi;
};

// What the dialog gives back. Both texts are "cancel" when the operator gave up or closed the
// window before sending; the JIR is empty when the receipt goes on without fiscalisation.
struct RacunOdgovor {
  QString zki, jir;
  QDateTime fiskalizirano;
  bool spremljeno = false;  // the accepted receipt and its log row were stored
  bool otkazano() const { return jir == QLatin1String("cancel"); }
};

// "Fiskalizacija računa (B2C)...": prepares one receipt, sends it to the tax authority's
// service with its tip, and lets the operator retry, give up or go on without fiscalisation.
class sy_cispurh_pos : public SyFormDialog {
  Q_OBJECT
 public:
  static RacunOdgovor FiskalizacijaRacunZahtjev(const RacunZahtjev& z);

  sy_cispurh_pos(const RacunZahtjev& z, std::unique_ptr<SyLibFiskalizacija> client,
                 QWidget* parent = nullptr);
  ~sy_cispurh_pos() override;

  const RacunOdgovor& Odgovor() const { return odgovor_; }
  const fiskal_racun::Priprema& Priprema() const { return priprema_; }
  SyLibFiskalizacija& Client() { return *client_; }

  void PripremaRacuna();
  void cmdb_krit_fiskalizacija_Click();
  void cmdb_proc_ponoviti_Click();

  QLineEdit *tdbt_oib, *tdbt_usustpdv, *tdbt_datvrijeme, *tdbt_oznslijed, *tdbt_broznrac,
      *tdbt_oznpospr, *tdbt_oznnapur, *tdbt_iznosukupno, *tdbt_nacinplac, *tdbt_oiboper,
      *tdbt_oibprimatelja, *tdbt_cert_nositelj, *tdbt_cert_oib, *tdbt_cert_vrijedido;
  QPushButton *cmdb_krit_fiskalizacija, *cmdb_krit_odustani, *cmdb_proc_ponoviti,
      *cmdb_proc_odustati, *cmdb_proc_nastaviti;
  QTreeWidget* lvw_proc;

 protected:
  void Confirm() override {}
  void Cancel() override;
  void firstActivation() override;

 private:
  QLineEdit* field(class QFormLayout* form, const char* name, const QString& label);
  void fillClient();
  bool store();
  void tip();
  void giveUp();

  RacunZahtjev z_;
  std::unique_ptr<SyLibFiskalizacija> client_;
  fiskal_racun::Priprema priprema_;
  RacunOdgovor odgovor_;
  bool busy_ = false;
  bool sent_ = false;
};
