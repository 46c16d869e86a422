#pragma once
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include "core/currency.h"
#include "fiscal/cispostavke.h"
#include "fiscal/fiscalcertificate.h"
#include "fiscal/fiskalkomponenta.h"

class DbConnection;
class Recordset;

// The client of the tax authority's fiscalisation service: one instance carries the
// certificate, the data of one message and the outcome of the last exchange. Fill the
// properties, call one request, read the outcome (Fiskalizacija_Cis_Ishod first).
//
// Every request gives exactly one outcome; nothing is sent unsigned, a reply is taken only
// after its answer element, message id and the service's signature were checked, and a
// request that fails leaves no value of an earlier one behind.
class SyLibFiskalizacija {
 public:
  using KomponentaFactory = std::function<std::unique_ptr<FiskalKomponenta>(const CisPostavke&)>;

  // Settings of the open company, the real component; reads the certificate when a
  // connection is given.
  explicit SyLibFiskalizacija(DbConnection* conn = nullptr);
  SyLibFiskalizacija(CisPostavke postavke, KomponentaFactory factory);

  // Connection
  qint16 Fiskalizacija_Cis_Fis = 1;
  QString Fiskalizacija_Cis_Url;
  QByteArray Fiskalizacija_Cis_HttpWebRequest_ResponseText;  // the checked reply; else empty
  QString Fiskalizacija_Cis_HttpWebRequest_Status;           // the service's error code
  QString Fiskalizacija_Cis_HttpWebRequest_StatusText;       // the service's error message
  FiskalIshod Fiskalizacija_Cis_Ishod = FiskalIshod::NijePoslano;
  QString Fiskalizacija_Cis_Razlog;  // Croatian: why it was not accepted

  // Certificate (read by Fiskalizacija_Cert_Read; the password stays in memory only)
  qint16 Fiskalizacija_Cert_Apl_Store = 0;
  QString Fiskalizacija_Cert_Apl_Filename, Fiskalizacija_Cert_Apl_Filekey,
      Fiskalizacija_Cert_Apl_Subject, Fiskalizacija_Cert_Apl_SubjectName,
      Fiskalizacija_Cert_Apl_SubjectName_Oib, Fiskalizacija_Cert_Apl_Issuer,
      Fiskalizacija_Cert_Apl_IssuerName;
  QDate Fiskalizacija_Cert_Apl_ValidToDate;
  QString Fiskalizacija_Cert_Apl_X509Certificate, Fiskalizacija_Cert_Apl_SerialNumber;
  FiscalCertificate Fiskalizacija_Cert_Apl_Certificate;
  QString Fiskalizacija_Cert_Greska;  // Croatian: why the certificate cannot be used

  // Premises
  QString Fiskalizacija_PoslovniProstor_Oznaka, Fiskalizacija_PoslovniProstor_Ulica,
      Fiskalizacija_PoslovniProstor_KucniBroj, Fiskalizacija_PoslovniProstor_KucniBrojDodatak,
      Fiskalizacija_PoslovniProstor_BrojPoste, Fiskalizacija_PoslovniProstor_Naselje,
      Fiskalizacija_PoslovniProstor_Opcina, Fiskalizacija_PoslovniProstor_RadnoVrijeme,
      Fiskalizacija_PoslovniProstor_DatumPocetkaPrimjene,
      Fiskalizacija_PoslovniProstor_OznakaZatvaranja, Fiskalizacija_PoslovniProstor_SpecNamj;

  // Receipt
  QString Fiskalizacija_Racun_USustPdv, Fiskalizacija_Racun_OznSlijed;
  QDate Fiskalizacija_Racun_Dat;
  QString Fiskalizacija_Racun_Vrijeme;
  qint64 Fiskalizacija_Racun_BrOznRac = 0;
  QString Fiskalizacija_Racun_OznPosPr, Fiskalizacija_Racun_OznNapUr;
  QList<double> Fiskalizacija_Racun_Pdv_Stopa;
  QList<Currency> Fiskalizacija_Racun_Pdv_Osnovica, Fiskalizacija_Racun_Pdv_Iznos;
  QList<double> Fiskalizacija_Racun_Pnp_Stopa;
  QList<Currency> Fiskalizacija_Racun_Pnp_Osnovica, Fiskalizacija_Racun_Pnp_Iznos;
  QStringList Fiskalizacija_Racun_OstaliPor_Naziv;
  QList<double> Fiskalizacija_Racun_OstaliPor_Stopa;
  QList<Currency> Fiskalizacija_Racun_OstaliPor_Osnovica, Fiskalizacija_Racun_OstaliPor_Iznos;
  Currency Fiskalizacija_Racun_IznosOslobPdv, Fiskalizacija_Racun_IznosMarza,
      Fiskalizacija_Racun_IznosNePodlOpor;
  QStringList Fiskalizacija_Racun_Naknade_NazivN;
  QList<Currency> Fiskalizacija_Racun_Naknade_IznosN;
  Currency Fiskalizacija_Racun_IznosUkupno;
  QString Fiskalizacija_Racun_NacinPlac, Fiskalizacija_Racun_OibOper, Fiskalizacija_Racun_ZastKod;
  bool Fiskalizacija_Racun_NakDost = false;
  QString Fiskalizacija_Racun_ParagonBrRac, Fiskalizacija_Racun_Specnamj,
      Fiskalizacija_Racun_OibPrimateljaRacuna, Fiskalizacija_Racun_Jir;

