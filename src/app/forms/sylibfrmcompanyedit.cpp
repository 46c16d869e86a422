#include "app/forms/sylibfrmcompanyedit.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/appcontext.h"
#include "ui/formparts.h"
#include "ui/formplacement.h"

namespace {
const QString kTitle = QStringLiteral("Podaci o firmi");
}  // namespace

QLineEdit* SyLibFrmCompanyEdit::line(const char* name) {
  return form_parts::Input(this, name);
}

SyLibFrmCompanyEdit::SyLibFrmCompanyEdit(const QString& strPath, QWidget* parent)
    : QDialog(parent), folder_(strPath) {
  setObjectName(QStringLiteral("SyLibFrmCompanyEdit"));
  setWindowTitle(kTitle);
  auto* box = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  txtFirma_Naz = line("txtFirma_Naz");
  txtFirma_Opi = line("txtFirma_Opi");
  txtFirma_Uli = line("txtFirma_Uli");
  txtFirma_Drz = line("txtFirma_Drz");
  txtFirma_Ptt = line("txtFirma_Ptt");
  txtFirma_Mje = line("txtFirma_Mje");
  txtFirma_Tel = line("txtFirma_Tel");
  txtFirma_Fax = line("txtFirma_Fax");
  txtFirma_Ban = line("txtFirma_Ban");
  txtFirma_Rac = line("txtFirma_Rac");
  txtFirma_Sdj = line("txtFirma_Sdj");
  txtFirma_Oib = line("txtFirma_Oib");
  txtFirma_Mbr = line("txtFirma_Mbr");
  txtFirma_Mail = line("txtFirma_Mail");
  txtFirma_Web = line("txtFirma_Web");
  txtFirma_Npu = line("txtFirma_Npu");
  cboFirma_Orac = new QComboBox(this);
  cboFirma_Orac->setObjectName(QStringLiteral("cboFirma_Orac"));
  cboFirma_Orac->addItems({QStringLiteral("1 - R1"), QStringLiteral("2 - R2")});
  cboFirma_Pdv = new QComboBox(this);
  cboFirma_Pdv->setObjectName(QStringLiteral("cboFirma_Pdv"));
  cboFirma_Pdv->addItems({QStringLiteral("1 - Mjesečno"), QStringLiteral("2 - Tromjesečno")});
  form_parts::AddressRows(form, QStringLiteral("&Naziv firme*:"), txtFirma_Naz, txtFirma_Opi,
                          txtFirma_Uli, txtFirma_Drz, txtFirma_Ptt, txtFirma_Mje, txtFirma_Tel,
                          txtFirma_Fax);
  form->addRow(QStringLiteral("Banka:"), txtFirma_Ban);
  form->addRow(QStringLiteral("Žiro-račun:"), txtFirma_Rac);
  form->addRow(QStringLiteral("Šifra djel.:"), txtFirma_Sdj);
  form->addRow(QStringLiteral("OIB:"), txtFirma_Oib);
  form->addRow(QStringLiteral("Matični broj:"), txtFirma_Mbr);
  form->addRow(QStringLiteral("E-mail:"), txtFirma_Mail);
  form->addRow(QStringLiteral("Web:"), txtFirma_Web);
  form->addRow(QStringLiteral("Obrazac:"), cboFirma_Orac);
  form->addRow(QStringLiteral("Obračuna PDV-a:"), cboFirma_Pdv);
  form->addRow(QStringLiteral("PU:"), txtFirma_Npu);
  box->addLayout(form);
  const auto buttons = form_parts::ButtonRow(this, box,
                                             {{"cmdUredu", QStringLiteral("&U redu")},
                                              {"cmdOdustani", QStringLiteral("&Odustani")},
                                              {"cmdPomoc", QStringLiteral("&Pomoć")}});
  connect(buttons[0], &QPushButton::clicked, this, &SyLibFrmCompanyEdit::cmdUredu_Click);
  connect(buttons[1], &QPushButton::clicked, this, &QDialog::reject);

  company_.GetFirma(folder_, QString());
  const SyLibClsCompany& c = company_;
  const std::pair<QLineEdit*, QString> fill[] = {
      {txtFirma_Naz, c.CompanyNaz}, {txtFirma_Opi, c.CompanyOpi},   {txtFirma_Uli, c.CompanyUli},
      {txtFirma_Drz, c.CompanyDrz}, {txtFirma_Ptt, c.CompanyPtt},   {txtFirma_Mje, c.CompanyMje},
      {txtFirma_Tel, c.CompanyTel}, {txtFirma_Fax, c.CompanyFax},   {txtFirma_Ban, c.CompanyBan},
      {txtFirma_Rac, c.CompanyRac}, {txtFirma_Sdj, c.CompanySdj},   {txtFirma_Oib, c.CompanyOib},
      {txtFirma_Mbr, c.CompanyMbr}, {txtFirma_Mail, c.CompanyMail}, {txtFirma_Web, c.CompanyWeb},
      {txtFirma_Npu, c.CompanyNpu}};
  for (const auto& [edit, value] : fill) edit->setText(value);
  // 0 (not in the VAT system) or nothing selects no entry.
  cboFirma_Orac->setCurrentIndex(c.CompanyOrac.toInt() - 1);
  cboFirma_Pdv->setCurrentIndex(c.CompanyPdv.toInt() - 1);
  sy_util::FormCenter(this);
}

