#pragma once
#include <QByteArray>
#include <QString>
#include <QVariantList>
#include <memory>
#include "core/currency.h"

class Recordset;

// One e-document on its way to or from an e-invoice intermediary: a sales invoice or credit
// note written as UBL 2.1, or a received e-invoice read back from its XML. Fillers set the
// members, writers and readers read them; a fresh object is made for every document.
//
// Tax arrays hold one element per tax code in their order: a sender fills texts (amounts as
// two-decimal text with a point, rates in general number form), the reader fills money
// (Currency) for base and amount and float for the rate. Writers accept either.
class SyLibEDokument {
 public:
  SyLibEDokument();

  // Intermediary and its access data.
  QString ERacun_posrednik_naziv;
  QString ERacun_mojeracun_id, ERacun_mojeracun_pass, ERacun_mojeracun_oib, ERacun_mojeracun_pj,
      ERacun_mojeracun_softwareid, ERacun_mojeracun_url, ERacun_mojeracun_paramid,
      ERacun_mojeracun_container, ERacun_mojeracun_startdate, ERacun_mojeracun_enddate;
  QString ERacun_eposlovanje_id, ERacun_eposlovanje_pass, ERacun_eposlovanje_oib,
      ERacun_eposlovanje_pj, ERacun_eposlovanje_softwareid, ERacun_eposlovanje_url,
      ERacun_eposlovanje_apikey, ERacun_eposlovanje_paramid, ERacun_eposlovanje_container,
      ERacun_eposlovanje_startdate, ERacun_eposlovanje_enddate;
  QString ERacun_finaeracun_url, ERacun_finaeracun_pj, ERacun_finaeracun_scert,
      ERacun_finaeracun_certifikatdatoteka, ERacun_finaeracun_certifikatlozinka,
      ERacun_finaeracun_paramid;
  QString ERacun_editel_gln, ERacun_editel_folder;

  // Header.
  QString ERacun_racun_tip = QStringLiteral("380");
  QString ERacun_racun_profileid = QStringLiteral("P3");
  QString ERacun_racun_broj, ERacun_racun_kopija, ERacun_racun_datum, ERacun_racun_vrijeme;
  QString ERacun_racun_oznoper, ERacun_racun_oiboper, ERacun_racun_odgosoba;
  QString ERacun_racun_botp, ERacun_racun_dotp, ERacun_racun_bugo, ERacun_racun_bnar,
      ERacun_racun_dnar, ERacun_racun_ddvo, ERacun_racun_dpla;
  QString ERacun_racun_vpl, ERacun_racun_mpla, ERacun_racun_val, ERacun_racun_mjesto;
  QString ERacun_racun_note, ERacun_racun_note_ibr;
  QString ERacun_racun_period_od, ERacun_racun_period_do;
  qint16 ERacun_racun_ref_ind = 0;
  QString ERacun_racun_ref_rbr, ERacun_racun_ref_dat, ERacun_racun_ref_txt;

  // Totals; the uk_21 set holds the advance-deduction lines of a closing invoice (kind 22).
  Currency ERacun_racun_uk_pvbp, ERacun_racun_uk_ir, ERacun_racun_uk_isr, ERacun_racun_uk_vbp,
      ERacun_racun_uk_pdv, ERacun_racun_uk_pnp, ERacun_racun_uk_vpn, ERacun_racun_uk_vsp;
  qint16 ERacun_racun_rac_za_predujam = 0;
  Currency ERacun_racun_uk_21_pvbp, ERacun_racun_uk_21_ir, ERacun_racun_uk_21_isr,
      ERacun_racun_uk_21_vbp, ERacun_racun_uk_21_pdv, ERacun_racun_uk_21_pnp,
      ERacun_racun_uk_21_vpn, ERacun_racun_uk_21_vsp;