  // Payment change and tip
  QString Fiskalizacija_PromijeniNacPlac_PromijenjeniNacinPlac;
  Currency Fiskalizacija_Napojnica_IznosNapojnice;
  QString Fiskalizacija_Napojnica_NacinPlacanjaNapojnice;

  // Fiscalisation 2.0 reports (not owned; read from their first row, the header at its current)
  Recordset* Fiskalizacija_eRacun_Zag = nullptr;
  Recordset* Fiskalizacija_eRacun_Pdv = nullptr;
  Recordset* Fiskalizacija_eRacun_Poz = nullptr;
  Recordset* Fiskalizacija_eIzv_Naplata = nullptr;
  Recordset* Fiskalizacija_eIzv_Odbijanje = nullptr;

  QString Fiskalizacija_Sys_Uuid;

  // Reads the first CERT row of the generation (Cis_Fis) and loads its certificate file with
  // the stored password. False with Fiskalizacija_Cert_Greska: no row, a password this
  // workstation cannot read, an unreadable file, a certificate without key or expired.
  bool Fiskalizacija_Cert_Read(DbConnection& conn);
  // The same for a file and password given directly.
  bool Fiskalizacija_Cert_Load(const QString& file, const QString& password);

  // The requests. Each returns true only when the service accepted it.
  bool Fiskalizacija_Cis_RacunZahtjev();
  bool Fiskalizacija_Cis_NapojnicaZahtjev();
  bool Fiskalizacija_Cis_PromijeniNacPlacZahtjev();
  bool Fiskalizacija_Cis_PoslovniProstorZahtjev();
  bool Fiskalizacija_Cis_EchoZahtjev(const QString& text);
  QString Fiskalizacija_ZastitniKodIzracunaj();

  // Readers of replies.
  static QString Fiskalizacija_Cis_EchoOdgovor(const QByteArray& reply);
  static QString Fiskalizacija_Cis_NapojnicaOdgovor(const QByteArray& reply);
  static QString Fiskalizacija_Cis_PromijeniNacPlacOdgovor(const QByteArray& reply);

  // The request texts as sent before signing (every line ends with CR LF); `now` is the
  // time of the message header.
  QString RacunZahtjevTekst(const QDateTime& now) const;
  QString NapojnicaZahtjevTekst(const QDateTime& now) const;
  QString PromijeniNacPlacZahtjevTekst(const QDateTime& now) const;
  QString PoslovniProstorZahtjevTekst(const QDateTime& now) const;

  // Fiscalisation 2.0: the four reports (signed with the certificate of generation 2) and the
  // readers of their answers: send time, request id, accepted flag, error.
  bool Fiskalizacija_Cis_EvidentirajERacunZahtjev();
  bool Fiskalizacija_Cis_EvidentirajNaplatuZahtjev();
  bool Fiskalizacija_Cis_EvidentirajOdbijanjeZahtjev();
  bool Fiskalizacija_Cis_EvidentirajIsporukuZaKojuNijeIzdanERacunZahtjev();
  static QStringList Fiskalizacija_Cis_EvidentirajERacunOdgovor(const QByteArray& reply);
  static QStringList Fiskalizacija_Cis_EvidentirajNaplatuOdgovor(const QByteArray& reply);
  static QStringList Fiskalizacija_Cis_EvidentirajOdbijanjeOdgovor(const QByteArray& reply);
  static QStringList Fiskalizacija_Cis_EvidentirajIsporukuZaKojuNijeIzdanERacunOdgovor(
      const QByteArray& reply);
  enum class Izvjesce { ERacun, Naplata, Odbijanje, Isporuka };
  QString IzvjesceTekst(Izvjesce kind, const QDateTime& now) const;

  const CisPostavke& postavke() const { return postavke_; }

 private:
  QString zaglavlje(const QDateTime& now) const;
  QString racunTijelo(const QString& root, const QDateTime& now, int lastLine) const;
  QString zki() const;
  void start();
  using Builder = QString (SyLibFiskalizacija::*)(const QDateTime&) const;
  bool zahtjev(Builder build, const QString& requestName, const QString& answerName);
  bool razmjena(const QString& requestName, const QString& answerName, const QString& text);
  bool izvjesce(Izvjesce kind);
  void saveCopy(const QString& name, const QByteArray& text) const;
  void finish(const FiskalOdgovor& o);

  CisPostavke postavke_;
  KomponentaFactory factory_;
};
