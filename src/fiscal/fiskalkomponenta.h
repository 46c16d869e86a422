#pragma once
#include <QByteArray>
#include <QString>
#include <memory>
#include "fiscal/cispostavke.h"

class FiscalCertificate;

// What one exchange with the tax authority's service came to. Exactly one of these.
enum class FiskalIshod {
  Prihvaceno,         // the service accepted the request (a receipt: the JIR came)
  Odbijeno,           // the service refused it with an error code and message
  BezOdgovora,        // sent, but no reply within the time-out
  NijePoslano,        // the request did not leave (reason says why)
  NeispravanOdgovor,  // a reply came that cannot be taken (unsigned, wrong signature or id)
};

struct FiskalOdgovor {
  FiskalIshod ishod = FiskalIshod::NijePoslano;
  QByteArray tekst;  // the reply as it came; empty when none came
  long httpStatus = 0;
  QString razlog;  // Croatian, for the user; empty when accepted
  QString detalj;  // English, for the error log
};

// The fiscal component through which the client gets message identifiers and protective
// codes and has its requests signed, sent and their replies checked. One is made for every
// request (CisKomponenta is the real one; tests may put their own behind the client).
class FiskalKomponenta {
 public:
  virtual ~FiskalKomponenta() = default;
  virtual void SetCisUrl(const QString& url) = 0;
  // A new message identifier (a random UUID, lower case, without braces).
  virtual QString GenerirajUuid() = 0;
  // The protective code with the certificate of the file read by the client.
  virtual QString ZastitniKodIzracunCertifikatDatoteka(const FiscalCertificate& cert,
                                                       const QString& oib, const QString& dateTime,
                                                       const QString& number,
                                                       const QString& premises,
                                                       const QString& device,
                                                       const QString& total) = 0;
  // Signs the request (the root's "Id" names the signed element), sends it in a SOAP
  // envelope and checks the reply: the answer element of that name, the request's message
  // id and the service's signature over the answer.
  virtual FiskalOdgovor PosaljiSoapPorukuCertifikatDatoteka(const QByteArray& request,
                                                            const FiscalCertificate& cert,
                                                            const QString& answerName,
                                                            const QString& messageId) = 0;
  // An echo request carrying the text.
  virtual FiskalOdgovor PosaljiEcho(const QString& text) = 0;
  // Posts a signed fiscalisation 2.0 report and checks its reply as above (the answer's
  // "idZahtjeva" stands for the message id).
  virtual FiskalOdgovor PosaljiIzvjesce(const QByteArray& signedReport, const QString& answerName,
                                        const QString& messageId) = 0;

  // The JIR, error code and error message of a reply ("" when it carries none).
  virtual QString DohvatiJir(const QByteArray& reply) = 0;
  virtual QString DohvatiSifruGreske(const QByteArray& reply, const QString& answerName) = 0;
  virtual QString DohvatiPorukuGreske(const QByteArray& reply, const QString& answerName) = 0;
};

// The real component: HTTPS with the TLS certificate verified, XML signatures by xmlsec.
class CisKomponenta : public FiskalKomponenta {
 public:
  explicit CisKomponenta(CisPostavke postavke) : p_(std::move(postavke)) {}
  void SetCisUrl(const QString& url) override { p_.url = url; }
  QString GenerirajUuid() override;
  QString ZastitniKodIzracunCertifikatDatoteka(const FiscalCertificate& cert, const QString& oib,
                                               const QString& dateTime, const QString& number,
                                               const QString& premises, const QString& device,
                                               const QString& total) override;
  FiskalOdgovor PosaljiSoapPorukuCertifikatDatoteka(const QByteArray& request,
                                                    const FiscalCertificate& cert,
                                                    const QString& answerName,
                                                    const QString& messageId) override;
  FiskalOdgovor PosaljiEcho(const QString& text) override;
  FiskalOdgovor PosaljiIzvjesce(const QByteArray& signedReport, const QString& answerName,
                                const QString& messageId) override;
  QString DohvatiJir(const QByteArray& reply) override;
  QString DohvatiSifruGreske(const QByteArray& reply, const QString& answerName) override;
  QString DohvatiPorukuGreske(const QByteArray& reply, const QString& answerName) override;

  // Judges a reply that came (o->tekst): the answer element of that name, the service's
  // signature over it (when signedAnswer) and its message id; o->ishod stays Prihvaceno only
  // when all hold.
  void Provjeri(FiskalOdgovor* o, const QString& answerName, const QString& messageId,
                bool signedAnswer);

 private:
  // Posts the envelope; the outcome of the transfer, the reply not yet judged.
  FiskalOdgovor post(const QByteArray& envelope);
  CisPostavke p_;
};

// The namespace of the 2012 receipt message family.
inline constexpr const char* kF73Ns = "http://www.apis-it.hr/fin/2012/types/f73";