  // VAT and consumption-tax breakdown, parallel arrays (held by value).
  QVariantList ERacun_racun_pdv_oznaka, ERacun_racun_pdv_stopa, ERacun_racun_pdv_osnovica,
      ERacun_racun_pdv_iznos, ERacun_racun_pdv_vosl, ERacun_racun_pdv_oosl,
      ERacun_racun_pdv_eracunhrtkn, ERacun_racun_pdv_eracunhrtki, ERacun_racun_pdv_eracuntki,
      ERacun_racun_pdv_eracuntsn;
  QVariantList ERacun_racun_pnp_oznaka, ERacun_racun_pnp_stopa, ERacun_racun_pnp_osnovica,
      ERacun_racun_pnp_iznos, ERacun_racun_pnp_eracunhrtkn, ERacun_racun_pnp_eracunhrtki,
      ERacun_racun_pnp_eracuntki, ERacun_racun_pnp_eracuntsn;

  // The document lines, shared with the filler (PPRO_ columns for the writers, PPOS_ from
  // the reader). Never null: a new object holds an empty recordset.
  std::shared_ptr<Recordset> ERacun_racun_ppoz;

  // Supplier (the open company); the street is kept trimmed.
  QString ERacun_dobavljac_naziv;
  const QString& ERacun_dobavljac_ulica() const { return dobavljacUlica_; }
  void ERacun_dobavljac_ulica(const QString& v) { dobavljacUlica_ = v.trimmed(); }
  QString ERacun_dobavljac_posta, ERacun_dobavljac_mjesto, ERacun_dobavljac_oib,
      ERacun_dobavljac_kos, ERacun_dobavljac_email, ERacun_dobavljac_iban, ERacun_dobavljac_mb,
      ERacun_dobavljac_regsud, ERacun_dobavljac_regmbs, ERacun_dobavljac_regtka,
      ERacun_dobavljac_regcud, ERacun_dobavljac_gln;

  // Buyer. ERacun_kupac_drzava is the partner's country (PART_DRZ: ISO alpha-2 or alpha-3
  // code of the country list); empty means a domestic partner.
  QString ERacun_kupac_naziv, ERacun_kupac_ulica, ERacun_kupac_posta, ERacun_kupac_mjesto,
      ERacun_kupac_oib, ERacun_kupac_email, ERacun_kupac_ugovor, ERacun_kupac_gln, ERacun_kupac_pj,
      ERacun_kupac_drzava;

  // Delivery recipient.
  QString ERacun_primatelj_naziv, ERacun_primatelj_ulica, ERacun_primatelj_posta,
      ERacun_primatelj_mjesto, ERacun_primatelj_gln, ERacun_primatelj_pj;

  // Files: Base64 text of the PDF view and of one further attachment.
  QString ERacun_attfile_path, ERacun_attfile_name, ERacun_attfile_binary;
  QString ERacun_pdffile_path, ERacun_pdffile_name, ERacun_pdffile_binary;
  QString ERacun_xmlfile_path, ERacun_xmlfile_name;
  // The schema folder; after reading, the recognised shape of the XML (empty: none).
  QString ERacun_xmlfile_ublshema;

  // Write the UBL 2.1 Invoice (every type but "381") or CreditNote to ERacun_xmlfile_path /
  // ERacun_xmlfile_name. The file appears whole or not at all: true only when it is there;
  // on failure the message "Kreiranje XML datoteke nije uspjelo!" is shown.
  bool ERacun_Ubl21_CreateInvoiceXml();
  bool ERacun_Ubl21_CreateCreditNoteXml();

  // Base64 of a file's bytes; empty when the file is missing, empty or unreadable.
  static QString ERacun_PdfEncodeBase64(const QString& path);
  // The bytes Base64 text encodes, whitespace ignored; empty for text that does not decode.
  static QByteArray ERacun_PdfDecodeBase64(const QString& text);
  // The text without "&", apostrophes, "<" and ">". The writers escape instead and no longer
  // call it; it stays for the EDI writers' callers that expect this cleaning.
  static QString XmlCleanText(const QString& text);

 private:
  bool createUbl(bool creditNote);
  QString dobavljacUlica_;
};