bool SyLibFrmCompanyEdit::dwCompanyEdit(const QString& strPath) {
  SyLibFrmCompanyEdit f(strPath, QApplication::activeWindow());
  f.exec();
  return true;
}

void SyLibFrmCompanyEdit::cmdUredu_Click() {
  AppContext& a = app();
  if (txtFirma_Naz->text().trimmed().isEmpty()) {
    a.msg.MsgBox(QStringLiteral("Naziv firme mora biti popunjen!"), SyLibClsMsg::Exclamation,
                 kTitle);
    txtFirma_Naz->setFocus();
    return;
  }
  if (cboFirma_Orac->currentIndex() < 0) {
    a.msg.MsgBox(QStringLiteral("Obrazac računa mora biti definiran!"), SyLibClsMsg::Exclamation,
                 kTitle);
    cboFirma_Orac->setFocus();
    return;
  }
  if (cboFirma_Pdv->currentIndex() < 0) {
    a.msg.MsgBox(QStringLiteral("Razdoblje obračuna PDV-a mora biti definirano!"),
                 SyLibClsMsg::Exclamation, kTitle);
    cboFirma_Pdv->setFocus();
    return;
  }
  SyLibClsCompany& c = company_;
  c.CompanyNaz = txtFirma_Naz->text();
  c.CompanyOpi = txtFirma_Opi->text();
  c.CompanyUli = txtFirma_Uli->text();
  c.CompanyDrz = txtFirma_Drz->text();
  c.CompanyPtt = txtFirma_Ptt->text();
  c.CompanyMje = txtFirma_Mje->text();
  c.CompanyTel = txtFirma_Tel->text();
  c.CompanyFax = txtFirma_Fax->text();
  c.CompanyBan = txtFirma_Ban->text();
  c.CompanyRac = txtFirma_Rac->text();
  c.CompanySdj = txtFirma_Sdj->text();
  c.CompanyOib = txtFirma_Oib->text();
  c.CompanyMbr = txtFirma_Mbr->text();
  c.CompanyMail = txtFirma_Mail->text();
  c.CompanyWeb = txtFirma_Web->text();
  c.CompanyNpu = txtFirma_Npu->text();
  c.CompanyOrac = QString::number(cboFirma_Orac->currentIndex() + 1);
  c.CompanyPdv = QString::number(cboFirma_Pdv->currentIndex() + 1);
  if (!c.WriteFirma(folder_))
    a.err.Log(0, QStringLiteral("Datoteka \"Details.stf\" nije zapisana: ") + folder_,
              QStringLiteral("SyLibFrmCompanyEdit"), QStringLiteral("cmdUredu_Click"),
              QStringLiteral("SyLibFrmCompanyEdit"), true);
  accept();
}
